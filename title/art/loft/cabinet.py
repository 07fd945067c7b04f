"""The toy cabinet and its show box: the rocking horse's arena over a screwed-down plate."""

from ..kit import *
from .flags import HORSE_PLACED, MATCHES_TAKEN, PLATE_OFF
from .toys import GOLD_INK, VELVET, bulbs, drape, elephant, outline_of, soldier, spinning_top, sunburst, teddy
from .views import arena, brass_plate, cabinet, show_box

_PAINT = "#4a7f86"


def tall_cabinet():
    return [box_shadow(110, 110, 460, 1250, 22), shadow(350, 1396, 300, 30),
            [ball(x, 1380, 32, WALNUT, 24) for x in (156, 524)], wood(110, 110, 460, 1262, _PAINT, 6, 2),
            blob("M110 96Q220 96 262 52Q340-6 418 52Q460 96 570 96Z", _PAINT, 2), symbol("star", 340, 60, 46),
            wood(94, 90, 492, 28, MUSTARD, 8, 2), recess(134, 138, 412, 184, PLUM),
            at(182, 322, soldier(), scale=0.95), at(240, 322, soldier(TEAL), scale=0.95),
            at(350, 322, teddy(CREAM, RED), scale=0.72), at(438, 322, books(4, 2), scale=1.15),
            wood(104, 320, 472, 20, MUSTARD, 5, 1.5), wood(104, 912, 472, 20, MUSTARD, 5, 1.5),
            recess(134, 948, 412, 130, PLUM), at(204, 1078, toy_boat(), scale=0.75),
            at(326, 1078, spinning_top()), at(470, 1078, elephant(), scale=0.8),
            [[panel(x, 1096, 204, 254, _PAINT, 22, 1.5), ball(knob, 1140, 9, BRASS, edge=1)]
             for x, knob in ((134, 326), (342, 354))]]


def marquee():
    return [box_shadow(34, 84, 612, 866, 8), slab(34, 84, 612, 866, VELVET, 12, 2.5),
            rect(46, 96, 588, 842, "none", 8, stroke=BRASS, stroke_width=3),
            [tube(x, 150, 40, 470, CREAM, 6, 1.5) for x in (62, 578)],
            [line("".join(f"M{x + 2} {y}l36-22" for y in range(196, 620, 46)), RED, 13, stroke_linecap="butt")
             for x in (62, 578)],
            [ball(x, 140, 24, BRASS, edge=1.5) for x in (82, 598)], wood(50, 618, 580, 30, MUSTARD, 6, 1.5),
            [symbol("star", x, 900, 34 if x == 340 else 22, GLOW) for x in range(180, 501, 80)]]


cabinet.paint(tall_cabinet())
show_box.paint(marquee())

# The arena: the horse rocks out the code of the chest's lever.
_OPENING = arch(20, 150, 640, 734, 190)
#: Each tip of the horse, left (-1) or right (1).
ROCKING = (-1, 1, 1, -1, -1, 1, -1)


def ring():
    return [clipped(_OPENING, rect(20, 150, 640, 740, linear(NIGHT, shade(BLUE, 0.25))),
                    sunburst(340, 130, 900, BLUE, 26, 0.22), specks(60, 240, 560, 380, 50, GLOW, 3, 0.9),
                    rect(20, 700, 640, 190, shade(PLUM, 0.4)), ball(340, 790, 330, RED, 96),
                    ellipse(340, 780, 290, 72, radial(tint(PINE, 0.6), PINE, shade(PINE, 0.2))),
                    beam([(300, 150), (380, 150), (600, 820), (80, 820)], opacity=0.3),
                    drape(20, 150, 130, 734, 1), drape(660, 150, 130, 734, -1),
                    bunting(60, 250, 620, 250, 34, 9, 40)),
            rod(_OPENING, BRASS, 14),
            bulbs([(340 + x, 340 + y * 0.594) for x, y in (polar(320, a) for a in range(-75, 76, 15))], 10)]


def rockers():
    return [rod("M-104 -44V-14M104 -44V-14", OAK, 14), rod("M-196-74Q0 62 196-74", RED, 20),
            wood(-138, -52, 276, 16, MUSTARD), [ball(x, -76, 15, BRASS) for x in (-198, 198)]]


#: The horse tips about its own middle, not about its rockers, so that while one pose fades into the next its body
#: mostly covers itself, and the fade reads as one horse that rocks rather than as two ghosts of it.
_SWAY = 340, 470


