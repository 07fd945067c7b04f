"""The workbench: its tools, the embroidery hoop, the slider drawer and the toy rack beneath."""

from ..kit import *
from .flags import DRAWER_OPEN, EMBROIDERED, KNIFE_TAKEN, RACK_OPEN
from .motifs import UMBRELLA_COLOURS, UMBRELLA_LEVELS, VALVE_TURNS
from .views import bench, bench_top, drawer, hoop, toy_rack


def workbench():
    legs = [[shadow(x + 22, 950, 44, 10), wood(x, 740, 36, 210, OAK, 4, 1.2), shade_below(x, 745, 36, 40)]
            for x in (72, 502)]
    side_doors = [[panel(x, 628, 108, 108, TEAL, 11, 1), ball(x + 54, 682, 7, WALNUT, edge=0.8)] for x in (82, 420)]
    return [shadow(320, 930, 320, 44, 0.55), rect(84, 740, 450, 160, linear((INK, 0.6), (INK, 0.25))),
            [wood(x, 740, 24, 168, shade(OAK, 0.4), 3, 1) for x in (112, 474)], legs,
            wood(70, 616, 470, 130, shade(OAK, 0.08), 4, 1), side_doors, shade_below(70, 618, 470, 14, 0.5),
            path("M76 558H534L558 601H52Z", linear(shade(PINE, 0.25), PINE, tint(PINE, 0.25))),
            line("M70 570H540M62 585H549", shade(PINE, 0.4), 0.6, 0.5), wood(50, 600, 510, 19, PINE, 4, 1)]


def saw():
    teeth = "".join("l4 5l3.4-5.4" for _ in range(17))
    return [blob(f"M0 4V24{teeth}V-8Z", STEEL, 0.8),
            blob("M118-12H150Q164 4 152 24H118ZM133-3V15H144Q150 6 143-3Z", RED, 0.8), rivet(124, 6, 2)]


def chisel(length, colour):
    return [tube(-2.5, 26, 5, length, STEEL, 1, 0.6), tube(-5.5, 0, 11, 28, colour, 4, 0.7),
            tube(-4, 26, 8, 5, BRASS, 1, 0.5)]


def tool_board():
    chisels = [at(x, 326, chisel(length, colour))
               for x, length, colour in ((98, 44, RED), (118, 36, PINE), (138, 28, PINE), (158, 34, MUSTARD))]
    set_square = blob("M470 330V410H522ZM479 362V401H504Z", PINE, 0.8)
    return [box_shadow(76, 312, 458, 248, 6), planks(76, 312, 458, 248, 12, mix(TEAL, NIGHT, 0.35), edge=0.7),
            glow(330, 470, 260, opacity=0.22), wood(70, 306, 470, 11, OAK, 2, 0.8),
            shadowed(chisels, wood(84, 346, 90, 7, OAK, 1, 0.6), at(192, 342, saw(), scale=0.85), set_square,
                     [rivet(x, y, 2, IRON) for x, y in ((311, 342), (474, 338))],
                     bunting(344, 326, 452, 326, 9, 6, 15), depth=2.5, opacity=0.55)]


def desk_lamp():
    return [shadow(6, 0, 30), rod("M0-6Q22-70 8-112Q0-134-20-130", BRASS, 4.5), blob("M-20 0Q0-20 20 0Z", BRASS, 1),
            at(-22, -132, ball(0, 33, 9, GLOW, edge=0.5), blob("M-27 32Q-24 0 0-2Q24 0 27 32Z", RED, 1, polished),
               turn=24)]


def wooden_duck():
    return [shadow(3, 0, 32), blob("M-28-34Q-10-22 8-30Q30-30 26-16Q22-6 0-6Q-28-6-28-34Z", MUSTARD, 1, rounded),
            blob("M24-44 37-40 24-35Z", RED, 0.7), ball(14, -41, 12, MUSTARD, edge=1), circle(18, -44, 1.7, INK),
            blob("M-14-22Q0-26 8-20Q0-8-14-22Z", CREAM, 0.7),
            [[ball(x, -7, 7.5, RED, edge=0.8), rivet(x, -7, 2)] for x in (-13, 14)]]


