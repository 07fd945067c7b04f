"""The trunk corner: the circus poster, Ombrel's trunk, the toolbox and the rocking-horse chest."""

from ..kit import *
from .flags import BOX_TAKEN, CHEST_OPEN, HAMMER_TAKEN, OMBREL_UP, POSTER_UP
from .toys import GOLD_INK, VELVET, drape, open_drawer, paper_lamp, performer, rain_cloud, sunburst, valance
from .views import chest, corner, poster, trunk


def toolbox():
    return [shadow(6, 0, 78, 12), rect(-54, -52, 108, 14, shade(RED, 0.7)),
            [blob(f"M{x - 5} -40V-72q5-8 10 0V-40Z", RED, 1.2) for x in (-53, 53)], tube(-52, -70, 104, 7, PINE, 3, 1),
            wood(-58, -42, 116, 42, RED, 3, 1.2), [rivet(x, y, 2.2) for x in (-50, 50) for y in (-34, -8)],
            symbol("heart", 0, -20, 17, CREAM, flat=True)]


def hammer_and_nails():
    return [clipped(box_path(320, 760, 160, 126), at(400, 862, things.ironhammer(), scale=0.36, turn=12),
                    [at(x, 884, things.nail(), scale=0.26, turn=turn) for x, turn in ((358, -14), (372, -3))]),
            sparkle(372, 794, 11)]


def juggling_gear():
    club = [tube(-2.5, 0, 5, 30, CREAM, 2, 0.6),
            blob("M-3 26C-16 56-9 72-5 78H5C9 72 16 56 3 26Z", CREAM, 0.8, polished),
            line("M-9 54h18", RED, 7, stroke_linecap="butt"), ball(0, 0, 4, RED, edge=0.6)]
    return shadowed(rod(disc_path(66, 338, 30), MUSTARD, 4), rod(disc_path(70, 346, 36), TEAL, 4), rivet(68, 309, 3.5),
                    at(322, 300, club, turn=8), at(332, 300, club, turn=-9), rivet(327, 297, 3),
                    ball(330, 440, 21, BRASS, 26, 0.8), ellipse(330, 440, 16, 21, matte(NIGHT)),
                    symbol("moon", 330, 440, 22), depth=3)


corner.paint(line("M346 -10V84", WALNUT, 1.5), at(346, 124, paper_lamp(FLAME), scale=0.9),
             bunting(96, 50, 346, 30, 40, 7, 30), bunting(346, 30, 649, 20, 46, 8, 30), juggling_gear())
# A layer, because it stands before the cabinet, whose paint lies over the corner's.
corner.layer("toolbox", at(396, 928, toolbox()))
corner.layer("toolbox_hammer", hammer_and_nails(), until=HAMMER_TAKEN)

# The poster: what the three acrobats hold, top to bottom, is the fortune machine's code.
_SHEET = 150, 310, 380, 590
_NAILS = (180, 336), (500, 336)


def acrobats():
    for name, colour, y in (("bell", BLUE, 852), ("fish", RED, 706), ("crown", TEAL, 560)):
        yield [circle(428, y - 84, 60, WHITE, stroke=BRASS, stroke_width=8), symbol(name, 428, y - 84, 84),
               at(280, y, performer(colour, ((-84, -150), (112, -112)), stance=8 if y < 800 else 26), scale=0.75)]


def circus_print():
    return [box_shadow(*_SHEET, 4), slab(*_SHEET, PAPER, 3, 1.5),
            clipped(box_path(166, 352, 348, 532), rect(*_SHEET, linear(GLOW, MUSTARD)),
                    sunburst(330, 640, 420, FLAME, 16, 0.4), ellipse(340, 884, 220, 46, VELVET),
                    ellipse(340, 878, 170, 30, tint(PINE, 0.3)), drape(166, 352, 56, 532, 1),
                    valance(166, 352, 348, 40, 9)),
            rect(166, 352, 348, 532, "none", stroke=VELVET, stroke_width=4),
            [symbol("star", x, 332, 22, VELVET, flat=True) for x in range(240, 441, 50)], list(acrobats())]


