# A thin, cold wind with fine snow hissing in it.
RATE=16000 CHANNELS=2 LOOP=26000
gusts -1 300 0.091 0.157
gusts -3 760 0.119 0.073 3
gusts -9 1130 0.079 0.193 20
gusts -14 1520 0.053 0.141 26
bed -15 whitenoise gain -9 highpass 3500 tremolo 0.119 75 tremolo 0.31 30
finish_loop -18
