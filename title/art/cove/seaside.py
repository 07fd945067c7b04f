"""Water, and the gear and creatures that every part of the cove has about it."""

import random

from ..kit import *

FOAM = tint(SKY, 0.55)
DEEP = mix(NIGHT, SEA, 0.25)
DRIFTWOOD = mix(OAK, STONE, 0.3)


def wavelet(x, y, length):
    """Path data of one crest, thin at both ends."""
    half, rise = length / 2, length / 11
    return (f"M{x - half:.1f} {y:.1f}q{half * 0.6:.1f} {rise * 0.2:.2f} {half:.1f} {-rise:.2f}"
            f"q{half * 0.4:.1f} {rise * 1.2:.2f} {half:.1f} {rise:.2f}"
            f"q{-half * 0.6:.1f} {rise:.2f} {-half:.1f} {-rise * 0.1:.2f}"
            f"q{-half * 0.4:.1f} {rise * 1.1:.2f} {-half:.1f} {rise * 0.1:.2f}Z")


def wavelets(x, y, width, height, count, length, colour=SKY, opacity=0.3):
    chance = random.Random(f"{x} {y} {count}")
    return [path(wavelet(x + chance.random() * width, y + chance.random() * height,
                         length * chance.uniform(0.5, 1.3)), colour, fill_opacity=opacity * chance.uniform(0.4, 1))
            for _ in range(count)]


def glitter(x, y, width, height, count, colour=GLOW, opacity=0.7):
    """The broken path that a light lays on the water below (x, y)."""
    chance = random.Random(f"{x} {y}")
    streaks = []
    for index in range(count):
        depth = ((index + chance.random()) / count) ** 1.5
        spread = width * (0.3 + 0.7 * depth)
        length = spread * chance.uniform(0.06, 0.3)
        streaks.append(ellipse(x + chance.gauss(0, spread / 3.4), y + depth * height, length,
                               length * 0.045 + width / 300, colour,
                               fill_opacity=opacity * (1 - 0.75 * depth) * chance.uniform(0.5, 1)))
    return streaks


def rings(x, y, radius, width=2):
    """The ripples around something that stands or floats at (x, y)."""
    return [ellipse(x, y + radius * 0.03 * grow, radius * grow, radius * grow * 0.2, "none", stroke=FOAM,
                    stroke_width=width, stroke_opacity=0.75 / grow ** 2,
                    stroke_dasharray=f"{radius * 1.3:.3g} {radius * 0.25:.3g} {radius * 0.5:.3g} {radius * 0.2:.3g}")
            for grow in (1, 1.35, 1.75)]


def afloat(half_width, *art):
    """The art sunk up to y 0, with its shade and ripples."""
    above = f"M-2000-2000H2000V0H{half_width}Q0 {half_width * 0.3} {-half_width} 0H-2000Z"
    return [shadow(0, half_width * 0.2, half_width * 1.4, half_width * 0.42, 0.5),
            rings(0, 0, half_width * 1.1, half_width / 32), group(art, opacity=0.16), clipped(above, art)]


def chain(x, top, links, size):
    """Hangs from (x, top), each link `size` below the last."""
    def link(y):
        return rod(f"M{x - size * 0.34} {y - size * 0.36}a{size * 0.34} {size * 0.34} 0 0 1 {size * 0.68} 0"
                   f"v{size * 0.72}a{size * 0.34} {size * 0.34} 0 0 1 {-size * 0.68} 0Z", STEEL, size * 0.22)

    return [[link(top + index * size) for index in range(0, links, 2)],
            [rod(f"M{x} {top + (index - 0.62) * size}v{size * 1.24}", shade(STEEL, 0.15), size * 0.25)
             for index in range(1, links, 2)]]


def lifebuoy():
    """Radius 50."""
    ring = "M-36 0a36 36 0 1 0 72 0a36 36 0 1 0-72 0"
    return [circle_line(4, 6, 37, INK, 28, stroke_opacity=0.25),
            line(ring, shade(CREAM, 0.5), 28), line(ring, CREAM, 25),
            line(ring, RED, 25, stroke_dasharray="24 32.55", stroke_dashoffset=-16, stroke_linecap="butt"),
            line("M-40-10A41 41 0 0 1-10-40", WHITE, 5, 0.6), line("M43 10A44 44 0 0 1 10 43", INK, 8, 0.16),
            rope("M0-50Q44-58 50 0Q58 44 0 50Q-44 58-50 0Q-58-44 0-50", HEMP, 3)]


def gull(asleep=False):
    """Faces right; 90 high."""
    feathers = mix(WHITE, SKY, 0.15)
    return [line("M-6-20V0h9M8-20V0h9", FLAME, 3), blob("M34-72 56-66 34-61Z", MUSTARD, 1),
            blob("M-54-50Q-20-52 2-54Q0-88 22-88Q42-86 38-58Q44-16 0-16Q-34-18-54-50Z", feathers, 1.4, rounded),
            blob("M-58-44Q-20-60 12-48Q16-24-12-26Q-38-30-58-44Z", mix(STEEL, BLUE, 0.25), 1.2),
            line("M20-72q5 5 10 0", INK, 2) if asleep else circle(26, -72, 2.8, INK)]


