"""Furnishings and lock parts that every stage can use. What stands has its foot at (0, 0)."""

import random

from .materials import (ball, blob, box_shadow, glow, lamplit, planks, polished, recess, rivet, rod, rounded,
                        shade_below, shadow, slab, stitches, tube, wood)
from .palette import (BLUE, BRASS, BRICK, CREAM, FLAME, GLOW, INK, IRON, MOSS, MUSTARD, OAK, PAPER, PLUM, RED, SKY,
                      TEAL, WALNUT, WHITE, shade, tint)
from .svg import along_swag, at, box_path, circle, circle_line, clipped, ellipse, line, linear, path, rect, swag
from .symbols import symbol

TOY_COLOURS = (RED, MUSTARD, TEAL, CREAM, BLUE, PLUM)


def shelf(x, y, width, colour=OAK, thickness=16):
    """A board on two brackets; things stand on it at `y`."""
    size = thickness * 2.4
    return [shade_below(x + 4, y + thickness, width - 4, size),
            [blob(f"M{left} {y + thickness}h{thickness}v{size * 0.6}q0 {size * 0.4} {-thickness / 2} {size * 0.4}"
                  f"t{-thickness / 2} {-size * 0.4}Z", shade(colour, 0.15), thickness / 9)
             for left in (x + thickness, x + width - 2 * thickness)],
            wood(x, y, width, thickness, colour, thickness / 4, thickness / 9)]


def books(count, seed=0):
    """A row that starts at x 0; each book is about 22 wide and 90 high."""
    chance = random.Random(seed)
    row, x = [], 0
    for index in range(count):
        width, height = chance.randint(17, 27), chance.randint(72, 104)
        row += [tube(x, -height, width, height, shade(TOY_COLOURS[(seed + index * 5) % 6], 0.12), 3, 1.5),
                line(f"M{x + 3} {12 - height}h{width - 6}m0 6h{6 - width}M{x + 3}-12h{width - 6}", BRASS, 2)]
        x += width
    return [shadow(x / 2 + 5, 0, x * 0.65, 6), row]


def jar(colour=SKY):
    """A stoppered jar, 80 high."""
    return [shadow(5, 0, 38), slab(-15, -82, 30, 16, OAK, 4, 1.5),
            blob("M-18-68h36v6q12 4 12 18V-8q0 8-8 8h-44q-8 0-8-8V-44q0-14 12-18Z", colour, 2, polished),
            rect(-18, -40, 36, 24, PAPER, 4), line("M-10-32h20M-10-24h13", shade(PAPER, 0.45), 2)]


def potted_plant(colour=BRICK):
    """140 high."""
    leaves = [at(0, -48, blob("M0 0C-22-30-16-66 0-90C16-66 22-30 0 0Z", shade(MOSS, abs(turn) / 260), 1.5),
                 line("M0-6V-72", tint(MOSS, 0.4), 1.5), turn=turn, scale=1 - abs(turn) / 220)
              for turn in (-66, 64, -38, 36, -12, 12)]
    return [shadow(6, 0, 42), leaves, blob("M-30-44h60L22 0h-44Z", colour, 2, polished),
            slab(-35, -56, 70, 15, colour)]


def flame(size=1, glowing=True):
    """A small flame, 46 high, that rises from (0, 0)."""
    return at(0, 0, glowing and glow(0, -18, 80),
              path("M0 2C-20-4-12-26 0-46C12-26 20-4 0 2Z", linear(GLOW, FLAME)),
              path("M0 0C-9-4-5-14 0-24C5-14 9-4 0 0Z", WHITE), scale=size)


def lantern(lit=True, colour=IRON):
    """130 high, ring included."""
    return [circle_line(0, -117, 12, shade(colour, 0.2), 4),
            path("M-26-84h52L21-10h-42Z", lamplit(0.75) if lit else shade(SKY, 0.5)),
            rod("M-26-84-21-10M26-84 21-10M0-84V-10", colour, 3.5),
            blob("M-34-82Q-20-104 0-107Q20-104 34-82Z", colour, 2), slab(-28, -12, 56, 12, colour, 4),
            lit and glow(0, -48, 150, opacity=0.5)]


def crate(width, height, colour=OAK):
    left, bar = -width / 2, min(width, height) / 7
    return [shadow(8, 0, width * 0.7, bar),
            [wood(left, -height * (i + 1) / 3, width, height / 3, shade(colour, 0.15)) for i in range(3)],
            wood(left, -height, bar, height, colour), wood(-left - bar, -height, bar, height, colour),
            [rivet(x, y, bar / 6, IRON) for x in (left + bar / 2, -left - bar / 2) for y in (-bar, bar - height)]]


def barrel(colour=OAK):
    """150 high."""
    return [shadow(8, 0, 78), blob("M-46 0Q-70-75-46-150H46Q70-75 46 0Z", colour, 2, polished),
            line("M-24 0Q-36-75-24-150M0 0V-150M24 0Q36-75 24-150", shade(colour, 0.45), 1.5),
            rod("M-54-34Q0-26 54-34M-54-118Q0-110 54-118", IRON, 8)]


def toy_block(name, colour):
    """A cube of 100 with a symbol on its face."""
    return [slab(-50, -100, 100, 100, colour, 10, 2.5), rect(-38, -88, 76, 76, CREAM, 7),
            symbol(name, 0, -50, 62)]


