"""The door to the loft, with its two bells, the water tank and the rack of umbrellas."""

from ..kit import *
from .flags import SHUTTER_UP, VALVES_OPEN
from .motifs import UMBRELLA_COLOURS, UMBRELLA_LEVELS, VALVE_TURNS, round_bell, tall_bell
from .views import bells, door, tank, umbrellas

_DOORWAY = arch(246, 344, 188, 556)


def door_frame():
    return [box_shadow(228, 400, 224, 496, 7), blob(arch(228, 326, 224, 574), WALNUT, 1.2),
            line(arch(236, 334, 208, 566), tint(WALNUT, 0.3), 1), blob("M326 320h28l-5 30h-18Z", OAK, 1),
            shadow(346, 916, 140, 12), slab(222, 896, 236, 16, STONE, 5, 1)]


def door_leaf():
    hinges = [[blob(f"M246 {y - 7}h70l8-7 18 14-18 14-8-7h-70Z", IRON, 1),
               [rivet(x, y, 2.4, STEEL) for x in (258, 284, 310)]] for y in (548, 806)]
    pane = disc_path(340, 448, 36)
    return [clipped(_DOORWAY, planks(246, 344, 188, 552, 5, mix(RED, BRICK, 0.5), edge=1),
                    line(_DOORWAY, INK, 14, 0.25, transform="translate(3 4)")), hinges,
            path(pane, linear(PLUM, ROSE, GLOW)), sparkle(326, 434, 7), rod("M340 412v72M304 448h72", OAK, 4),
            rod(pane, OAK, 8), slab(394, 632, 24, 62, IRON, 10, 1),
            circle_line(406, 674, 16, BRASS, 5), rivet(406, 657, 6),
            symbol("bell", 340, 622, 46), symbol("heart", 340, 730, 26, CREAM, flat=True)]


def stairway():
    steps = [[rect(246, y - rise, 188, rise, linear(shade(OAK, 0.15), shade(OAK, 0.45))),
              rect(246, y - rise - 7, 188, 10, tint(PINE, 0.3 + index * 0.05))]
             for index, (y, rise) in enumerate(((896, 50), (839, 45), (787, 40), (740, 35), (698, 31), (660, 27),
                                                (626, 23), (596, 20)))]
    return [clipped(_DOORWAY, rect(246, 344, 188, 556, linear(PLUM, ROSE, PLUM)), steps,
                    path("M434 344V896L398 570V344Z", shade(PLUM, 0.25)), rod("M428 730 396 500", BRASS, 4),
                    line("M346 344V400", IRON, 2), at(346, 462, lantern(), scale=0.5), glow(340, 520, 190, opacity=0.6),
                    blob("M246 340 292 400V880L246 900Z", shade(mix(RED, BRICK, 0.5), 0.3), 1),
                    line("M262 360V892M277 380V886", INK, 1, 0.4)),
            beam([(290, 912), (434, 912), (520, 1020), (270, 1020)], opacity=0.55)]


def wellington(colour):
    return [shadow(10, 0, 32), blob("M-16-70H14V-28Q40-24 40-4H-16Z", colour, 1.2, polished),
            slab(-18, -74, 34, 9, CREAM, 3, 0.8), slab(-18, -6, 60, 7, WALNUT, 3, 0.8)]


def wash_stand():
    return [shadow(540, 934, 70, 12), rod("M535 810V915", shade(OAK), 8), rod("M500 880H570", OAK, 5),
            rod("M506 810 494 932M564 810 576 932", OAK, 9), ball(535, 806, 52, shade(PINE, 0.2), 13, 1),
            ball(535, 799, 52, PINE, 12, 1)]


def seascape():
    return [framed(66, 170, 126, 150, linear(NIGHT, BLUE, ROSE), BRASS, 10), specks(80, 184, 98, 60, 18, WHITE, 1.2, 1),
            symbol("moon", 102, 208, 24, GLOW, flat=True), path("M104 280Q140 240 176 280Z", NIGHT),
            rect(76, 278, 106, 32, linear(SEA, TEAL)), at(140, 262, lantern(), scale=0.22),
            line("M128 288h24M132 295h16M136 302h8", GLOW, 1.5)]


door.paint(door_frame(), door_leaf(), wash_stand(), seascape(), bunting(40, 14, 340, 14, 40, 8, 32),
           bunting(340, 14, 600, 14, 36, 7, 32), rug(342, 962, 112, 30, (MUSTARD, RED, CREAM, TEAL)),
           at(146, 922, wellington(shade(MUSTARD, 0.1))), at(108, 932, wellington(MUSTARD)))
door.frame("open", stairway())

# The bells swing in their own view, so there they are pictures of their own. They turn by only a few
# degrees, and it takes their long cords to make that plain to see.
_BELLS = [[rope(f"M{x} 182V352", width=9), at(x, 350, bell, scale=1.15), ball(x, 182, 17, IRON)]
          for x, bell in ((200, round_bell()), (480, tall_bell()))]


def bell_bracket():
    return [box_shadow(70, 150, 540, 64, 14), blob("M190 156Q250 140 280 100Q340 40 400 100Q430 140 490 156Z", OAK),
            symbol("flower", 340, 116, 52, CREAM), wood(70, 150, 540, 64, OAK, 24, 3),
            shadow(226, 500, 104, 112, 0.35), shadow(506, 550, 104, 160, 0.35),
            [symbol("leaf", x, 182, 34, MOSS) for x in (116, 340, 564)]]


