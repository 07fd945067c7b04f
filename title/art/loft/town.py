"""The toy town on its table, and the puppet booth in it."""

from ..kit import *
from .flags import TICKET_PAID
from .toys import (GOLD_INK, SKIN, VELVET, bulbs, drape, hat_box, outline_of, performer, star_ball, tent_roof,
                   toy_house, toy_tree, valance)
from .views import booth, booth_stage, ticket_slot, town


def painted_country():
    firs = ((262, 486, 0.2), (296, 480, 0.26), (314, 474, 0.18), (392, 486, 0.24), (420, 500, 0.3), (368, 540, 0.3),
            (384, 534, 0.22), (-40, 520, 0.3), (700, 480, 0.3))
    sheep = [at(x, y, line("M-3 2v4M3 2v4", NIGHT, 1.2), symbol("cloud", 0, 0, 14, WHITE, flat=True),
                circle(7, -1, 2.3, NIGHT))
             for x, y in ((352, 482), (372, 494), (338, 500))]
    return [line("M452 560Q380 552 410 528T446 506", tint(PINE, 0.3), 7, 0.7),
            specks(270, 500, 190, 60, 90, GLOW, 0.9, 0.9),
            [at(x, y, toy_tree(mix(TEAL, MOSS, 0.3)), scale=size) for x, y, size in firs], sheep,
            specks(-50, 224, 780, 130, 170, WHITE, 0.9, 0.9), glow(604, 258, 34, opacity=0.5),
            symbol("moon", 604, 258, 26, GLOW, flat=True),
            [symbol("cloud", x, y, size, mix(BLUE, WHITE, 0.25), flat=True)
             for x, y, size in ((474, 280, 40), (498, 286, 26), (652, 330, 44))]]


def backdrop():
    board = "M-70 660V300Q-70 214 20 214Q340 168 660 214Q750 214 750 300V660Z"
    return [sheet_shadow(board, 7, 9, 0.25),
            clipped(board, rect(-70, 180, 820, 480, linear(shade(BLUE, 0.35), (BLUE, 1, 0.35), (SKY, 1, 0.75), GLOW)),
                    [symbol("star", x, y, size, GLOW, flat=True) for x, y, size in
                     ((-20, 270, 14), (44, 246, 9), (240, 232, 11), (300, 280, 15), (392, 226, 7), (520, 222, 6),
                      (646, 244, 7), (700, 286, 13), (352, 330, 7))],
                    symbol("cloud", 320, 380, 64, tint(SKY, 0.6), flat=True),
                    blob("M-70 520Q40 420 190 500Q300 420 420 480T750 450V660H-70Z", mix(MOSS, BLUE, 0.45), 0.6),
                    blob("M-70 580Q120 520 300 570T750 550V660H-70Z", mix(MOSS, TEAL, 0.3), 0.6)),
            painted_country(), line(board, shade(PINE, 0.4), 7), line(board, PINE, 5)]


def table():
    legs = [[shadow(x + 6, 938, 40), tube(x - 15, 780, 30, 158, WALNUT, 9, 1.2), ball(x, 880, 21, WALNUT, 12, 1.2)]
            for x in (-56, 736)]
    return [shadow(340, 900, 480, 70, 0.6), shade_below(-70, 760, 820, 130, 0.6),
            at(110, 912, hat_box(130, 76, TEAL)), at(250, 916, star_ball(RED), scale=0.62),
            at(560, 914, crate(150, 78, PINE)), at(424, 916, toy_block("bell", TEAL), scale=0.55), legs,
            blob("M-74 650H754L784 758H-104Z", MOSS, 1), specks(-60, 660, 800, 90, 150, GLOW, 1.3, 0.7),
            blob("M-96 728Q340 712 776 728L782 750Q340 740-102 750Z", tint(STONE, 0.35), 0.6),
            stitches("M-96 739Q340 726 778 739", CREAM, 1.4),
            valance(-104, 766, 888, 48, 19, (VELVET, CREAM), 0.8), wood(-110, 754, 900, 16, OAK, 4, 0.9)]


def street_lamp():
    return [shadow(3, 0, 12), rod("M0 0V-92", IRON, 4), slab(-6, -8, 12, 8, IRON, 2, 0.6),
            at(0, -90, lantern(), scale=0.24)]


town.paint(backdrop(), table(), at(284, 668, toy_house(50, 120, ROSE, BLUE)),
           at(334, 662, toy_house(46, 86, CREAM, RED)),
           at(-30, 690, toy_house(62, 130, MUSTARD, TEAL)), at(18, 706, toy_tree(), scale=0.9),
           at(706, 690, toy_house(62, 150, SKY, RED)), at(742, 720, toy_tree(TEAL), scale=0.8),
           at(-68, 724, toy_tree(TEAL), scale=0.7), at(672, 716, toy_tree(), scale=0.7), at(272, 724, street_lamp()))


