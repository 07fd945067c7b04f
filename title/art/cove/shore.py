"""The cove itself: sky, sea, the Lantern Isle, and the rocks on which the hut stands."""

import random

from ..kit import *
from .seaside import DEEP, DRIFTWOOD, floating_lantern, glitter, lantern_string, rings, wavelets
from .views import cove

HORIZON = 500
MOON = (338, 150)
_LEFT, _SPAN = -20, 760
_ROCK = mix(IRON, PLUM, 0.22)
_TURF = mix(mix(MOSS, TEAL, 0.4), NIGHT, 0.4)


def cloud(x, y, size, opacity):
    outline = ("M-120 0Q-124-14-92-14Q-88-36-58-30Q-44-60-8-46Q18-62 40-34Q72-40 78-16Q122-18 124 0Q0 10-120 0Z")
    return at(x, y, path(outline, linear(mix(BLUE, CREAM, 0.5), (mix(BLUE, PLUM, 0.5), 0.9, 0.5), (PLUM, 0.2))),
              scale=size, opacity=opacity)


def moon():
    x, y = MOON
    return [glow(x, y, 300, SKY, 0.36), glow(x, y, 120, GLOW, 0.6),
            circle(x, y, 56, radial(WHITE, (tint(GLOW, 0.6), 1, 0.7), GLOW, centre=(0.4, 0.38), radius=0.65)),
            [circle(x + dx, y + dy, r, mix(GLOW, STONE, 0.4), fill_opacity=0.3)
             for dx, dy, r in ((20, -18, 11), (-20, 12, 14), (22, 24, 7), (-10, -30, 5), (38, 4, 4))]]


def sky():
    dipper = ((484, 96), (520, 84), (548, 100), (578, 118), (584, 152), (634, 158), (644, 122))
    return [rect(_LEFT, 0, _SPAN, HORIZON + 1,
                 linear(shade(NIGHT, 0.3), (NIGHT, 1, 0.3), (mix(NIGHT, BLUE, 0.45), 1, 0.68),
                        (mix(BLUE, PLUM, 0.5), 1, 0.88), mix(PLUM, ROSE, 0.55))),
            specks(_LEFT, 0, _SPAN, 330, 170, WHITE, 1.7, 0.95), specks(_LEFT, 120, _SPAN, 340, 420, WHITE, 0.7, 0.9),
            line(polyline(dipper + dipper[3:4]), SKY, 0.7, 0.3),
            [sparkle(x, y, 6, GLOW) for x, y in dipper],
            [sparkle(x, y, r, GLOW)
             for x, y, r in ((70, 96, 8), (176, 60, 6), (250, 214, 4), (376, 330, 4), (508, 322, 5))],
            moon(), cloud(420, 208, 0.8, 0.8), cloud(236, 150, 0.55, 0.6), cloud(640, 300, 0.75, 0.45),
            cloud(330, 440, 0.6, 0.5), cloud(470, 484, 0.7, 0.4), cloud(40, 190, 0.7, 0.4)]


def lantern_isle():
    far = mix(NIGHT, PLUM, 0.35)
    return [path("M270 501Q320 480 352 488T440 501Z", mix(far, BLUE, 0.3)), glow(630, 470, 120, FLAME, 0.4, 70),
            path("M556 501Q580 474 612 470Q640 452 672 468T740 490V501Z", linear(_TURF, far)),
            path("M634 412 500 384V420Z", linear((GLOW, 0), (GLOW, 0.45), to=(1, 0))),
            at(634, 466, lighthouse(), scale=0.21), at(604, 484, cottage(), scale=0.12),
            at(662, 484, cottage(ROSE, PLUM), scale=0.13), at(584, 496, cottage(CREAM, TEAL), scale=0.09),
            lantern_string(596, 488, 690, 490, 4, 9, 0.07),
            [at(x, y, paper_lantern(FLAME), scale=size)
             for x, y, size in ((600, 400, 0.12), (664, 376, 0.15), (622, 336, 0.2), (578, 300, 0.22),
                                (652, 232, 0.32), (548, 214, 0.26))]]


def sea():
    bands = [(HORIZON + 3 + 520 * (row / 12) ** 1.5, 8 + row * 2.6) for row in range(12)]
    return [rect(_LEFT, HORIZON, _SPAN, HEIGHT - HORIZON + 20,
                 linear(mix(BLUE, PLUM, 0.35), (mix(SEA, TEAL, 0.35), 1, 0.16), (SEA, 1, 0.5), DEEP)),
            glow(MOON[0] + 10, 640, 130, SKY, 0.4, 300),
            [[wavelets(_LEFT, y, _SPAN, length * 1.6, 34, length * 1.3, NIGHT, 0.3),
              wavelets(_LEFT, y + 1, _SPAN, length * 1.6, 44, length)] for y, length in bands],
            wavelets(_LEFT, 520, _SPAN, 500, 900, 8, SKY, 0.3),
            glitter(MOON[0], HORIZON + 2, 90, 470, 150, tint(GLOW, 0.5)), glitter(630, HORIZON + 2, 44, 70, 44)]


