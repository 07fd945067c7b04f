"""What the player can carry, for item pictures, rooms and scripts alike.

Each is drawn around (0, 0) within 200 of it. Tools stand upright, working end on top.
"""

from .materials import ball, blob, glow, polished, rivet, rod, rope, rounded, slab, sparkle, stitches, tube, wood
from .palette import (BLUE, BRASS, COPPER, CREAM, GLOW, INK, IRON, MOSS, MUSTARD, NIGHT, OAK, PAPER, PINE, PLUM, RED,
                      ROSE, SKY, STEEL, STONE, TEAL, WALNUT, WHITE, shade, tint)
from .props import flame
from .svg import at, circle, circle_line, ellipse, line, linear, path, polar, polygon, rect, turned
from .symbols import star_outline, symbol


def bucket(full=False):
    """Its foot is at y 170."""
    return [rod("M-132-50C-140-220 140-220 132-50", IRON, 11), tube(-42, -192, 84, 28, OAK, 12),
            blob("M-135-60-102 150Q0 190 102 150L135-60Z", STEEL, 4, polished),
            line("M-124 10Q0 52 124 10M-109 108Q0 146 109 108", TEAL, 16, stroke_linecap="butt"),
            ellipse(0, -60, 135, 36, linear(shade(STEEL, 0.65), shade(STEEL, 0.25), to=(1, 0))),
            full and [ellipse(0, -53, 122, 27, linear(BLUE, SKY)),
                      line("M-70-54q30 10 60 2M20-60q26-4 50 4", WHITE, 4, 0.8)],
            rod("M-135-60a135 36 0 1 0 270 0a135 36 0 1 0-270 0", STEEL, 9)]


def handle():
    """A crank; its square peg is at (-70, 130)."""
    return [rod("M-70 130V30Q-70 0-40 0H10Q40 0 40-30V-70", IRON, 30),
            slab(-98, 104, 56, 64, BRASS, 6, 3), tube(12, -190, 56, 132, RED, 26, 3), tube(14, -72, 52, 18, BRASS)]


def woodhammer():
    """Head around (0, -120), grip at (0, 170)."""
    return [tube(-17, -180, 34, 375, PINE, 14, 3), wood(-115, -175, 230, 112, OAK, 24, 3.5),
            tube(-92, -177, 16, 116, BRASS), tube(76, -177, 16, 116, BRASS), tube(-21, 90, 42, 105, TEAL, 16, 3)]


def ironhammer():
    """Striking face at (-100, -140), grip at (0, 160)."""
    return [tube(-16, -150, 32, 345, OAK, 14, 3), tube(-20, 80, 40, 115, RED, 16, 3),
            blob("M-70-160H-30V-174H30Q92-170 116-104Q76-134 30-128V-106H-30V-122H-70Z", IRON, 3),
            tube(-102, -174, 36, 66, STEEL, 8, 3)]


def nail():
    return [blob("M-6-60H6V44L0 66-6 44Z", STEEL, 2, polished), slab(-20, -70, 40, 12, STEEL)]


def thread():
    return [tube(-78, -112, 156, 224, RED, 20, 3),
            line("".join(f"M-76 {y}q76 16 152-4" for y in range(-92, 100, 15)), shade(RED, 0.35), 2.5),
            wood(-108, -146, 216, 40, PINE, 18, 3), wood(-108, 106, 216, 40, PINE, 18, 3),
            rod("M78 40C170 40 110 130 170 170", RED, 6)]


def knife():
    """Edge on the left, grip at (0, 140)."""
    return [blob("M24 30V-200C-30-150-42-60-34 30Z", STEEL, 3, polished),
            line("M10-168C-18-120-24-60-20 22", WHITE, 4, 0.7),
            blob("M-26 44H26Q36 130 26 184Q0 208-30 184Q-16 120-26 44Z", WALNUT, 3, polished),
            slab(-46, 26, 84, 22, BRASS, 9, 3), rivet(2, 90, 7), rivet(2, 152, 7)]


def feather():
    """Quill end at (0, 200)."""
    return [blob("M0 120C-70 80-80 10-72-30L-44-14-70-62C-60-130-24-176 14-200C56-150 76-90 72-36L42-6 70-10"
                 "C66 50 44 96 0 120Z", tint(SKY, 0.45), 3),
            line("".join(f"M1 {y}q-26-10-44-40M1 {y}q26-12 44-44" for y in range(-90, 100, 30)), TEAL, 3, 0.45),
            rod("M0 200Q-6 0 10-170", CREAM, 9)]


