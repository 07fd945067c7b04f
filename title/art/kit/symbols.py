"""The marks that clues are made of. Each differs by shape; its colour is only dress."""

from . import palette
from .materials import blob
from .palette import INK, shade
from .svg import at, circle, disc_path, line, path, polar, polygon, tag


def star_outline(outer, inner, points=5):
    """Path data of a star around (0, 0)."""
    return polygon(polar(inner if i % 2 else outer, i * 180 / points) for i in range(points * 2))


_SUN = disc_path(0, 0, 26) + "".join(
    polygon([polar(33, a - 13), polar(50, a), polar(33, a + 13)]) for a in range(0, 360, 45))
_FLOWER = "M{} {}".format(*polar(24, -36)) + "".join(
    "A19 19 0 1 1 {} {}".format(*polar(24, a + 36)) for a in range(0, 360, 72)) + "Z" + disc_path(0, 0, 11)

#: Outline in a box of 100 around (0, 0), inner lines, and the usual colour.
SYMBOLS = {
    "sun": (_SUN, "", palette.FLAME),
    "moon": ("M14-45A46 46 0 1 0 43 22A38 38 0 0 1 14-45Z", "", palette.MUSTARD),
    "star": (star_outline(52, 24), "", palette.MUSTARD),
    "drop": ("M0-48C10-26 33-6 33 15A33 33 0 0 1-33 15C-33-6-10-26 0-48Z", "", palette.BLUE),
    "leaf": ("M0-50C38-24 40 20 4 36V50H-4V36C-40 20-38-24 0-50Z",
             "M0 34V-28M0 20 18 4M0 20-18 4M0 0 14-14M0 0-14-14", palette.MOSS),
    "bird": ("M-50-16-20-6C-8-6 0-10 2-20C6-42 36-42 38-22L51-16 38-10C40 16 24 30 6 32V44H-4V32"
             "C-28 28-42 8-50-16Z" + disc_path(24, -22, 3.5), "M-18 6Q0 24 16 4", palette.SKY),
    "fish": ("M50 0C32-34-6-34-26-7L-49-26Q-40 0-49 26L-26 7C-6 34 32 34 50 0Z" + disc_path(29, -5, 4),
             "M16-16Q8 0 16 16", palette.TEAL),
    "shell": ("M-14 30-46-4Q-50-24-32-26Q-28-44-12-38Q0-50 12-38Q28-44 32-26Q50-24 46-4L14 30 20 42H-20Z",
              "M-8 26-30-22M-3 26-11-34M3 26 11-34M8 26 30-22", palette.ROSE),
    "heart": ("M0 43C-70-6-36-62 0-24C36-62 70-6 0 43Z", "", palette.RED),
    "bell": ("M-6-40A7 7 0 1 1 6-40C36-34 24 10 43 26V32H11A11 13 0 0 1-11 32H-43V26C-24 10-36-34-6-40Z",
             "M-30 19H30", palette.BRASS),
    "anchor": ("M-5-25A13 13 0 1 1 5-25V-19H22V-10H5V33Q24 31 31 17L23 14 44 1 46 25 39 21Q28 44 0 50"
               "Q-28 44-39 21L-46 25-44 1-23 14-31 17Q-24 31-5 33V-10H-22V-19H-5Z" + disc_path(0, -37, 5),
               "", palette.BLUE),
    "umbrella": ("M-3-42V-50H3V-42Q46-38 49 4Q36-7 25 4Q14-6 4 1V35A14 14 0 0 1-24 35H-16A6 6 0 0 0-4 35"
                 "V1Q-14-6-25 4Q-36-7-49 4Q-46-38-3-42Z", "M0-40Q-22-28-25 2M0-40Q22-28 25 2", palette.TEAL),
    "cloud": ("M-29 28A20 20 0 0 1-31-11A26 26 0 0 1 18-17A23 23 0 1 1 27 28Z", "", palette.SKY),
    "flower": (_FLOWER, "", palette.ROSE),
    "crown": ("M-38 34-48-26-22-2 0-40 22-2 48-26 38 34Z", "M-38 21H38", palette.BRASS),
    "key": ("M-5-4A23 23 0 1 1 5-4V20H22V29H5V37H26V47H-5Z" + disc_path(0, -26, 10), "", palette.COPPER),
}


def symbol(name, x, y, size, colour=None, flat=False):
    """A symbol `size` wide around (x, y); `flat` is printed or engraved rather than solid."""
    outline, details, usual = SYMBOLS[name]
    colour = colour or usual
    return at(x, y, path(outline, colour) if flat else blob(outline, colour, 3),
              details and line(details, shade(colour, 0.5), 2.5), scale=size / 100)


def pips(count, x, y, r=7, colour=INK):
    """A row of dots centred on (x, y)."""
    return [circle(x + (i - (count - 1) / 2) * r * 2.8, y, r, colour) for i in range(count)]


def arrow(x, y, length, degrees, colour=INK, width=8):
    """An arrow centred on (x, y), pointing clockwise from straight up."""
    tip, barb = -length / 2, width * 1.8
    return at(x, y, line(f"M0 {-tip}V{tip}M{-barb} {tip + barb}L0 {tip} {barb} {tip + barb}", colour, width),
              turn=degrees)


def label_digit(text, x, y, size, colour):
    """A digit as a counting label shows it, in the display face with lining figures, centred on (x, y)."""
    return tag("text", str(text), x=x, y=y + size * 0.35, font_size=size, fill=colour, font_family="Vollkorn",
               font_weight=900, text_anchor="middle", font_variant_numeric="lining-nums")


def digits(text, x, y, size, colour=INK):
    """Numerals centred on (x, y)."""
    return tag("text", str(text), x=x, y=y + size * 0.36, font_size=size, fill=colour,
               font_family="M PLUS 2", font_weight=800, text_anchor="middle")
