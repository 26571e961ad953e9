# Two blasts far away, and something falling in after them.
RATE=12000 SLOWEST=100
burst 0 -4 1200 70 950
tone 0 -4 900 120/35
burst 520 0 2000 45 650
tone 520 0 1500 85/26
rumble 600 -4 150 3300 300
debris 900 -12 2400 1.99 700
finish -1 pad 0 0.6 reverb 60 70 100 $(drive 11) lowpass 1500