def gear(teeth=12, colour=BRASS):
    """Radius 170."""
    step = 360 / teeth
    rim = polygon(polar(r, (i + share) * step) for i in range(teeth)
                  for r, share in ((136, -0.3), (170, -0.17), (170, 0.17), (136, 0.3)))
    holes = "".join("M{} {}m-25 0a25 25 0 1 0 50 0a25 25 0 1 0-50 0Z".format(*polar(78, a)) for a in range(0, 360, 72))
    return [blob(rim + holes, colour, 4), circle_line(0, 0, 118, shade(colour), 4),
            ball(0, 0, 38, colour), circle(0, 0, 16, shade(colour, 0.75))]


def brush(wet=False):
    """Tip at (0, -200)."""
    return [blob("M-17-70H17Q24 40 7 196Q0 204-7 196Q-24 40-17-70Z", RED, 3, polished),
            blob("M-18-112C-44-150-8-170 0-204C12-170 44-150 18-112Z", BLUE if wet else PINE, 3, rounded),
            line("M-8-118Q-14-150-3-176M8-118Q14-146 5-170", WHITE if wet else OAK, 2.5, 0.6),
            tube(-20, -116, 40, 56, STEEL, 5, 3), wet and symbol("drop", 52, -140, 36)]


def paint_pot():
    return [blob("M-100-80Q-150 0-124 110Q0 160 124 110Q150 0 100-80Z", CREAM, 4, polished),
            ball(0, -86, 114, CREAM, 36, 4), ellipse(0, -86, 94, 25, rounded(BLUE)),
            blob("M-70-68Q-30-56 10-60V-26Q-2-8-14-26Q-26-44-36-20V14Q-52 38-62 12Z", BLUE),
            line("M-128 76Q0 122 128 76", BLUE, 12, stroke_linecap="butt")]


def driver():
    """Tip at (0, -200)."""
    return [blob("M-10-200H10L17-160 8-136V20H-8V-136L-17-160Z", STEEL, 3, polished), tube(-22, 0, 44, 40, BRASS),
            blob("M-24 36H24Q20 62 38 84V164Q38 200 0 200T-38 164V84Q-20 62-24 36Z", MUSTARD, 3, polished),
            line("M-14 96V170M14 96V170", shade(MUSTARD, 0.35), 5)]


def horse():
    """A carved horse that faces right; its hooves are at y 165."""
    return [rod("M-62 50-84 150M62 50 78 150", shade(CREAM, 0.2), 25),
            blob("M-112-14C-190-40-176 60-196 96C-130 90-140 30-108 20Z", WALNUT, 3),
            rod("M-88 40-122 150M82 40 120 150", CREAM, 28),
            [slab(x - 19, 142, 38, 23, WALNUT, 7) for x in (-124, -85, 79, 122)],
            blob("M92-166C20-170 0-100-8-36L50-30Z", RED, 3),
            blob("M-118 0Q-116-42-60-40H16Q34-130 80-152L86-186 108-154Q140-136 180-78Q184-48 152-48L112-72"
                 "Q108-30 116 8Q112 72 50 72H-62Q-122 66-118 0Z", CREAM, 3.5, rounded),
            blob("M-62-42H18Q26 34-22 34T-62-42Z", TEAL, 3), stitches("M-50-32Q-54 22-22 22T8-32", GLOW, 3),
            line("M158-104 134-62M140-76Q70-40 18-38", RED, 6), circle(118, -116, 8, INK),
            circle(115, -119, 2.5, WHITE),
            [circle(x, y, 7, ROSE) for x, y in ((-92, 4), (-78, 34), (70, 20))]]


def box_body():
    """The balloon box without its face: x -170..170, y -120..130."""
    return [slab(-170, -120, 340, 250, PLUM, 20, 4), slab(-180, -132, 360, 62, tint(PLUM, 0.12), 16, 4),
            [slab(x, 96, 44, 40, BRASS, 10, 3) for x in (-176, 132)]]


def balloon(colour=RED):
    """100 high, with its knot at (0, 50)."""
    return [blob("M0 44-8 56H8Z", colour, 1.5), blob("M0 48C-58 14-46-50 0-50S58 14 0 48Z", colour, 2, rounded),
            line("M-24-14Q-22-32-8-36", WHITE, 5, 0.7)]


