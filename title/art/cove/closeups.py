"""What happens to the bottle and its paper in the item close-up."""

from ..kit import *

#: The portholes of the boat's locker, row by row; 1 is lit.
LIT = "101011"
_GRAPHITE = mix(IRON, INK, 0.35)


def close_up(name, *art):
    picture(f"{name}.png", item_shadow(art))


def tilted(*art):
    """Placed like the bottle of the item's own picture, but with room above its neck."""
    return at(216, 330, art, turn=30, scale=0.85)


def rubbing():
    """Pencil shading, in which the lines pressed into the paper stay pale."""
    strokes = "".join(f"M{x} {140 - x % 9}L{x + 22} {-136 + x % 7}" for x in range(-184, 166, 5))
    portholes = [(-76 + 76 * (index % 3), 4 + 68 * (index // 3), lit == "1") for index, lit in enumerate(LIT)]
    return at(256, 256, line(strokes, _GRAPHITE, 6, 0.8),
              line("M-160-44H166Q156 70 110 116H-116Q-156 60-160-44ZM30-44V-92H66V-44M40-92v-26h16v26M-70-44V-86"
                   "M-116-86Q-70-146-24-86Z", PAPER, 5),
              [[circle(x, y, 23, WHITE if lit else INK, stroke=PAPER, stroke_width=4),
                lit and [line(polygon([polar(28, a, x, y), polar(33, a, x, y)]), WHITE, 3) for a in range(22, 360, 45)]]
               for x, y, lit in portholes], scale=1.08)


close_up("bottle_anim_0", tilted(at(0, -252, things.opener(), scale=0.5), things.bottle()))
close_up("bottle_anim_1",
         tilted(things.bottle(corked=False), at(0, -290, things.opener(), scale=0.42), slab(-21, -256, 42, 66, OAK, 7)),
         line("M262 150l-24-12M352 204l26 10M280 126l-12-20", WHITE, 5))
close_up("bottle_anim_2", at(170, 290, things.bottle(corked=False, filled=False), turn=14, scale=0.9),
         at(366, 220, things.scroll(), turn=30, scale=1.3), sparkle(300, 110, 20), sparkle(440, 300, 14))

picture("hint.png", rubbing())
picture("anim_pen.png", at(270, 266, at(0, 200, things.pencil()), turn=-150, scale=0.6))
picture("item_rubbing.png", item_shadow(at(256, 256, things.paper(), scale=1.08)), rubbing())
