# Soft keys, a word at a time. The dialogue box cuts it off when its line is written.
SLOWEST=100
burst 0 0 50 900 5000
ring 0 -4 80 420 1180
burst 28 -11 35 1800 7000
keep key
burst 0 0 90 200 1800
ring 0 -2 130 210 530
keep space

at=0
for word in 4 6 3 5 7 2 5 4 6 3; do
    for ((letter = 0; letter < word; letter++)); do
        put $at $((-(at % 7))) key speed $((90 + at % 23))e-2
        at=$((at + 58 + at % 29))
    done
    put $at -5 space
    at=$((at + 105))
done
finish -13 fade t 0 -0 0.5
