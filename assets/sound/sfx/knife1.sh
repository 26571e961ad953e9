# A slash: the blade through the air, the cut, and a thin ring of steel.
swell 0 -7 85 35 1100 4200
burst 95 0 200 1400 7000 tremolo 90 60
burst 100 -2 240 120 800
tone 100 -3 220 190/60
ring 95 -15 480 3950 5730 7410
finish -1 $(drive 6)
