# One heavy blast far away. It is played very faintly, so it is pressed as loud as it will go.
RATE=12000 SLOWEST=100
tone 0 0 1500 95/28
burst 0 0 1900 50 700
rumble 60 -3 120 3200 330
rumble 700 -9 300 2400 220
finish -1 pad 0 0.6 reverb 60 70 100 $(drive 11) lowpass 1300
