"""The toy bakery: the snail turns its wheel, and its chimneys puff out the code of its door."""

from ..kit import *
from .flags import DOOR_OPEN, SNAIL_RUNNING
from .toys import VELVET, outline_of, sunburst, valance
from .views import bakery, chimneys, mill, shop, shop_door

_CRUST = "#d9944a"
_STACKS = 150, 340, 530
#: The chimneys' caps, left to right, each in a box of 100 around (0, 0).
CAPS = (("M-50 36V22a50 54 0 0 1 100 0V36Z", TEAL), ("M-42 36V-44H42V36Z", MUSTARD), ("M-52 36 0-56 52 36Z", RED))


def cap(index, x, y, size):
    outline, colour = CAPS[index]
    return at(x, y, blob(outline, colour, 2.5, rounded), scale=size / 100)


def tiled_roof():
    outline = "M318 352H624L664 492H276Z"
    tiles = [blob(f"M{x} {y}h30v14a15 15 0 0 1-30 0Z", shade(RED, (x * 7 + y * 3) % 5 * 0.035), 0.6)
             for row, y in enumerate(range(466, 340, -22)) for x in range(260 + row % 2 * 15, 680, 30)]
    return [clipped(outline, rect(270, 350, 400, 144, shade(RED, 0.4)), tiles), wood(310, 346, 322, 12, WALNUT, 5, 0.6),
            wood(270, 486, 400, 12, WALNUT, 4, 0.6), blob(arch(440, 396, 62, 66), CREAM, 0.8),
            path(arch(450, 406, 42, 48), lamplit(0.8)),
            rod("M471 406V454M450 432H492", WALNUT, 2.5), rod("M434 430a37 37 0 0 1 74 0", WALNUT, 5)]


bakery.paint(shadow(480, 884, 230, 18, 0.6), box_shadow(296, 480, 350, 400, 10),
             slab(296, 490, 350, 392, CREAM, 2, 0.8),
             specks(300, 500, 340, 330, 160, OAK, 1.2, 0.25), masonry(296, 836, 350, 46, 30, 15),
             [wood(x, 494, 12, 344, WALNUT, 1, 0.5) for x in (296, 634)], shade_below(296, 498, 350, 26), tiled_roof())


def stacks():
    for index, x in enumerate(_STACKS):
        yield [masonry(x - 44, 520, 88, 136, 40, 23, BRICK),
               rect(x - 44, 520, 88, 136, linear((INK, 0), (INK, 0.3), to=(1, 0))),
               shade_below(x - 44, 534, 88, 20),
               rect(x - 30, 496, 60, 24, radial(GLOW, FLAME, shade(RED, 0.5), radius=0.7)),
               rod(f"M{x - 33} 494v24M{x + 33} 494v24", IRON, 6), slab(x - 56, 516, 112, 20, CREAM, 5, 1.5),
               cap(index, x, 456, 116)]


def puff(x):
    return [glow(x, 352, 90, WHITE, 0.35), at(x, 350, speech_cloud(0, 0, 58, 44)),
            line(f"M{x - 22} 356q0-22 20-18t6 22q-10 2-10-8", shade(CREAM, 0.25), 3.5)]


chimneys.paint(list(stacks()))
# From afar the smoke only draws the eye; its order shows in the chimneys' own view.
chimneys.layer("smoke", [puff(x) for x in _STACKS], since=SNAIL_RUNNING, skip=[chimneys])
for number, across in enumerate(_STACKS):
    chimneys.frame(f"smoke_{number}", puff(across), lit=False)


def loaf():
    return [blob("M-36 0Q-42-34 0-34T36 0Z", _CRUST, 1.2, rounded),
            line("M-20-24l7 10M-4-28l7 11M12-26l7 10", CREAM, 3.5)]


def cake():
    return [slab(-32, -38, 64, 34, ROSE, 5, 1.2), valance(-32, -42, 64, 16, 5, (WHITE,), 0.6),
            ball(0, -47, 7, RED, edge=1), slab(-40, -5, 80, 5, WHITE, 2, 1)]


def pretzel():
    return rod("M-26 24C20-4 30-34 8-34C-50-40-58 30 0 30S50-40-8-34C-30-34-20-4 26 24", _CRUST, 11)


def shop_front():
    return [box_shadow(64, 520, 280, 290, 6), slab(64, 520, 280, 290, TEAL, 5, 1.5),
            rect(80, 536, 248, 258, lamplit(0.85)),
            wood(80, 680, 248, 9, OAK, 1, 1), at(128, 680, cake()), at(204, 680, loaf(), scale=0.85),
            at(280, 680, cake()),
            [at(x, 794, loaf()) for x in (124, 204, 284)], at(164, 766, loaf(), scale=0.8),
            at(244, 766, loaf(), scale=0.8),
            line("M130 540 86 620M170 540 86 690", WHITE, 9, 0.35), wood(52, 800, 304, 18, CREAM, 4, 1.2),
            shade_below(40, 430, 620, 90),
            [blob(f"M{60 + i * 58} 350h58L{34 + (i + 1) * 63.2} 436h-63.2Z", (TEAL, WHITE)[i % 2], 1)
             for i in range(10)],
            valance(34, 436, 632, 50, 10, (shade(TEAL, 0.1), CREAM), 1), rod("M54 350H646", WALNUT, 7),
            box_shadow(200, 214, 300, 108, 6, 50), slab(200, 214, 300, 108, WALNUT, 50, 1.5),
            rect(210, 224, 280, 88, "none", 42, stroke=BRASS, stroke_width=2.5), at(350, 270, pretzel(), scale=0.95),
            at(258, 286, loaf(), scale=0.8), at(442, 286, loaf(), scale=0.8)]


