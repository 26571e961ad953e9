# Steady rain: its hiss, its patter on roofs and leaves, and drips from the eaves.
RATE=24000 CHANNELS=2 LOOP=17000
bed -5 pinknoise highpass 700 lowpass 8000 tremolo 0.13 15
bed -11 brownnoise lowpass 450 highpass 90 tremolo 0.21 25
bed -3 whitenoise $(sparse 1.96) bandpass 3900 1.5q
bed -2 whitenoise $(sparse 1.995) bandpass 1700 4q
bed -7 whitenoise $(sparse 1.9997) bandpass 1050 25q
finish_loop -13
