# The campfire. It is played low, so it is made bright.
LOOP=9000
flames 0 7000
finish_loop -6
