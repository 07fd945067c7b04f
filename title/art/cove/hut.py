"""The net hut's porch: the rod, the stove, two locked cupboards and the ice tub."""

from ..kit import *
from .flags import BUTTONS_SOLVED, FISH_SOLVED, ICE_MELTED, ROD_TAKEN, STOVE_LIT, through
from .seaside import (DRIFTWOOD, FOAM, burning_sticks, glass_float, lantern_string, patterned_fish, porthole, rings,
                      rope_coil, struck_match)
from .views import button_locker, hut, ice_tub, key_cupboard, stove

_WALL = mix(PINE, OAK, 0.55)
_GABLE = "M30 300 335 96 640 300Z"


def roof_slope():
    """From the ridge at (0, 0) along x."""
    slate = mix(TEAL, NIGHT, 0.3)
    return [shade_below(0, 10, 390, 30, 0.5), wood(-4, -4, 404, 17, CREAM, 3, 1),
            [blob(f"M{x} {y}h34v12q-17 16-34 0Z", shade(slate, x % 5 * 0.04), 1)
             for y, start in ((-16, -6), (-29, 8)) for x in range(start, 380, 33)],
            tube(-10, -37, 410, 10, slate, 4, 1)]


def gable():
    return [clipped(_GABLE, planks(30, 90, 610, 212, 17, mix(RED, WALNUT, 0.4), edge=1)),
            shadow(339, 212, 52, 52), porthole(335, 206, 42, lit=True), line("M335 176v60M305 206h60", WALNUT, 3),
            [at(335 + side * 122, 256, rod("M-62 0H20", PINE, 6), blob("M14-4Q50-16 70-9V9Q50 16 14 4Z", CREAM, 1),
                line("M52-11V11", TEAL, 6, stroke_linecap="butt"), flip=side < 0, turn=side * 14) for side in (-1, 1)],
            [at(335, 92, at(0, 0, roof_slope(), turn=33.5), flip=flip) for flip in (False, True)],
            ball(335, 62, 13, BRASS, edge=1), rod("M335 52V22", IRON, 3), symbol("fish", 337, 18, 50, BRASS)]


def porch():
    return [[tube(x, 820, 26, 80, shade(WALNUT, 0.2), 4, 1) for x in (40, 200, 450, 606)],
            planks(46, 296, 578, 470, 14, _WALL, edge=0.8), wood(46, 600, 578, 12, shade(OAK, 0.2), 1, 0.7),
            planks(46, 612, 578, 150, 28, mix(TEAL, NIGHT, 0.2), edge=0.6), shade_below(46, 612, 578, 16),
            shade_below(46, 300, 578, 90, 0.55), floorboards(46, 760, 578, 62, 16, DRIFTWOOD, spread=1.11),
            shade_below(12, 836, 646, 34, 0.6), wood(10, 820, 650, 20, shade(DRIFTWOOD, 0.15), 3, 1),
            [rivet(x, 830, 2.6, IRON) for x in range(34, 660, 60)],
            [[wood(x, 300, 24, 516, OAK, 3, 1), [rope(f"M{x} {y}h24", HEMP, 4) for y in (690, 695, 700)]]
             for x in (28, 620)],
            wood(16, 286, 640, 26, OAK, 4, 1.2)]


def stovepipe():
    return [tube(120, 312, 24, 356, IRON, 2, 1), [tube(117, y, 30, 7, IRON, 2, 0.8) for y in (330, 440, 550)]]


def chimney():
    return [tube(119, 150, 26, 110, IRON, 3, 1), blob("M108 152 132 130 156 152Z", IRON, 1)]


def wall_clutter():
    floats = ((84, 420, 15, TEAL), (78, 462, 12, MOSS), (90, 498, 14, BLUE))
    return [shadowed(rope("M84 312Q80 420 90 498", HEMP, 2), [glass_float(*place) for place in floats],
                     line("M150 372H174", WALNUT, 3),
                     # Left of where the button locker's door swings open.
                     [[line(f"M{x} 372v{drop}", HEMP, 1.2), at(x, 390 + drop, symbol("fish", 0, 0, 44, STEEL), turn=90)]
                      for x, drop in ((153, 12), (169, 44))], depth=3),
            shelf(436, 586, 86, thickness=6), at(454, 586, jar(SKY), scale=0.26), at(492, 586, toy_boat(), scale=0.22)]


hut.paint(chimney(), porch(), gable(), wall_clutter(), stovepipe(), rivet(562, 500, 4), rivet(568, 566, 4),
          lantern_string(160, 314, 620, 314, 14, 5, 0.72), at(596, 812, rope_coil(), scale=0.5))