def crab():
    """100 wide."""
    half = [rod("M20-14Q40-20 46 0M18-10Q32-10 34 2M20-24Q40-28 42-44", RED, 4),
            blob("M42-42Q26-52 36-68L42-54 52-66Q60-48 42-42Z", RED, 1.2), rod("M9-30V-42", RED, 3),
            ball(9, -45, 5.5, WHITE, edge=0.8), circle(9, -44, 2.5, INK)]
    return [shadow(3, 1, 52, 7), half, at(0, 0, half, flip=True), ball(0, -20, 29, RED, 17, 1.4),
            line("M-7-21q7 7 14 0", INK, 1.8)]


def rope_coil():
    """100 wide."""
    return [shadow(4, 0, 62, 12), ellipse(0, -26, 36, 9, shade(HEMP, 0.7)),
            [rope(f"M{-r} {y}a{r} {r / 4} 0 0 0 {2 * r} 0", HEMP, 7) for r, y in ((46, -8), (44, -16))],
            rope("M-40-25a40 10 0 1 0 80 0a40 10 0 1 0-80 0", HEMP, 7), rope("M40-6Q70 0 58 10", HEMP, 7)]


def glass_float(x, y, r, colour):
    return [ball(x, y, r, colour, edge=r / 14),
            at(x, y, line("M0-20Q-24 0 0 20Q24 0 0-20M-19-6Q0 4 19-6M-16 11Q0 18 16 11", HEMP, 1.6),
               line("M-13-7Q-11-13-5-15", WHITE, 2.6, 0.8), scale=r / 20)]


def lantern_string(x1, y1, x2, y2, sag, count, size):
    """Paper lanterns on a cord."""
    cord = x1, y1, x2, y2, sag
    return [line(swag(*cord), shade(HEMP, 0.3), size * 2.6),
            [at(*along_swag(*cord, (index + 0.5) / count), paper_lantern((FLAME, RED, MUSTARD)[index % 3]), scale=size)
             for index in range(count)]]


def floating_lantern(x, y, size):
    return at(x, y, glitter(0, 6, 44, 90, 22), rings(0, 0, 32, 1.2), slab(-26, -6, 52, 8, WALNUT, 2, 1),
              at(0, -64, paper_lantern(FLAME)), scale=size)


def burning_sticks(lit):
    """A heap of kindling 240 wide on y 0."""
    sticks = [at(x, y, tube(-105, -13, 210, 26, colour, 12), ball(99, 0, 8, tint(PINE), 12), turn=turn)
              for x, y, turn, colour in
              ((0, -14, 0, OAK), (-22, -44, -24, PINE), (26, -44, 26, OAK), (0, -34, 6, PINE))]
    flames = [at(x, -30, flame(size, glowing=False)) for x, size in ((-58, 2.6), (60, 2.9), (0, 4))]
    return [lit and [glow(0, -70, 230, FLAME, 0.9), flames], sticks, lit and glow(0, -40, 120, opacity=0.7)]


def struck_match(x, y):
    """Held from the lower right, with its flame at (x, y)."""
    return [at(x, y + 22, things.match(lit=False), turn=-52, scale=1.15), at(x, y + 32, flame(2))]


def porthole(x, y, r, lit):
    glass = lamplit() if lit else linear(shade(NIGHT, 0.4), SEA, to=(0.6, 1))
    return [ball(x, y, r, BRASS, edge=r / 26), [rivet(*polar(r * 0.86, a, x, y), r / 17) for a in range(30, 360, 60)],
            circle(x, y, r * 0.72, glass, stroke=shade(BRASS, 0.55), stroke_width=r / 18),
            at(x, y, line("M-50-12A52 52 0 0 1-16-49", WHITE, 7, 0.45), scale=r / 100)]


def patterned_fish(pattern):
    """Heads upwards; 100 long. `pattern` is plain, striped, spotted or checked."""
    body = "M0-50C34-30 32 12 7 28L24 50Q0 42-24 50L-7 28C-32 12-34-30 0-50Z"
    colour, marks = {
        "plain": (MUSTARD, None),
        "striped": (RED, line("M-30-13H30M-30 1H30M-30 15H30", WHITE, 6.5)),
        "spotted": (BLUE,
                    [circle(x, y, 4.6, WHITE) for x, y in ((-13, -12), (0, -13), (13, -12), (-7, 1), (7, 1), (0, 14))]),
        "checked": (shade(MOSS, 0.2), [rect(-30 + column * 10, -19 + row * 10, 10, 10, WHITE)
                                       for row in range(5) for column in range(6) if (row + column) % 2]),
    }[pattern]
    return [blob("M-20-12-35 6-18 6ZM20-12 35 6 18 6Z", colour, 1.5), path(body, matte(colour)), clipped(body, marks),
            line(body + "M-21-21Q0-16 21-21", shade(colour, 0.5), 1.8), circle(-3, -32, 5.6, WHITE),
            circle(-3, -33, 3, INK)]
