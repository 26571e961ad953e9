# A harder blow, under which a plank cracks.
knock 0 0 205
tone 0 -10 220 140/55
burst 0 -3 110 800 4500
debris 10 -2 260 1.97 1500
knock 90 -2 260
knock 160 -8 230
debris 60 -7 300 1.992 3200
finish -1 pad 0 0.1 reverb 15 70 30 $(drive 30)
