"""Shaded solids, surfaces, light and shadow. Light always comes from the upper left."""

import random

from .palette import BRASS, FLAME, GLOW, HEMP, INK, OAK, STONE, WHITE, mix, shade, tint
from .svg import at, box_path, circle, clipped, ellipse, line, linear, path, polygon, radial, rect


def matte(colour):
    """The paint of a flat face."""
    return linear(tint(colour, 0.2), colour, shade(colour, 0.2), to=(0.35, 1))


def rounded(colour):
    """The paint of something that bulges towards us."""
    return radial(tint(colour, 0.45), (colour, 1, 0.5), shade(colour, 0.35),
                  centre=(0.35, 0.3), radius=0.8)


def polished(colour, to=(1, 0)):
    """The paint of an upright cylinder; `to=(0, 1)` for a lying one."""
    return linear(shade(colour, 0.12), (tint(colour, 0.5), 1, 0.25), (colour, 1, 0.55),
                  shade(colour, 0.38), to=to)


def lamplit(radius=0.7):
    """The paint of glass with a lamp behind it."""
    return radial(WHITE, GLOW, FLAME, radius=radius)


def _edge(colour, width):
    return {"stroke": shade(colour, 0.5), "stroke_width": width}


def blob(d, colour, edge=2.5, paint=matte):
    """Any outline as a solid."""
    return path(d, paint(colour), **_edge(colour, edge))


def slab(x, y, width, height, colour, r=5, edge=2):
    """A block with a lit upper edge."""
    return [rect(x, y, width, height, matte(colour), r, **_edge(colour, edge)),
            line(f"M{x + r + edge} {y + edge * 1.3}H{x + width - r - edge}", tint(colour, 0.6),
                 edge, 0.7)]


def tube(x, y, width, height, colour, r=4, edge=2):
    """A cylinder along its longer side."""
    paint = polished(colour, (1, 0) if height >= width else (0, 1))
    return rect(x, y, width, height, paint, r, **_edge(colour, edge))


def ball(x, y, r, colour, ry=None, edge=2):
    """A sphere; with `ry`, an egg or a lens."""
    return ellipse(x, y, r, ry or r, rounded(colour), **_edge(colour, edge))


def rod(d, colour, width=8):
    """A bent wire, pipe, limb or handle along the path data."""
    return [line(d, shade(colour, 0.5), width * 1.15 + 1), line(d, colour, width * 0.9),
            line(d, tint(colour, 0.55), width * 0.25, 0.75,
                 transform=f"translate({-width * 0.16:.3g} {-width * 0.16:.3g})")]


def rope(d, colour=HEMP, width=8):
    """A twisted cord along the path data."""
    return [line(d, shade(colour, 0.5), width * 1.25), line(d, colour, width),
            line(d, shade(colour, 0.35), width, stroke_linecap="butt",
                 stroke_dasharray=f"{width * 0.3:.3g} {width * 0.9:.3g}")]


def stitches(d, colour, width=2.5):
    return line(d, colour, width, stroke_dasharray=f"{width * 2.6:.3g} {width * 2.8:.3g}")


def recess(x, y, width, height, colour, r=5):
    """A hollow, shaded by its upper and left rims."""
    return [rect(x, y, width, height, shade(colour, 0.35), r),
            rect(x, y, width, height, linear((INK, 0.6), (INK, 0.08, 0.35), (INK, 0)), r),
            rect(x, y, width, height, linear((INK, 0.4), (INK, 0, 0.2), (INK, 0), to=(1, 0)), r,
                 stroke=shade(colour, 0.6), stroke_width=min(2, width / 40))]


def wood(x, y, width, height, colour=OAK, r=4, edge=2):
    """A board, grained along its longer side."""
    chance = random.Random(f"{x} {y} {width}")
    length, breadth = max(width, height), min(width, height)

    def point(along, across):
        return (f"{x + along:.1f} {y + across:.1f}" if width >= height
                else f"{x + across:.1f} {y + along:.1f}")

    grain = []
    count = max(2, min(12, round(breadth / (edge * 6))))
    for index in range(count):
        across = breadth * (index + chance.uniform(0.35, 0.65)) / count
        start, end = length * chance.uniform(0.03, 0.35), length * chance.uniform(0.6, 0.97)
        sway = breadth / count * chance.uniform(-0.5, 0.5)
        grain.append(f"M{point(start, across)}Q{point(start * 0.75 + end * 0.25, across + sway)} "
                     f"{point((start + end) / 2, across)}T{point(end, across)}")
    return [slab(x, y, width, height, colour, r, edge),
            line("".join(grain), shade(colour, 0.5), edge * 0.6, 0.25)]


def planks(x, y, width, height, count, colour=OAK, upright=True, edge=1.5):
    """Boards side by side, each a slightly different tone."""
    chance = random.Random(f"{x} {y} {count}")
    step = (width if upright else height) / count
    boxes = [(x + i * step, y, step, height) if upright else (x, y + i * step, width, step)
             for i in range(count)]
    return [wood(*box, shade(colour, chance.uniform(0, 0.12)), edge, edge) for box in boxes]


