# A fist on the palisade, and a loose stake rattling after it.
knock 0 0 155
tone 0 -2 260 120/50
knock 85 -14 240
debris 15 -13 260 1.99 2200
finish -1 pad 0 0.1 reverb 15 70 30 $(drive 8)