def toy_boat(colour=RED):
    """150 wide and high."""
    return [shadow(6, 0, 76), rod("M0-30V-150", OAK, 5), blob("M7-142Q56-96 62-44H7Z", CREAM, 2),
            blob("M-7-126Q-34-84-56-44H-7Z", tint(SKY), 2), blob("M0-152 26-145 0-137Z", colour, 1),
            blob("M-74-34H76Q62 0 38 0H-44Q-66-4-74-34Z", colour), line("M-66-24H68", CREAM, 4)]


def bunting(x1, y1, x2, y2, sag, count, size=24):
    """Pennants on a string."""
    string = x1, y1, x2, y2, sag
    flags = []
    for index in range(count):
        (ax, ay), (bx, by) = (along_swag(*string, (index + end) / count) for end in (0.12, 0.88))
        flags.append(blob(f"M{ax} {ay}L{bx} {by}L{(ax + bx) / 2 - (by - ay) * 0.6} {(ay + by) / 2 + size}Z",
                          TOY_COLOURS[index % 5], size / 30))
    return [line(swag(*string), WALNUT, size / 16), flags]


def rug(x, y, rx, ry, colours=(RED, CREAM, TEAL, MUSTARD, RED, CREAM)):
    """A braided oval rug."""
    rings = []
    for index, colour in enumerate(colours):
        share = 1 - index / (len(colours) + 0.6)
        wide, deep = rx * (share - 0.075), ry * (share - 0.075)
        rings += [ellipse(x, y, rx * share, ry * share, shade(colour, 0.12), stroke=shade(colour, 0.4)),
                  stitches(f"M{x - wide} {y}a{wide} {deep} 0 1 0 {2 * wide} 0a{wide} {deep} 0 1 0 {-2 * wide} 0",
                           tint(colour, 0.3), rx / 150)]
    return [shadow(x + 3, y + 5, rx * 1.08, ry * 1.12), rings]


def framed(x, y, width, height, ground, colour=BRASS, border=12):
    """A picture frame on the wall; draw the picture over it."""
    return [box_shadow(x, y, width, height, border * 0.7), slab(x, y, width, height, colour, 4, border / 6),
            rect(x + border, y + border, width - 2 * border, height - 2 * border, ground,
                 stroke=shade(colour, 0.5), stroke_width=border / 6)]


def tile(x, y, width, height=None):
    """The ivory drum of a symbol or digit wheel, centred on (x, y). It is opaque."""
    height = height or width * 1.2
    return rect(x - width / 2, y - height / 2, width, height,
                linear(shade(CREAM, 0.4), (CREAM, 1, 0.2), (WHITE, 1, 0.45), (CREAM, 1, 0.8), shade(CREAM, 0.35)),
                width / 9, stroke=shade(BRASS, 0.6), stroke_width=width / 26)


def button(x, y, r, pressed=False, colour=CREAM):
    """A round push button in a brass collar."""
    face = lamplit() if pressed else rounded(colour)
    return [ball(x, y, r * 1.2, BRASS), circle(x, y, r, face, stroke=shade(BRASS, 0.6), stroke_width=r / 12)]


def reset_knob(x, y, r):
    """The button that starts a lock afresh."""
    return [button(x, y, r, colour=TEAL),
            at(x, y, line("M20-14A24 24 0 1 0 24 4M22-30V-12H4", WHITE, 7), scale=r / 48)]


def keyhole(x, y, size):
    """A brass escutcheon, `size` high."""
    return at(x, y, ball(0, 0, 38, BRASS, 50), rivet(0, -39, 4), rivet(0, 39, 4),
              path("M-6-2A13 13 0 1 1 6-2L11 26H-11Z", INK), scale=size / 100)


def open_cupboard(x, y, width, height, colour, hinge=-1):
    """An empty cupboard whose door has swung out to the left (-1) or the right (1)."""
    post = x if hinge < 0 else x + width
    reach, flare = hinge * width * 0.2, height * 0.08
    return [recess(x, y, width, height, WALNUT, 3),
            clipped(box_path(x, y, width, height),
                    planks(x + width * 0.1, y, width * 0.8, height * 0.86, 5, shade(OAK, 0.35), edge=1.5),
                    shade_below(x, y, width, height * 0.55, 0.6)),
            path(f"M{x} {y + height}l{width * 0.1} {-height * 0.14}h{width * 0.8}l{width * 0.1} {height * 0.14}Z",
                 linear(shade(WALNUT), OAK)),
            blob(f"M{post} {y}l{reach} {-flare}v{height + 2 * flare}l{-reach} {-flare}Z", shade(colour, 0.15))]


def speech_cloud(x, y, rx, ry, tail=None):
    """A scalloped bubble; `tail` is the point from which two small puffs lead up to it."""
    outline = ("M-78-44Q-66-98-18-82Q20-112 54-74Q104-72 92-22Q120 16 84 46Q76 98 26 82"
               "Q-12 112-48 76Q-100 78-92 28Q-122-14-78-44Z")
    puffs = tail and [ball(tail[0] + (x - tail[0]) * t, tail[1] + (y + ry * 0.7 - tail[1]) * t, r, WHITE)
                      for t, r in ((0, 8), (0.45, 14))]
    return [puffs, path(outline, linear(WHITE, WHITE, CREAM), stroke=shade(CREAM, 0.45), stroke_width=2.5,
                        transform=f"translate({x} {y}) scale({rx / 100} {ry / 100})")]
