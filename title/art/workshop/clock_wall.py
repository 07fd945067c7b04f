"""The clock wall: the clock, the star cabinet, and the cupboard whose code the clock tells."""

from ..kit import *
from .flags import CUPBOARD_OPEN, LARGE_GEAR_SET, LENSES_DUSTED, SMALL_GEAR_SET
from .motifs import night_sky
from .views import clock, clock_wall, cupboard, star_cabinet


def spinning_top():
    return [shadow(8, 0, 40),
            at(0, 0, rod("M0-40V-74", WALNUT, 6), blob("M0 0Q-14-18-36-32Q0-70 36-32Q14-18 0 0Z", BLUE, 1, rounded),
               rod("M-35-32Q0-20 35-32", MUSTARD, 6), turn=24)]


def toy_ball():
    return [shadow(6, 0, 38), ball(0, -32, 33, CREAM, edge=1), symbol("star", -3, -34, 44, RED, flat=True)]


def mouse_hole():
    return [path(arch(-24, -54, 48, 54), INK, stroke=OAK, stroke_width=4),
            [[ball(x, -31, 8, STONE, edge=0.6), circle(x, -31, 4.5, ROSE)] for x in (-11, 11)],
            ball(0, -15, 14, STONE, edge=0.6), [circle(x, -18, 1.8, INK) for x in (-5, 5)], circle(0, -11, 2.4, RED),
            line("M-4-10-19-13M-4-9-18-6M4-10 19-13M4-9 18-6", WHITE, 0.6)]


clock_wall.paint(at(262, 898, mouse_hole()), at(140, 950, toy_ball()), at(206, 984, spinning_top()))

# The clock: with both gears in, its hand points at a digit for each symbol in the window.
_HUB = 340, 510
_RING = {0: 9, 35: 2, 90: 5, 135: 7, 180: 1, 225: 4, 270: 8, 325: 3}
_WINDOW = 340, 600, 50
_BOTH_GEARS = [LARGE_GEAR_SET, SMALL_GEAR_SET]
_GEARS = (at(276, 836, things.gear(), scale=0.47), at(402, 836, things.gear(8, COPPER), scale=0.34, turn=22))


def clock_case():
    eaves = [at(340, 78, wood(-8, -20, 372, 44, RED, 12, 3), [ball(x, 28, 17, CREAM) for x in range(44, 350, 42)],
                wood(-8, -20, 372, 44, RED, 12, 3), turn=side * 35, flip=side < 0) for side in (-1, 1)]
    return [box_shadow(96, 260, 488, 680, 22), [[rod(f"M{x} 940V{y}", BRASS, 5), ball(x, y + 34, 20, WALNUT, 42)]
                                                for x, y in ((150, 1000), (530, 980))],
            clipped("M96 940V260L340 90 584 260V940Z", planks(96, 80, 488, 860, 7, OAK, edge=2.5),
                    line("M60 310 340 114 620 310", INK, 50, 0.25)), eaves,
            path(arch(300, 170, 80, 92), shade(WALNUT, 0.5)), symbol("bird", 340, 226, 66),
            slab(286, 258, 108, 12, PINE),
            wood(76, 926, 528, 32, RED, 12, 3), shadow(348, 522, 250, 250), ball(*_HUB, 226, BRASS, edge=3),
            [symbol("flower", x, y, 44, CREAM) for x in (134, 546) for y in (330, 700)]]


def gear_bay():
    return [recess(160, 748, 360, 172, WALNUT, 22),
            [at(x, 836, things.gear(10, IRON), scale=0.2) for x in (176, 480)],
            [[circle_line(x, 836, r, PINE, 3, stroke_dasharray="7 10"), ball(x, 836, 12, BRASS)]
             for x, r in ((276, 70), (402, 48))]]


def clock_doors():
    face = disc_path(340, 510, 208)
    return [clipped(face, planks(132, 300, 416, 420, 8, TEAL), line(face, INK, 22, 0.25)),
            line("M340 302V718", shade(TEAL, 0.7), 5), symbol("sun", 240, 510, 110), symbol("moon", 444, 510, 96)]


