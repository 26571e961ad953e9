# A rifle's bolt: up, back, forward, down.
click 0 -7 2100
swell 30 -15 50 40 1800 6000 tremolo 140 60
click 120 -3 1500
swell 210 -14 45 30 2200 7000 tremolo 160 60
click 285 0 1800
tone 285 -8 110 320
click 345 -6 2700
finish -2
