"""The landing: the hatch door that leads out, and the fortune machine beside it."""

from ..kit import *
from .flags import FORTUNE_TOLD
from .toys import GOLD_INK, VELVET, bulbs, drum, open_drawer, paper_lamp, performer, soldier, sunburst
from .views import fortune_machine, landing, lock

_DOORWAY = arch(262, 330, 216, 520)


def hatch():
    porthole = disc_path(370, 440, 40)
    hinges = [[blob(f"M262 {y - 8}h84q18-14 34 8q-16 22-34 8h-84Z", IRON, 1),
               [rivet(x, y, 2.6) for x in (276, 306, 336, 360)]]
              for y in (540, 770)]
    return [box_shadow(240, 400, 260, 450, 8), blob(arch(240, 308, 260, 542), OAK, 1.2),
            [rivet(*polar(119, a, 370, 438), 3.5) for a in range(-90, 91, 30)],
            clipped(_DOORWAY, planks(262, 330, 216, 520, 6, mix(BLUE, NIGHT, 0.35), edge=0.8)),
            line(_DOORWAY, shade(WALNUT, 0.5), 3), hinges,
            [symbol("star", x, y, size, GLOW, flat=True) for x, y, size in
             ((300, 610, 15), (342, 660, 22), (296, 712, 11), (420, 726, 14), (446, 506, 10), (430, 812, 10))],
            clipped(porthole, rect(330, 400, 80, 80, linear(NIGHT, PLUM, ROSE)),
                    specks(334, 404, 72, 40, 12, WHITE, 1.3, 1),
                    rect(330, 462, 80, 20, SEA)), rod(porthole, BRASS, 9),
            wood(232, 842, 276, 14, WALNUT, 3, 1), rug(376, 912, 128, 30, (PLUM, MUSTARD, CREAM, RED))]


def way_out():
    steps = [blob(f"M{370 - half} {y}h{2 * half}l{half * 0.1} {depth}h{-2.2 * half}Z", mix(NIGHT, STONE, share), 1)
             for y, half, depth, share in ((700, 30, 14, 0.25), (714, 42, 20, 0.35), (734, 58, 28, 0.45),
                                           (762, 78, 36, 0.58), (798, 104, 46, 0.7))]
    return [clipped(arch(262, 330, 216, 513), rect(262, 330, 216, 290, linear(shade(NIGHT), NIGHT, BLUE)),
                    specks(266, 336, 210, 240, 50, WHITE, 1.6, 1), glow(410, 450, 80),
                    ball(410, 450, 24, tint(GLOW, 0.6), edge=0),
                    rect(262, 610, 216, 240, linear(SEA, NIGHT)), path("M320 611q16-20 50 0Z", NIGHT),
                    glow(342, 598, 12, opacity=1),
                    line("M396 622h28M390 636h36M400 652h30M394 670h22", GLOW, 2.5, 0.8), steps,
                    rod("M328 668 290 770V840M328 668V712M414 668 462 770V840M414 668V712", WALNUT, 4),
                    at(414, 670, lantern(), scale=0.26), blob("M262 400 298 430V810L262 846Z", shade(BLUE, 0.4), 1.2)),
            glow(370, 880, 170, SKY, 0.25, 40)]


def wall_shelves():
    return [shelf(60, 250, 200, thickness=11), at(108, 250, drum(), scale=0.42), at(178, 250, soldier(BLUE), scale=0.5),
            at(226, 250, potted_plant(MUSTARD), scale=0.5),
            framed(530, 290, 104, 128, linear(NIGHT, BLUE), border=8), specks(540, 300, 84, 50, 14, WHITE, 1.2, 1),
            rect(538, 386, 88, 24, matte(SEA)), at(582, 396, toy_boat(), scale=0.44)]


landing.paint(hatch(), wall_shelves(), bunting(20, 22, 370, 34, 44, 9, 30), bunting(370, 34, 584, 50, 30, 6, 30),
              line("M370 -10V136", WALNUT, 1.5), at(370, 186, paper_lamp(ROSE), scale=1.1))
landing.frame("open", way_out())


