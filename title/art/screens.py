"""The title screen, the clear screen, and the two figures of the closing story."""

from .kit import *

_SKIN = "#f2c6a0"
_DUSK = mix(PLUM, ROSE, 0.5)


def screen(name, *art):
    picture(name, art, size=BACK_SIZE)


def night_sky(horizon):
    return [rect(0, 0, WIDTH, horizon, linear(shade(NIGHT, 0.3), (NIGHT, 1, 0.35), (mix(BLUE, PLUM, 0.5), 1, 0.7),
                                              (_DUSK, 1, 0.88), mix(FLAME, GLOW, 0.5))),
            specks(0, 0, WIDTH, horizon * 0.72, 170, WHITE, 2.2, 0.95),
            [sparkle(x, y, r, GLOW) for x, y, r in ((84, 250, 9), (250, 70, 11), (600, 300, 8), (440, 196, 7))],
            [ellipse(x, horizon - up, width, 9, tint(_DUSK, 0.35), fill_opacity=0.45)
             for x, up, width in ((90, 92, 130), (170, 76, 90), (560, 128, 120), (620, 110, 80))]]


def sea(horizon):
    ripples = "".join(f"M{(row * 137 + step * 190) % 760 - 60} {horizon + 6 + row * row * 1.7:.0f}h{24 + row * 6}"
                      for row in range(15) for step in range(4))
    return [rect(0, horizon, WIDTH, HEIGHT - horizon, linear(mix(_DUSK, SEA, 0.45), (SEA, 1, 0.25), shade(NIGHT))),
            line(ripples, SKY, 2.5, 0.3)]


def meadow(outline, flowers):
    turf = mix(MOSS, NIGHT, 0.3)
    return [path(outline, linear(mix(MOSS, TEAL, 0.3), (turf, 1, 0.25), shade(NIGHT, 0.1)), stroke=tint(MOSS, 0.2),
                 stroke_width=3),
            [[grass(x + 20, y + 26, shade(turf, 0.3)), line(f"M{x} {y}q-3 16 2 28", turf, 3),
              symbol("flower", x, y, 24, (CREAM, ROSE, MUSTARD)[index % 3])] for index, (x, y) in enumerate(flowers)]]


def toymaker():
    """520 high, with his feet at (0, 0), waving."""
    return [[[tube(side * 34 - 24, -130, 48, 116, IRON, 12),
              blob(f"M{side * 10} 0v-30h{side * 48}q{side * 34} 6 {side * 30} 30Z", WALNUT)] for side in (-1, 1)],
            rod("M70-300Q132-310 146-384", BLUE, 42), ball(149, -410, 25, _SKIN),
            rod("M-70-300Q-122-262-138-208", BLUE, 42), ball(-144, -186, 24, _SKIN),
            blob("M-66-336Q-118-210-84-112H84Q118-210 66-336Z", BLUE, paint=rounded),
            blob("M-46-300H46L54-240Q94-200 82-86Q0-70-82-86Q-94-200-54-240Z", OAK),
            rod("M-14-176-22-222", PINE, 9), rod("M14-176 20-216", STEEL, 8),
            slab(-40, -184, 80, 56, tint(OAK, 0.15), 10),
            [ball(side * 66, -410, 24, WHITE, 32) for side in (-1, 1)], ball(0, -404, 66, _SKIN, 68),
            blob("M-64-398Q-40-372 0-380Q40-372 64-398Q78-310 0-272Q-78-310-64-398Z", WHITE, paint=rounded),
            path("M-15-358h30q-3 17-15 17t-15-17Z", shade(RED, 0.5)),
            blob("M0-384Q-36-392-50-358Q-18-350 0-368Q18-350 50-358Q36-392 0-384Z", WHITE, 2),
            [[circle(side * 27, -414, 20, WHITE, fill_opacity=0.3, stroke=BRASS, stroke_width=4),
              line(f"M{side * 27 - 9} -411q9-12 18 0", INK, 4)] for side in (-1, 1)], ball(0, -392, 14, ROSE),
            blob("M-68-446Q-70-516 6-514Q72-510 68-446Z", TEAL), slab(-74, -462, 148, 24, tint(TEAL, 0.15), 12),
            ball(8, -518, 13, MUSTARD)]


