# An axe bites into a trunk. It is played low, so it is made bright.
SLOWEST=45
knock 0 0 430
burst 0 0 50 2500 12000
tone 0 -5 170 240/110
debris 15 -11 200 1.985 4200
finish -4 pad 0 0.3 reverb 30 60 70 $(drive 5)
