# A house ablaze: a roar under the flames, and beams giving way.
RATE=24000 LOOP=9000
knock 0 0 120
debris 0 -2 900 1.98 1600
keep beam
flames 0 3200
bed -3 brownnoise lowpass 500 highpass 50 tremolo 3.7 40 tremolo 0.43 40
put 2300 -3 beam
put 6900 -6 beam speed 0.8
finish_loop -4
