# Thunder beyond the hills, rolling back and forth.
RATE=8000
rumble 0 -5 500 2500 520
debris 250 -15 2000 1.96 420
rumble 900 0 350 4200 300
rumble 2600 -4 600 3800 190
rumble 4300 -10 700 3000 140
finish -2 pad 0 0.8 reverb 65 70 100 $(drive 4)