def lock_plate():
    return [box_shadow(170, 190, 340, 680, 12, 90), slab(170, 190, 340, 680, BRASS, 110, 3),
            rect(194, 214, 292, 632, "none", 92, stroke=GOLD_INK, stroke_width=3, stroke_opacity=0.6),
            [rivet(x, y, 10) for x in (226, 454) for y in (286, 776)],
            circle(340, 340, 78, matte(NIGHT), stroke=GOLD_INK, stroke_width=5),
            symbol("moon", 340, 340, 104, tint(BRASS, 0.4)), shadow(348, 602, 110, 138), keyhole(340, 590, 240),
            [symbol("star", x, 780, size, GOLD_INK, flat=True) for x, size in ((292, 24), (340, 38), (388, 24))]]


def key_in_the_lock(turn):
    """The key points at us, so its bow is seen aslant."""
    bow = [ball(0, 0, 100, BRASS, edge=5), circle(0, 0, 72, shade(BRASS, 0.6)),
           symbol("moon", 0, 0, 102, tint(BRASS, 0.4))]
    return shadowed(rod("M340 560 392 640", BRASS, 42), ball(378, 618, 33, BRASS, edge=3),
                    at(418, 684, group(bow, transform="scale(0.66 1.1)"), turn=turn), depth=20, opacity=0.55)


lock.paint(lock_plate())
for number, angle in enumerate((0, 80)):
    lock.snapshot(f"anim_{number}", draw=lambda angle=angle: [lock.scenery(), key_in_the_lock(angle)],
                  within=box_path(280, 500, 340, 370))

# The fortune machine: each button stops its reel, and the crank sets them all going again.
FACES = ("star", "bell", "crown", "fish")
_REELS = [(268, 376 + 152 * index) for index in range(3)]


def reel(place, name=None):
    return [tile(*place, 170, 132), name and symbol(name, *place, 100)]


def machine():
    crest = arch(110, 90, 440, 220, 170)
    return [box_shadow(110, 240, 440, 1100, 22), shadow(340, 1420, 290, 36, 0.6),
            [ball(x, 1402, 36, BRASS, 24) for x in (150, 510)], panel(124, 960, 412, 436, shade(VELVET, 0.15), 44, 3),
            ball(330, 1180, 110, BRASS), circle(330, 1180, 94, matte(NIGHT)), symbol("moon", 322, 1180, 110),
            symbol("star", 366, 1160, 44), wood(92, 936, 476, 40, MUSTARD, 10, 3),
            rod("M540 640H606V470", BRASS, 18), reset_knob(606, 440, 40),
            slab(110, 270, 440, 670, VELVET, 10, 3), blob(crest, VELVET, 3),
            clipped(arch(146, 126, 368, 150, 136), rect(140, 120, 380, 160, linear(GLOW, MUSTARD)),
                    sunburst(330, 276, 260, FLAME, 16, 0.5),
                    at(330, 326, performer(TEAL, ((-84, -160), (84, -160))), scale=0.9)),
            bulbs([(330 + x, 262 + y * 0.76) for x, y in (polar(202, a) for a in range(-90, 91, 18))], 9),
            wood(96, 268, 468, 22, MUSTARD, 8), plate(156, 296, 352, 466, r=18),
            [[reel((x, y)), arrow(376, y, 4, -90, GOLD_INK, 6), button(444, y, 38, colour=RED)] for x, y in _REELS],
            panel(180, 792, 300, 96, TEAL, 12), ball(330, 840, 15, BRASS)]


fortune_machine.paint(machine())
# From afar the reels stand still; they turn in the machine's own view.
fortune_machine.layer("idle_reels", [reel(place, FACES[0]) for place in _REELS], until=FORTUNE_TOLD,
                      skip=[fortune_machine])
fortune_machine.layer("fortune", [reel(place, name) for place, name in zip(_REELS, ("crown", "fish", "bell"))],
                      open_drawer(180, 792, 300, 96, TEAL), since=FORTUNE_TOLD)
for number, place in enumerate(_REELS):
    for face, name in enumerate(FACES):
        fortune_machine.frame(f"{number}_{face}", reel(place, name))