hut.light(glow(350, 480, 380, opacity=0.16))
hut.layer("rod", shadowed(at(566, 530, things.fishing_rod(), scale=0.6, turn=-8), depth=4), sparkle(556, 470, 9),
          until=ROD_TAKEN)

# The stove: lighting it boils the kettle.
_STOVE_MOUTH = arch(228, 560, 240, 180, 80)


def stove_body():
    return [shadow(360, 880, 250, 36, 0.6),
            [rod(f"M{348 + side * 120} 790q{side * 46} 30 {side * 30} 86", IRON, 30) for side in (-1, 1)],
            blob("M196 480Q130 640 196 800H500Q566 640 500 480Z", IRON, 3, polished),
            tube(172, 784, 352, 34, IRON, 14, 3), tube(150, 452, 396, 40, IRON, 16, 3),
            line("M176 462H400", STEEL, 4, 0.6),
            [rivet(x, 520, 7) for x in range(228, 480, 48)], path(_STOVE_MOUTH, linear(INK, shade(BRICK, 0.65))),
            blob("M474 590l62-26v196l-62-20Z", shade(IRON, 0.15), 3), ball(522, 664, 11, BRASS), stove_mouth(lit=False)]


def stove_mouth(lit):
    return [clipped(_STOVE_MOUTH, at(348, 738, burning_sticks(lit), scale=0.92)), rod(_STOVE_MOUTH, BRASS, 12)]


stove.paint(stove_body())
stove.layer("kettle", shadow(352, 456, 130, 12), at(320, 304, things.kettle(), scale=0.88), until=STOVE_LIT)
stove.layer("stove_fire", stove_mouth(lit=True), glow(348, 700, 330, FLAME, 0.35), since=STOVE_LIT)
stove.frame("match", struck_match(348, 673), lit=False)

# The button locker: the things in the net, from the fewest to the most.
BUTTONS = [(name, 132 + 104 * index, 452) for index, name in enumerate(("shell", "leaf", "star", "key", "fish"))]


def catch_button(name, x, y, pressed):
    if pressed:
        return [ball(x, y, 50.4, BRASS), circle(x, y, 42, linear(INK, NIGHT, SEA)), symbol(name, x, y + 3, 46, GLOW)]
    return [button(x, y, 42), symbol(name, x, y, 62)]


def cupboard_case(top, height, colour, emblem):
    return [box_shadow(50, top, 580, height, 22), wood(50, top, 580, height, WALNUT, 10, 3),
            blob(f"M150 {top - 20}q100-6 130-64q60-56 120 0q30 58 130 64Z", WALNUT, 3),
            symbol(emblem, 340, top - 62, 66, BRASS), wood(30, top - 24, 620, 34, OAK, 10, 3),
            wood(30, top + height - 12, 620, 34, OAK, 10, 3), panel(66, top + 22, 548, height - 46, colour, 10, 3)]


def rising_pips():
    return [path("M128 690V650L424 548V690Z", shade(TEAL, 0.5), stroke=BRASS, stroke_width=4),
            [circle(164 + column * 57, 672 - row * 22, 8.5, CREAM) for column in range(5) for row in range(column + 1)]]


def net_motif():
    return [clipped("M110 322H570V376H110Z",
                    line("".join(f"M{x} 322l54 54m0-54-54 54" for x in range(70, 580, 36)), HEMP, 3)),
            rope("M104 322H576", HEMP, 7)]


button_locker.paint(cupboard_case(270, 490, TEAL, "moon"), net_motif(),
                    slab(76, 390, 528, 124, shade(BRASS, 0.12), 20, 3),
                    [catch_button(*place, False) for place in BUTTONS], rising_pips(), reset_knob(520, 632, 40))
button_locker.backdrop([catch_button(*place, True) for place in BUTTONS])
for number, place in enumerate(BUTTONS):
    button_locker.frame(str(number), catch_button(*place, False))
button_locker.layer("buttons_open", open_cupboard(66, 292, 548, 444, TEAL), at(420, 700, books(4, 2), scale=1.7),
                    at(220, 704, rope_coil(), scale=1.7), since=BUTTONS_SOLVED)

# The key cupboard: each fish must head the way that its twin does on the boat's umbrella.
DIALS = (("checked", 222, 398), ("spotted", 458, 398), ("plain", 222, 634), ("striped", 458, 634))


def fish_dial(pattern, x, y):
    return [circle(x, y, 92, radial(WHITE, CREAM, radius=0.6), stroke=shade(BRASS, 0.5), stroke_width=3),
            at(x, y, patterned_fish(pattern), scale=1.55)]


