"""The loft's shell: gable, rafters, window and floor, and the toys that hang and lie about."""

from ..kit import *
from .toys import (VELVET, bulbs, drum, elephant, hat_box, jack_in_the_box, nesting_doll, soldier, spinning_top,
                   star_ball, sunburst, teddy)
from .views import room

#: The wall meets the floor here; in the zones that is y 850.
FLOOR = 670
_WALL = mix(PLUM, ROSE, 0.42)
_DADO = 596


def wall():
    def diamond(x, y):
        return polygon([(x, y - 17), (x + 11, y), (x, y + 17), (x - 11, y)])

    places = [(x, y) for x in range(-12, 710, 22) for y in range(375, _DADO + 17, 34)]
    return [rect(-30, 0, 740, FLOOR, linear(shade(PLUM, 0.2), (mix(PLUM, ROSE, 0.25), 1, 0.5), (_WALL, 1, 0.7), _WALL)),
            planks(-30, 0, 740, 358, 30, mix(PLUM, ROSE, 0.12), edge=0.6),
            path("".join(diamond(*place) for place in places), ROSE, fill_opacity=0.2),
            path("".join(disc_path(x + 11, y, 0.9) for x, y in places), GLOW, fill_opacity=0.55),
            [panel(x, _DADO, 44, FLOOR - _DADO - 8, shade(PLUM, 0.12), 6, 0.45) for x in range(-34, 710, 44)],
            shade_below(-30, _DADO + 2, 740, 9), wood(-30, _DADO - 4, 740, 6, tint(WALNUT, 0.15), 1, 0.35),
            wood(-30, FLOOR - 10, 740, 10, WALNUT, 1, 0.4)]


def window():
    pane = disc_path(340, 246, 84)
    outside = [rect(250, 160, 180, 130, linear(NIGHT, mix(BLUE, PLUM, 0.5), ROSE, FLAME)),
               specks(262, 166, 156, 60, 34, WHITE, 1.2, 1), circle(304, 200, 11, tint(GLOW, 0.6)),
               glow(372, 288, 70, GLOW, 0.9, 36),
               [ellipse(x, y, rx, 3, tint(ROSE, 0.4), fill_opacity=0.6)
                for x, y, rx in ((296, 258, 30), (314, 264, 24), (388, 244, 22))],
               rect(250, 288, 180, 50, linear(mix(SEA, ROSE, 0.45), NIGHT)),
               path("M284 289q10-14 22-12t26 12Z", shade(PLUM, 0.4)), glow(304, 275, 9, GLOW, 1),
               line("M356 293h34M362 299h24M368 305h13", GLOW, 1.3, 0.8)]
    bars = "".join(polyline([polar(30, a, 340, 246), polar(84, a, 340, 246)]) for a in range(30, 390, 60))
    return [shadow(345, 253, 114, 114), ball(340, 246, 98, OAK, edge=1.2), clipped(pane, outside),
            rod(bars + disc_path(340, 246, 30), CREAM, 3.2), rod(pane, CREAM, 6),
            [rivet(*polar(92.5, a, 340, 246), 2) for a in range(0, 360, 30)]]


def roof():
    def rafters(rise, depth, colour):
        half = at(340, 30 - rise, wood(-depth, -depth, 700, depth, colour, 2, depth / 22), turn=49.4)
        return [line(f"M-60 {503 - rise}L340 {36 - rise}L740 {503 - rise}", INK, depth * 0.9, 0.22),
                at(680, 0, half, flip=True), half]

    boards = "".join(polyline([(340, 560), polar(900, a, 340, 560)]) for a in range(-84, 85, 4))
    return [clipped("M-30 0H710V462L340 30-30 462Z",
                    rect(-30, 0, 740, 470, linear(shade(WALNUT, 0.55), shade(WALNUT, 0.1))),
                    line(boards, shade(WALNUT, 0.75), 1.3, 0.7)),
            shade_below(66, 366, 548, 18), wood(50, 348, 580, 18, OAK, 1, 0.7),
            rafters(0, 18, OAK), rafters(118, 24, shade(OAK, 0.18)), rafters(268, 32, shade(OAK, 0.36))]


