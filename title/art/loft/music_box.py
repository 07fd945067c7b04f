"""The music box: once wound it feeds out a punched strip, which is played on its chime bars."""

from ..kit import *
from .flags import TUNE_PLAYED, WOUND
from .toys import GOLD_INK, drape, drum, open_drawer, outline_of, performer, sunburst
from .views import chimes, landing, music_box, paper_slot, winding_hole

#: The bar of each note, 0 being the longest.
TUNE = (2, 0, 4, 1, 3, 1)
_BAR_COLOURS = (RED, FLAME, MOSS, BLUE, tint(PLUM, 0.2))
_CASE = mix(OAK, RED, 0.25)


def case():
    return [box_shadow(116, 590, 448, 340, 18), box_shadow(140, 460, 400, 130, 14, 30), shadow(350, 962, 270, 22, 0.6),
            [ball(x, 948, 28, BRASS, 18) for x in (156, 524)], wood(140, 462, 400, 130, _CASE, 26, 1.2),
            wood(116, 590, 448, 348, _CASE, 8, 1.2), wood(104, 578, 472, 20, MUSTARD, 8, 1.2),
            wood(104, 924, 472, 18, MUSTARD, 8, 1.2),
            [[line(f"M{340 + side * 62} 534q{side * 30} -34 {side * 56} 0t{side * 36} 4", CREAM, 2.5),
              symbol("flower", 340 + side * 166, 526, 30, CREAM, flat=True),
              symbol("leaf", 340 + side * 90, 540, 20, CREAM, flat=True)] for side in (-1, 1)]]


def note(x, y, size):
    return at(x, y, ellipse(-8, 14, 10, 7.5, GLOW), line("M1 13V-20q2 12 14 14", GLOW, 3.5), scale=size / 40, turn=8)


def raised_lid():
    """Lined with a painted dancer under the stars."""
    lining = arch(172, 82, 336, 380, 110)
    tutu = [blob("M-26-76-66-44Q0-22 66-44L26-76Z", WHITE, 1), line("M-12-70-32-38M0-70V-34M12-70 32-38", ROSE, 1.5)]
    return [box_shadow(150, 110, 380, 360, 12, 60), blob(arch(150, 60, 380, 420, 130), _CASE, 1.5),
            clipped(lining, rect(170, 80, 340, 390, radial(BLUE, NIGHT, radius=0.65)),
                    sunburst(340, 300, 300, SKY, 20, 0.08),
                    specks(176, 90, 330, 300, 60, GLOW, 1.8, 1), ball(340, 440, 110, MUSTARD, 24, 1),
                    at(340, 430, performer(ROSE, ((-70, -176), (70, -176)), symbol("crown", 0, -210, 32), 7), tutu,
                       scale=1.1),
                    [note(*place)
                     for place in ((236, 200, 36), (280, 146, 26), (410, 150, 34), (456, 216, 28), (220, 330, 26))],
                    drape(172, 82, 44, 380, 1), drape(508, 82, 44, 380, -1)),
            rod(lining, BRASS, 5), symbol("star", 340, 62, 40)]


landing.paint(at(578, 880, drum(BLUE), scale=1.08))
music_box.paint(raised_lid(), case())


def strip():
    lanes = [216 + 68 * index for index in range(5)]
    holes = [(lanes[bar], 300 + 66 * step) for step, bar in enumerate(TUNE)]
    paper = "M128 690V104l20-10 20 10" + "l20-10 20 10" * 9 + "V690Z"
    return [sheet_shadow(paper, 10, 0, 0.22), blob(paper, tint(PAPER, 0.4), 2),
            [[rect(x - 26, 264, 52, 400, colour, 8, fill_opacity=0.14),
              slab(x - 20, 124 + 10 * index, 40, 126 - 20 * index, colour, 8)]
             for index, (x, colour) in enumerate(zip(lanes, _BAR_COLOURS))],
            circle(159, 286, 10, WALNUT), arrow(159, 468, 350, 180, WALNUT, 7),
            line(polyline(holes), WALNUT, 2.5, 0.5, stroke_dasharray="2 9"),
            [circle(x, y, 20, linear(INK, PLUM), stroke=WHITE, stroke_width=2) for x, y in holes],
            rect(128, 660, 400, 32, linear((INK, 0), (INK, 0.4)))]


paper_slot.paint(slab(96, 676, 476, 46, BRASS, 16), rect(120, 684, 420, 11, INK, 5),
                 [ball(x, 698, 26, BRASS) for x in (92, 576)])
paper_slot.layer("strip", strip(), since=WOUND)
paper_slot.frame("score", strip())

_HOLE = 340, 500


def winding_plate():
    return [shadow(348, 510, 176, 176), ball(*_HOLE, 150, BRASS, edge=4),
            circle(*_HOLE, 124, matte(shade(TEAL, 0.2)), stroke=GOLD_INK, stroke_width=4),
            [rivet(*polar(137, a, *_HOLE), 6) for a in range(0, 360, 45)],
            ball(340, 560, 42, BRASS), rect(322, 542, 36, 36, INK, 4)]


def winding_key(turn):
    """Seen from its bow, with the shaft pointing into the hole."""
    bow = clipped(polygon([(-200, -200), (200, -200), (200, 40), (40, 40), (24, 2), (-24, 2), (-40, 40), (-200, 40)]),
                  things.spring())
    return shadowed(at(340, 560, at(0, 34, bow), turn=turn, scale=0.85), depth=14)


winding_hole.paint(winding_plate())
_KEY_ANGLES = (0, 110, 220, 330)
winding_hole.layer("key_outline",
                   at(340, 466, outline_of(clipped(box_path(-200, -200, 400, 300), things.spring())), scale=0.5),
                   until=WOUND)
winding_hole.layer("winding_key", winding_key(_KEY_ANGLES[-1]), since=WOUND)
for number, angle in enumerate(_KEY_ANGLES):
    winding_hole.snapshot(f"anim_{number}", draw=lambda angle=angle: [winding_hole.scenery(), winding_key(angle)],
                          within=box_path(100, 320, 500, 500))
paper_slot.snapshot("after",
                    draw=lambda: [paper_slot.scenery(), paper_slot.take(winding_hole, winding_key(_KEY_ANGLES[-1]))])


def bar(index, struck=False):
    x, top, length = 124 + 108 * index, 330 + 20 * index, 290 - 40 * index
    colour = tint(GLOW, 0.4) if struck else _BAR_COLOURS[index]
    return [struck and glow(x, 475, 90, ry=190, opacity=0.8), box_shadow(x - 40, top, 80, length, 5, 14),
            slab(x - 40, top, 80, length, colour, 16, 2.5), line(f"M{x - 26} {top + 18}v{length - 50}", WHITE, 6, 0.4),
            rivet(x, top + 28, 9), rivet(x, top + length - 28, 9)]


chimes.paint(recess(44, 312, 592, 326, WALNUT, 14), rod("M58 346 622 450M58 604 622 500", PINE, 14),
             [bar(index) for index in range(5)], panel(130, 660, 420, 100, TEAL, 14), ball(340, 710, 16, BRASS))
chimes.layer("chime_drawer", open_drawer(130, 660, 420, 100, TEAL), since=TUNE_PLAYED)
for number in range(5):
    chimes.frame(str(number), bar(number, struck=True))
