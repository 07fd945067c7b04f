"""Setting sail: Ombrel and his star, the boiler's panel, the firebox and the boat drawing away."""

from ..kit import *
from .flags import FIREBOX_OPEN, OMBREL_FED, through
from .seaside import FOAM, burning_sticks, floating_lantern, glitter, struck_match, wavelet
from .views import boat, boiler_panel, bow, firebox

# Ombrel in the bow. Once fed, he thinks of the panel's four symbols, two to a cloud.


def in_the_bow(**pose):
    return at(330, 872, ombrel(**pose), scale=1.22)


def thought(x, first, second):
    return [speech_cloud(x, 250, 138, 104, tail=(330 + (x - 340) * 0.86, 420)), symbol(first, x - 54, 248, 96),
            symbol(second, x + 54, 248, 96)]


def little_boiler():
    return [tube(-9, -54, 18, 26, IRON), blob("M-28 34V-12Q-28-34 0-34T28-12V34Z", COPPER, 2, polished),
            [rect(x, -12, 9, 12, CREAM, 2) for x in (-22, -10, 2, 14)], ball(0, 18, 10, IRON)]


_WISTFUL = in_the_bow(mouth="sad", tilt=-5)

bow.paint(shadow(340, 872, 130, 18, 0.6))
bow.layer("ombrel_waiting", _WISTFUL, until=OMBREL_FED, skip=[bow])
bow.layer("ombrel_3", in_the_bow(arms="wave", eyes="happy", mouth="open", shining=True), since=OMBREL_FED)
bow.frame("ombrel_0", _WISTFUL)
bow.frame("star", at(330, 790, things.star(), scale=0.52), lit=False)
bow.frame("ombrel_1", in_the_bow(arms="hold", mouth="open", holding=at(0, 0, things.star(), scale=0.38)))
bow.frame("ombrel_2", in_the_bow(arms="hold", eyes="happy", mouth="munch", tilt=4,
                                 holding=at(0, -14, things.star(), scale=0.22, turn=20)))
bow.frame("cloud_0", speech_cloud(380, 240, 150, 118, tail=(470, 420)), at(380, 244, things.star(), scale=0.48),
          lit=False)
_THOUGHTS = (thought(172, "umbrella", "star"), thought(508, "moon", "heart"),
             [ball(340, 250, 36, TEAL), arrow(340, 250, 40, 90, WHITE, 7), ball(340, 146, 56, WHITE),
              at(340, 154, little_boiler(), scale=0.92)])
for number, cloud in enumerate(_THOUGHTS):
    bow.frame(f"hint_{number}", cloud, lit=False)
# His own view pops the clouds up as the player comes; where he is seen from farther off, they are simply there, a
# little smaller, so that the boat's view does not cut the right one and the left one leaves the boiler's tiles clear.
# The panel's own view would show only the edge of one.
bow.layer("thoughts", at(340, 250, at(-340, -250, _THOUGHTS), scale=0.9), since=OMBREL_FED, skip=[bow, boiler_panel])

# The boiler's panel opens the firebox.
TILE_SYMBOLS = ("sun", "heart", "umbrella", "moon", "anchor", "star")
_TILES = [(160 + 120 * index, 500) for index in range(4)]


def symbol_tile(place, name):
    return [tile(*place, 106, 132), symbol(name, *place, 82)]


boiler_panel.paint(shadowed(rod("M560 600V900Q560 960 510 980", BRASS, 22), depth=7), tube(538, 660, 44, 22, BRASS),
                   plate(74, 396, 532, 208, r=22), [symbol_tile(place, TILE_SYMBOLS[0]) for place in _TILES],
                   # An engraved cloud, not a button: the code is in Ombrel's thought clouds.
                   circle_line(340, 668, 44, shade(COPPER, 0.35), 3),
                   symbol("cloud", 340, 668, 58, shade(COPPER, 0.4), flat=True))
for number, place in enumerate(_TILES):
    for state, name in enumerate(TILE_SYMBOLS):
        boiler_panel.part(f"{number}_{state}", symbol_tile(place, name))
boiler_panel.layer("tiles_solved",
                   [symbol_tile(place, name) for place, name in zip(_TILES, ("umbrella", "star", "moon", "heart"))],
                   since=FIREBOX_OPEN)

_MOUTH = disc_path(340, 530, 170)


def shut_firebox():
    return [shadow(352, 546, 236, 236, 0.6), ball(340, 530, 206, BRASS, edge=3),
            [rivet(*polar(190, a, 340, 530), 7) for a in range(15, 360, 30)], ball(340, 530, 170, IRON, edge=3),
            circle_line(340, 530, 138, shade(IRON, 0.35), 5),
            at(340, 560, silhouette(BRASS, flame(3, glowing=False))),
            line("M280 600v34M320 600v44M360 600v44M400 600v34", INK, 14),
            [tube(140, y, 70, 34, IRON, 10, 3) for y in (456, 570)], slab(470, 506, 74, 48, BRASS, 12, 3),
            rivet(506, 530, 10, IRON)]


def open_firebox(lit):
    inside = [masonry(160, 350, 360, 360, 84, 44, shade(BRICK, 0.5)),
              circle(340, 530, 172, radial((INK, 0.2), (INK, 0.85), centre=(0.52, 0.6))),
              at(340, 660, burning_sticks(lit), scale=1.2),
              [ball(x, 676, 26, shade(IRON, 0.5), 22) for x in range(250, 440, 44)]]
    return [slab(466, 502, 82, 56, BRASS, 12, 3), clipped(_MOUTH, inside),
            rod(_MOUTH, shade(BRASS, 0.15), 10), ball(130, 530, 50, IRON, 172, 3),
            ellipse(138, 530, 30, 140, shade(IRON, 0.3)),
            [tube(150, y, 62, 34, IRON, 10, 3) for y in (456, 570)], lit and glow(340, 560, 420, FLAME, 0.5)]


firebox.paint(shut_firebox())
firebox.layer("firebox_open", open_firebox(lit=False), since=FIREBOX_OPEN)
firebox.frame("match", struck_match(293, 568), lit=False)


def steam(count):
    return [group([circle(x + dx * r, y + dy * r, r * size, rounded(mix(WHITE, SKY, 0.2)))
                   for dx, dy, size in ((-0.8, 0.2, 0.7), (0.8, 0.25, 0.65), (0, 0, 1))], opacity=0.92 - index * 0.14)
            for index, (x, y, r) in enumerate(((400, 190, 22), (356, 126, 32), (276, 66, 42), (164, 22, 52))[:count])]


def sailing(x, waterline, size, puffs):
    """The boat under steam, with the middle of its waterline at (x, waterline)."""
    flags = through(FIREBOX_OPEN)
    wake = [path(wavelet(60 - step * 70, 900 + step * step * 7 + side * step * 12, 130 + step * 26), FOAM,
                 fill_opacity=0.7 - step * 0.1)
            for step in range(6) for side in (-1, 1)]
    astern = [floating_lantern(*place) for place in ((150, 930, 1.2), (560, 880, 1), (120, 700, 0.7), (610, 690, 0.6))
              if place[1] > waterline + 100]
    return [boat.surroundings(flags), astern,
            at(x, waterline, at(-340, -895, wake, glitter(560, 910, 150, 220, 40), boat.contents(flags),
                                boat.take(firebox, open_firebox(lit=True)), steam(puffs)), scale=size)]


for number, course in enumerate(((356, 850, 0.88, 2), (396, 740, 0.66, 3), (440, 630, 0.46, 4), (474, 530, 0.28, 4))):
    boat.snapshot(f"anim_{number}", draw=lambda course=course: sailing(*course))
