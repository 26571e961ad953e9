# A skirmish far away: bursts from one gun, and single shots in answer.
RATE=24000 SLOWEST=100
shot 0 0 300
keep round lowpass 2200
for at in 0 105 215 320 1500 1610 1715 1825 1930 2040 3300 3410 3515; do
    put $at $((-(at / 5 % 4))) round
done
for at in 760 1130 2520 2900 3950; do
    put $at -2 round speed 0.72
done
finish -1 pad 0 1 reverb 65 60 100 $(drive 20) lowpass 2600