def box():
    return [box_body(), slab(-26, -92, 52, 50, BRASS, 10, 3), rivet(0, -62, 8),
            [[line(f"M{x} {y + 40}Q{x / 2} 90 0 116", CREAM, 2.5), at(x, y, balloon(colour), scale=0.8)]
             for x, y, colour in ((-78, 14, RED), (78, 14, TEAL), (0, 12, MUSTARD))]]


def snail():
    """A clockwork snail that faces right; its sole is at y 130."""
    return [rod("M128-20 112-96M152-20 174-90", MOSS, 9), ball(112, -100, 13, BRASS), ball(175, -94, 13, BRASS),
            blob("M-190 130Q-120 78 60 70Q96 60 100 4Q106-38 144-36Q186-30 180 20Q176 130 90 130Z",
                 tint(MOSS, 0.2), 3.5),
            ball(-30, -10, 118, COPPER, edge=4),
            line("M-30-10a14 14 0 0 1 28 0a34 34 0 0 1-68 0a54 54 0 0 1 108 0a78 78 0 0 1-156 0",
                 shade(COPPER, 0.45), 8),
            circle(152, 4, 7, INK), line("M146 32q14 10 26-4", INK, 4)]


def candle(lit=False):
    """Wick at (0, -160), foot at y 170."""
    return [line("M0-126q-5-18 2-34", INK, 6), tube(-44, -126, 88, 296, CREAM, 10, 3),
            line("".join(f"M-41 {y}l82-36" for y in range(-30, 170, 60)), RED, 13, 0.85, stroke_linecap="butt"),
            blob("M-46-122Q0-140 46-122V-84Q34-62 24-86Q14-100 4-80V-56Q-10-36-20-58Q-22-96-46-88Z", WHITE, 2),
            lit and at(0, -150, flame(2.2))]


def match(lit=True):
    """Head at (0, 0), 220 long."""
    return [tube(-7, 0, 14, 220, PINE, 3), ball(0, 0, 13, RED, 19), lit and at(0, 8, flame(1.9))]


def matches():
    return [slab(-86, -150, 172, 120, PAPER, 6, 3), rect(-74, -138, 148, 100, shade(PAPER, 0.5)),
            [at(x, -114 + x % 9, match(False), scale=0.9) for x in (-54, -27, 0, 27, 54)],
            slab(-98, -60, 196, 224, BLUE, 8, 3.5), rect(-76, -36, 152, 176, NIGHT, 10),
            at(0, 108, flame(2.7, glowing=False))]


def spring():
    """A winding key; the end of its shaft is at (0, 180)."""
    return [tube(-20, -20, 40, 170, BRASS, 6, 3), tube(-29, 120, 58, 62, BRASS, 8, 3),
            blob("M0-84C50-190 180-160 176-66C172 20 70 36 24 0H-24C-70 36-172 20-176-66C-180-160-50-190 0-84Z"
                 "M60-66a38 38 0 1 0 76 0a38 38 0 1 0-76 0ZM-136-66a38 38 0 1 0 76 0a38 38 0 1 0-76 0Z", BRASS, 4),
            line("M-156-84Q-144-126-100-130", WHITE, 7, 0.6), ball(0, -34, 22, BRASS)]


def ticket():
    return [blob("M-185-95H185V-26a26 26 0 0 0 0 52V95H-185V26a26 26 0 0 0 0-52Z", MUSTARD, 3),
            rect(-142, -72, 284, 144, CREAM, 12, stroke=RED, stroke_width=6), stitches("M82-66V66", RED, 4),
            symbol("crown", -30, 0, 110, RED), symbol("star", 112, 0, 40, RED, flat=True)]


def key(colour=BRASS, emblem="moon"):
    """Bit on top, bow around (0, 120)."""
    return [blob("M10-184H78V-156H54V-136H78V-106H10Z", colour, 3), tube(-15, -198, 30, 270, colour, 13, 3),
            tube(-28, 22, 56, 22, colour, 10, 3), ball(0, 120, 78, colour, edge=4),
            circle(0, 120, 56, shade(colour, 0.6)), symbol(emblem, 0, 120, 80, tint(colour, 0.4))]


def fishing_rod():
    """Tip at (60, -200), grip at (0, 170)."""
    return [line("M22 92 14-40 60-200Q120-120 112 10", shade(STEEL, 0.2), 3), rod("M0 190Q-14-60 60-200", PINE, 13),
            tube(-14, 100, 28, 100, WALNUT, 12), ball(28, 84, 30, BRASS), rivet(28, 84, 9, IRON),
            ball(112, -20, 17, RED, 22), rod("M112 4V52a17 17 0 0 1-34 0v-12", STEEL, 6)]


