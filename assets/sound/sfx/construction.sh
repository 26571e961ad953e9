# A building site: nails driven home, a saw, planks thrown down.
RATE=24000 LOOP=9600
knock 0 0 330
click 0 -9 2300
keep hammer
knock 0 0 140
knock 110 -6 175
knock 190 -13 160
keep plank
swell 0 0 110 170 1100 3600 tremolo 83 85 equalizer 1900 4q 9
swell 300 -4 90 150 1500 4600 tremolo 107 85 equalizer 2500 4q 9
keep saw

# A nail rings higher the deeper it goes.
for first in 0 3900 7300; do
    for blow in 0 1 2 3; do
        put $((first + blow * 370 + blow * blow * 9)) $((blow - 4)) hammer speed $((92 + blow * 5 + first / 700))e-2
    done
done
for at in 1650 2230 2800 3390 5750 6320 6900; do
    put $at $((-11 - at % 3)) saw speed $((96 + at % 9))e-2
done
put 5400 -6 plank
put 8950 -8 plank speed 1.15
finish_loop -10 reverb 20 60 40
