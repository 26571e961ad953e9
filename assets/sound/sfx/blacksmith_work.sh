# A hammer on the anvil. The smith plays it low; twice as high it is the chime of a skill point.
SLOWEST=55
burst 0 -1 40 1500 11000
burst 0 -7 110 300 1600
ring 0 0 1300 1480 2391 3866 5210 6980
# A second partial close to the first makes the ring shimmer.
tone 0 -9 1200 1487
finish -2