def nail_head(x, y):
    return [shadow(x + 4, y + 5, 14, 14), rivet(x, y, 10, STEEL)]


def flopped_print():
    flap = "M150 596Q340 580 530 596L526 770Q470 790 440 866Q300 884 226 858Q210 806 154 790Z"
    return [rect(150, 310, 380, 290, tint(ROSE, 0.4), 3, fill_opacity=0.22),
            [[stitches(disc_path(x, y, 19), GLOW, 2.5), circle(x, y, 5.5, INK)] for x, y in _NAILS],
            clipped(box_path(140, 596, 410, 330), circus_print()),
            clipped(box_path(*_SHEET), blurred(7, sheet_shadow(flap, 4, 12, 0.55))),
            path(flap, linear(WHITE, (PAPER, 1, 0.14), shade(PAPER, 0.14)), stroke=shade(PAPER, 0.5), stroke_width=2),
            clipped(flap, sunburst(340, 560, 400, FLAME, 16, 0.07), specks(160, 610, 360, 240, 26, OAK, 5, 0.14)),
            blob("M526 770Q470 790 440 866Q440 800 418 772Q470 786 526 770Z", VELVET, 1.5),
            blob("M154 790Q210 806 226 858Q226 810 244 784Q196 798 154 790Z", VELVET, 1.5),
            symbol("star", 432, 784, 14, GLOW, flat=True)]


poster.paint(flopped_print())
poster.layer("circus", circus_print(), [nail_head(*place) for place in _NAILS], since=POSTER_UP)
poster.frame("anim_0", circus_print())
poster.frame("hammer", at(385, 653, at(0, -160, things.ironhammer()), scale=0.656, turn=-25), lit=False)
for number, place in enumerate(_NAILS):
    poster.frame(f"nail_{number}", nail_head(*place))

# The trunk: Ombrel asks which weather each thing belongs under, and the banner knows.
QUESTIONS = ("fish", "bird", "shell", "leaf", "flower")
_LEATHER = shade(TEAL, 0.15)
_ABOVE_THE_RIM = box_path(0, 0, 680, 690)


def open_trunk():
    lining = [symbol("star", x + y % 100 / 2, y, 16, GLOW, flat=True) for x in range(150, 520, 56)
              for y in (470, 520, 570)]
    return [shadow(356, 902, 320, 40, 0.6), box_shadow(104, 420, 472, 300, 16, 40),
            blob(arch(100, 392, 480, 250, 70), _LEATHER, 3), path(arch(124, 416, 432, 216, 54), shade(VELVET, 0.25)),
            clipped(arch(124, 416, 432, 216, 54), lining, rect(124, 416, 432, 216, linear((INK, 0.1), (INK, 0.6)))),
            blob("M100 630H580L604 690H76Z", shade(_LEATHER, 0.1)),
            path("M120 640H560L576 684H104Z", shade(VELVET, 0.7)),
            planks(82, 690, 516, 206, 3, _LEATHER, upright=False, edge=2.5), wood(72, 680, 536, 30, OAK, 6, 2.5),
            wood(72, 872, 536, 30, OAK, 6, 2.5),
            [[slab(x, 680, 40, 222, BRASS, 5), [rivet(x + 20, y, 6) for y in range(700, 890, 45)]] for x in (104, 536)],
            at(214, 834, ball(0, 0, 38, PAPER, 26), symbol("anchor", 0, 0, 36, BLUE, flat=True), turn=-12),
            at(468, 836, slab(-32, -24, 64, 48, PAPER), symbol("umbrella", 0, 0, 36, RED, flat=True), turn=9)]