def shaving(x, y, turn, scale=1):
    return at(x, y, rod("M-16 4Q0 8 8 0T2-10T-2-2", tint(PINE, 0.35), 3), turn=turn, scale=scale)


def drum():
    return [shadow(6, 0, 48), blob("M-38-52V-6Q0 8 38-6V-52Z", RED, 1.2, polished),
            line("M-36-44-24-8-12-40 0-4 12-40 24-8 36-44", CREAM, 2), rod("M-38-6Q0 8 38-6", BRASS, 5),
            ball(0, -52, 38, CREAM, 11, 1), rod("M-38-51Q0-34 38-51", BRASS, 5)]


bench.paint(tool_board(), workbench(), at(508, 586, desk_lamp()), at(106, 588, wooden_duck()),
            at(150, 940, drum(), scale=0.85), at(462, 936, jar(ROSE), scale=0.55),
            [shaving(*place) for place in ((132, 968, 10), (420, 972, -20), (452, 985, 170), (220, 984, 40),
                                           (560, 962, 0), (472, 592, 0, 0.7))])
bench.light(glow(470, 500, 120, opacity=0.4))
bench_top.layer("blade", shadow(322, 708, 104, 10), at(316, 692, things.knife(), turn=-86, scale=0.48),
                until=KNIFE_TAKEN)

# The hoop: the red thread fills in a picture of the water tank and its valves.
_CLOTH = disc_path(340, 470, 256)


def embroidery_stand():
    weave = "".join(f"M{80 + step} 210v520M80 {210 + step}h520" for step in range(0, 520, 13))
    return [shadow(360, 1050, 190, 30), tube(318, 730, 44, 300, OAK, 8, 3), ball(340, 860, 38, OAK, 26, 3),
            blob("M200 1050Q220 996 340 996T480 1050Z", OAK, 3), shadow(364, 498, 320, 320, 0.55),
            clipped(_CLOTH, path(_CLOTH, radial(WHITE, (CREAM, 1, 0.8), shade(CREAM, 0.15))),
                    line(weave, shade(CREAM, 0.3), 1, 0.25),
                    [at(x, 470, [symbol("leaf", side * 12, y, 34, tint(MOSS, 0.15), flat=True)
                                 for side, y in ((-1, -62), (-1, 62))],
                        symbol("flower", 0, 0, 56, ROSE, flat=True), flip=x < 340) for x in (150, 530)]),
            rod(_CLOTH, PINE, 30), rod("M296 182H392", BRASS, 9), slab(312, 164, 56, 42, BRASS),
            tube(388, 162, 18, 40, BRASS)]


_TANK_OUTLINE = "M250 310Q250 252 340 252T430 310V620Q430 650 340 650T250 620ZM326 650v26h28v-26"


def needle(threaded=False):
    return [threaded and line("M520 566Q600 600 560 680T620 760", RED, 6),
            line("M452 664 532 562", INK, 7, 0.15), rod("M446 656 524 554", STEEL, 8),
            line("M513 568 520 559", INK, 3)]


def embroidery():
    return [line(_TANK_OUTLINE, RED, 7, stroke_dasharray="14 11"), symbol("drop", 340, 696, 26, RED, flat=True),
            [[stitches(f"M287 {y}a53 53 0 1 0 106 0a53 53 0 1 0-106 0", RED, 3),
              arrow(340, y, 66, turn, shade(RED, 0.15), 12)] for y, turn in zip((334, 454, 574), VALVE_TURNS)]]


hoop.paint(embroidery_stand())
hoop.layer("pattern", line(_TANK_OUTLINE, shade(CREAM, 0.35), 4, stroke_dasharray="1 14"), until=EMBROIDERED)
hoop.layer("needle", needle(), until=EMBROIDERED)
hoop.layer("embroidery", embroidery(), since=EMBROIDERED)
bench_top.frame("thread", bench_top.take(hoop, needle(threaded=True),
                                         at(590, 810, things.thread(), scale=0.5, turn=14)))