shop.paint(shop_front())

_DOORWAY = arch(110, 150, 460, 806)
_BUTTONS = [(200 + 140 * index, 600) for index in range(3)]


def cap_button(index, pressed=False):
    place = _BUTTONS[index]
    return [pressed and glow(*place, 130, WHITE, 1), button(*place, 54, pressed, shade(CREAM, 0.12)),
            pressed and circle_line(*place, 59, FLAME, 12),
            cap(index, *place, 58 if pressed else 68)]


def door():
    return [blob(arch(80, 120, 520, 840), tint(STONE, 0.3), 3),
            clipped(_DOORWAY, planks(110, 150, 460, 806, 5, VELVET, edge=3)), line(_DOORWAY, shade(VELVET, 0.6), 6),
            ball(340, 346, 104, CREAM), circle(340, 346, 84, lamplit()),
            rod("M340 262V430M256 346H424", CREAM, 10), plate(116, 506, 448, 188, r=30),
            [cap_button(index) for index in range(3)], ball(510, 770, 26, BRASS),
            slab(124, 866, 432, 72, BRASS, 6), slab(60, 946, 560, 40, STONE, 10, 3)]


def open_door():
    return [clipped(_DOORWAY, rect(110, 150, 460, 800, linear(shade(OAK, 0.3), PINE)),
                    floorboards(110, 800, 460, 146, 6, OAK, 1.6), masonry(200, 400, 330, 400, 70, 36, BRICK),
                    path(arch(270, 520, 190, 170), radial(GLOW, FLAME, shade(RED, 0.4), centre=(0.5, 0.9), radius=0.9)),
                    slab(250, 688, 230, 20, STONE), at(365, 688, loaf(), scale=1.6), glow(365, 640, 260, FLAME, 0.4),
                    shelf(230, 340, 270), at(300, 340, jar(CREAM)), at(420, 340, cake(), scale=1.2),
                    blob("M110 300 206 340V890L110 950Z", shade(VELVET, 0.15), 3), ball(190, 700, 13, BRASS, 20)),
            line(_DOORWAY, shade(VELVET, 0.6), 6)]


shop_door.paint(door())
shop_door.layer("bakery_open", open_door(), since=DOOR_OPEN)
for number in range(3):
    shop_door.frame(str(number), cap_button(number, pressed=True))

# The mill: the clockwork snail climbs the ramp and treads the wheel.
_HUB = 410, 540
_RAMP_SLOPE = -19


def mill_yard():
    pickets = [blob(f"M{x} 790V690l11-16 11 16V790Z", tint(CREAM, 0.4), 1.2) for x in range(-10, 580, 31)]
    return [path("M-20 786H590V880H40Q-20 880-20 840Z", matte(tint(PINE, 0.4))),
            specks(0, 796, 580, 76, 90, OAK, 2.4, 0.5),
            rod("M-14 712H590M-14 762H590", shade(CREAM, 0.2), 8), pickets, shade_below(-14, 790, 600, 16, 0.25),
            shadow(420, 868, 190, 18), rod("M410 540 320 860M410 540 500 860M346 770H474", WALNUT, 18),
            rod("M410 540H640", IRON, 12), slab(290, 850, 240, 20, WALNUT)]


def wheel(turn):
    spokes = "".join(polyline([(0, 0), polar(172, a)]) for a in range(0, 360, 60))
    return at(*_HUB, [at(*polar(196, a), slab(-11, -16, 22, 32, TOY_COLOURS[a // 30 % 3], 4), turn=a)
                      for a in range(0, 360, 30)],
              circle(0, 0, 170, radial(WHITE, CREAM, shade(CREAM, 0.2))), sunburst(0, 0, 168, SKY, 6, 0.55),
              rod(spokes, PINE, 7), blob(disc_path(0, 0, 192) + disc_path(0, 0, 164), OAK),
              [rivet(*polar(178, a), 5) for a in range(0, 360, 30)], ball(0, 0, 30, BRASS), rivet(0, 0, 10, RED),
              turn=turn)


def ramp():
    return [shadow(180, 868, 170, 12), rod("M170 790V862M270 756V862", WALNUT, 12),
            at(24, 836, wood(0, 0, 350, 20, MUSTARD), [arrow(x, 10, 16, 90, VELVET, 3.5) for x in (210, 255, 300)],
               turn=_RAMP_SLOPE)]


def snail(x, y, turn=_RAMP_SLOPE, ghost=False):
    body = at(0, -52, things.snail(), scale=0.4)
    return at(x, y, outline_of(body, opacity=0.8) if ghost else body, turn=turn)


def treadmill(turn, x, y, tilt=_RAMP_SLOPE):
    return [wheel(turn), ramp(), snail(x, y, tilt)]


_SNAIL_STEPS = ((0, 112, 806), (0, 256, 756), (14, 390, 700, 6), (30, 416, 700, -3))
mill.paint(mill_yard())
mill.layer("idle_wheel", wheel(0), ramp(), snail(112, 806, ghost=True), until=SNAIL_RUNNING)
mill.layer("trodden_wheel", treadmill(*_SNAIL_STEPS[-1]), since=SNAIL_RUNNING)
for number, step in enumerate(_SNAIL_STEPS):
    mill.snapshot(f"anim_{number}", draw=lambda step=step: [mill.scenery(), treadmill(*step)],
                  within=box_path(0, 320, 630, 560))