def quilt(rumple=0):
    shape = (f"M150 690Q150 {650 + rumple} 220 {646 + rumple}Q340 {672 - rumple} 460 {646 - rumple}Q530 650 530 690"
             "Q540 750 516 790Q430 772 350 812Q260 780 166 786Q142 740 150 690Z")
    colours = ROSE, CREAM, MUSTARD, tint(PLUM, 0.2), SKY
    patches = [[rect(x * 58, y * 58, 58, 58, matte(colours[(x + 2 * y) % 5])),
                stitches(box_path(x * 58 + 6, y * 58 + 6, 46, 46), WHITE, 1.6)] for x in range(8) for y in range(5)]
    return [sheet_shadow(shape, 5, 9, 0.3),
            clipped(shape, at(130, 580, patches, turn=5),
                    path(shape, linear((WHITE, 0.25), (INK, 0, 0.35), (INK, 0.3)))),
            line(shape, shade(ROSE, 0.45), 9), line(shape, tint(ROSE, 0.3), 6)]


def peeping(**pose):
    return clipped(_ABOVE_THE_RIM, at(340, 796, ombrel(**pose)))


def tucked_in(rumple=0):
    return [quilt(rumple), [ball(x, 660, 18, CREAM, 15) for x in (262, 418)]]


def choice(x, y, art):
    return shadowed(ball(x, y, 74, BRASS), circle(x, y, 63, linear(WHITE, CREAM), stroke=GOLD_INK, stroke_width=2), art)


trunk.paint(open_trunk())
trunk.layer("ombrel_hiding", peeping(), tucked_in(), until=OMBREL_UP, skip=[trunk])
trunk.layer("ombrel_waving", clipped(_ABOVE_THE_RIM, at(300, 704, ombrel("wave", "happy", "open", tilt=-5))), quilt(8),
            since=OMBREL_UP)
trunk.layer("gift", shadow(500, 692, 80, 14), at(496, 642, things.box(), scale=0.38, turn=4), sparkle(552, 584, 15),
            since=OMBREL_UP, until=BOX_TAKEN)
trunk.frame("ombrel", peeping())
trunk.frame("cover_1", tucked_in())
trunk.frame("ombrel_1", peeping(eyes="shut", mouth="sad", tilt=10))
trunk.frame("cover_2", tucked_in(-6))
trunk.snapshot("after", flags=[OMBREL_UP], within=box_path(60, 290, 560, 560))
for number, name in enumerate(QUESTIONS):
    trunk.frame(f"cloud_{number}", speech_cloud(340, 220, 136, 108, tail=(392, 384)), symbol(name, 340, 206, 118),
                [circle(296 + step * 22, 286, 6, PLUM if step <= number else shade(CREAM, 0.2))
                 for step in range(len(QUESTIONS))], lit=False)
trunk.frame("choice_0", choice(112, 400, symbol("sun", 112, 400, 100)), lit=False)
trunk.frame("choice_1", choice(568, 400, rain_cloud(568, 396, 96)), lit=False)

# The chest: its lever is tipped as the horse in the arena rocks.
_PIVOT = 340, 500


def horse_lever():
    return at(*_PIVOT, rod("M0 0V-40", BRASS, 20), at(0, -146, things.horse(), scale=0.58),
              rod("M-140-76Q0-8 140-76", BRASS, 15), ball(0, 0, 24, BRASS), rivet(0, 0, 8, RED))


def lever_chest():
    return [shadow(356, 868, 300, 36, 0.65), [ball(x, 852, 34, WALNUT, 24) for x in (160, 520)],
            wood(104, 540, 472, 304, BLUE, 12, 3), blob(arch(280, 462, 120, 60), shade(BRASS, 0.2)),
            wood(86, 506, 508, 48, MUSTARD, 14, 3), shade_below(106, 556, 468, 26),
            [[button(x, 630, 44), arrow(x, 630, 44, degrees, VELVET, 10)] for x, degrees in ((200, -90), (480, 90))],
            rod("M280 616Q340 664 400 616", BRASS, 9), symbol("star", 340, 604, 36, GLOW),
            panel(140, 708, 400, 112, RED, 14, 2.5), ball(340, 764, 18, BRASS)]


chest.paint(lever_chest())
chest.layer("resting_lever", horse_lever(), skip=[chest])
chest.layer("chest_drawer", open_drawer(140, 708, 400, 112, RED), since=CHEST_OPEN)
chest.frame("lever", horse_lever(), lit=False)
