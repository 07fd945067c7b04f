"""The jetty: the drying net, the tackle box, and the bottle that bobs off its end."""

from ..kit import *
from .flags import BOTTLE_CAUGHT, TACKLE_OPEN
from .seaside import DRIFTWOOD, FOAM, afloat, crab, floating_lantern, gull, lifebuoy, rings, rope_coil, wavelets
from .views import jetty, jetty_end, net, tackle_box, water

_PILE = shade(DRIFTWOOD, 0.35)


def pile(x, top, waterline, width, colour):
    weed = "".join(f"q{width / 8} {-12 if step % 2 else 6} {width / 4} 0" for step in range(4))
    return [rect(x - width / 2, waterline, width, 70, linear((INK, 0.45), (INK, 0))),
            rings(x, waterline, width * 0.85, 1.1),
            tube(x - width / 2, top, width, waterline - top + 4, colour, 7, 1),
            path(f"M{x - width / 2} {waterline - 26}{weed}v24q{-width / 2} 12 {-width} 0Z", shade(MOSS, 0.45)),
            specks(x - width * 0.4, waterline - 56, width * 0.8, 34, 10, CREAM, 2.2, 0.8)]


def deck():
    boards = [path(polygon([(x, 562), (x + 29, 562), (x * 1.04 + 30, 622), (x * 1.04, 622)]),
                   linear(shade(DRIFTWOOD, 0.2 + x % 7 * 0.02), tint(DRIFTWOOD, x % 4 * 0.05)),
                   stroke=shade(DRIFTWOOD, 0.55), stroke_width=0.8) for x in range(-50, 510, 29)]
    return [shadow(230, 730, 400, 70, 0.6), [pile(x, 620, 728, 24, shade(_PILE, 0.4)) for x in (110, 290, 460)],
            rod("M40 660 210 750M210 660 40 750M210 660 380 750M380 660 210 750", shade(_PILE, 0.15), 9),
            [pile(x, 630, 776, 34, _PILE) for x in (40, 210, 380, 516)], boards,
            [shade_below(x - 17, 648, 34, 30, 0.6) for x in (40, 210, 380, 516)],
            wood(-40, 620, 596, 28, DRIFTWOOD, 4, 1),
            [rivet(x + dx, 634, 2.6, IRON) for x in (40, 210, 380, 516) for dx in (-8, 8)]]


def ladder():
    return [[rings(x, 790, 12, 0.8) for x in (428, 470)], [rod(f"M428 {y}H470", OAK, 5) for y in range(664, 780, 26)],
            rod("M428 626V790M470 626V790", OAK, 7)]


def bell_buoy():
    return afloat(36, blob("M-34 14-20-56H20L34 14Z", RED, 1.5, polished),
                  path("M-28-16-24-38H24L28-16Z", polished(CREAM)), rod("M-14-56 0-96 14-56", IRON, 3.5),
                  symbol("bell", 0, -70, 20), ball(0, -100, 7, GLOW, edge=1), glow(0, -100, 40))


jetty.paint(wavelets(540, 240, 150, 330, 70, 16, SKY, 0.35), deck(), ladder(), floating_lantern(282, 926, 0.6),
            at(120, 668, lifebuoy(), scale=0.8), rope("M120 622v8", HEMP, 4), at(190, 612, rope_coil(), scale=0.62),
            at(64, 612, barrel(), scale=0.3),
            at(110, 904, bell_buoy(), turn=-5))
jetty.light(glow(446, 420, 260, opacity=0.18))

# The net holds one star, two fish, three shells, four keys and five leaves.
CATCH = (("leaf", 142, 282, -30), ("key", 268, 306, 24), ("shell", 404, 304, -12), ("leaf", 536, 284, 40),
         ("fish", 182, 420, -18), ("leaf", 336, 432, 110), ("key", 488, 422, -36),
         ("key", 132, 556, -14), ("shell", 262, 560, 18), ("star", 402, 556, 12), ("leaf", 542, 548, -70),
         ("leaf", 168, 690, 64), ("fish", 420, 690, 16), ("key", 292, 692, 58), ("shell", 540, 676, 26))


def drying_net():
    outline = "M62 178Q340 250 618 178Q600 480 622 760Q480 820 340 786Q200 826 58 760Q80 480 62 178Z"
    mesh = "".join(f"M{x} 160q300 370 680 680M{x + 680} 160q-300 370-680 680" for x in range(-620, 680, 46))
    return [[[shadow(x + 8, 884, 50), wood(x - 15, 130, 30, 756, DRIFTWOOD, 12, 2.5)] for x in (48, 632)],
            path(outline, NIGHT, fill_opacity=0.62), clipped(outline, line(mesh, HEMP, 2.4, 0.6)),
            rope(outline, HEMP, 8),
            [rope(f"M{x - 17} {y}h34m-34 10h34", HEMP, 8) for x in (48, 632) for y in (172, 752)],
            [at(x, y, tube(-22, -13, 44, 26, PINE, 11), turn=turn)
             for x, y, turn in ((150, 198, 10), (276, 213, 3), (404, 213, -3), (530, 198, -10))],
            shadowed([at(x, y, symbol(name, 0, 0, 96, SKY if name == "fish" else None), turn=turn)
                      for name, x, y, turn in CATCH], opacity=0.6)]


