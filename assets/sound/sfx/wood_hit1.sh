# A fist on the palisade, and a loose stake rattling after it.
knock 0 0 155
tone 0 -10 200 120/50
burst 0 -3 120 900 5000
knock 60 -3 240
knock 115 -5 205
knock 175 -7 250
knock 240 -10 215
debris 15 -4 320 1.99 2200
finish -1 pad 0 0.1 reverb 15 70 30 $(drive 24)
