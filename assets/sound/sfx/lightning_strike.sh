# A strike close by: the air tears, the blast follows, and thunder rolls away.
RATE=24000 SLOWEST=80
debris 0 -5 260 1.8 3800
burst 50 0 700 900 9000 tremolo 47 60
burst 90 0 1800 80 2200 $(drive 14)
tone 90 -2 1300 110/28
debris 200 -8 1500 1.96 1100
rumble 150 -3 150 4200 420
rumble 1300 -8 400 3400 240
finish -3 pad 0 0.5 reverb 55 60 100 $(drive 4)
