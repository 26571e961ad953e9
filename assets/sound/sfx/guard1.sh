# A pistol: a short, dry shot.
shot 0 0 320
click 130 -24 2600
finish -2 pad 0 0.4 reverb 30 60 50
