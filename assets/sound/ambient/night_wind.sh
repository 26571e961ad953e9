# A low wind that now and then finds a gap in the wall. Its length differs from the night loops', so they drift.
RATE=8000 CHANNELS=2 LOOP=29000
gusts 0 170 0.083 0.139
gusts -4 380 0.107 0.061 2
gusts -11 610 0.067 0.173 16
gusts -16 870 0.047 0.121 22
finish_loop -21
