"""The sea chest: its lock, the path inside its lid, and the compass that makes the star shine."""

import math

from ..kit import *
from .flags import CHEST_OPEN, COMPASS_OPEN, COMPASS_SOLVED, MATCHES_TAKEN
from .views import chest, chest_lid, chest_lock, compass

_PAINT = mix(RED, WALNUT, 0.35)
_VELVET = mix(PLUM, NIGHT, 0.35)
PATH = (3, 0, 2, 1, 4)
HUB = (340, 510)


def bands(y, height):
    return [[tube(x, y, 36, height, IRON, 6, 1.5), [rivet(x + 18, y + down, 5) for down in range(22, height, 48)]]
            for x in (140, 504)]


def body():
    return [planks(84, 640, 512, 204, 3, _PAINT, upright=False, edge=1.5), bands(640, 204),
            [slab(x, 800, 54, 54, BRASS, 10, 1.5) for x in (78, 548)], tube(78, 632, 524, 20, BRASS, 6, 1.5)]


def shut_lid():
    dome = "M84 634V580Q84 500 170 500H510Q596 500 596 580V634Z"
    return [clipped(dome, planks(84, 500, 512, 136, 3, tint(_PAINT, 0.08), upright=False, edge=1.5),
                    rect(84, 500, 512, 136, linear((WHITE, 0.2), (INK, 0), (INK, 0.25))), bands(496, 140)),
            line(dome, shade(_PAINT, 0.5), 2), rope("M270 580Q340 616 410 580", HEMP, 10), rivet(270, 578, 9),
            rivet(410, 578, 9)]


def lock_plate():
    shield = "M190 380H490V600Q490 700 340 750Q190 700 190 600Z"
    return [shadow(356, 580, 200, 230), blob(shield, BRASS, 4),
            line("M214 404H466V596Q466 680 340 724Q214 680 214 596Z", shade(BRASS, 0.3), 3),
            [rivet(x, 430, 10) for x in (240, 440)], symbol("anchor", 340, 660, 76, shade(BRASS, 0.5), flat=True),
            keyhole(340, 516, 170)]


def key_in_lock(turn):
    """Seen from its bow."""
    return [shadow(362, 560, 90, 90),
            at(340, 514, tube(-17, -20, 34, 90, STEEL, 12, 3), ball(0, 126, 78, STEEL, edge=4),
               circle(0, 126, 56, shade(STEEL, 0.6)), symbol("anchor", 0, 126, 80, tint(STEEL, 0.4)), turn=turn)]


def chart():
    """The compass's five points, and the way that its needle must go from the ringed one."""
    points = [polar(190, 72 * index, 340, 500) for index in range(5)]

    def leg(start, end):
        (ax, ay), (bx, by) = points[start], points[end]
        length = math.dist((ax, ay), (bx, by))
        heading = math.degrees(math.atan2(bx - ax, ay - by))
        return arrow((ax + bx) / 2, (ay + by) / 2, length - 92, heading, shade(RED, 0.2), 9)

    return [box_shadow(60, 226, 560, 540, 8), slab(60, 226, 560, 540, PAPER, 8, 2.5),
            [rivet(x, y, 9) for x in (84, 596) for y in (250, 742)],
            circle_line(340, 500, 242, shade(BRASS, 0.2), 9),
            symbol("star", 340, 504, 70, shade(PAPER, 0.14), flat=True),
            [leg(*pair) for pair in zip(PATH, PATH[1:])], [ball(x, y, 23, TEAL) for x, y in points],
            circle_line(*points[PATH[0]], 38, shade(RED, 0.2), 8)]


def case_rim():
    return [shadow(356, 540, 300, 300, 0.7), rod("M300 226a44 44 0 1 1 80 0", BRASS, 15),
            tube(304, 218, 72, 50, BRASS, 10, 3),
            ball(*HUB, 258, BRASS, edge=4)]


