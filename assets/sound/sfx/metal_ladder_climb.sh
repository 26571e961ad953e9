# Boots on iron rungs, left and right.
SLOWEST=80
burst 0 0 130 150 1500
ring 0 -4 480 560 1310 2170 3340
swell 25 -21 30 70 2000 6000
keep rung
for step in 0 1 2 3 4 5; do
    put $((step * 230 + step % 2 * 25)) $((-(step % 2) * 3)) rung speed $((97 + step % 2 * 9 + step))e-2
done
finish -4
