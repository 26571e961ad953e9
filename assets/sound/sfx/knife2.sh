# A stab: a dull blow as the blade goes in, and the blade drawn back.
burst 0 0 260 150 1300
tone 0 -4 260 150/45
burst 0 -2 160 1200 5000
debris 5 -4 220 1.95 1700
swell 150 -9 70 110 2800 7000
ring 150 -16 380 4420 6350
finish -1 $(drive 16)
