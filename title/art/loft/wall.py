"""The wall over the toy town: the sea chart, the banner, and the candle that burns its cord."""

from ..kit import *
from .flags import BOAT_HOME, CANDLE_SET, CORD_BURNT
from .toys import GOLD_INK, VELVET, open_drawer, rain_cloud, sunburst, teddy
from .views import banner, bracket, chart, middle

# The chart: the boat is moved from the anchor along the route found behind the brass plate.
SQUARES = (("moon", "shell", "bird", "star"), ("leaf", "fish", "crown", "drop"),
           ("bell", "cloud", "key", "heart"), ("anchor", "sun", "flower", "umbrella"))
_LEFT, _TOP, _SIDE = 92, 226, 124
_MOORING, _HARBOUR = (182, 694), (526, 536)


def sea_chart():
    def square(column, row, name):
        x, y = _LEFT + column * _SIDE, _TOP + row * _SIDE
        start = name == "anchor"
        return [rect(x, y, _SIDE, _SIDE, matte(GLOW if start else mix(SKY, TEAL, 0.15 + (column + row) % 2 * 0.17)),
                     stroke=CREAM, stroke_width=3),
                symbol(name, x + 36, y + 40, 64) if start else
                [line(f"M{x + 10} {y + 112}q6-7 12 0t12 0M{x + 90} {y + 14}q6-7 12 0t12 0", WHITE, 2, 0.6),
                 ball(x + 62, y + 63, 43, PAPER, 41, 1), symbol(name, x + 62, y + 62, 56)]]

    return [rod("M150 176 340 96 530 176", PINE, 4), rivet(340, 96, 11), box_shadow(130, 760, 420, 128, 12),
            wood(130, 750, 420, 138, WALNUT, 12), panel(170, 786, 340, 84, BLUE, 12), ball(340, 828, 14, BRASS),
            framed(40, 174, 600, 600, PAPER, OAK, 28), rope(box_path(54, 188, 572, 572), width=8),
            [square(column, row, name) for row, names in enumerate(SQUARES) for column, name in enumerate(names)],
            rect(_LEFT, _TOP, 4 * _SIDE, 4 * _SIDE, "none", stroke=SEA, stroke_width=4)]


def boat_magnet(x, y):
    return [shadow(x + 5, y + 7, 54, 54), ball(x, y, 46, BRASS), circle(x, y, 38, matte(NIGHT)),
            at(x, y + 27, toy_boat(), scale=0.39)]


def loose_boat(x, y):
    """Lifted off the chart over a deep shadow, with a wake behind it, it reads as a piece to slide, where
    everything else is tapped. Nothing on it looks like a button that steps it from square to square."""
    wake = "".join(f"M{x - 46 + i * 10} {y + 14 + i * 14}q-8 10-22 12" for i in range(3))
    return [shadow(x + 10, y + 16, 60, 60, 0.55), line(wake, WHITE, 5, 0.8, stroke_linecap="round"),
            at(-3, -6, boat_magnet(x, y))]


chart.paint(sea_chart())
chart.layer("moored_boat", loose_boat(*_MOORING), until=BOAT_HOME, skip=[chart])
# The chart itself shows the boat landed once the route is solved, as the wall's view does.
chart.layer("landed_boat", boat_magnet(*_HARBOUR), since=BOAT_HOME)
chart.layer("chart_drawer", open_drawer(170, 786, 340, 84, BLUE), since=BOAT_HOME)
chart.frame("boat_end", boat_magnet(*_HARBOUR))
picture("sup_211_boat.png", loose_boat(75, 75), size=(150, 150))


# The banner: what belongs under the sun, and what under the rain.
def rail():
    return [rod("M150 150 340 84 530 150", PINE, 4), rivet(340, 84, 11), shade_below(70, 166, 540, 30, 0.3),
            tube(56, 144, 568, 24, WALNUT, 8), [ball(x, 156, 21, BRASS) for x in (50, 630)]]


def rolled_banner():
    return [box_shadow(92, 140, 496, 110, 12, 30), slab(92, 138, 496, 60, VELVET), tube(86, 176, 508, 84, VELVET, 26),
            [line(f"M{x} 180v76", BRASS, 12, stroke_linecap="butt") for x in (124, 556)],
            line("".join(f"M{x} 258v22" for x in range(110, 576, 12)), MUSTARD, 5),
            symbol("sun", 226, 218, 52), rain_cloud(454, 216, 52), rope("M332 140V262M348 140V262")]


def unrolled_banner():
    cloth = "M92 138H588V850L464 900 340 850 216 900 92 850Z"

    def column(x, ground, sign, names):
        return [rect(x - 108, 196, 216, 636, ground, 22, stroke=BRASS, stroke_width=4), sign,
                stitches(f"M{x - 86} 388h172", shade(BRASS, 0.3), 3),
                [[circle(x, y, 62, WHITE, fill_opacity=0.85), symbol(name, x, y, 94)]
                 for name, y in zip(names, range(468 + (3 - len(names)) * 72, 800, 142))]]

    return [sheet_shadow(cloth, 8, 12, 0.28), blob(cloth, VELVET), stitches("M104 178H576", GLOW),
            column(224, linear(GLOW, tint(MUSTARD, 0.2)), symbol("sun", 224, 294, 144), ("bird", "flower")),
            column(456, linear(tint(SKY, 0.6), mix(SKY, BLUE, 0.4)), rain_cloud(456, 290, 144),
                   ("fish", "leaf", "shell")),
            [[rod(f"M{x} 900v12", MUSTARD, 4), blob(f"M{x} 908l12 32h-24Z", MUSTARD, 1.5)] for x in (216, 464)]]


