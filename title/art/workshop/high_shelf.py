"""The shelf over the bench, and the star chest that hangs above it until its cord is cut."""

from ..kit import *
from .flags import CHEST_OPEN, CORD_CUT
from .motifs import night_sky
from .views import bench, chest_lid, cord, high_shelf

_CLEAT = 520, 570


def nesting_doll(colour):
    """150 high."""
    return [shadow(6, 0, 46),
            blob("M-30 0C-58-40-44-74-31-92C-46-166 46-166 31-92C44-74 58-40 30 0Z", colour, 2, rounded),
            ball(0, -114, 21, CREAM, edge=1), path("M-20-120Q0-146 20-120Q6-122 0-130Q-6-122-20-120Z", WALNUT),
            [[circle(x, -114, 2.4, INK), circle(x * 1.6, -106, 4, ROSE)] for x in (-8, 8)],
            line("M-4-104q4 4 8 0", RED, 2), ellipse(0, -44, 26, 32, CREAM), symbol("flower", 0, -44, 36, colour)]


def pulley(x):
    return [rod(f"M{x} 138V185", IRON, 7), ball(x, 185, 21, OAK), rivet(x, 185, 6), slab(x - 18, 132, 36, 10, IRON)]


def cleat():
    return at(*_CLEAT, shadow(5, 22, 44, 54), wood(-24, -26, 48, 84, OAK, 8, 1.5),
              rod("M-40 6Q-22 18 0 18T40 6", BRASS, 11), rivet(0, -14, 3.5, IRON), rivet(0, 47, 3.5, IRON))


def knot():
    return at(*_CLEAT, rope("M4 28Q20 60 6 84", width=6), rope("M0 0-16 28M-14 6 16 28M14 6-4 30", width=7))


def sketch():
    """The toymaker's drawing for his best puppet, pinned to the wall."""
    pencil = shade(PAPER, 0.55)
    return [box_shadow(-62, -84, 124, 168, 4, 2), rect(-62, -84, 124, 168, matte(WHITE), 2),
            at(0, 62, ombrel("up"), scale=0.33, opacity=0.8),
            line("M-50 72H50M-50 68v8M50 68v8", pencil, 1), rivet(0, -76, 4, RED)]


high_shelf.paint(shelf(6, 722, 700, thickness=26), at(28, 722, books(4, 3), scale=1.2),
                 [at(x, 722, nesting_doll(colour), scale=size)
                  for x, colour, size in ((432, RED, 0.86), (598, TEAL, 0.68), (664, MUSTARD, 0.5))],
                 pulley(280), pulley(420), cleat(), at(590, 340, sketch(), turn=4, scale=0.92),
                 at(76, 330, framed(-52, -66, 104, 132, linear(SKY, CREAM), OAK, 10), at(0, 40, toy_boat(), scale=0.5)))
bench.paint(shadowed(line("M486 0V60M462 66 474 150M510 54 500 150M486 60V118", WALNUT, 0.7),
                     rod("M458 67 514 53", OAK, 4), rod("M480 170 476 200M492 170 497 200", MUSTARD, 2.5),
                     symbol("bird", 487, 146, 78, BLUE), depth=5))

# The chest's studs repeat those of the star cabinet, whose twinkle shows the way over them.
_STUDS = [(x, y) for y in (390, 540, 690) for x in (190, 340, 490)]
_DOOR = 104, 304, 472, 472


def chest():
    """In the pixels of its lid's view: it stands at y 820 and hangs from (340, 110)."""
    corners = [at(x, y, blob("M0 0H84Q76 30 40 40Q30 76 0 84Z", BRASS), rivet(22, 22, 7), turn=turn)
               for x, y, turn in ((620, 820, 180), (60, 820, 270))]
    return [circle_line(340, 138, 30, shade(BRASS, 0.2), 13),
            wood(60, 260, 560, 560, PLUM, 14, 3), blob("M50 272Q60 160 340 160T630 272Z", tint(PLUM, 0.1), 3, rounded),
            tube(44, 258, 592, 26, BRASS, 12, 3), corners, symbol("star", 340, 214, 72),
            [symbol("star", x, 226, 36) for x in (220, 460)], night_sky(*_DOOR, _STUDS, 24)]


def chest_open():
    return [open_cupboard(*_DOOR, NIGHT), ball(340, 716, 160, RED, 42, 3),
            stitches("M214 712Q340 756 466 712", GLOW, 3),
            ellipse(340, 704, 70, 16, shade(RED, 0.3))]


def taut_cord():
    line_of_cord = f"M262 296V185Q262 166 280 166H420Q436 166 440 182L{_CLEAT[0]} {_CLEAT[1]}"
    return [line(line_of_cord, INK, 7, 0.14, transform="translate(8 9)"), rope(line_of_cord, width=7), knot()]


high_shelf.layer("hanging_chest", shadowed(at(0, -170, high_shelf.take(chest_lid, chest())), depth=12), taut_cord(),
                 until=CORD_CUT)
high_shelf.layer("cut_cord", rope("M262 250V185Q262 166 280 166H420Q440 166 440 186Q436 230 444 262", width=7),
                 rope("M520 570Q548 540 552 630", width=7), knot(), since=CORD_CUT)
chest_lid.layer("chest", box_shadow(60, 220, 560, 590, 26), shadow(356, 820, 330, 20), chest(), since=CORD_CUT)
chest_lid.layer("chest_open", chest_open(), since=CHEST_OPEN)
high_shelf.snapshot("after", flags=[CORD_CUT], within="M100 140H600V760H100Z")
cord.frame("knife", at(*polar(140, -42, 453, 681), things.knife(), turn=-42), lit=False)
