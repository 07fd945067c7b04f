"""The hearth: the mantel's ornaments, the fire with what it hides, and the salt cupboard."""

from ..kit import *
from .flags import BUCKET_TAKEN, FIRE_OUT, GEAR_TAKEN, SALT_CUPBOARD_OPEN
from .views import grate, hearth, mantel, salt_cupboard


def chimney_breast():
    keystones = [at(*polar(100, angle, 340, 682), slab(-14, -17, 28, 34, tint(STONE, 0.25), 5, 1), turn=angle)
                 for angle in range(-85, 86, 17)]
    return [box_shadow(205, -520, 270, 1335, 12), masonry(205, -520, 270, 1060, 46, 22, BRICK),
            rect(205, -520, 270, 1060, linear((WHITE, 0.12), (INK, 0), (INK, 0.25), to=(1, 0))),
            masonry(195, 540, 290, 232, 52, 33), keystones, shade_below(195, 552, 290, 34, 0.5),
            [blob(f"M{x} 550h22v18q0 20-11 20t-11-20Z", WALNUT, 1) for x in (204, 454)],
            wood(180, 532, 320, 20, OAK, 4, 1.2),
            shadow(348, 846, 200, 18), masonry(186, 790, 308, 52, 76, 26, shade(STONE, 0.1)),
            blob("M195 762H485L500 786V794H180V786Z", tint(STONE, 0.3), 1), line("M182 786H498", WHITE, 1, 0.5)]


def log_basket():
    logs = [[ball(x, y, 17, WALNUT, edge=1), circle(x, y, 13, matte(PINE)),
             circle_line(x, y, 6, OAK, 1.2)]
            for x, y in ((-32, -68), (2, -70), (35, -67), (-15, -96), (19, -97))]
    return [shadow(8, 0, 74), logs, blob("M-58-62H58L46 0H-46Z", PINE, 1.5, polished),
            [stitches(f"M{-54 + row * 2} {-50 + row * 11}H{54 - row * 2}", shade(PINE, 0.35), 3) for row in range(5)],
            rope("M-58-62H58", PINE, 8)]


hearth.paint(chimney_breast(), at(588, 872, log_basket()), rug(290, 930, 130, 38, (TEAL, CREAM, RED, MUSTARD)),
             shelf(528, 352, 120, thickness=10), at(560, 352, jar(MUSTARD), scale=0.6),
             at(612, 352, potted_plant(TEAL), scale=0.6),
             shadowed(rivet(588, 412, 3, IRON), rod("M588 412V440", IRON, 5), ball(588, 462, 27, COPPER, edge=1.2),
                      circle(588, 462, 20, matte(shade(COPPER, 0.15))), depth=3))
hearth.layer("bucket", shadow(486, 918, 58), at(480, 864, things.bucket(), scale=0.32), until=BUCKET_TAKEN)

# The mantel: each ornament's stand has as many steps as its place in the cupboard's code.
ORNAMENTS = (("bird", 3), ("moon", 1), ("fish", 4), ("leaf", 2))


def ornaments():
    for index, (name, steps) in enumerate(ORNAMENTS):
        x, top = 115 + index * 150, 639 - steps * 24
        yield [rod(f"M{x} {top}v-30", BRASS, 7), symbol(name, x, top - 62, 96),
               [slab(x - 58 + step * 9, 615 - step * 24, 116 - step * 18, 24, CREAM, 6) for step in range(steps)]]


def portrait():
    oval = "M232 226a108 132 0 1 0 216 0a108 132 0 1 0-216 0Z"
    return [shadow(348, 238, 142, 166, 0.6), ball(340, 226, 124, BRASS, 148),
            clipped(oval, rect(220, 80, 240, 290, linear(NIGHT, BLUE)), specks(232, 96, 216, 200, 30, WHITE, 2.5, 1),
                    at(340, 366, ombrel("wave"), scale=0.62)), rod(oval, BRASS, 7)]


mantel.paint(portrait(), shadowed(ornaments(), depth=8, opacity=0.55))
mantel.frame("hint", halo(WHITE, 7, ornaments()), lit=False)

# The grate: the water that puts the fire out also washes the soot off the fireback.
_FIREBOX = arch(54, 50, 600, 556, 290)
_FIREBACK = arch(154, 130, 400, 400, 170)


def fireback(colour):
    return [blob(_FIREBACK, colour, 4), line(arch(172, 148, 364, 382, 154), tint(colour, 0.2), 4)]


def logs(colour):
    return [at(x, y, tube(-130, -24, 260, 48, colour, 22), ball(122, 0, 15, tint(colour, 0.3), 22),
               line("M-100-6h90M-30 9h110", shade(colour, 0.5), 3), turn=turn)
            for x, y, turn in ((354, 584, 0), (316, 556, -14), (398, 552, 16))]


def andirons():
    return [[rod(f"M{x - 26} 636q26-50 52 0M{x} 610V520", IRON, 14), ball(x, 508, 18, BRASS)] for x in (150, 558)]


def burning():
    tongues = [at(x, 566, path("M0 0C-70-10-50-80-22-110Q-16-80 0-170C20-110 76-30 0 0Z",
                               linear((RED, 0.5), FLAME, GLOW)), scale=size, flip=x > 354)
               for x, size in ((276, 0.8), (436, 0.9), (350, 1.35))]
    return [clipped(_FIREBOX, glow(354, 520, 420, FLAME, 0.75)), tongues, logs(WALNUT),
            glow(354, 570, 150, FLAME, 0.9, 50), andirons(), glow(354, 640, 420, FLAME, 0.3, 170)]


