# An axe bites into a trunk: the blade's crack, the thud of the trunk, and chips flying. It is played low, so it is
# made bright.
SLOWEST=45
burst 0 0 45 2500 12000
burst 0 -2 90 1200 6000
burst 0 -1 160 120 900
burst 5 -7 260 350 1400
tone 0 -12 90 200/90
debris 10 -6 220 1.985 4200
debris 30 -10 300 1.99 2600
finish -2 pad 0 0.3 reverb 30 60 70 $(drive 16)