def open_doors():
    """The two halves of the round door, swung out on their hinges at the face's sides."""
    def leaf(side):
        hinge = 340 + side * 208
        outline = f"M{hinge} 302A62 208 0 0 {1 if side > 0 else 0} {hinge} 718Z"
        return [shadow(hinge + side * 30, 724, 40, 8), path(outline, linear(shade(TEAL, 0.35), TEAL)),
                clipped(outline, [line(f"M{hinge + side * dx} 310V710", shade(TEAL, 0.6), 3) for dx in (20, 40)]),
                path(outline, "none", stroke=shade(TEAL, 0.6), stroke_width=4),
                ball(hinge + side * 50, 510, 8, BRASS)]
    return [leaf(-1), leaf(1)]


def clock_face():
    return [circle(*_HUB, 208, radial(WHITE, (CREAM, 1, 0.85), shade(CREAM, 0.25))),
            circle_line(*_HUB, 146, shade(CREAM, 0.25), 2),
            [digits(digit, *polar(176, angle, *_HUB), 52, WALNUT) for angle, digit in _RING.items()],
            ball(*_WINDOW[:2], _WINDOW[2] + 6, BRASS)]


def dial():
    """Each symbol is upright when it has come round to the window."""
    return [circle(*_HUB, 146, NIGHT),
            [at(*polar(90, angle, *_HUB), symbol(name, 0, 0, 72), turn=angle - 180)
             for name, angle in (("sun", 90), ("moon", 0), ("drop", 270), ("leaf", 180))]]


def clock_hand():
    return at(*_HUB, blob("M-8 20-6-92H-20L0-146 20-92H6L8 20Z", RED))


_HUB_CAP = ball(*_HUB, 20, BRASS)

clock.paint(clock_case(), gear_bay(), clock_doors())
clock.layer("large_gear", _GEARS[0], since=LARGE_GEAR_SET)
clock.layer("small_gear", _GEARS[1], since=SMALL_GEAR_SET)
clock.layer("face", clock_face(), open_doors(), since=_BOTH_GEARS)
clock.layer("works", circle(*_WINDOW, NIGHT), symbol("leaf", *_WINDOW[:2], 72), clock_hand(), _HUB_CAP,
            since=_BOTH_GEARS, skip=[clock])
for number, gear in enumerate(_GEARS):
    clock.frame(f"gear_{number}", gear)
clock.frame("after", clock_face(), open_doors(), _GEARS)
clock.frame("clip", circle(*_WINDOW, WHITE), lit=False)
clock.frame("dial", dial(), lit=False)
clock.frame("hand", clock_hand(), lit=False)
clock.frame("cover", _HUB_CAP)

# The star cabinet: clean lenses throw a twinkle on its little sky.
_SKY = 160, 200, 360, 430
_STUDS = [(x, y) for y in (276, 416, 555) for x in (216, 340, 463)]
_LENSES = range(188, 500, 76)


def cabinet():
    columns = [[tube(x, 196, 26, 440, PINE, 8), [tube(x - 4, y, 34, 16, BRASS) for y in (190, 626)]]
               for x in (119, 535)]
    return [box_shadow(108, 170, 464, 690, 16), blob("M150 156Q230 150 262 104Q340 20 418 104Q450 150 530 156Z", PLUM),
            symbol("star", 340, 112, 66), [symbol("star", x, 134, 24) for x in (272, 408)],
            blob("M170 860H510Q440 880 410 906Q340 950 270 906Q240 880 170 860Z", PLUM),
            wood(108, 170, 464, 690, PLUM, 8, 2), wood(94, 152, 492, 28, OAK, 9, 2), columns,
            night_sky(*_SKY, _STUDS, 15), shade_below(108, 676, 464, 26), wood(98, 654, 484, 24, OAK, 8, 2),
            plate(128, 718, 424, 120), wood(98, 850, 484, 22, OAK, 8, 2)]


def lenses(clean):
    def glass(x):
        if clean:
            return [circle(x, 780, 27, radial(WHITE, GLOW, SKY, radius=0.6)), glow(x, 780, 62),
                    sparkle(x - 10, 768, 15)]
        return circle(x, 780, 27, rounded(shade(STONE, 0.2)))

    return [[ball(x, 780, 34, shade(BRASS, 0.3)) for x in _LENSES], [glass(x) for x in _LENSES]]


