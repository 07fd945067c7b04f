"""The loft's toys and circus trimmings. What stands has its foot at (0, 0)."""

from ..kit import *

SKIN = "#f6d3ae"
FUR = "#c98a4e"
VELVET = "#b23a44"
GOLD_INK = shade(BRASS, 0.6)


def outline_of(*art, opacity=0.4):
    """The mark that shows what belongs in a place."""
    return [group(silhouette(INK, art), opacity=opacity), halo(GLOW, 2.5, art)]


def rain_cloud(x, y, size):
    return at(x, y, [symbol("drop", across, down, 24) for across, down in ((-26, 32), (0, 42), (26, 32))],
              symbol("cloud", 0, -10, 96, mix(SKY, IRON, 0.35)), scale=size / 100)


def sunburst(x, y, r, colour, count=14, opacity=1):
    step = 360 / count
    rays = "".join(polygon([(x, y), polar(r, (i - 0.25) * step, x, y), polar(r, (i + 0.25) * step, x, y)])
                   for i in range(count))
    return path(rays, colour, fill_opacity=opacity)


def bulbs(points, r):
    return [[glow(x, y, r * 3.4, opacity=0.55),
             circle(x, y, r, radial(WHITE, GLOW, MUSTARD, radius=0.65), stroke=GOLD_INK, stroke_width=r / 7)]
            for x, y in points]


def valance(x, y, width, height, count, colours=(RED, CREAM), edge=1.5):
    """A row of scallops."""
    step = width / count
    return [shade_below(x + 2, y + height * 0.5, width - 4, height * 0.95),
            [blob(f"M{x + i * step} {y}h{step}v{height - step / 2}a{step / 2} {step / 2} 0 0 1 {-step} 0Z",
                  colours[i % len(colours)], edge) for i in range(count)]]


def tent_roof(x, y, width, height, count, colours=(RED, CREAM), edge=1.5):
    """Stripes that sweep up from an eave, centred on (x, y), to a point."""
    eaves = [x + width * (i / count - 0.5) for i in range(count + 1)]
    return [blob(f"M{x} {y - height}Q{x + (left - x) * 0.35} {y - height * 0.3} {left} {y}H{right}"
                 f"Q{x + (right - x) * 0.35} {y - height * 0.3} {x} {y - height}Z", colours[i % 2], edge)
            for i, (left, right) in enumerate(zip(eaves, eaves[1:]))]


def drape(x, y, width, height, side, colour=VELVET):
    """A curtain tied back to the post at `x`; it reaches towards `side`, -1 or 1."""
    def fold(share):
        reach = side * width * share
        return (f"M{x} {y}h{reach}q0 {height * 0.42} {-reach * 0.68} {height * 0.62}"
                f"q{reach * 0.2} {height * 0.16} {reach * 0.22} {height * 0.38}H{x}Z")

    return [[blob(fold(share), shade(colour, 0.1 * (index % 2)), 1.5, polished)
             for index, share in enumerate((1, 0.76, 0.52, 0.28))],
            rope(f"M{x} {y + height * 0.6}l{side * width * 0.34} {height * 0.025}", BRASS, width / 11)]


def open_drawer(x, y, width, height, colour):
    """A drawer pulled out and empty, over the place of its front."""
    drop, flare = height * 0.55, width * 0.05
    return [recess(x, y, width, height, WALNUT, 3),
            box_shadow(x - flare, y + drop, width + 2 * flare, height, 10),
            blob(f"M{x} {y + 8}h{width}l{flare} {drop}H{x - flare}Z", PINE, 2),
            path(f"M{x + 10} {y + 8}h{width - 20}l{flare} {drop}H{x + 10 - flare}Z",
                 linear(shade(VELVET, 0.75), VELVET)),
            panel(x - flare, y + drop, width + 2 * flare, height, colour, height / 7),
            ball(x + width / 2, y + drop + height / 2, height / 6, BRASS)]


def performer(colour, hands, hat=None, stance=24):
    """A circus doll, 200 high without its `hat`, with its two hands at the given points."""
    limbs = [[rod(f"M{side * 11} -66L{side * stance} -12", CREAM, 17),
              ball(side * (stance + 5), -7, 15, shade(colour, 0.2), 8, 1.5),
              rod(f"M{side * 20} -118Q{side * 44} -104 {x} {y}", colour, 15), ball(x, y, 10, SKIN, edge=1.5)]
             for side, (x, y) in zip((-1, 1), hands)]
    return [limbs, blob("M-24-130Q-42-84-30-56Q0-44 30-56Q42-84 24-130Z", colour, 1.5, rounded),
            [ball(0, y, 5, GLOW, edge=1) for y in (-106, -88, -70)],
            [ball(x, -130 - abs(x) / 5, 10, WHITE, edge=1) for x in (-28, 28, -14, 14, 0)],
            ball(0, -168, 34, SKIN, 32, 1.5),
            blob("M-34-170Q-36-202 0-202T34-170Q22-190 0-184Q-22-190-34-170Z", WALNUT, 1),
            [[circle(side * 12, -169, 3.6, INK), ellipse(side * 21, -158, 8, 6, ROSE, fill_opacity=0.8)]
             for side in (-1, 1)], ball(0, -162, 4.5, RED, edge=0.5), line("M-9-153q9 9 18 0", shade(RED, 0.5), 2.4),
            hat]


