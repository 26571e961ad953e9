# A rifle, and its echo from the edge of the forest.
shot 0 0 520
keep rifle
put 0 0 rifle
put 190 -17 rifle lowpass 1500
put 410 -25 rifle lowpass 900
rumble 20 -16 40 1100 500
finish -1 pad 0 0.3 reverb 40 70 90 $(drive 5)