def dust():
    web = ("M132 720 214 722M132 720 196 764M132 720 140 800M160 721Q150 728 154 735Q142 738 135 748"
           "M190 722Q172 734 177 751Q152 754 138 778")
    return [blurred(6, specks(160, 744, 360, 70, 60, tint(STONE, 0.3), 17, 0.75)),
            specks(146, 732, 390, 94, 170, shade(STONE, 0.35), 2.2, 0.8), line(web, WHITE, 1.5, 0.85)]


def shining():
    return [plate(128, 718, 424, 120)[1:], lenses(clean=True)]


star_cabinet.paint(cabinet(), lenses(clean=False), clipped("M130 720h420v116h-420Z", dust()))
star_cabinet.layer("lenses", shining(), since=LENSES_DUSTED)
star_cabinet.frame("after", shining())
star_cabinet.frame("feather", at(*polar(130, -34, 596, 871), things.feather(), turn=-34, scale=0.65), lit=False)
star_cabinet.frame("clip", rect(*_SKY, WHITE), lit=False)
# The wall sees the sky, and the twinkle on it, which the script places by where the close-up lies there.
assert all(abs(ours - theirs) < 0.01 for ours, theirs in zip(clock_wall.placing(star_cabinet), (243, 74.5, 0.5713))), \
    "the twinkle's script places the sky in the wall's view"
clock_wall.frame("clip", clock_wall.take(star_cabinet, rect(*_SKY, WHITE)), lit=False)

# The cupboard: a digit wheel under each of the clock's symbols.
_HEADINGS = (("moon", 166), ("drop", 282), ("sun", 398), ("leaf", 514))
_CUPBOARD_DOOR = 78, 280, 524, 560


def teapot():
    return [shadow(8, 0, 70), rod("M44-66q44-4 34 26t-36 22", CREAM, 9),
            blob("M-44-20Q-76-30-84-74h16q8 22 26 20Z", CREAM), ball(0, -42, 54, CREAM, 42),
            blob("M-26-78Q0-98 26-78Z", BLUE), ball(0, -93, 7, BLUE), symbol("flower", 0, -40, 38, BLUE)]


def clock_mark(x, y):
    return [ball(x, y, 48, BRASS), circle(x, y, 39, matte(WHITE)),
            [circle(*polar(31, angle, x, y), 2.6, WALNUT) for angle in range(0, 360, 45)],
            line(f"M{x} {y - 24}V{y}l15 10", RED, 5)]


cupboard.paint(
    box_shadow(54, 250, 572, 600, 16), shadow(352, 912, 340, 30, 0.6),
    [ball(x, 890, 34, WALNUT, 28) for x in (108, 572)],
    wood(54, 250, 572, 626, OAK, 8, 3), shade_below(54, 262, 572, 26), wood(36, 232, 608, 32, tint(OAK, 0.12), 10, 3),
    wood(44, 852, 592, 28, tint(OAK, 0.12), 10, 3), panel(*_CUPBOARD_DOOR, BLUE, 18, 3), clock_mark(340, 362),
    plate(98, 426, 484, 268), [[circle(x, 486, 44, NIGHT), symbol(name, x, 486, 64), tile(x, 606, 100)]
                               for name, x in _HEADINGS],
    ball(340, 758, 20, BRASS), [symbol("flower", x, 758, 46, CREAM) for x in (200, 480)],
    at(160, 232, teapot()), at(430, 232, jar(MOSS)), at(480, 232, books(4, 2)))
cupboard.layer("cupboard_open", open_cupboard(*_CUPBOARD_DOOR, BLUE), shade_below(80, 556, 520, 50),
               wood(80, 536, 520, 22, OAK),
               [at(x, 536, jar(colour), scale=1.7) for x, colour in ((180, RED), (310, MUSTARD), (490, CREAM))],
               at(490, 800, jar(MOSS), scale=1.8), ellipse(280, 800, 64, 13, "none", stroke=BLUE, stroke_width=6),
               since=CUPBOARD_OPEN)
# The wheels are labels of the game's own; the wider views see their digits as pictures of each value.
for number, (_, x) in enumerate(_HEADINGS):
    for digit in range(10):
        cupboard.part(f"label_{number}_{digit}", label_digit(digit, x, 606, 85, "#6E4230"), lit=False, own=False)