def panel(x, y, width, height, colour, border=14, edge=2):
    """A door or drawer front: a frame around a sunken field."""
    inner = x + border, y + border, width - 2 * border, height - 2 * border
    return [slab(x, y, width, height, colour, edge * 2, edge),
            rect(*inner, linear(shade(colour, 0.28), (shade(colour, 0.1), 1, 0.15), colour),
                 edge * 2, stroke=shade(colour, 0.4), stroke_width=edge),
            line(f"M{inner[0]} {y + height - border + edge}h{inner[2] + edge}v{-inner[3]}",
                 tint(colour, 0.5), edge, 0.6)]


def masonry(x, y, width, height, stone_width, stone_height, colour=STONE):
    """Courses of rounded stones or bricks in mortar."""
    chance = random.Random(f"{x} {y} {width}")
    gap = stone_height * 0.06
    stones = []
    for row in range(int(height / stone_height) + 1):
        left = x - stone_width * (row % 2 / 2 + chance.uniform(0, 0.15))
        while left < x + width:
            length = stone_width * chance.uniform(0.8, 1.25)
            tone = mix(colour, chance.choice((OAK, WHITE, INK)), chance.choice((0.04, 0.1, 0.16)))
            stones.append(rect(left + gap, y + row * stone_height + gap, length - 2 * gap,
                               stone_height - 2 * gap, matte(tone), stone_height * 0.22))
            left += length
    return clipped(box_path(x, y, width, height), rect(x, y, width, height, shade(colour, 0.38)), stones)


def floorboards(x, y, width, height, count, colour=OAK, spread=2.6):
    """A floor that runs from the wall at `y` towards us, `spread` times as wide at the near end."""
    chance = random.Random(count)
    middle = x + width / 2

    def point(board, depth):
        return (middle + (board / count - 0.5) * width * (1 + (spread - 1) * depth),
                y + height * depth)

    boards = []
    for board in range(count):
        cuts = [0, chance.uniform(0.1, 0.35), chance.uniform(0.5, 0.85), 1]
        for far, near in zip(cuts, cuts[1:]):
            corners = point(board, far), point(board + 1, far), point(board + 1, near), point(board, near)
            boards.append(path(polygon(corners), shade(colour, chance.uniform(0, 0.16)),
                               stroke=shade(colour, 0.45), stroke_width=0.8))
        for share in (0.3, 0.55, 0.75):
            start = chance.uniform(0, 0.6)
            ends = point(board + share, start), point(board + share, start + 0.35)
            boards.append(line(polygon(ends), shade(colour, 0.4), 0.5, 0.3))
    return [boards, rect(x, y, width, height, linear((INK, 0.45), (INK, 0, 0.16), (INK, 0.1)))]


def shadow(x, y, rx, ry=None, opacity=0.45):
    """The pool of shade in which something stands."""
    return ellipse(x, y, rx, ry or rx * 0.2, radial((INK, opacity), (INK, opacity * 0.7, 0.55), (INK, 0)))


def box_shadow(x, y, width, height, depth=10, r=6):
    """The shadow that a box throws on the wall; much quicker to draw than `shadowed`."""
    return [rect(x + depth * (0.6 - grow), y + depth * (0.9 - grow), width + 2 * depth * grow,
                 height + 2 * depth * grow, INK, r + depth * grow, fill_opacity=0.05)
            for grow in (0, 0.13, 0.26, 0.4, 0.55, 0.7, 0.85)]


def sheet_shadow(d, right, down, opacity):
    """The hard shadow of something flat, such as paper or cloth, with that outline."""
    return at(right, down, path(d, INK, fill_opacity=opacity))


def shade_below(x, y, width, height, opacity=0.4):
    """The shade under a shelf or beam."""
    return rect(x, y, width, height, linear((INK, opacity), (INK, 0)))


def glow(x, y, r, colour=GLOW, opacity=0.6, ry=None):
    """A pool of light that fades to nothing at `r`."""
    return ellipse(x, y, r, ry or r, radial((colour, opacity), (colour, opacity * 0.35, 0.45), (colour, 0)))


def beam(points, colour=GLOW, opacity=0.25):
    """A shaft of light that fades downwards."""
    return path(polygon(points), linear((colour, opacity), (colour, opacity * 0.5), (colour, 0)))


def sparkle(x, y, r, colour=WHITE):
    return path(f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}"
                f"Q{x} {y} {x} {y - r}Z", colour)


def specks(x, y, width, height, count, colour, r=1.5, opacity=0.6):
    """Dust, stars, sand or the flecks in plaster."""
    chance = random.Random(f"{x} {y} {count}")
    return [circle(x + chance.random() * width, y + chance.random() * height,
                   r * chance.uniform(0.4, 1), colour, fill_opacity=opacity * chance.uniform(0.4, 1))
            for _ in range(count)]


def rivet(x, y, r=5, colour=BRASS):
    return ball(x, y, r, colour, edge=r / 4)


def plate(x, y, width, height, colour=BRASS, r=10):
    """A riveted metal plate: the ground of anything that can be worked."""
    return [box_shadow(x, y, width, height, 5, r), slab(x, y, width, height, colour, r, 2.5),
            [rivet(x + across, y + down, 4.5, colour)
             for across in (13, width - 13) for down in (13, height - 13)]]