def things_on_the_beam():
    return [at(128, 348, hat_box(44, 28, TEAL)), at(130, 320, hat_box(28, 18, RED)),
            at(196, 348, elephant(), scale=0.44),
            [at(x, 348, nesting_doll(colour), scale=size)
             for x, colour, size in ((452, RED, 0.48), (479, TEAL, 0.37), (500, MUSTARD, 0.27))],
            at(520, 348, books(4, 3), scale=0.36)]


def string_of_lights(x1, y1, x2, y2, sag, count):
    cord = x1, y1, x2, y2, sag
    sockets = [along_swag(*cord, (index + 0.5) / count) for index in range(count)]
    return [line(swag(*cord), shade(WALNUT, 0.6), 1.3), bulbs([(x, y + 5) for x, y in sockets], 4.5)]


def air_balloon():
    gores = [blob(f"M0-62C{reach} -62 {reach} 10 {reach * 0.2} 46H{-reach * 0.2}C{-reach} 10 {-reach} -62 0-62Z",
                  colour, 1, rounded) for reach, colour in ((72, RED), (52, CREAM), (32, RED), (11, CREAM))]
    return [line("M0-62V-260M-13 46-11 68M13 46 11 68", PINE, 1), gores, at(0, 76, teddy(), scale=0.13),
            slab(-15, 68, 30, 19, PINE, 4, 1), stitches("M-12 75H12M-12 81H12", OAK, 1.2)]


def mobile():
    hanging = (("star", -44, 50, 26), ("moon", 0, 78, 44), ("cloud", 44, 44, 36))
    return [line("M0-10V-240", PINE, 1), rod("M-46 2Q0-22 46 2", BRASS, 2.5),
            [[line(f"M{x} {0 if x else -10}V{y - size / 3}", PINE, 0.8), symbol(name, x, y, size)]
             for name, x, y, size in hanging]]


def ring_rug():
    """A round rug with a circus star, laid flat."""
    design = [circle(0, 0, 250, VELVET, stroke=shade(VELVET, 0.5), stroke_width=3), circle(0, 0, 226, MUSTARD),
              circle(0, 0, 212, shade(CREAM, 0.1)), clipped(disc_path(0, 0, 212), sunburst(0, 0, 230, VELVET, 12)),
              circle(0, 0, 112, MUSTARD), circle(0, 0, 102, shade(TEAL, 0.2)), path(star_outline(88, 38), MUSTARD),
              stitches(disc_path(0, 0, 238), GLOW, 3)]
    return [shadow(344, 878, 272, 100), group(design, transform="translate(340 872) scale(1 0.36)"),
            ellipse(340, 872, 250, 90, linear((INK, 0.3), (INK, 0.05)))]


def drumsticks():
    return [[rod(d, PINE, 5), ball(x, y, 7, CREAM, edge=1)]
            for d, x, y in (("M-56-108 40-98", 40, -98), ("M66-118-14-96", -14, -96))]


room.paint(wall(), window(), roof(), things_on_the_beam(),
           string_of_lights(-10, 60, 340, 20, 64, 8), string_of_lights(340, 20, 690, 60, 64, 8),
           shadowed(at(112, 196, air_balloon()), at(572, 166, mobile()), depth=7),
           floorboards(-30, FLOOR, 740, 350, 22, mix(OAK, PLUM, 0.22)), ring_rug(),
           at(226, 858, spinning_top(), scale=0.55, turn=14), at(476, 846, star_ball(), scale=0.62),
           at(104, 966, teddy(), scale=0.95, turn=-4), at(590, 972, drum(TEAL), drumsticks(), scale=0.85),
           at(372, 944, jack_in_the_box(), scale=0.66), at(246, 968, toy_block("moon", BLUE), scale=0.36),
           at(462, 990, soldier(), scale=0.46))
room.light(glow(340, 250, 190, ROSE, 0.22), glow(340, 880, 300, opacity=0.16, ry=120),
           [glow(x, 500, 150, FLAME, 0.1) for x in (120, 340, 560)])
