# Bells run up a major chord into a shimmer.
SLOWEST=95
ring 0 0 1900 587 1174 1768 3170
burst 0 -16 30 2000 8000
keep bell
put 0 -4 bell
put 85 -4 bell speed 400c
put 170 -3 bell speed 700c
put 270 0 bell speed 1200c
put 270 -7 bell speed -1200c
put 360 -12 bell speed 1900c
swell 60 -27 240 700 6000 12000 tremolo 19 60
finish -8 reverb 55 40 80
