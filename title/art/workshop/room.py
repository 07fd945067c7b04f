"""The workshop's shell: wall, roof, window and floor, and what lies about in the foreground."""

from ..kit import *
from .views import room

#: The wall meets the floor here; in the three left zones that is y 898.
FLOOR = 660
_LEFT, _SPAN = -30, 900


def wall():
    return [rect(_LEFT, 0, _SPAN, FLOOR, linear(shade(PLASTER, 0.2), (tint(PLASTER, 0.15), 1, 0.5), PLASTER)),
            [[rect(x, 330, 11, 250, WHITE, fill_opacity=0.16),
              [symbol("leaf", x + 17.5, y + x % 48 / 2, 5, mix(PLASTER, MOSS, 0.3), flat=True)
               for y in range(350, 570, 24)]] for x in range(-24, 860, 24)],
            specks(_LEFT, 40, _SPAN, 290, 260, OAK, 1.4, 0.2),
            planks(_LEFT, 580, _SPAN, 72, 50, shade(TEAL, 0.05), edge=0.45),
            shade_below(_LEFT, 581, _SPAN, 10), wood(_LEFT, 575, _SPAN, 7, OAK, 1, 0.5),
            wood(_LEFT, 648, _SPAN, 12, WALNUT, 1, 0.5)]


def window():
    pane = disc_path(300, 190, 72)
    view = [rect(220, 110, 160, 160, linear(SKY, GLOW, FLAME)), glow(268, 204, 70, WHITE, 1),
            circle(268, 204, 15, WHITE), symbol("cloud", 338, 162, 44, WHITE, flat=True),
            rect(220, 224, 160, 50, linear(tint(TEAL, 0.5), TEAL)),
            path("M312 225q20-20 46 0Z", mix(PLUM, SKY, 0.4)), line("M254 231h30M260 238h20M264 245h10", WHITE, 1.6)]
    return [shadow(305, 197, 100, 100, 0.4), ball(300, 190, 86, OAK, edge=1.5), clipped(pane, view),
            rod("M300 118V262M228 190H372", CREAM, 5), rod(pane, CREAM, 6)]


def roof():
    slopes = "M-30 0H870V320H746L300-6-30 235Z"
    return [clipped(slopes, planks(_LEFT, -10, _SPAN, 340, 13, WALNUT, upright=False, edge=1)),
            line("M-30 250 300 8 700 300", INK, 30, 0.16),
            at(300, -8, wood(-12, -13, 530, 26, OAK, edge=1.2), turn=36.1),
            at(300, -8, wood(-420, -13, 432, 26, OAK, edge=1.2), turn=-36.1),
            shade_below(_LEFT, 326, _SPAN, 22), wood(_LEFT, 304, _SPAN, 24, OAK, 2, 0.9),
            [rivet(x, 316, 2.4, IRON) for x in range(20, 860, 92)]]


def things_on_the_beam():
    return [at(62, 304, books(5, 1), scale=0.45), at(158, 304, toy_boat(), scale=0.48),
            at(418, 304, potted_plant(), scale=0.5), at(468, 304, jar(ROSE), scale=0.45),
            at(506, 304, toy_block("star", BLUE), scale=0.3)]


def kite():
    return shadowed(line("M470 112V150", WALNUT, 1), at(470, 186, [
        blob(f"M0-8 {x} -8 0 {y}Z", colour, 1) for x, y, colour in
        ((-28, -38, RED), (28, -38, CREAM), (-28, 44, CREAM), (28, 44, RED))],
        line("M0 44q-14 14 4 22t22 14", WALNUT, 1),
        [symbol("heart", x, y, 9, MUSTARD) for x, y in ((-4, 58), (12, 70), (26, 80))], turn=-8), depth=4)


def cat():
    fur = "#dd9550"
    return [shadow(4, 2, 92, 18), ball(8, -34, 70, fur, 40, 1.5),
            line("M4-72q8 14 2 26M28-70q8 12 2 26M50-63q7 10 2 22", shade(fur, 0.25), 6),
            rod("M70-22Q74 8 0 2", fur, 17), rod("M14 3 0 2", CREAM, 16),
            blob("M-84-42-86-78-60-62ZM-46-62-22-76-24-40Z", fur, 1.5), ball(-54, -32, 36, fur, 31, 1.5),
            ellipse(-54, -19, 17, 12, CREAM), path("M-58-27h8l-4 5Z", RED),
            line("M-76-35q6 6 13 0M-45-35q6 6 13 0M-60-17q6 3 6-5q0 8 6 5", INK, 1.8)]


def stool():
    return [shadow(8, -4, 92, 20), rod("M0-110V-22", shade(OAK), 13), rod("M-46-44H46", OAK, 8),
            rod("M-36-110-56 0M36-110 56 0", OAK, 15), ball(0, -110, 68, shade(PINE, 0.2), 20),
            ball(0, -119, 68, PINE, 19), at(-16, -118, jar(TEAL), scale=0.7),
            at(32, -116, jar(CREAM), scale=0.45)]


def toy_train():
    def wheels(*places):
        return [[ball(x, -11, 12, MUSTARD, edge=1.5), rivet(x, -11, 3.5, RED)] for x in places]

    return [shadow(-30, 0, 130, 13), line("M-60-20H0", IRON, 3), slab(-128, -44, 72, 30, BLUE),
            at(-106, -44, toy_block("moon", RED), scale=0.26), ball(-74, -55, 12, MOSS), wheels(-110, -74),
            blob("M40-50 35-78H59L54-50Z", IRON, 1.5), tube(-6, -54, 78, 38, RED, 15), slab(-40, -74, 42, 58, TEAL),
            rect(-30, -64, 22, 20, GLOW, 4), slab(-46, -82, 54, 10, RED), wheels(-18, 20, 52)]


def sunbeams():
    """Each is many beams inside one another, so that its edges stay soft in the closest views.

    They are dimmed together: dimmed one by one, their rounding errors add up to green and pink bands.
    """
    return group([beam([(251 + 46 * i - half, 200), (251 + 46 * i + half, 200),
                        (340 + 120 * i + half * 2.6, 960), (340 + 120 * i - half * 2.6, 960)], opacity=0.2)
                  for i in range(3) for half in range(6, 26, 2)], opacity=0.22)


room.paint(wall(), window(), roof(), things_on_the_beam(), kite(), bunting(92, 152, 216, 62, 26, 6, 20),
           floorboards(_LEFT, FLOOR, _SPAN, 360, 26, tint(OAK, 0.12)),
           rug(340, 858, 232, 84), at(372, 868, cat()), at(92, 950, stool()), at(566, 962, toy_train()),
           shadow(214, 806, 40), at(200, 806, toy_block("bird", MUSTARD), scale=0.3),
           at(234, 812, toy_block("leaf", RED), scale=0.3, turn=4))
room.light(glow(300, 190, 210, opacity=0.4),
           sunbeams(),
           glow(430, 860, 230, opacity=0.3, ry=90), specks(280, 230, 170, 90, 22, WHITE, 1.6))
