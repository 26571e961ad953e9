# A deeper cut, and a chip tearing loose.
SLOWEST=45
knock 0 0 350
burst 0 -2 60 2000 10000
tone 0 -4 190 210/95
debris 40 -6 240 1.97 2900
finish -1 pad 0 0.3 reverb 30 60 70 $(drive 14)