net.paint(drying_net(), at(626, 134, gull(asleep=True), scale=1.4, flip=True))

# The tackle box: the number on the boat's name board, read with the anchor upright.
_WHEELS = [(246 + 96 * index, 560) for index in range(4)]


def tackle_body():
    return [slab(66, 440, 548, 250, RED, 18, 3), [slab(x, 650, 56, 48, BRASS, 12, 3) for x in (58, 566)],
            plate(88, 474, 504, 172, r=16), symbol("anchor", 148, 560, 88, NIGHT),
            [tile(x, y, 86, 124) for x, y in _WHEELS]]


def tackle_lid():
    return [rod("M250 350V310Q250 286 276 286H404Q430 286 430 310V350", IRON, 16), tube(286, 270, 108, 32, PINE, 14, 3),
            blob("M58 446V396Q58 340 120 340H560Q622 340 622 396V446Z", tint(RED, 0.1), 3),
            line("M90 390Q92 360 126 358H420", WHITE, 5, 0.4),
            [slab(x, 412, 44, 56, BRASS, 8, 2.5) for x in (130, 506)], symbol("fish", 340, 398, 70, CREAM, flat=True)]


def open_tackle():
    lures = [[line(f"M{x} 236v112a16 16 0 0 1-32 0", STEEL, 5), ball(x, 286, 17, colour, 30)]
             for x, colour in ((170, RED), (286, MUSTARD), (402, CREAM), (518, MOSS))]
    return [slab(56, 186, 568, 230, RED, 26, 3), recess(84, 212, 512, 184, WALNUT, 14), rod("M100 236H580", BRASS, 6),
            lures,
            slab(56, 404, 568, 66, shade(RED, 0.1), 8, 3),
            path("M92 414H588L606 456H74Z", linear(INK, shade(RED, 0.5))),
            [digits(digit, x, y, 84) for digit, (x, y) in zip("1869", _WHEELS)]]


tackle_box.paint(shadow(356, 698, 330, 40, 0.7), tackle_body(), tackle_lid())
tackle_box.layer("tackle_open", open_tackle(), since=TACKLE_OPEN)
# The wheels are labels of the game's own; the wider views see their digits as pictures of each value.
for number, (x, y) in enumerate(_WHEELS):
    for digit in range(10):
        tackle_box.part(f"label_{number}_{digit}", label_digit(digit, x, y, 85, "#2E1A2E"), lit=False, own=False)

# The water off the jetty's end.


def fish_below(x, y, size, flip=False):
    return at(x, y, symbol("fish", 0, 0, size, NIGHT, flat=True), flip=flip, turn=-8, opacity=0.35)


def pale_bottle():
    """The glass would be lost against the dark water."""
    return [silhouette(tint(TEAL, 0.45), things.bottle()), things.bottle()]


def floating_bottle():
    return at(340, 590, glow(0, -30, 240, SKY, 0.35),
              afloat(120, at(0, -36, pale_bottle(), scale=0.85, turn=58)), sparkle(40, -130, 20))


def cast(tip, end, sag):
    """The rod from the lower right corner, bent to `tip`, and its line down to `end`."""
    return [line(f"M{tip[0]} {tip[1]}Q{end[0] + sag} {(tip[1] + end[1]) / 2} {end[0]} {end[1]}", WHITE, 3),
            rod(f"M690 960Q660 {tip[1] + 40} {tip[0]} {tip[1]}", PINE, 17), rod("M690 960 678 800", WALNUT, 32),
            ball(640, 790, 36, BRASS), rivet(640, 790, 11, IRON), ball(end[0], end[1] - 50, 16, RED, 21),
            rod(f"M{end[0]} {end[1] - 24}v40a16 16 0 0 1-32 0", STEEL, 6)]


def lifted():
    return [rings(340, 600, 110, 5),
            [symbol("drop", x, y, 26, FOAM) for x, y in ((300, 540), (372, 560), (250, 470), (410, 490))],
            at(326, 376, pale_bottle(), scale=0.8, turn=12), cast((400, 100), (372, 250), 0)]


jetty_end.paint(wavelets(0, 500, 680, 500, 60, 46), fish_below(250, 760, 70), fish_below(320, 806, 50),
                fish_below(560, 860, 64, True),
                at(190, 104, crab(), scale=0.95), at(340, 330, symbol("star", 0, 0, 52, FLAME), turn=14))
water.paint(wavelets(0, 200, 680, 800, 34, 70, FOAM), specks(60, 300, 560, 600, 40, FOAM, 3))
water.layer("bottle", floating_bottle(), until=BOTTLE_CAUGHT)
water.frame("anim_0", rings(500, 560, 40, 3), cast((520, 190), (500, 590), -70))
water.frame("anim_1", cast((500, 250), (452, 486), 0))
water.snapshot("anim_2", draw=lambda: [water.scenery(), lifted()])
