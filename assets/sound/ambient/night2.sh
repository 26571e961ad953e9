# Frogs by the pond, a slow cricket, and a wolf a long way off.
RATE=16000 CHANNELS=2 LOOP=41000
whistle chirp 26:3850/3750 14 26:3850/3750 14 28:3850/3700 620
for at in 0 260; do
    layer $at 0 synth 0.19 sawtooth $((52 + at / 26))-44 gain -12 bandpass 850 4q equalizer 1900 3q 12 \
        fade h 0.03 0.19 0.07
done
keep frog
# The howl rises, holds and sinks; each stretch is a whole number of waves long, so that they join.
sox -r $RATE -c 1 -n "$desk/howl.sox" synth 0.5 sine 300:480 : synth 1.5 sine 480:500 : synth 1.4 sine 500:360
put 0 0 howl gain -6 overdrive 5 60 lowpass 1100 tremolo 5 15 fade h 0.5 -0 1.3
keep wolf
put 0 0 chirp repeat 13 fade h 1.5 -0 2
keep cricket

put 0 -12 cricket $(pan 7)
put 9400 -15 cricket speed 1.09 $(pan 1)
put 18700 -11 cricket speed 0.96 $(pan 4)
put 29500 -14 cricket speed 1.04 $(pan 9)
for at in 2100 3300 4900 12800 13700 24600 26100 27000 34900 36400; do
    put $at $((-4 - at / 100 % 7)) frog speed $((88 + at / 100 % 25))e-2 $(pan $((at / 100 % 4)))
done
put 16500 -5 wolf $(pan 9)
keep creatures reverb 70 50 100

put 0 0 creatures
bed -17 whitenoise gain -6 bandpass 5200 14q bandpass 5200 14q tremolo 43 80 tremolo 0.09 50
finish_loop -16