# The bracket: the cord that ties the banner runs through a ring and over the wick to a cleat.
_CORD_WIDTH = 14


def candle_bracket():
    return [shadowed(ball(340, 620, 132, BRASS, 230, 3), depth=12),
            ellipse(340, 620, 104, 198, linear(shade(TEAL, 0.2), NIGHT, to=(1, 1)), stroke=GOLD_INK, stroke_width=2),
            clipped("M236 620a104 198 0 1 0 208 0a104 198 0 1 0-208 0Z", sunburst(340, 700, 320, SKY, 18, 0.14)),
            [rivet(340 + x * 118 / 214, 620 + y, 6) for x, y in (polar(214, a) for a in range(0, 360, 20))],
            rod("M340 790V850q0 56-44 44t-4-52M340 850q0 56 44 44t4-52", BRASS, 14),
            shadow(352, 812, 130, 26), blob("M220 768Q340 850 460 768Z", BRASS, 3), ball(340, 768, 122, BRASS, 20, 3),
            tube(296, 706, 88, 66, BRASS, 10, 3), ball(340, 706, 52, BRASS, 13, 3),
            ellipse(340, 706, 36, 8, shade(BRASS, 0.8)),
            stitches("M309 692V502H371V692M340 502V476", GLOW, 4),
            shadowed(rod(disc_path(170, 372, 24), IRON, 10), rivet(170, 342, 12, IRON),
                     rod("M560 330Q576 384 560 438", IRON, 20), rivet(568, 384, 15, IRON))]


def cameo():
    oval = "M338 170a72 90 0 1 0 144 0a72 90 0 1 0-144 0Z"
    return [shadow(422, 184, 112, 130, 0.5), rod("M380 76 410 36 440 76", PINE, 4), rivet(410, 36, 8),
            ball(410, 170, 90, OAK, 108, 3),
            clipped(oval, rect(336, 78, 150, 186, linear(CREAM, SKY)), at(410, 290, teddy(), scale=0.9)),
            rod(oval, BRASS, 7)]


def moth():
    wings = [blob("M0 6Q44-2 42 32Q20 54 0 14Z", PAPER, 1.5), blob("M0-4Q30-50 62-36Q66 6 0 8Z", CREAM, 1.5),
             circle(40, -20, 8, ROSE), line("M2-20q4-16 16-20", WALNUT, 2)]
    return [wings, at(0, 0, wings, flip=True), ball(0, 2, 7, OAK, 24, 1.5)]


def candle(lit=False):
    return clipped(box_path(0, 0, 680, 710), at(340, 598, things.candle(), scale=0.8), lit and at(340, 482, flame(2)))


def upper_cord():
    """In the zone's pixels, from the banner's tie to the bracket's ring."""
    return [rope("M435 124Q500 110 562 112V301", width=2.7), ball(561, 114, 6, BRASS, edge=0.7),
            rivet(561, 114, 2, IRON)]


def cord_ends():
    return [rope("M168 372Q176 420 160 470M566 384Q520 400 516 500", width=_CORD_WIDTH),
            line("M160 470l-4 14M516 500v14", shade(WALNUT, 0.5), _CORD_WIDTH)]


def lashing():
    return rope("M548 360 584 402M584 362 548 404", width=_CORD_WIDTH)


def toy_aeroplane():
    return [line("M0-10V-190", PINE, 1), blob("M-44-4-54-26H-40L-26-6Z", RED, 1),
            blob("M-52-6Q10-24 40-12V10Q10 18-52-2Z", CREAM, 1),
            rod("M0-28V10M20-28V10M14 12v10", OAK, 2), tube(-14, -33, 48, 7, RED, 3, 1), tube(-14, 6, 48, 7, RED, 3, 1),
            ball(14, 24, 6, IRON, edge=1), ball(44, -1, 3, PINE, 22, 1), ball(44, -1, 4, BRASS, edge=1)]


middle.paint(bunting(26, 20, 340, 14, 34, 9, 30), bunting(340, 14, 644, 22, 30, 9, 30),
             shadowed(at(604, 186, toy_aeroplane(), scale=0.7, flip=True), depth=5))
banner.paint(rail())
bracket.paint(candle_bracket(), lashing(), cameo(), shadowed(at(556, 690, moth(), turn=-28)))
middle.layer("banner_cord", upper_cord())
banner.layer("rolled", rolled_banner(), until=CORD_BURNT)
banner.layer("weather", unrolled_banner(), since=CORD_BURNT)
bracket.layer("taut_cord", rope("M168 372Q340 392 566 384", width=_CORD_WIDTH), until=CORD_BURNT)
bracket.layer("cold_candle", candle(), since=CANDLE_SET, until=CORD_BURNT)
bracket.layer("lit_candle", cord_ends(), candle(lit=True), since=CORD_BURNT)

bracket.frame("after", candle())
bracket.frame("match", at(335, 487, things.match(), turn=-52), lit=False)
bracket.frame("anim_0", at(340, 482, flame(2)))
_BURNT = [CANDLE_SET, CORD_BURNT]
bracket.snapshot("anim_1", flags=_BURNT, within=box_path(130, 240, 550, 480))
middle.snapshot("anim_0", flags=_BURNT, within=box_path(555, 276, 100, 96))
middle.snapshot("after", flags=_BURNT, within=box_path(325, 100, 330, 334))
