"""The niche behind its shutter, the winch that raises it, and the clay hen inside."""

from ..kit import *
from .flags import BRUSH_TAKEN, HEN_BROKEN, SHUTTER_UP, THREAD_TAKEN
from .views import hen, niche, winch

_OPENING = arch(116, 140, 448, 490, 150)
_CLAY = tint(BRICK, 0.2)


def slats(bottom):
    return clipped(_OPENING, shade_below(116, bottom, 448, 40, 0.6),
                   [tube(110, y - 35, 460, 35, PINE, 6, 1.5) for y in range(bottom, 130, -35)],
                   tube(110, bottom - 20, 460, 20, IRON), line(_OPENING, INK, 20, 0.2, transform="translate(4 6)"))


def painted_sprig(x, y, size, colour):
    side = [line("M0 0Q50 26 104-4", colour, 3), symbol("flower", 108, -8, 26, ROSE, flat=True),
            [at(*place, symbol("leaf", 0, -12, 26, colour, flat=True), turn=turn)
             for place, turn in (((40, 12), 50), ((58, 12), 130), ((74, 8), 35))]]
    return at(x, y, side, at(0, 0, side, flip=True), symbol("flower", 0, 0, 52, RED, flat=True), scale=size,
              opacity=0.85)


def sill():
    return [shade_below(86, 652, 508, 34), wood(76, 628, 528, 28, OAK, 8, 1.5)]


def interior():
    plates = [[ball(x, 322, 46, CREAM, edge=1.2), circle_line(x, 322, 36, BLUE, 4),
               symbol("flower", x, 322, 36, BLUE, flat=True)] for x in (220, 340, 460)]
    return [clipped(_OPENING, planks(116, 140, 448, 450, 8, shade(TEAL, 0.3), edge=1), glow(320, 500, 230, opacity=0.3),
                    path("M116 630 146 580H534L564 630Z", linear(shade(PINE, 0.35), PINE)),
                    path("M116 140H146V580L116 630Z", shade(TEAL, 0.65)),
                    path("M564 140H534V580L564 630Z", shade(TEAL, 0.2)),
                    plates, shade_below(116, 380, 448, 30), wood(116, 366, 448, 14, OAK, 2, 1)),
            slats(236)]


def brush_cup():
    return [shadow(496, 612, 42, 9), blob("M460 540h62l-6 70h-50Z", CREAM, 1.5, polished), line("M463 560h56", BLUE, 7)]


niche.paint(box_shadow(96, 220, 488, 420, 10), blob(arch(92, 116, 496, 516, 172), OAK, 2),
            line(arch(103, 127, 474, 504, 162), tint(OAK, 0.35), 2), slats(630),
            painted_sprig(340, 400, 1.5, TEAL), painted_sprig(340, 950, 0.8, CREAM),
            rope("M340 650V760", width=9), sill())
niche.layer("niche_open", interior(), brush_cup(), since=SHUTTER_UP)
niche.layer("paintbrush", at(497, 496, things.brush(), scale=0.46, turn=8), brush_cup()[1:],
            since=SHUTTER_UP, until=BRUSH_TAKEN)
niche.snapshot("after", flags=[SHUTTER_UP])

# The winch takes the crank's square peg.
_AXLE = 340, 500


def winch_plate():
    return [plate(170, 330, 340, 340, IRON, 30), shadow(350, 512, 160, 160), at(*_AXLE, things.gear(18), scale=0.82),
            ball(*_AXLE, 58, BRASS), recess(312, 472, 56, 56, shade(IRON, 0.6), 4),
            rod("M474 366 428 396", STEEL, 15), rivet(476, 364, 12)]


def crank(turn):
    """The crank of the item bar seen from the front, with its grip `turn` degrees from the top. The red grip
    with its brass collar stands out towards the player, so it is the same handle as the one carried."""
    grip = polar(190, turn, *_AXLE)
    arm = polyline([_AXLE, grip])
    return [line(arm, INK, 40, 0.2, transform="translate(10 14)"), rod(arm, IRON, 30),
            slab(308, 468, 64, 64, BRASS, 8, 3), rivet(*_AXLE, 11),
            at(*grip, shadow(14, 10, 38, 30), ball(0, 0, 22, IRON), tube(-28, -74, 56, 82, RED, 26, 3),
               tube(-26, -12, 52, 18, BRASS), turn=-12)]


