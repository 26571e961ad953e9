# A drowsy afternoon: a wood pigeon, a cuckoo, sparrows, a woodpecker, and the crows of the weathervane.
RATE=24000 CHANNELS=2 LOOP=47000
whistle pigeon 220:470/500 70 420:520/480 90 240:490/470 260 200:470/490 60 230:480/440
whistle cuckoo 190:690/700 130 330:565/550 700 190:690/700 130 330:565/550
whistle sparrow 35:3300/4700 50:4700/3400 170 35:3400/4900 50:4800/3500 260 35:3200/4500 60:4600/3100
whistle warbler 110:4700/5000 40 110:4500/4800 40 110:4100/4400 40 120:3700/4000 40 120:3300/3600 40 \
    130:3000/3200 30 90:2700/3500 140:3400/2500
ring 0 0 55 980 1630
keep woodpecker repeat 13 fade t 0 -0 0.6
for at in 0 430 880; do
    layer $at $((-at / 300)) synth 0.3 sawtooth 520-400 gain -12 tremolo 68 85 bandpass 1400 1.5q fade h 0.04 0.3 0.14
done
keep crow

put 600 -6 sparrow $(pan 7)
put 3100 -7 pigeon $(pan 2)
put 7400 -4 warbler $(pan 8)
put 11000 -8 woodpecker $(pan 1)
put 13900 -9 sparrow speed 1.06 $(pan 5)
put 17200 -11 cuckoo $(pan 9)
put 21500 -3 sparrow speed 0.95 $(pan 3)
put 24800 -7 crow $(pan 6)
put 28700 -9 warbler speed 0.94 $(pan 1)
put 32200 -9 pigeon speed 1.04 $(pan 7)
put 36400 -12 woodpecker speed 0.9 $(pan 8)
put 39100 -7 sparrow speed 1.02 $(pan 1)
put 43000 -6 warbler speed 1.05 $(pan 5)
keep birds reverb 55 50 100

put 0 0 birds
gusts -8 360 0.059 0.131
bed -15 pinknoise highpass 1500 lowpass 5000 tremolo 0.077 75 tremolo 0.19 40
finish_loop -16