def teddy(fur=FUR, bow=TEAL):
    """A sitting bear, 200 high."""
    pale = tint(fur, 0.55)
    return [shadow(8, -4, 98, 18), ball(0, -62, 56, fur, 60, 1.5), ellipse(0, -54, 33, 38, matte(pale)),
            [[rod(f"M{side * 44} -98Q{side * 70} -84 {side * 68} -54", fur, 29),
              ball(side * 50, -25, 28, fur, 27, 1.5), ellipse(side * 52, -22, 15, 16, pale),
              ball(side * 40, -184, 19, fur, edge=1.5), circle(side * 40, -184, 10, pale)] for side in (-1, 1)],
            ball(0, -148, 52, fur, 45, 1.5), ellipse(0, -134, 23, 18, matte(pale)), ellipse(0, -142, 8, 6, INK),
            line("M0-138v7m-9 1q5 5 9-1q4 6 9 1", INK, 2), stitches("M0-192V-160", shade(fur, 0.4), 1.3),
            [[circle(x, -157, 5, INK), circle(x - 1.5, -159, 1.6, WHITE)] for x in (-21, 21)],
            blob("M0-104-28-116V-90ZM0-104 28-116V-90Z", bow, 1.5), ball(0, -104, 7, bow, edge=1.5)]


def drum(colour=RED):
    """160 wide; its skin is at y -100."""
    zigzag = "M" + "L".join(f"{x} {(-16 if i % 2 else -84) + 13 * (1 - (x / 80) ** 2):.0f}"
                            for i, x in enumerate((-78, -66, -46, -24, 0, 24, 46, 66, 78)))
    return [shadow(8, 2, 104, 22), blob("M-80-100V-6a80 18 0 0 0 160 0V-100Z", colour, 1.5, polished),
            line(zigzag, CREAM, 3), rod("M-80-8a80 18 0 0 0 160 0", BRASS, 10),
            ellipse(0, -100, 80, 18, matte(CREAM)), rod("M-80-99a80 18 0 1 0 160 0a80 18 0 1 0-160 0", BRASS, 7)]


def soldier(coat=RED):
    """170 high."""
    return [shadow(4, 0, 32), slab(-24, -8, 48, 8, MOSS, 3, 1), tube(-15, -58, 15, 52, BLUE, 3, 1),
            tube(0, -58, 15, 52, BLUE, 3, 1), rod("M-23-98V-62M23-98V-62", coat, 10),
            tube(-18, -106, 36, 52, coat, 8, 1), line("M-14-102 14-66M14-102-14-66M-17-62H17", CREAM, 3),
            ball(0, -120, 16, SKIN, edge=1), tube(-17, -168, 34, 42, NIGHT, 11, 1), rivet(0, -146, 4),
            [[circle(x, -120, 1.8, INK), circle(x * 1.6, -114, 3, ROSE)] for x in (-6, 6)]]


def star_ball(colour=BLUE):
    """100 high."""
    return [shadow(8, -2, 56, 12), ball(0, -50, 50, colour, edge=1.5),
            clipped(disc_path(0, -50, 50), line("M-60-26Q0-10 50-84", CREAM, 34, 0.95)),
            symbol("star", 2, -38, 30, RED, flat=True),
            circle(0, -50, 50, radial((WHITE, 0.2), (INK, 0), (INK, 0.35), centre=(0.35, 0.3), radius=0.8))]


def spinning_top():
    """100 high."""
    body = "M0 0Q-14-22-48-44Q-30-76 0-76T48-44Q14-22 0 0Z"
    return [shadow(6, 0, 40), rod("M0-74V-98", OAK, 8), blob(body, MUSTARD, 1.5, rounded),
            clipped(body, line("M-50-50Q0-30 50-50", RED, 11), line("M-40-68Q0-54 40-68M-30-28Q0-16 30-28", TEAL, 5))]


