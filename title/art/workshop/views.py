"""Where each view of the workshop lies in its parent."""

from ..kit import Stage

room = Stage(1).wide

bench = room.closer(10, -15, 330, 250)

door = room.closer(11, 180, 330, 250)

clock_wall = room.closer(12, 372, 330, 250)
# The twinkle's nine stops are fixed in both views, and so fix this rectangle.
star_cabinet = clock_wall.closer(122, 243, 74.5, 388.5)

# The fire burns at fixed points of backs 1, 13 and 131, which these rectangles bring together.
hearth = room.closer(13, 494, 250.5, 340)
mantel = hearth.closer(130, 190, 250, 300)
grate = hearth.closer(131, 236, 584, 200)
salt_cupboard = hearth.closer(132, 498, 460, 170)
