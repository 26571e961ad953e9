# A smaller sheet, which jumps against its rivets.
clang 0 0 1000 271
tone 0 -5 200 150/60
click 70 -13 1300
click 125 -19 1450
finish -1 $(drive 5)