# The booth: a ticket opens its curtain on a jester, whose balloons count out the box's code.
def booth_front():
    stripes = [rect(x, 660, 46, 290, CREAM, fill_opacity=0.9) for x in range(133, 540, 92)]
    return [shadow(356, 958, 300, 30, 0.6), box_shadow(110, 290, 460, 660, 14), slab(110, 270, 460, 684, TEAL, 6),
            stripes, rect(110, 660, 460, 294, linear((INK, 0), (INK, 0.25), to=(1, 0.4))),
            [[tube(x, 280, 38, 360, BRASS, 8, 1.2), bulbs([(x + 19, y) for y in range(350, 620, 50)], 7)]
             for x in (114, 528)],
            shade_below(110, 664, 460, 30), wood(92, 634, 496, 32, MUSTARD, 8, 1.2),
            wood(100, 934, 480, 24, VELVET, 5, 1.2),
            rod("M340 110V44", BRASS, 6), blob("M343 44Q376 38 408 60Q376 74 343 76Z", MUSTARD, 1.2),
            tent_roof(340, 250, 530, 152, 9), valance(75, 248, 530, 52, 9, edge=1.2), rope("M75 249H605", BRASS, 6),
            ball(340, 206, 34, BRASS, edge=1.2), symbol("crown", 340, 204, 42, VELVET)]


booth.paint(booth_front())

_STAGE = 38, 252, 604, 532


def closed_curtain():
    folds = [tube(38 + i * 50.3, 252, 50.3, 532, VELVET, 3, 1) for i in range(12)]
    return [folds, line("M340 252V784", shade(VELVET, 0.7), 6), line("M38 752H642", BRASS, 12, stroke_linecap="butt"),
            shade_below(38, 252, 604, 110, 0.55), symbol("star", 340, 520, 150)]


def jester():
    cap = [[blob(f"M{side * -8} -196Q{side * 40} -254 {side * 66} -196Q{side * 44} -204 {side * 33} -180Z",
                 colour, 1.5),
            ball(side * 67, -192, 7, BRASS, edge=1)] for side, colour in ((-1, TEAL), (1, MUSTARD))]
    return [shadow(250, 764, 90, 14),
            at(240, 762, performer(RED, ((-62, -84), (92, -112)), [cap, rod("M-33-184Q0-202 33-184", WHITE, 7)]),
               scale=1.25)]


def open_stage():
    return clipped(box_path(*_STAGE), rect(*_STAGE, radial(BLUE, NIGHT, centre=(0.55, 0.45), radius=0.7)),
                   specks(60, 270, 560, 380, 46, GLOW, 2.6, 0.9), floorboards(38, 712, 604, 72, 12, PINE, 1.3),
                   glow(300, 750, 230, ry=46), jester(), drape(38, 252, 96, 532, 1), drape(642, 252, 96, 532, -1),
                   shade_below(38, 252, 604, 40))


def balloons(count):
    hand = 355, 622
    places = [polar(250, 13 + (i - (count - 1) / 2) * 19, *hand) for i in range(count)]
    return [[line(f"M{hand[0]} {hand[1]}L{x} {y + 46}", CREAM, 2.5) for x, y in places],
            [at(x, y, things.balloon(colour), scale=0.92)
             for (x, y), colour in zip(places, (MUSTARD, RED, SKY, ROSE, MOSS))], ball(*hand, 12.5, SKIN)]


def turn_marks(turn, turns):
    """Which bunch this is: the show runs round with hardly a pause to tell where it begins."""
    return [slab(372, 724, 44 * turns + 12, 48, PAPER, 24),
            [circle(400 + 44 * i, 748, 14, PLUM if i <= turn else shade(PAPER, 0.18)) for i in range(turns)]]


booth_stage.paint(closed_curtain())
booth_stage.layer("jester", open_stage(), since=TICKET_PAID)
_BUNCHES = (4, 2, 5, 3)
for number, count in enumerate(_BUNCHES):
    booth_stage.frame(f"anim_{count}", balloons(count), turn_marks(number, len(_BUNCHES)))


def slot():
    return [plate(110, 300, 460, 500, r=40), recess(146, 470, 388, 290, PLUM, 24),
            rect(186, 402, 308, 34, linear(INK, shade(WALNUT, 0.5)), 17, stroke=tint(BRASS, 0.5), stroke_width=5),
            symbol("crown", 340, 352, 62, GOLD_INK, flat=True),
            at(340, 640, outline_of(things.ticket()), symbol("crown", -30, 0, 100, GLOW, flat=True), scale=0.8),
            arrow(340, 516, 46, 0, GLOW, 9)]


def paid_ticket():
    return clipped(box_path(0, 420, 680, 400), shadowed(at(340, 500, things.ticket(), scale=1.1, turn=90)),
                   shade_below(236, 420, 208, 36, 0.6))


ticket_slot.paint(slot())
ticket_slot.layer("ticket", paid_ticket(), since=TICKET_PAID)
ticket_slot.frame("bill", paid_ticket())
booth.frame("bill", booth.take(ticket_slot, paid_ticket()))
booth.frame("after", booth.take(booth_stage, open_stage()))