def scroll():
    return [tube(-26, -100, 52, 200, PAPER, 10), tube(-28, -10, 56, 16, RED)]


def bottle(corked=True, filled=True):
    """Mouth at (0, -170)."""
    glass = "M-27-168H27V-96Q80-70 80-10V168Q80 196 52 196H-52Q-80 196-80 168V-10Q-80-70-27-96Z"
    return [corked and slab(-21, -196, 42, 66, OAK, 7), filled and at(0, 72, scroll(), turn=12),
            path(glass, polished(tint(TEAL, 0.25)), fill_opacity=0.45, stroke=shade(TEAL, 0.4), stroke_width=4),
            tube(-34, -176, 68, 22, tint(TEAL, 0.25), 9), line("M-56 150V-6Q-54-44-28-64", WHITE, 10, 0.6)]


def opener():
    """A corkscrew, handle on top; its point is at (0, 190)."""
    return [rod("M0-110V-10" + "c52 8 52 40 0 34c-40-6-40 8 0 10" * 4 + "l4 24", STEEL, 13),
            tube(-19, -112, 38, 56, BRASS, 8, 3), tube(-135, -172, 270, 70, OAK, 34, 3.5), rivet(0, -137, 11)]


def paper():
    """A blank sheet, x -200..200, y -160..160."""
    return [blob("M-198-152Q0-168 196-156Q206 0 198 120L160 158Q0 166-196 154Q-206 0-198-152Z", PAPER, 3),
            blob("M198 120 160 158Q166 134 158 116Q180 124 198 120Z", shade(PAPER, 0.12), 2)]


def pencil():
    """Point at (0, -200)."""
    return [blob("M0-200 25-118H-25Z", tint(PINE, 0.4), 2.5), path("M0-202 10-168H-10Z", INK),
            tube(-25, -120, 50, 270, MUSTARD, 3, 3), line("M-9-118V148M9-118V148", shade(MUSTARD, 0.3), 2.5),
            tube(-25, 150, 50, 50, ROSE, 14, 3), tube(-27, 132, 54, 34, STEEL, 3, 3)]


def pliers(opening=12):
    """Pivot at (0, -70), jaws at (0, -150); each half is turned by `opening` degrees."""
    half = turned(opening, 0, -70, rod("M0-70Q-54 20-34 186", IRON, 24), rod("M-37 30Q-46 100-34 186", RED, 33),
                  blob("M-22-56Q-8-96 1-112V-192Q56-160 44-90Q30-44-22-56Z", STEEL, 3))
    return [half, at(0, 0, half, flip=True), ball(0, -70, 19, BRASS)]


def lever():
    """Knob at (0, -150), foot at (0, 190)."""
    return [tube(-15, -120, 30, 270, STEEL, 6, 3), blob("M-34 120H34V196H13V164H-13V196H-34Z", BRASS, 3),
            tube(-25, -112, 50, 26, BRASS, 8, 3), ball(0, -150, 50, RED, edge=3)]


def kettle():
    """Spout at (-162, -24), foot at y 170."""
    return [rod("M-56-20C-76-200 146-200 126-20", IRON, 13), tube(-16, -174, 102, 32, WALNUT, 15, 3),
            blob("M-80 124Q-146 104-150 30Q-152 0-180-18L-146-30Q-116-10-112 24Q-106 52-76 52Z", COPPER, 3.5),
            blob("M-88 170Q-132 20-36-40H106Q202 20 158 170Z", COPPER, 4, rounded),
            blob("M-38-38Q35-92 108-38Z", COPPER, 3), ball(35, -76, 16, WALNUT),
            line("M-66 80Q-62 22-24-6", WHITE, 10, 0.55), rope("M-92 156H162", BRASS, 9)]


def star(bright=True):
    """Radius 170."""
    colour = tint(MUSTARD, 0.25) if bright else STONE
    facets = [path(polygon([(0, 0), polar(166, a), polar(82, a + 36)]), shade(colour, 0.6), fill_opacity=0.2)
              for a in range(0, 360, 72)]
    return [bright and glow(0, 0, 250, opacity=0.95), blob(star_outline(170, 84), colour, 5, rounded), facets,
            bright and [sparkle(-120, -120, 30), sparkle(140, 70, 22), sparkle(-30, -50, 26)]]