def rocking_horse(tip=0):
    """The footlight on the side to which the horse tips is lit."""
    return [shadow(346 + tip * 16, 786, 190, 22),
            at(*_SWAY, at(0, 778 - _SWAY[1], rockers(), at(0, -192, things.horse(), scale=0.86)), turn=tip * 15),
            footlights(tip)]


def footlights(tip=0):
    """Two stage lamps in brass hoods, not buttons: nothing on them takes a tap."""
    def lamp(x, lit):
        bulb = lamplit() if lit else rounded(shade(CREAM, 0.45))
        return [lit and glow(x, 796, 70, opacity=0.75), shadow(x, 846, 44, 8),
                ellipse(x, 808, 19, 22, bulb, stroke=shade(BRASS, 0.6), stroke_width=2),
                blob(f"M{x - 38} 814Q{x - 36} 846 {x} 848Q{x + 36} 846 {x + 38} 814Q{x} 826 {x - 38} 814Z", BRASS, 2)]
    return [lamp(340 + side * 230, side == tip) for side in (-1, 1)]


def show_horse(name, tip):
    arena.snapshot(name, draw=lambda: [ring(), rocking_horse(tip)], within=box_path(40, 370, 600, 500))


arena.paint(ring(), footlights())
arena.layer("empty_rockers", shadow(346, 786, 190, 22),
            at(340, 778, at(0, -192, outline_of(things.horse()), scale=0.86), rockers()), until=HORSE_PLACED)
arena.layer("rocking_horse", rocking_horse(), since=HORSE_PLACED)
show_horse("after", 0)
for number in range(2 * len(ROCKING) + 1):
    show_horse(f"anim_{number}", ROCKING[number // 2] if number % 2 else 0)

# The plate: behind it lie the boat's route over the sea chart, and the matches.
_PLATE = "M32 388H648L678 626H2Z"
_SCREWS = (54, 417), (627, 417), (31, 596), (645, 596)
#: The route's moves, in degrees clockwise from up.
ROUTE = (90, 0, 0, 90, 90, 180)


def screwed_plate():
    return [sheet_shadow(_PLATE, 3, 10, 0.35), blob(_PLATE, BRASS, 3),
            clipped(_PLATE, line("M190 380 110 640M250 380 170 640", WHITE, 30, 0.16)),
            line("M92 418H588L606 596H74Z", GOLD_INK, 3, 0.7), symbol("anchor", 340, 506, 120, GOLD_INK, flat=True),
            [line(f"M{x} {y}" + "q16-20 32 0t32 0" * 2, GOLD_INK, 5, 0.75) for x in (122, 430) for y in (484, 530)],
            [[circle(x, y, 22, shade(BRASS, 0.35)), ball(x, y, 18, STEEL),
              turned(30 + 47 * i, x, y, line(f"M{x - 13} {y}h26", shade(STEEL, 0.7), 5))]
             for i, (x, y) in enumerate(_SCREWS)]]


def screw_hole(x, y):
    return [circle(x, y, 23, shade(BRASS, 0.12)), circle(x, y, 10, shade(BRASS, 0.85))]


def compartment():
    return [blob(_PLATE, WALNUT, 3), path("M62 404H618L640 612H40Z", linear(shade(NIGHT, 0.6), NIGHT)),
            [circle(x - (x - 340) * 0.02, y, 5, INK) for x, y in _SCREWS]]


def route_slip():
    return [slab(66, 432, 448, 150, PAPER, 4), line("M214 434V580M364 434V580", shade(PAPER, 0.2), 1.5),
            symbol("anchor", 108, 500, 66), stitches("M150 556H494", shade(PAPER, 0.4), 2),
            [arrow(178 + 59 * step, 500, 44, degrees, VELVET, 8) for step, degrees in enumerate(ROUTE)]]


def matchbox():
    return at(574, 512, things.matches(), scale=0.44, turn=4)


brass_plate.paint(screwed_plate())
brass_plate.layer("route", compartment(), route_slip(), since=PLATE_OFF)
brass_plate.layer("matchbox", matchbox(), since=PLATE_OFF, until=MATCHES_TAKEN)
brass_plate.frame("driver", at(340, 510, at(0, 200, things.driver()), scale=0.8, turn=-6), lit=False)
for number, place in enumerate(_SCREWS):
    brass_plate.frame(f"hole_{number}", screw_hole(*place))
brass_plate.frame("anim_0", compartment(), slab(214, 432, 150, 150, shade(PAPER, 0.08), 4), matchbox())
brass_plate.frame("anim_1", route_slip())
