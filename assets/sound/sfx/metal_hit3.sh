# A blow, and nails dragged down the plate.
clang 0 0 900 353
tone 0 -5 200 140/60
swell 90 -14 60 240 1800 4200 tremolo 61 80
finish -1 $(drive 5)