def shut_case():
    return [case_rim(), circle(*HUB, 222, rounded(mix(NIGHT, BLUE, 0.3)), stroke=shade(BRASS, 0.5), stroke_width=5),
            circle_line(*HUB, 196, BRASS, 4, stroke_dasharray="2 15"),
            [sparkle(*polar(150, a + 36, *HUB), 17, GLOW) for a in range(0, 360, 72)],
            at(*HUB, path(star_outline(146, 74), linear(INK, shade(BRASS, 0.6)), stroke=BRASS, stroke_width=10)),
            line("M150 430A206 206 0 0 1 260 320", WHITE, 9, 0.35)]


def open_case():
    return [ball(66, 510, 44, BRASS, 250, 4), ellipse(72, 510, 28, 216, _VELVET), case_rim(),
            circle(*HUB, 234, radial(WHITE, CREAM, (PAPER, 1, 0.9), shade(PAPER, 0.3)), stroke=shade(BRASS, 0.5),
                   stroke_width=5),
            [line(polygon([polar(212, a, *HUB), polar(226, a, *HUB)]), WALNUT, 2.5) for a in range(0, 360, 9)],
            at(*HUB, blob(star_outline(138, 44), tint(SKY, 0.3), 2)),
            [button(*polar(176, a, *HUB), 36, colour=TEAL) for a in range(0, 360, 72)]]


def needle():
    return at(*HUB, blob("M0-134 22 0H-22Z", RED, 3), blob("M0 76 22 0H-22Z", STEEL, 3))


def hub_cap():
    return ball(*HUB, 24, BRASS, edge=3)


def open_chest():
    return [box_shadow(84, 176, 512, 360, 14), wood(82, 176, 516, 360, _PAINT, 22, 2),
            recess(108, 198, 464, 318, _VELVET, 12),
            [symbol("anchor", x, y, 34, BRASS) for x in (150, 530) for y in (250, 350, 450)],
            chest.take(chest_lid, chart()),
            rect(82, 526, 516, 114, shade(_PAINT, 0.2)),
            path("M118 536H562L588 636H92Z", linear(INK, _VELVET, tint(_VELVET, 0.15))),
            [tube(x, 520, 60, 16, BRASS, 6, 1.5) for x in (128, 492)],
            symbol("shell", 552, 612, 48),
            tube(78, 632, 524, 20, BRASS, 6, 1.5), chest.take(compass, shut_case())]


def matches():
    return clipped("M380 440H600V632H380Z", shadow(478, 590, 66, 66),
                   at(470, 572, things.matches(), scale=0.4, turn=10))


def with_star(bright):
    return [compass.scenery(), compass.take(chest, open_chest()), at(*HUB, things.star(bright), scale=0.82)]


chest.paint(shadow(356, 850, 310, 36, 0.7), body(), shut_lid())
chest_lock.paint(lock_plate())
chest_lock.frame("anim_0", key_in_lock(0))
chest_lock.frame("anim_1", key_in_lock(-90))

# The compass's closing script ends on its bare back, which must therefore show the open chest.
chest.layer("chest_open", open_chest(), since=CHEST_OPEN, skip=[compass])
compass.backdrop(compass.take(chest, open_chest()))
chest.layer("matches", matches(), since=CHEST_OPEN, until=MATCHES_TAKEN)
chest.frame("after", open_chest(), matches())

compass.layer("compass_open", open_case(), since=COMPASS_OPEN, until=COMPASS_SOLVED)
compass.layer("compass_needle", needle(), hub_cap(), since=COMPASS_OPEN, until=COMPASS_SOLVED, skip=[compass])
compass.snapshot("anim_0", draw=lambda: with_star(bright=False))
compass.snapshot("anim_1", draw=lambda: with_star(bright=True))
compass.frame("after", open_case())
compass.frame("needle", needle(), lit=False)
compass.frame("cover", hub_cap())
