# A bright morning: a breeze in the leaves, a blackbird, a tit and a finch.
RATE=24000 CHANNELS=2 LOOP=43000
whistle blackbird1 170:1750/2150 40 120:2500/2300 30 210:1950/2700 60 90:3100/2600 70:2700/3400 \
    50 45:5200/4300 45:5400/4400
whistle blackbird2 140:2300/1900 30 140:2300/2750 50 260:2900/2150 40 80:1900/2400 80:2600/3200 30 60:4700/5600
whistle tit 95:4900/4700 35 130:3500/3400 90 95:4900/4700 35 130:3500/3400 90 95:4900/4700 35 130:3500/3400
whistle finch 45:5300/4200 35 45:5300/4200 30 45:5200/4100 25 50:4500/3500 20 50:4400/3400 20 50:4300/3300 15 \
    55:3600/2800 15 55:3500/2700 15 55:3400/2600 30 70:2900/4600 130:4800/2700
whistle chirp 40:3900/5200 90 50:5100/3700

put 900 -2 blackbird1 $(pan 2)
put 4300 -9 tit $(pan 8)
put 6900 -4 blackbird2 $(pan 2)
put 10200 -12 chirp $(pan 6)
put 12400 -6 finch $(pan 9)
put 16800 -5 blackbird1 speed 1.07 $(pan 3)
put 18300 -15 tit speed 0.94 $(pan 0)
put 22600 -10 chirp speed 1.1 $(pan 4)
put 23500 -13 chirp $(pan 4)
put 26100 -3 blackbird2 speed 0.93 $(pan 1)
put 29900 -13 finch speed 0.96 $(pan 6)
put 33800 -8 tit speed 1.03 $(pan 9)
put 37200 -11 blackbird1 speed 0.9 $(pan 7)
put 40300 -9 finch speed 1.04 $(pan 3)
keep birds reverb 50 50 100

put 0 0 birds
gusts -9 420 0.071 0.113
bed -17 pinknoise highpass 1800 lowpass 6000 tremolo 0.093 70 tremolo 0.21 40
finish_loop -15
