# A stab: a quick thrust, a dull blow, and the blade drawn back.
swell 0 -9 55 25 700 3000
burst 65 0 260 150 1300
tone 65 -1 260 150/45
debris 70 -5 170 1.95 1700
swell 190 -15 70 90 2800 7000
ring 240 -20 380 4420 6350
finish -1 $(drive 6)
