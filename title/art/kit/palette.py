"""The colours of the title, and the two ways of varying them."""

INK = "#2e1a2e"  # The darkest tone; nothing is black.
WHITE = "#fffaf0"
CREAM = "#f7e8c8"
PAPER = "#f1dfb4"
PLASTER = "#ecd3a4"
HEMP = "#d8b77e"
PINE = "#d9a863"
OAK = "#ad7040"
WALNUT = "#6e4230"
BRASS = "#e0ac3e"
COPPER = "#cb7544"
IRON = "#5b5f74"
STEEL = "#b5c0cc"
STONE = "#ab9c92"
BRICK = "#b96a4e"
RED = "#cd4f42"
ROSE = "#e3938c"
PLUM = "#75466f"
MUSTARD = "#e9b440"
MOSS = "#7c9c55"
TEAL = "#3c8d8b"
SKY = "#9ccfdb"
BLUE = "#4f7fbb"
SEA = "#23607d"
NIGHT = "#252c5c"
GLOW = "#ffe29a"
FLAME = "#ff9a3c"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share)
                for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def shade(colour, share=0.25):
    """The colour in shadow, which is cool."""
    return mix(colour, INK, share)


def tint(colour, share=0.25):
    """The colour in light, which is warm."""
    return mix(colour, "#fff6dc", share)