key_cupboard.paint(cupboard_case(236, 560, BLUE, "umbrella"),
                   [[shadow(x + 6, y + 9, 122, 122), ball(x, y, 108, BRASS, edge=3),
                     [circle(*polar(100, a, x, y), 4.5, shade(BRASS, 0.6)) for a in range(0, 360, 90)],
                     fish_dial(pattern, x, y)]
                    for pattern, x, y in DIALS], ball(340, 516, 15, BRASS))
for number, dial in enumerate(DIALS):
    key_cupboard.part(str(number), fish_dial(*dial), lit=False)
key_cupboard.layer("keys_open", open_cupboard(66, 258, 548, 514, BLUE, hinge=1), wood(110, 350, 460, 44, OAK, 8, 3),
                   [rod(f"M{x} 372v44a15 15 0 0 0 30 0", BRASS, 8) for x in (180, 330, 480)],
                   rope("M495 432V470", HEMP, 5), glass_float(495, 516, 48, TEAL), since=FISH_SOLVED)

# The ice tub.
_ICE = tint(SKY, 0.3)


def tub_front():
    return [blob("M112 610Q340 690 568 610L530 810Q340 870 150 810Z", OAK, 3, polished),
            line("M186 634 212 826M286 648 294 838M394 648 386 838M494 634 468 826", shade(OAK, 0.45), 3),
            rod("M124 668Q340 744 556 668M144 772Q340 838 536 772", IRON, 17),
            rod("M112 610Q340 690 568 610", PINE, 16)]


def ice_block(top):
    """Melted down to y `top`, with the star inside."""
    block = f"M190 680V{top + 50}Q190 {top} 244 {top}H440Q492 {top} 492 {top + 50}V680Z"
    return [path(block, linear(_ICE, mix(SKY, BLUE, 0.5))),
            at(340, 496, things.star(bright=False), scale=0.68, turn=-10),
            path(block, linear((WHITE, 0.55), (_ICE, 0.12), (BLUE, 0.3), to=(1, 1)), stroke=FOAM, stroke_width=5),
            clipped(block, path(f"M190 {top}H492V{top + 30}Q340 {top + 58} 190 {top + 34}Z", WHITE, fill_opacity=0.55),
                    line(f"M216 {top + 74}v70m0 22v16M468 520l-24 30 14 26-22 30M206 590l36-20 16 22", WHITE, 5, 0.7),
                    specks(200, top + 40, 280, 280, 26, WHITE, 5, 0.7)), sparkle(468, top + 16, 24)]


def ice_chips():
    return [at(x, y, slab(-30, -26, 60, 52, _ICE, 14), turn=turn)
            for x, y, turn in ((168, 612, 20), (512, 612, -24), (232, 640, -12), (452, 642, 14))]


def pouring(top):
    """The kettle holds still while the ice under it melts down to y `top`; the steam sinks with the ice."""
    lift = (top - 500) * 0.46
    return [rod(f"M370 234Q338 246 338 {top + 14}", FOAM, 15), at(480, 190, things.kettle(), scale=0.72, turn=-30),
            [glow(x, y + lift, r, WHITE, 0.7)
             for x, y, r in ((330, 420, 120), (240, 350, 110), (190, 260, 90), (250, 190, 70))],
            at(0, lift, line("M230 380q-36-40 0-80t0-80M290 340q-28-34 0-66t0-66", WHITE, 8, 0.6)),
            [symbol("drop", x, y + lift, 24, FOAM) for x, y in ((292, 376), (392, 372), (170, 520), (514, 540))]]


ice_tub.paint(shadow(356, 826, 260, 50, 0.6), ellipse(340, 610, 228, 52, shade(OAK, 0.5), stroke=PINE, stroke_width=14),
              ellipse(340, 624, 204, 38, linear(SEA, SKY)), rings(340, 622, 70, 3), tub_front())
ice_tub.layer("ice", ice_block(326), ice_chips(), tub_front(), until=ICE_MELTED)
for number, scene in enumerate((
        [ice_block(326), ice_chips(), tub_front(), pouring(326)],
        [ice_block(420), ice_chips(), tub_front(), pouring(420)],
        [ice_block(500), tub_front(), pouring(500)],
        [at(340, 548, things.star(bright=False), scale=0.68, turn=-10), tub_front(), sparkle(440, 450, 24),
         sparkle(236, 486, 16)])):
    ice_tub.snapshot(f"melt_{number}", draw=lambda scene=scene: [ice_tub.scenery(through(ICE_MELTED)), scene])
