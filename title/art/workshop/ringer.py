"""The bell-ringer: a wooden doll who, once he has both eyes, shows the tune of the door's bells."""

from ..kit import *
from .flags import ALL_DONE, RINGER_AWAKE
from .motifs import round_bell, tall_bell
from .views import bench, bench_top, ringer, ringer_face

_SKIN = tint(PINE, 0.55)
_LEFT, _RIGHT = -1, 1


def eye(side):
    x = 340 + side * 40
    return [ellipse(x, 334, 16, 20, linear(NIGHT, BLUE), stroke=NIGHT, stroke_width=1.5), ellipse(x, 334, 8, 10, INK),
            circle(x - 5, 326, 5, WHITE), circle(x + 6, 342, 2.2, WHITE), line(f"M{x - 13} 304q13-8 26 0", WALNUT, 3)]


def head():
    return [[ball(340 + side * 100, 340, 15, _SKIN, edge=1.2) for side in (_LEFT, _RIGHT)],
            ball(340, 334, 102, _SKIN, 98, 1.4),
            line("M262 372q20 36 56 48M392 410q24-14 34-44M270 300q-6 22-2 40", OAK, 0.8, 0.3),
            [ellipse(340 + side * 62, 372, 24, 18, radial((RED, 0.55), (RED, 0))) for side in (_LEFT, _RIGHT)],
            eye(_LEFT), ellipse(380, 334, 15, 19, "none", stroke=OAK, stroke_width=1.4, stroke_dasharray="3 5"),
            ball(340, 362, 13, ROSE, edge=1), line("M324 394q16 12 32 0", shade(RED, 0.4), 3.5),
            blob("M238 316Q228 250 290 244H390Q452 250 442 316Q420 296 416 272Q340 290 264 272Q260 296 238 316Z",
                 WALNUT, 1.2),
            ball(340, 112, 17, RED, 26, 1.2), blob("M258 262 246 146Q340 116 434 146L422 262Z", BLUE, 1.4, polished),
            rod("M247 148Q340 119 433 148", MUSTARD, 7), symbol("bell", 340, 192, 56),
            blob("M254 252Q340 228 426 252L432 270Q340 292 248 270Z", NIGHT, 1.2),
            rod("M256 251Q340 229 424 251", MUSTARD, 7)]


def arm(side, raised):
    x, y = (340 + side * 212, 360) if raised else (340 + side * 178, 630)
    elbow = f"{340 + side * 190} 480" if raised else f"{340 + side * 150} 520"
    bell = at(x, y + 12, round_bell() if side == _LEFT else tall_bell(), scale=0.66, turn=-side * 16 * raised)
    ringing = at(x, y, line("M-46-34-62-54M0-48V-74M46-34 62-54", GLOW, 7))
    return [raised and [glow(x, y + 80, 130, opacity=0.7), ringing],
            rod(f"M{340 + side * 72} 476Q{elbow} {x} {y}", RED, 40),
            bell, ball(x, y, 25, _SKIN), ball(340 + side * 80, 472, 27, MUSTARD, 20)]


def doll(raised=None):
    legs = [[tube(340 + side * 38 - 25, 670, 50, 170, CREAM, 12),
             blob(f"M{340 + side * 10} 862v-62h{side * 56}v26q{side * 34} 6 {side * 32} 36Z", WALNUT)]
            for side in (_LEFT, _RIGHT)]
    return [shadow(356, 900, 190, 26), shadow(372, 540, 170, 380, 0.35),
            tube(206, 864, 268, 38, OAK, 14), ball(340, 864, 134, PINE, 18), legs,
            blob("M274 440H406Q424 580 444 706Q340 736 236 706Q256 580 274 440Z", RED, 2, polished),
            line("M253 626Q340 646 427 626", WALNUT, 22, stroke_linecap="butt"), slab(322, 620, 36, 32, BRASS),
            [[line(f"M304 {y}h72", MUSTARD, 5), rivet(304, y, 8), rivet(376, y, 8)] for y in (500, 542, 584)],
            [arm(side, side == raised) for side in (_LEFT, _RIGHT)],
            [ball(x, 440 - abs(x - 340) / 5, 22, WHITE, edge=1.2) for x in (280, 400, 310, 370, 340)], head()]


def awake():
    return [eye(_RIGHT), path("M316 390Q340 398 364 390Q360 416 340 416T316 390Z", shade(RED, 0.5)),
            ellipse(340, 410, 11, 5, ROSE)]


ringer.paint(doll())
ringer.layer("awake", awake(), since=RINGER_AWAKE)
ringer.frame("eye", eye(_RIGHT))
ringer.frame("after", awake())
for number, hand in enumerate((_LEFT, _RIGHT)):
    ringer.snapshot(f"anim_{number}", draw=lambda hand=hand: [ringer.surroundings(ALL_DONE), doll(hand), awake()],
                    within=f"M340 200h{hand * 340}V860H340Z")
    # The bench and its top see the ringer raise each hand as his own view does.
    for view in (bench_top, bench):
        x, y, scale = view.placing(ringer)
        view.snapshot(f"anim_{number}", within=f"M{x + 340 * scale} {y + 200 * scale}h{hand * 340 * scale}"
                                               f"V{y + 860 * scale}H{x + 340 * scale}Z",
                      draw=lambda hand=hand, view=view: view.take(ringer, ringer.surroundings(ALL_DONE), doll(hand),
                                                                  awake()))
# The brush wakes his eye.
ringer_face.frame("anim_0", ringer_face.take(ringer, eye(_RIGHT)))
ringer_face.frame("brush", at(*polar(230, 140, 436, 530), things.brush(wet=True), turn=-40, scale=1.15), lit=False)
