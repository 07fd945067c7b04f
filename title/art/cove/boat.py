"""The steamboat: its hull, name board and locker, and the umbrella that is its mast."""

from ..kit import *
from .flags import LEVER_TAKEN, PORTHOLES_SOLVED, UMBRELLA_OPEN, through
from .seaside import FOAM, glitter, lantern_string, lifebuoy, patterned_fish, porthole, rope_coil, wavelet
from .views import boat, boat_locker, mast_foot, name_board, umbrella

_HULL = "M26 690Q120 726 330 724Q520 722 664 664Q660 810 580 890Q330 912 90 890Q30 820 26 690Z"
_SHEER = "M26 690Q120 726 330 724Q520 722 664 664"
_MAST_X = 190


def hull():
    strakes = "".join(f"M10 {690 + drop}q110 36 320 34q190-2 350-64" for drop in range(52, 200, 26))
    return [shadow(350, 908, 350, 56, 0.6), glitter(340, 900, 420, 110, 46, RED, 0.35),
            path(_HULL, linear(tint(RED, 0.1), RED, shade(RED, 0.45))),
            clipped(_HULL, line(strakes, shade(RED, 0.5), 1.2, 0.7),
                    line(strakes, tint(RED, 0.5), 0.8, 0.5, transform="translate(0 1.4)"),
                    line(_SHEER, CREAM, 46), line(_SHEER, INK, 22, 0.2),
                    line("M60 880Q330 902 620 878", shade(NIGHT, 0.1), 22),
                    rect(20, 660, 650, 250, linear((INK, 0.25), (INK, 0, 0.15), (INK, 0, 0.7), (INK, 0.4), to=(1, 0)))),
            line(_HULL, shade(RED, 0.55), 1.5), rod(_SHEER, OAK, 12), ball(664, 660, 10, BRASS, edge=1),
            [path(wavelet(x, 897 - abs(x - 335) ** 2 / 9000, 84), FOAM, fill_opacity=0.85) for x in range(96, 620, 60)],
            at(92, 786, lifebuoy(), scale=0.66), rope("M92 712V754", HEMP, 3), porthole(598, 758, 19, lit=True),
            rope("M352 726v30", HEMP, 2.5), tube(343, 752, 18, 46, CREAM, 9, 1), line("M346 764h12m0 22h-12", TEAL, 4)]


def deck():
    return [path("M26 690Q130 676 330 682Q520 676 664 664Q520 730 330 730Q120 730 26 690Z",
                 linear(shade(OAK, 0.35), PINE)),
            line("M60 696Q330 700 630 676M100 708Q330 714 580 694", shade(OAK, 0.45), 0.8),
            rod("M26 690Q130 676 330 682Q520 676 664 664", shade(OAK, 0.2), 7),
            rod("M44 692 34 560q0-14 22-12v10", WALNUT, 5), at(56, 612, lantern(), scale=0.44),
            at(96, 706, rope_coil(), scale=0.5), at(290, 712, barrel(), scale=0.36),
            lantern_string(_MAST_X, 400, 38, 548, 22, 4, 0.42), tube(_MAST_X - 7, 150, 14, 500, PINE, 4, 1),
            [tube(_MAST_X - 10, y, 20, 9, BRASS, 3, 0.8) for y in (396, 560)],
            rope("M199 404Q212 520 218 640", HEMP, 2.2),
            [rope(f"M182 {y}l16 2", HEMP, 2.6) for y in range(590, 606, 3)]]


def boiler():
    return [shadow(414, 716, 100, 14, 0.6), rod("M470 470h24q8 0 8-8V420", BRASS, 6),
            tube(494, 392, 16, 32, BRASS, 6, 1),
            tube(380, 246, 52, 170, mix(NIGHT, IRON, 0.5), 3, 1.2), tube(378, 280, 56, 30, CREAM, 2, 1),
            symbol("star", 406, 296, 22, RED),
            blob("M380 250 366 222 386 230 396 216 406 228 416 216 426 230 446 222 432 250Z", BRASS, 1.2, polished),
            blob("M331 712V452Q331 392 406 392T481 452V712Q406 726 331 712Z", COPPER, 1.2, polished),
            [[tube(328, y, 156, 9, BRASS, 3, 0.6), [rivet(x, y + 4.5, 2) for x in range(338, 480, 17)]]
             for y in (442, 556, 700)],
            ball(406, 420, 16, BRASS, edge=0.6), circle(406, 420, 12, CREAM),
            [line(polygon([polar(8.5, a, 406, 420), polar(11, a, 406, 420)]), INK, 0.7) for a in range(-120, 121, 30)],
            line("M406 420l-8 4", RED, 1.4), circle(406, 420, 1.6, INK)]


boat.paint(deck(), boiler(), hull())

# The mast's foot: a lever in its slot winds the umbrella open.


def winch():
    return [shadow(356, 812, 260, 30, 0.6), at(236, 560, things.gear(), scale=0.5),
            at(446, 556, things.gear(8, COPPER), scale=0.4),
            blob("M130 800V620Q130 560 190 560H490Q550 560 550 620V800Z", mix(NIGHT, IRON, 0.6), 3),
            wood(110, 780, 460, 36, WALNUT, 8, 3),
            blob("M180 764V740A160 160 0 0 1 500 740V764Z", BRASS, 3), line("M250 690A110 110 0 0 1 430 690", INK, 34),
            line("M252 700A104 104 0 0 1 428 700", tint(BRASS, 0.5), 3), ball(340, 730, 20, IRON),
            symbol("umbrella", 500, 604, 54, CREAM, flat=True), [rivet(x, 750, 7) for x in (202, 478)]]