def boulder(x, y, width, height, colour=_ROCK):
    """Sits on y, centred on x."""
    chance = random.Random(f"{x} {y}")
    left, peak, right = (chance.uniform(0.55, 0.8), chance.uniform(-0.2, 0.1), chance.uniform(0.5, 0.8))

    def points(*pairs):
        return " ".join(f"{x + across * width:.1f} {y - up * height:.1f}" for across, up in pairs)

    crown = f"{points((-0.4, left))}Q{points((-0.32, 1), (peak, 1))}Q{points((0.3, 1.02), (0.42, right))}"
    return [shadow(x + width * 0.1, y, width * 0.7, height * 0.25, 0.5),
            blob(f"M{points((-0.5, 0.1))}L{crown}L{points((0.5, 0.1))}Q{points((0, -0.14), (-0.5, 0.1))}Z", colour,
                 0.6),
            path(f"M{crown}Q{points((0.1, 0.8), (peak, 0.58))}Q{points((-0.25, 0.72), (-0.4, left))}Z", SKY,
                 fill_opacity=0.17),
            line(f"M{points((peak, 0.58))}L{points((peak + 0.08, 0.34), (peak + 0.04, 0.14))}", INK, 0.6, 0.25),
            specks(x - width * 0.35, y - height * 0.6, width * 0.7, height * 0.5, 12, SKY, 0.9, 0.3)]


def pine(x, y, size):
    return at(x, y, rect(-4, -30, 8, 30, shade(WALNUT, 0.5)),
              [blob(f"M0 {top}Q{half * 0.4} {top + 40} {half} {top + 58}Q0 {top + 72} {-half} {top + 58}"
                    f"Q{-half * 0.4} {top + 40} 0 {top}Z", shade(_TURF, 0.25), 0.8)
               for top, half in ((-80, 42), (-112, 34), (-142, 25))], scale=size)


def headland():
    stones = ((262, 612, 74, 62), (204, 622, 84, 70), (30, 630, 110, 84), (112, 634, 90, 72), (268, 640, 52, 30),
              (214, 668, 72, 52), (66, 700, 116, 86), (-4, 716, 70, 80), (150, 706, 84, 66), (196, 712, 44, 28),
              (104, 764, 92, 70), (22, 790, 104, 84))
    return [pine(14, 300, 0.95), pine(58, 282, 0.62), pine(-2, 420, 1.1),
            rings(246, 644, 46, 0.8), rings(180, 712, 44, 0.8), rings(96, 768, 56, 0.8),
            path("M-20 400Q120 470 270 540L290 610 220 660 170 700 120 750-20 790Z", shade(_ROCK, 0.5)),
            [boulder(*stone, shade(_ROCK, index % 3 * 0.09)) for index, stone in enumerate(stones)],
            blob("M-20 520H270Q300 548 286 566Q270 560 258 574Q236 564 220 578Q196 568 176 580"
                 "Q120 570 96 584Q70 572 48 584Q14 572-20 586Z", _TURF, 0.6),
            [at(x, y, grass(0, 0, tint(_TURF, 0.12)), scale=0.32)
             for x, y in ((24, 578), (74, 574), (108, 580), (222, 574), (262, 568), (282, 558), (236, 622), (88, 632))],
            [symbol("flower", x, y, 6, CREAM) for x, y in ((36, 572), (92, 570), (206, 570), (248, 566), (274, 558))]]


def stair():
    """Comes down from the hut's porch to the jetty, wider with every tread."""
    treads = [(156, 546 + 240 * (index / 17) ** 1.12, 19 + index * 0.5) for index in range(18)]
    return [path("M139 540H173L184 794H128Z", shade(WALNUT, 0.55)),
            [[shade_below(x - half + 2, y + 5, 2 * half - 4, 8, 0.6),
              wood(x - half, y, 2 * half, 6.5, DRIFTWOOD, 1, 0.45)]
             for x, y, half in treads],
            [[rod(f"M{156 + side * 19} 542L{156 + side * 28} 792", shade(DRIFTWOOD, 0.25), 3.4)] for side in (-1, 1)]]


def seal():
    fur = mix(STEEL, BLUE, 0.2)
    return [blob("M62-12 96-34 92-10 104 2 60 4Z", shade(fur, 0.15), 1.2),
            blob("M-52 0Q-66-40-52-66Q-20-84-8-52Q50-46 76-4Q20 10-52 0Z", fur, 1.4, rounded),
            ball(-36, -70, 27, fur, 24, 1.4),
            blob("M-22-22Q-4-4 8 6Q-22 8-34-10Z", shade(fur, 0.15), 1.2), ellipse(-40, -61, 12, 8, tint(fur, 0.5)),
            line("M-55-75q4 4 9 0M-33-75q4 4 9 0", INK, 2), ellipse(-40, -65, 4, 2.8, INK),
            line("M-50-60h-13M-50-57l-11 5M-30-60h13M-30-57l11 5", WHITE, 0.8), specks(0, -38, 44, 26, 9, IRON, 2.6)]


def foreground():
    reeds = [[line(f"M{x} 1030Q{x + 2} {top + 60} {x + lean} {top}", shade(_TURF, 0.3), 2.4),
              line(f"M{x + lean} {top}l{-lean / 7:.1f} 20", shade(WALNUT, 0.2), 7)]
             for x, top, lean in ((628, 880, -10), (646, 852, -4), (664, 890, 8), (610, 914, -16))]
    return [floating_lantern(420, 846, 0.5), floating_lantern(612, 818, 0.38), floating_lantern(386, 950, 0.66),
            rings(540, 940, 86, 1.4), boulder(548, 944, 150, 62), at(542, 892, seal(), scale=0.7),
            boulder(478, 956, 50, 28),
            reeds, boulder(650, 1036, 170, 84, shade(_ROCK, 0.35)), boulder(540, 1044, 120, 48, shade(_ROCK, 0.45)),
            [at(x, 1030, grass(0, 0, shade(_TURF, 0.35)), scale=1.5) for x in (590, 672)]]


cove.paint(sky(), sea(), lantern_isle(), headland(), stair(), foreground())
