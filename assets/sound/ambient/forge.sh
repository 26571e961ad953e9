# Coals, the bellows that blow them up, and hot iron quenched.
RATE=24000 LOOP=10800
flames -8 3600
bed -11 brownnoise lowpass 260 highpass 60 tremolo 6.1 25
for at in 0 2600 5400 8100; do
    swell $at -15 450 350 700 2200
    swell $((at + 850)) $((-4 - at % 3)) 300 1100 90 750 tremolo 17 25
    knock $((at + 800)) -26 190
done
swell 6900 -15 40 1500 3500 9000 tremolo 29 35
finish_loop -11
