"""Turns places given in a picture's pixels, y down, into the game's fractions, y up."""

from .documents import Record
from .errors import SourceError

BACK_SIZE = (680, 1020)
ITEM_SIZE = (512, 512)

#: Shorthand key -> the game's keys for x, y and, for a rectangle, width and height.
_SHORTHANDS = {
    "at": ("x", "y"),
    "box": ("x", "y", "width", "height"),
    "end_box": ("end_x", "end_y", "end_width", "end_height"),
}


def to_fractions(value, size):
    """The value with every `at`, `box` and `end_box` in it written out."""
    if isinstance(value, list):
        return [to_fractions(item, size) for item in value]
    if not isinstance(value, Record):
        return value
    if value.get("isItem") or value.get("onItem"):
        size = ITEM_SIZE
    converted = {}
    for key, item in value.items():
        if key in _SHORTHANDS:
            converted.update(_written_out(key, item, size, value.places[key]))
        else:
            converted[key] = to_fractions(item, size)
    return converted


def _written_out(key, numbers, size, place):
    names = _SHORTHANDS[key]
    if not (isinstance(numbers, list) and len(numbers) == len(names)
            and all(isinstance(number, (int, float)) for number in numbers)):
        raise SourceError(place, f"'{key}' takes {len(names)} numbers")
    x, y, width, height = [*numbers, 0, 0][:4]
    fractions = x / size[0], 1 - (y + height) / size[1], width / size[0], height / size[1]
    return zip(names, (round(fraction, 4) for fraction in fractions))