def seated_lever(turn):
    return at(340, 752, at(0, -262, things.lever(), scale=0.9), turn=turn)


mast_foot.paint(winch())
mast_foot.frame("anim_0", seated_lever(-36))
mast_foot.snapshot("anim_1", draw=lambda: [mast_foot.scenery(through(LEVER_TAKEN)), seated_lever(36)])
mast_foot.layer("lever_seated", seated_lever(-36), since=UMBRELLA_OPEN)

# The umbrella shows which way each fish of the hut's key cupboard must head.
HEADINGS = (("striped", 180), ("spotted", -90), ("plain", 0), ("checked", 90))


def finial():
    return [rod("M340 270V226", BRASS, 12), ball(340, 218, 14, BRASS)]


def furled():
    folds = [blob(f"M340 262Q{340 + left * 0.7} 480 {340 + left} 700Q{340 + (left + right) / 2} 676 {340 + right} 700"
                  f"Q{340 + right * 0.7} 480 340 262Z", CREAM if index % 2 else TEAL, 2)
             for index, (left, right) in enumerate(zip((-62, -36, -12, 14, 38), (-36, -12, 14, 38, 62)))]
    return [finial(), folds, rod("M292 560Q340 580 388 560", RED, 13), rivet(346, 570, 9)]


def spread():
    ribs = (28, 184, 340, 496, 652)
    gores = [blob(f"M340 262C{340 + (left - 340) * 0.7} 262 {left} 400 {left} 610Q{(left + right) / 2} 574 {right} 610"
                  f"C{right} 400 {340 + (right - 340) * 0.7} 262 340 262Z", tint(TEAL, 0.62) if index % 2 else CREAM, 3)
             for index, (left, right) in enumerate(zip(ribs, ribs[1:]))]
    hem = "M28 610" + "".join(f"Q{x + 78} 574 {x + 156} 610" for x in ribs[:-1])
    return [path("M28 610Q340 690 652 610L340 500Z", shade(TEAL, 0.5)),
            rod("M340 700 184 612M340 700 496 612M340 700 40 612M340 700 640 612", BRASS, 4),
            tube(328, 590, 24, 110, PINE), tube(322, 688, 36, 26, BRASS), finial(), gores, rod(hem, TEAL, 14),
            line("M110 410Q150 320 236 288", WHITE, 8, 0.6), [ball(x, 614, 11, BRASS) for x in ribs],
            [at(x, 504, patterned_fish(pattern), turn=heading, scale=1.22)
             for x, (pattern, heading) in zip((118, 266, 414, 562), HEADINGS)]]


umbrella.layer("furled", furled(), until=UMBRELLA_OPEN)
umbrella.layer("spread", spread(), since=UMBRELLA_OPEN)
boat.snapshot("after", flags=through(UMBRELLA_OPEN))

# The locker: six portholes, lit as on the rubbing.
PORTHOLES = [(188 + 152 * column, 462 + 152 * row) for row in range(2) for column in range(3)]

boat_locker.paint(box_shadow(62, 344, 556, 390, 14), wood(62, 344, 556, 390, WALNUT, 18, 3),
                  panel(82, 364, 516, 350, TEAL, 12, 3),
                  [tube(66, y, 30, 64, BRASS, 8) for y in (400, 614)], ball(592, 538, 14, BRASS),
                  [[shadow(x + 5, y + 7, 78, 78), porthole(x, y, 68, lit=False)] for x, y in PORTHOLES])
for number, place in enumerate(PORTHOLES):
    for state in (0, 1):
        boat_locker.part(f"{number}_{state}", porthole(*place, 68, lit=state))
boat_locker.layer("locker_open", wood(62, 344, 556, 390, WALNUT, 18, 3), open_cupboard(82, 364, 516, 350, TEAL),
                  at(470, 690, jar(COPPER), scale=1.7), at(250, 690, rope_coil(), scale=1.7), since=PORTHOLES_SOLVED)

# The name board has swung round on its last nail. Its digits are plain strokes, which read either way up.
_STROKES = {"1": "M0-46V46", "8": "M0-2a22 22 0 1 1 .1 0a24 24 0 1 1-.2 0Z",
            "6": "M16-46Q-26-30-26 20a26 26 0 1 0 52 0a26 26 0 1 0-52 0",
            "9": "M-16 46Q26 30 26-20a26 26 0 1 0-52 0a26 26 0 1 0 52 0"}


def board():
    return [wood(-270, -100, 540, 200, mix(NIGHT, BLUE, 0.25), 34, 3),
            rect(-252, -82, 504, 164, "none", 22, stroke=BRASS, stroke_width=5),
            symbol("anchor", -176, 0, 116, CREAM),
            [at(x, 0, line(_STROKES[digit], CREAM, 14)) for digit, x in zip("1869", (-74, 4, 94, 184))],
            circle(0, -91, 6, INK)]


name_board.paint(rect(90, 290, 500, 130, shade(RED, 0.3), 30, fill_opacity=0.3), circle(340, 304, 7, INK),
                 shadowed(at(340, 510, board(), turn=184), depth=10), rivet(346, 420, 13, STEEL))
