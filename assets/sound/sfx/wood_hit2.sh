# A harder blow, under which a plank cracks.
knock 0 0 205
tone 0 -4 220 140/55
debris 10 -3 210 1.97 1500
debris 60 -11 300 1.992 3200
finish -1 pad 0 0.1 reverb 15 70 30 $(drive 8)