# The title screen. Its three lanterns and stars light up once the game has been cleared, and
# sparks fly from behind Ombrel, who is laid over them once more as the cover.
_HANGING_LANTERNS = ((76, 330, RED), (140, 268, TEAL), (596, 340, MUSTARD))
_HANGING_STARS = ((204, 196, 0.2), (340, 128, 0.26), (486, 226, 0.18))
_HERO = at(340, 790, ombrel("wave", tilt=-4), scale=1.28)

screen("title.jpg", night_sky(660), glow(340, 470, 330, opacity=0.3), sea(660),
       path("M470 664Q520 626 580 630T700 664Z", mix(NIGHT, PLUM, 0.4)), at(574, 636, lighthouse(), scale=0.2),
       glow(574, 700, 26, opacity=0.5, ry=60),
       blob("M-10 840V700Q80 672 160 712T260 840Z", mix(MOSS, NIGHT, 0.55)), at(92, 712, cottage(), scale=0.52),
       [[line(f"M{x} 0V{y}", CREAM, 1.5, 0.5), at(x, y, things.star(bright=False), scale=size)]
        for x, y, size in _HANGING_STARS],
       [[line(f"M{x} 0V{y}", CREAM, 1.5, 0.5), at(x, y, paper_lantern(colour, lit=False))]
        for x, y, colour in _HANGING_LANTERNS],
       meadow("M-10 850Q130 762 340 764T690 850V1030H-10Z",
              ((60, 850), (126, 822), (176, 846), (606, 846), (566, 880), (66, 940), (624, 944))),
       shadow(350, 790, 150, 22, 0.6), shadow(512, 812, 50), at(506, 812, lantern(), scale=0.9), _HERO)
screen("title_cover.png", _HERO)
for index, ((x, y, colour), (star_x, star_y, size)) in enumerate(zip(_HANGING_LANTERNS, _HANGING_STARS)):
    screen(f"title_light_{index}.png", at(x, y, paper_lantern(colour)))
    screen(f"title_star_{index}.png", at(star_x, star_y, things.star(), scale=size * 1.05))

screen("title_frame.png",
       rect(26, 26, 628, 968, "none", 16, stroke=INK, stroke_width=14, stroke_opacity=0.25),
       wood(0, 0, 24, HEIGHT, WALNUT), wood(656, 0, 24, HEIGHT, WALNUT),
       wood(0, 0, WIDTH, 24, WALNUT), wood(0, 996, WIDTH, 24, WALNUT), rod("M24 24H656V996H24Z", BRASS, 5),
       [[ball(x, y, 20, BRASS), symbol("star", x, y, 24, shade(BRASS, 0.45), flat=True)]
        for x in (23, 657) for y in (23, 997)])
picture("ending_star.png", glow(32, 32, 32, opacity=0.7), symbol("star", 32, 33, 40, GLOW, flat=True), size=(64, 64))

# The clear screen. The sky stays dark and empty around y 400, where the game writes its words.
screen("ending_back.jpg", night_sky(700), glow(150, 150, 170, opacity=0.35), circle(150, 150, 52, radial(WHITE, GLOW)),
       [at(x, y, paper_lantern(FLAME), scale=size)
        for x, y, size in ((330, 210, 0.5), (440, 110, 0.36), (560, 200, 0.62), (610, 90, 0.3), (250, 280, 0.3),
                           (70, 500, 0.5), (190, 540, 0.34))],
       sea(700), blob("M310 820Q400 690 520 692T700 700V820Z", mix(MOSS, NIGHT, 0.55)),
       at(574, 716, lighthouse(), scale=0.72), at(628, 756, cottage(ROSE, PLUM), scale=0.36),
       meadow("M-10 900Q120 812 340 800T690 770V1030H-10Z",
              ((64, 912), (118, 950), (560, 930), (616, 868), (470, 962))),
       glow(310, 900, 300, opacity=0.4, ry=90), shadow(410, 906, 110, 18, 0.6), shadow(202, 922, 70, 13, 0.6),
       at(196, 920, ombrel("up", "happy", "open", tilt=5, shining=True), scale=0.66),
       at(404, 904, toymaker(), scale=0.74), shadow(556, 872, 40), at(550, 872, lantern(), scale=0.75))

picture("story_ombrel.png", at(210, 500, ombrel("wave", "happy", "open"), scale=1.25), size=(420, 520))
picture("story_toymaker.png", at(205, 550, toymaker()), size=(420, 560))
