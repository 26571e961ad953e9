# A big sheet booms.
clang 0 0 1300 187
tone 0 -3 240 130/55
finish -1 $(drive 5)