def elephant(colour="#8fa3c4"):
    """On wheels, facing right; 130 high."""
    return [shadow(4, 0, 84), [tube(x, -56, 22, 38, shade(colour, 0.1), 6, 1.2) for x in (-50, 8)],
            ball(-12, -76, 52, colour, 38, 1.5), rod("M56-92Q84-78 78-52q0 12 14 6", colour, 14),
            ball(40, -94, 30, colour, edge=1.5), ball(22, -92, 18, mix(colour, ROSE, 0.5), 25, 1.2),
            circle(54, -100, 3, INK), blob("M-42-108Q-20-118-2-112V-76Q-22-62-42-76Z", RED, 1.2),
            symbol("star", -22, -91, 18, GLOW, flat=True), slab(-66, -24, 122, 10, MUSTARD, 4, 1.2),
            [[ball(x, -11, 11, RED, edge=1.2), rivet(x, -11, 3)] for x in (-44, 34)]]


def nesting_doll(colour):
    """100 high."""
    return [shadow(4, 0, 34), blob("M-20 0Q-40-30-22-62Q-26-100 0-100T22-62Q40-30 20 0Z", colour, 1.2, rounded),
            circle(0, -75, 15, SKIN), path("M-15-77a15 15 0 0 1 30 0Q6-80 0-86Q-6-80-15-77Z", WALNUT),
            [[circle(x, -75, 1.7, INK), circle(x * 1.5, -69, 3, ROSE)] for x in (-5.5, 5.5)],
            ellipse(0, -28, 18, 22, CREAM), symbol("flower", 0, -28, 24, RED, flat=True)]


def jack_in_the_box():
    """230 high."""
    cap = [blob("M-30-188Q-4-216 4-262Q26-222 30-188Z", TEAL, 1.5), ball(4, -262, 8, GLOW, edge=1)]
    head = clipped(box_path(-60, -280, 120, 161), performer(RED, ((-30, -90), (30, -90)), cap))
    return [shadow(8, 0, 74), blob("M46-88 84-150 92-144 52-84Z", RED, 1.5),
            rod("M0-88" + "l-17-5 33-6-17-4" * 3, STEEL, 4), at(-18, -26, head, scale=0.85, turn=8),
            slab(-50, -90, 100, 90, MUSTARD, 6, 1.5), rect(-38, -78, 76, 66, PLUM, 5), symbol("star", 0, -44, 48, GLOW),
            rod("M-50-44H-62V-26H-76", BRASS, 4)]


def hat_box(width, height, colour, stripe=CREAM):
    left = -width / 2
    return [shadow(6, 0, width * 0.66, height * 0.12), tube(left, -height, width, height, stripe, 3, 1),
            [rect(left + width * share, -height, width * 0.1, height, colour, fill_opacity=0.85)
             for share in (0.05, 0.25, 0.45, 0.65, 0.85)],
            rect(left, -height, width, height, linear((INK, 0), (INK, 0.3), to=(1, 0))),
            shade_below(left, -height * 0.8, width, height * 0.2),
            slab(left - 3, -height, width + 6, height * 0.24, colour, 3, 1)]


def paper_lamp(colour=GLOW):
    """A lit paper ball of radius 40, hung from (0, -46)."""
    return [glow(0, 0, 130, opacity=0.55),
            ellipse(0, 0, 40, 37, radial(WHITE, GLOW, colour, radius=0.6), stroke=shade(colour, 0.3), stroke_width=1),
            [ellipse(0, 0, rx, 37, "none", stroke=shade(colour, 0.2), stroke_width=0.9, stroke_opacity=0.6)
             for rx in (10, 27)], slab(-13, -43, 26, 8, RED, 2, 1), slab(-13, 35, 26, 7, RED, 2, 1),
            rod("M0 43V58", RED, 3)]


def toy_tree(colour=MOSS):
    """A turned wooden fir, 100 high."""
    return [shadow(4, 0, 26), tube(-5, -18, 10, 18, WALNUT, 1, 0.6),
            [blob(f"M0 {top}L{half} {foot}Q0 {foot + 8} {-half} {foot}Z", colour, 0.7, polished)
             for top, foot, half in ((-64, -16, 28), (-84, -40, 22), (-100, -62, 15))]]


def toy_house(width, height, colour, roof):
    left = -width / 2
    windows = [(x, y) for x in (left + width * 0.17, width * 0.11) for y in range(10 - height, -40, 26)]
    return [shadow(5, 0, width * 0.7, 6), slab(left, -height, width, height, colour, 2, 0.8),
            shade_below(left, -height, width, 12),
            blob(f"M{left - 5} {-height}L0 {-height - width * 0.72}L{5 - left} {-height}Z", roof, 0.8),
            circle(0, -height - width * 0.24, width * 0.09, GLOW), blob(arch(-8, -26, 16, 26), WALNUT, 0.6),
            [path(arch(x, y, width * 0.22, 17), linear(GLOW, FLAME), stroke=shade(colour, 0.5), stroke_width=0.8)
             for x, y in windows]]