winch.paint(winch_plate())
winch.layer("crank", crank(90), since=SHUTTER_UP)
winch.frame("anim_0", shadowed(at(430, 470, things.handle(), turn=40), depth=16))
winch.frame("anim_1", crank(90))
for number, turn in ((2, 180), (3, 270), (4, 0)):
    winch.snapshot(f"anim_{number}", draw=lambda turn=turn: [winch.scenery(), crank(turn)],
                   within="M80 180H620V780H80Z")


# The hen is a money box with a spool inside.
def clay_hen():
    tail = [at(-104, -10, blob("M0 0C-50-30-44-120 0-150C34-110 36-40 0 0Z", colour, 3, rounded), turn=turn)
            for turn, colour in ((-52, TEAL), (-28, MUSTARD), (-4, RED))]
    return at(340, 575, shadow(14, 166, 180, 26), tail, blob("M-84 168Q-80 130 0 130T84 168Z", shade(_CLAY, 0.15), 3),
              [ball(x, y, 22, RED, 28) for x, y in ((62, -186), (92, -198), (122, -186))],
              blob("M148-140 196-118 148-100Z", MUSTARD), ball(146, -78, 15, RED, 24),
              blob("M-146-30Q-60-10 10-44Q24-70 28-116C34-200 160-200 158-112Q150-60 162 0C176 100 90 146 0 146"
                   "C-110 146-164 60-146-30Z", _CLAY, 3, rounded),
              blob("M-90 30Q0-10 66 36Q50 104-20 98Q-70 88-90 30Z", CREAM),
              line("M-54 44Q-30 76 6 78M-20 32Q0 56 34 58", TEAL, 6), circle(112, -128, 10, INK),
              circle(109, -132, 3.5, WHITE),
              [circle(x, y, 7, CREAM) for x, y in ((48, -62), (74, -48), (102, -44), (130, -52))],
              line("M-64-14Q-36-12-10-22", shade(_CLAY, 0.8), 9),
              line("M150 40l-26 10-6 24-22 8 2 26M118 74l14 20", shade(_CLAY, 0.6), 3))


def shard(x, y, turn, size, colour=_CLAY):
    return at(x, y, blob("M-46 14-30-22-6-10 14-32 48 4 20 22Z", colour), turn=turn, scale=size)


def shards():
    bowl = "M196 640l36 30 26-26 34 42 44-22 38 26 34-40 30 22 46-38Q480 730 340 734T196 640Z"
    return [shadow(350, 742, 220, 26), ellipse(340, 660, 138, 30, shade(_CLAY, 0.5)),
            blob("M256 743Q260 705 340 705T424 743Z", shade(_CLAY, 0.15), 3), blob(bowl, _CLAY, 3, rounded),
            [shard(*piece) for piece in ((146, 752, 10, 1), (520, 748, -20, 1.1), (232, 776, 170, 0.7, CREAM),
                                         (452, 782, 30, 0.6, RED), (96, 776, -30, 0.6, TEAL))]]


def spool():
    return [clipped("M200 400H480V634L438 672 408 650 374 690 336 664 292 686 258 644 200 660Z",
                    at(338, 610, things.thread(), scale=0.56, turn=-14)), sparkle(410, 530, 20)]


def flying_shards():
    return [shard(*piece) for piece in ((190, 520, 40, 1.2), (470, 470, -50, 1.3), (330, 430, 120, 0.9, CREAM),
                                        (530, 600, 80, 0.9, RED), (130, 620, -70, 0.8, TEAL))]


_AROUND_THE_HEN = "M40 330H620V808H40Z"
hen.layer("hen", clay_hen(), since=SHUTTER_UP, until=HEN_BROKEN)
hen.layer("shards", shards(), since=HEN_BROKEN)
hen.layer("spool", spool(), since=HEN_BROKEN, until=THREAD_TAKEN)
hen.frame("hammer", at(*polar(204, -55, 657, 632), things.woodhammer(), turn=-55, scale=1.2), lit=False)
hen.snapshot("after", draw=lambda: [hen.scenery([SHUTTER_UP, HEN_BROKEN]), flying_shards()], within=_AROUND_THE_HEN)
hen.snapshot("after_1", flags=[SHUTTER_UP, HEN_BROKEN], within=_AROUND_THE_HEN)