def doused():
    trail = "M236 438V300Q236 226 354 226T472 300V452"
    return [fireback(IRON), stitches(trail, CREAM, 6), circle(236, 470, 13, CREAM), arrow(472, 462, 44, 180, CREAM, 7),
            [[circle(x, y, 47, shade(IRON, 0.3), stroke=BRASS, stroke_width=4), symbol(name, x, y, 68)]
             for name, x, y in (("heart", 236, 388), ("star", 280, 250), ("drop", 428, 250), ("sun", 472, 374))],
            blob("M170 612Q230 548 354 552T540 612Q354 634 170 612Z", STONE), logs(shade(IRON, 0.45)),
            specks(200, 590, 310, 30, 50, CREAM, 3), andirons()]


def gear_in_the_ashes():
    return [shadow(362, 636, 76, 14), at(354, 574, things.gear(), scale=0.38, turn=10), sparkle(316, 532, 16)]


def splash():
    """Water thrown from the mouth of a bucket that stands around (0, 0)."""
    sheet = ("M-104-56C-120-130-190-170-196-226Q-176-262-146-226Q-120-196-104-214C-116-290-70-322-52-270"
             "Q-38-232-20-256C-20-350 44-350 42-268Q48-226 72-254C100-310 146-280 116-214Q118-190 150-212"
             "C196-240 212-190 168-160Q116-120 104-56Q0-24-104-56Z")
    return [path(sheet, linear((WHITE, 0.9), (SKY, 0.9), BLUE), stroke=tint(SKY, 0.6), stroke_width=3),
            line("M-70-70Q-90-150-156-206M-26-60Q-36-170-72-258M22-60Q10-180 12-290M66-70Q76-160 104-240",
                 WHITE, 5, 0.6),
            [at(*polar(reach, turn, 0, -40), symbol("drop", 0, 0, 34, SKY), turn=turn + 180)
             for reach, turn in ((320, -42), (310, -20), (340, 6), (320, 26), (290, 50))]]


grate.paint(clipped(_FIREBOX, masonry(54, 50, 600, 556, 110, 52, shade(BRICK, 0.55)),
                    rect(54, 50, 600, 556, radial((INK, 0.1), (INK, 0.85), centre=(0.5, 0.75), radius=0.75))),
            fireback(shade(IRON, 0.7)), blurred(12, specks(190, 200, 330, 320, 60, INK, 34, 0.7)))
grate.layer("flames", burning(), until=FIRE_OUT)
grate.layer("ashes", doused(), since=FIRE_OUT)
grate.layer("ash_gear", gear_in_the_ashes(), since=FIRE_OUT, until=GEAR_TAKEN)
grate.frame("bucket_0", at(340, 730, things.bucket(full=True), scale=0.85), lit=False)
grate.frame("bucket_1", at(346, 680, things.bucket(full=True), splash(), scale=0.85, turn=-6), lit=False)
grate.snapshot("anim_0", flags=[FIRE_OUT], within="M0 0H680V820H0Z")

# The salt cupboard: four wheels, each under one to four pips.
WHEEL_SYMBOLS = ("sun", "bird", "leaf", "bell", "moon", "fish")
_WHEELS = [(166 + 116 * index, 540) for index in range(4)]


def wheel(place, name):
    return [tile(*place, 100), symbol(name, *place, 76)]


salt_cupboard.paint(
    box_shadow(50, 270, 580, 480, 22), wood(50, 270, 580, 480, OAK, 10, 3),
    blob("M50 252Q200 250 260 196Q340 140 420 196Q480 250 630 252Z", OAK, 3),
    symbol("heart", 340, 212, 50, WALNUT, flat=True),
    wood(30, 246, 620, 34, tint(OAK, 0.1), 10, 3), wood(30, 738, 620, 34, tint(OAK, 0.1), 10, 3),
    panel(72, 298, 536, 424, TEAL, 20, 3), plate(98, 410, 484, 220),
    [[pips(index + 1, x, 452, 8, shade(BRASS, 0.75)), wheel((x, y), WHEEL_SYMBOLS[0])]
     for index, (x, y) in enumerate(_WHEELS)],
    [slab(340 - 46 + step * 12, 378 - step * 16, 92 - step * 24, 16, CREAM) for step in range(3)],
    ball(340, 668, 17, BRASS),
    [[rod(f"M{x} 772v22", BRASS, 6), at(x, 836, rod("M34-16q34 0 26 26t-30 14", colour, 9),
                                        blob("M-40-40H40V14Q40 44 0 44T-40 14Z", colour, 2.5, polished), turn=-62)]
     for x, colour in ((170, CREAM), (340, RED), (510, CREAM))])
# Open, it stands empty: what it held is given at once, and a jar alone on its floor looked like a thing to take.
salt_cupboard.layer("salt_open", open_cupboard(72, 298, 536, 424, TEAL, hinge=1), since=SALT_CUPBOARD_OPEN)
for number, place in enumerate(_WHEELS):
    for state, name in enumerate(WHEEL_SYMBOLS):
        salt_cupboard.part(f"{number}_{state}", wheel(place, name))
