# A slash: the cut, the blade on through the air, and a thin ring of steel.
burst 0 0 260 1400 7000 tremolo 90 60
burst 0 -2 240 120 800
tone 0 -5 220 190/60
swell 0 -6 10 220 1100 4200
debris 5 -6 200 1.97 3000
ring 0 -12 480 3950 5730 7410
finish -1 $(drive 24)
