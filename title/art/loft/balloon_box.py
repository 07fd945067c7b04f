"""Ombrel's present: the balloon box seen from behind, and opening on the door's key."""

from ..kit import *


def close_up(name, *art):
    item(name, art, scale=1.15)


def back_of_the_box():
    return [things.box_body(), at(0, -102, things.balloon(), scale=0.5),
            [slab(x, -82, 44, 22, BRASS) for x in (-130, 86)],
            slab(-162, -44, 324, 126, BRASS, 12, 2.5), [tile(x, 19, 70, 100) for x in (-117, -39, 39, 117)]]


def open_box():
    return [slab(-180, -190, 360, 130, tint(PLUM, 0.12), 16, 4), recess(-160, -172, 320, 110, RED, 10),
            glow(0, -100, 190, opacity=0.9), clipped("M-200-68H200V150H-200Z", things.box()),
            slab(-176, -74, 352, 14, BRASS),
            at(0, -126, things.key(), scale=0.7, turn=86),
            [sparkle(x, y, r) for x, y, r in ((-140, -170, 18), (120, -186, 22), (168, -110, 13))]]


def turning_arrow():
    return [line("M130 440Q256 500 382 440M346 432 384 439 368 474", colour, width)
            for colour, width in ((WHITE, 20), (TEAL, 11))]


picture("item_box_turn.png", turning_arrow())
close_up("item_box_back", back_of_the_box())
close_up("box_16_anim_0", things.box(), line("M-166-70H166", GLOW, 7), glow(0, -70, 210, opacity=0.7, ry=44),
         slab(-26, -126, 52, 50, BRASS, 10, 3))
close_up("box_16_anim_1", open_box())
