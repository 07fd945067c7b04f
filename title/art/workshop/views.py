"""Where each view of the workshop lies in its parent."""

from ..kit import Stage

room = Stage(1).wide

bench = room.closer(10, -15, 330, 250)
high_shelf = bench.closer(100, 70, -70, 320)
cord = high_shelf.closer(1000, 316, 99, 400)
fallen_chest = high_shelf.closer(1003, 62, 300, 400)
chest_lid = fallen_chest.closer(10030, 133, 222, 414)
bench_top = bench.closer(101, 135, 240, 340)
hoop = bench_top.closer(1010, 40, 285, 250)
ringer = bench_top.closer(1012, 340, 305, 290)
ringer_face = ringer.closer(10120, 180, 90, 320)
drawer = bench.closer(102, 190, 510, 230)
toy_rack = bench.closer(103, 175, 665, 260)

door = room.closer(11, 180, 330, 250)
bells = door.closer(110, 215, 45, 250)
tank = door.closer(111, 415, 400, 240)
umbrellas = door.closer(112, 18, 340, 220)

clock_wall = room.closer(12, 372, 330, 250)
clock = clock_wall.closer(120, 72, 35, 240)
niche = clock_wall.closer(121, 62, 400, 260)
winch = niche.closer(1210, 170, 580, 340)
hen = niche.closer(1211, 140, 272, 300)
# The twinkle's script places its nine stops in every view that sees the sky by this rectangle.
star_cabinet = clock_wall.closer(122, 243, 74.5, 388.5)
cupboard = clock_wall.closer(123, 305, 560, 280)

# The fire burns at fixed points of backs 1, 13 and 131, which these rectangles bring together.
hearth = room.closer(13, 494, 250.5, 340)
mantel = hearth.closer(130, 190, 250, 300)
grate = hearth.closer(131, 236, 584, 200)
salt_cupboard = hearth.closer(132, 498, 460, 170)
