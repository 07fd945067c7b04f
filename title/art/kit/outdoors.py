"""What stands out of doors, in the cove and on the screens alike, with its foot at (0, 0)."""

from .materials import blob, glow, polished, rod, rounded, slab
from .palette import BRICK, CREAM, GLOW, IRON, NIGHT, PLASTER, RED, STONE, TEAL, WALNUT, WHITE, mix, shade, tint
from .svg import arch, circle, clipped, ellipse, line, path, radial, rect


def lighthouse():
    """330 high."""
    tower = "M-46 0-28-230H28L46 0Z"
    return [blob(tower, CREAM, 2, polished),
            clipped(tower, [rect(-50, y, 100, 44, polished(RED)) for y in (-92, -184)]),
            path(arch(-14, -40, 28, 40), GLOW), rect(-22, -284, 44, 48, radial(WHITE, GLOW, radius=0.7)),
            rod("M-22-284v48M22-284v48", IRON, 4), slab(-40, -240, 80, 13, IRON),
            blob("M-34-282Q-12-300 0-328Q12-300 34-282Z", RED, 2), glow(0, -262, 170, opacity=0.75)]


def cottage(wall=PLASTER, roof=BRICK):
    """160 wide and 200 high, its windows lit."""
    return [slab(30, -190, 24, 70, STONE, 2), blob("M-66 0V-100L0-168 66-100V0Z", shade(wall, 0.2), 2),
            blob("M-88-92 0-190 88-92 74-80 0-160-74-80Z", roof, 2), blob(arch(10, -62, 36, 62), TEAL, 2),
            circle(0, -112, 16, GLOW, stroke=WALNUT, stroke_width=4),
            rect(-48, -64, 36, 36, GLOW, 3, stroke=WALNUT, stroke_width=4),
            line("M-30-64v36M-48-46h36M0-128v32M-16-112h32", WALNUT, 2.5), glow(-16, -76, 100, opacity=0.35)]


def paper_lantern(colour, lit=True):
    """60 high, hanging from (0, 0)."""
    paint = radial(WHITE, (tint(colour, 0.45), 1, 0.5), colour, radius=0.6) if lit else rounded(mix(colour, NIGHT, 0.3))
    return [lit and glow(0, 34, 84), ellipse(0, 34, 25, 24, paint),
            line("M-6 11Q-24 34-6 57M6 11Q24 34 6 57M0 0V8", shade(colour, 0.3), 1.3),
            slab(-10, 7, 20, 6, WALNUT, 2, 1), slab(-10, 55, 20, 6, WALNUT, 2, 1)]


def grass(x, y, colour):
    return path(f"M{x - 14} {y}q2-18-8-34q16 10 18 26q0-26 8-44q4 22 2 42q8-16 22-20q-12 14-12 30Z", colour)