bells.paint(bell_bracket())
bells.layer("bells", _BELLS, skip=[bells])
for number, bell in enumerate(_BELLS):
    bells.frame(f"bell_{number}", bell, lit=False)

# The tank: water runs once the three valves point as the embroidery shows.
_VALVES = (276, 460, 644)


def copper_tank():
    bands = [[tube(150, y, 380, 22, shade(COPPER, 0.15), 8), [rivet(x, y + 11, 5) for x in range(176, 520, 47)]]
             for y in (158, 738)]
    seats = [[shadow(348, y + 10, 100, 100), ball(340, y, 84, CREAM),
              [line(polyline([polar(70, turn, 340, y), polar(82, turn, 340, y)]), WALNUT, 5)
               for turn in range(0, 360, 90)]] for y in _VALVES]
    return [box_shadow(160, 120, 360, 660, 22, 60), rod("M340 860V780", BRASS, 40), tube(308, 846, 64, 26, BRASS, 8),
            blob("M160 170Q160 80 340 80T520 170V750Q520 806 340 806T160 750Z", COPPER, 3, polished), bands,
            line("M204 210V700", WHITE, 12, 0.35), symbol("drop", 340, 120, 50, SKY), seats]


def water_pipe():
    return [line("M541 0V430", INK, 16, 0.15), rod("M535 -4V432", COPPER, 14),
            [tube(524, y, 22, 9, BRASS, 2, 0.8) for y in (110, 250, 410)], ball(535, 330, 27, BRASS, edge=1),
            circle(535, 330, 21, matte(WHITE)), stitches("M520 336a16 16 0 1 1 30 0", IRON, 1.2),
            line("M535 330l9-11", RED, 2.5), rivet(535, 330, 3)]


def valve(y, turn=0):
    return at(340, y, circle_line(0, 0, 50, shade(BRASS, 0.5), 15),
              circle_line(0, 0, 50, BRASS, 10), rod("M-48 0H48M0 0V48", BRASS, 8),
              blob("M-9 8V-38H-26L0-78 26-38H9V8Z", RED), ball(0, 0, 17, BRASS), turn=turn)


def filling(running, full):
    """The spout with the bucket under it, for the cut-in."""
    water = [rod("M340 876V960", SKY, 22),
             [symbol("drop", x, y, 22, SKY) for x, y in ((290, 920), (394, 912), (262, 890))]]
    return at(0, -330, tank.scenery([SHUTTER_UP, VALVES_OPEN]), shadow(350, 1130, 110, 18),
              at(340, 1000, things.bucket(full), scale=0.78), running and water,
              full and not running and [sparkle(290, 950, 20), sparkle(410, 930, 13)])


door.paint(water_pipe())
tank.paint(copper_tank())
tank.layer("valves_open", [valve(y, turn) for y, turn in zip(_VALVES, VALVE_TURNS)], since=VALVES_OPEN, skip=[tank])
tank.layer("drip", symbol("drop", 340, 894, 40, SKY), symbol("drop", 340, 944, 26, SKY), since=VALVES_OPEN)
for number, height in enumerate(_VALVES):
    tank.part(number, valve(height), lit=False)
# The cut-in lies over the bottom bar too, so its frames leave out the round of the down arrow, which stands
# half over the view.
_PAST_THE_ARROW = "M0 0H680V1020H0ZM298 1036a42 42 0 1 0 84 0a42 42 0 1 0-84 0Z"
for number, state in enumerate(((False, False), (True, True), (False, True))):
    tank.snapshot(f"fill_{number}", draw=lambda state=state: filling(*state), within=_PAST_THE_ARROW)

# The umbrellas: their tips reach four ruled lines, as the drawer's sliders must.
_RULES = (810, 720, 630, 540)


def furled_umbrella(length, colour):
    """It hangs from a peg at (0, 0)."""
    top, end = 96, length - 34
    return [rod(f"M0 60V{length - 6}", BRASS, 8), ball(0, length, 9, BRASS),
            rod("M0 100V14a20 20 0 0 0-40 0v12", WALNUT, 13),
            blob(f"M-42 {top}q14 16 28 0q14 16 28 0q14 16 28 0Q34 {end - 110} 6 {end}H-6Q-34 {end - 110}-42 {top}Z",
                 colour, 2, polished),
            line(f"M-14 {top + 4}L-2 {end}M14 {top + 4}L2 {end}", shade(colour, 0.4), 2),
            line(f"M-36 {top + 66}Q0 {top + 82} 36 {top + 62}", CREAM, 11, stroke_linecap="butt"),
            rivet(8, top + 73, 6)]


def umbrella_rack():
    places = [160 + 120 * index for index in range(4)]
    return [box_shadow(72, 170, 536, 700, 14), wood(72, 170, 536, 700, OAK, 12, 3),
            rect(92, 270, 496, 580, linear(shade(CREAM, 0.2), (WHITE, 1, 0.12), CREAM), 6),
            blob("M220 172Q340 50 460 172Z", OAK), ball(340, 156, 38, CREAM), symbol("umbrella", 340, 156, 56),
            [line(f"M104 {y}H576", shade(BRASS, 0.45), 4) for y in _RULES],
            shadowed([[ball(x - 20, 236, 10, BRASS), at(x, 222, furled_umbrella(_RULES[level] - 222, colour))]
                      for x, level, colour in zip(places, UMBRELLA_LEVELS, UMBRELLA_COLOURS)], depth=6, opacity=0.3)]


umbrellas.paint(umbrella_rack())
