# A shotgun, and its slide worked after it.
shot 0 0 620
burst 8 -5 420 500 4500
click 430 -17 1500
click 560 -15 1900
finish -2 pad 0 0.4 reverb 35 60 60