bench_top.snapshot("after", flags=[EMBROIDERED], within="M40 330H330V650H40Z")

# The drawer: each slider goes as high as the tip of its umbrella.
_SLOTS = (232, 336, 440, 544)
_STOPS = (608, 542, 476, 410)


def drawer_front():
    return [panel(44, 345, 592, 326, TEAL, 14, 2.5), plate(160, 366, 456, 286),
            [line(f"M186 {y}H590", shade(BRASS, 0.55), 3) for y in _STOPS],
            [recess(x - 9, 398, 18, 222, WALNUT, 9) for x in _SLOTS],
            ball(108, 508, 42, CREAM), symbol("umbrella", 108, 508, 62)]


def slider(index, stop):
    x, y = _SLOTS[index], _STOPS[stop]
    return [shadow(x + 5, y + 9, 44, 30), slab(x - 34, y - 21, 68, 42, UMBRELLA_COLOURS[index], 14, 2.5),
            line(f"M{x - 20} {y}h40", WHITE, 5)]


def drawer_pulled_out():
    return [recess(44, 345, 592, 120, WALNUT), path("M62 372H618L640 450H40Z", linear(shade(OAK, 0.5), OAK)),
            [blob(f"M{340 + side * 294} 352l{side * 18} 92h{-side * 18}l{-side * 14}-92Z", PINE) for side in (-1, 1)],
            shaving(200, 420, 0, 2.4), shade_below(30, 770, 620, 50),
            at(340, 436, at(-340, -345, drawer_front(),
                            [slider(index, stop) for index, stop in enumerate(UMBRELLA_LEVELS)]), scale=1.055)]


drawer.paint(drawer_front())
drawer.layer("drawer_out", drawer_pulled_out(), since=DRAWER_OPEN)
for number in range(4):
    drawer.part(number, slider(number, 0), lit=False)

# The toy rack: the blocks go in the order of the trail on the fireback.
BLOCKS = {1: ("sun", TEAL), 2: ("heart", MUSTARD), 3: ("drop", RED), 4: ("star", BLUE)}
_FLAP = 84, 596, 512, 118


def block(slot, piece):
    return at(151 + 126 * slot, 516, toy_block(*BLOCKS[piece]), scale=1.12)


def rack():
    return [shadow(356, 750, 350, 34, 0.6), [ball(x, 738, 28, WALNUT, 20) for x in (104, 576)],
            wood(54, 326, 572, 408, PINE, 16, 3), wood(42, 312, 596, 30, tint(PINE, 0.15), 12, 3),
            recess(80, 356, 520, 162, OAK, 8), slab(80, 516, 520, 66, IRON, 6),
            circle(120, 549, 13, CREAM), stitches("M148 549H510", CREAM, 6), arrow(542, 549, 48, 90, CREAM, 7),
            panel(*_FLAP, RED, 12, 2.5), ball(340, 655, 42, shade(IRON, 0.5)),
            at(340, 683, flame(1.3, glowing=False)), [slab(x, 704, 54, 18, BRASS) for x in (140, 486)]]


def flap_down():
    return [recess(*_FLAP, WALNUT), path("M84 714l34-34H562l34 34Z", linear(shade(WALNUT), OAK)),
            shadow(350, 784, 320, 20), blob("M84 714H596L628 772H52Z", shade(RED, 0.1)),
            slab(52, 770, 576, 12, RED), [slab(x, 706, 54, 18, BRASS) for x in (140, 486)]]


toy_rack.paint(rack())
toy_rack.layer("flap_down", flap_down(), [block(slot, piece) for slot, piece in enumerate((2, 4, 3, 1))],
               since=RACK_OPEN)
for number in range(4):
    for piece in BLOCKS:
        toy_rack.part(f"{number}_{piece}", block(number, piece))
