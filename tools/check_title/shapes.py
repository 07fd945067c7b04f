"""The shapes that the checks rely on, and what the game makes of a value of another shape.

The game reads a map, a list or a value of the wrong kind as an empty one, and text as the number that it
spells. Each value that the game would have to read so is reported at its file and key, and then read the
same way, so that the other checks look at what the game will see and never at a shape they cannot walk.
"""

import math
import re

#: Leaves: text, a number (the ids are numbers), a count, and whatever stands there.
TEXT, NUMBER, WHOLE, ANY = "text", "a number", "a whole number", "anything"

_ID_KEYS = ("needFlagID", "disableFlagID", "removeFlagID", "needItemID", "getItemID", "removeItemID", "enFlagID",
            "warpID")
#: The conditions and effects of a touch area, an arrow or an answer.
AREA = {
    **dict.fromkeys(_ID_KEYS, NUMBER), **{key + "s": [NUMBER] for key in _ID_KEYS},
    **dict.fromkeys(("customActionKey", "customActionKey_1", "customActionKey_2"), TEXT),
}
_PART = {"name": TEXT, "count": WHOLE, "minIndex": WHOLE, "indexs": [WHOLE]}
_SECTION = {**AREA, "name": TEXT, "sprites": [_PART], "labels": [{}], "answer": {**AREA, "answer": ANY}}
_SECTIONS = dict.fromkeys(("switchSprites", "rotateSprites", "sliderSprites", "orderSprites", "changingSprites",
                           "dragSprites", "labelSupplements", "useInput", "useInputRotate", "pattern"), _SECTION)
_RULE = {"name": TEXT, "flag": NUMBER, "flags": [NUMBER], "otherFlag": {}, "temporaryFlag": {}}
_VIEW = {**_SECTIONS, **dict.fromkeys(("arrow_left", "arrow_center", "arrow_right"), AREA), "customActionKey": TEXT}
_BACK = {**_VIEW, "fileName": TEXT, "fileNameWithFlag": _RULE, "fileNameWithFlags": [_RULE]}
_ITEM = {**_VIEW, "name": TEXT, "touches": [AREA]}
_VIEW_OF_HINT = {"id": NUMBER, "key": TEXT, "fileName": TEXT}
_HINT = {**_VIEW_OF_HINT, "hintType": NUMBER, "backs": [_VIEW_OF_HINT]}
_DIFFERENCE = {"supplements": {}, "enFlagID": NUMBER}
#: "*" stands for every key of a map that is keyed by the ids of its entries.
EACH = "*"

#: The shape of each list. The entries of these are keyed by a number.
NUMBERED = {
    "back": _BACK, "touch": [AREA], "item": _ITEM, "animation": {},
    "flag": {"place": {}, "hintArray": [_HINT]},
}
LISTS = {
    **{name: {EACH: entry} for name, entry in NUMBERED.items()},
    "minigame": {"startFlagID": NUMBER, "mysteryCount": NUMBER, "mystery": {EACH: _DIFFERENCE}},
}


def settle(lists):
    """Reports each value of the wrong shape, and leaves it as the game reads it."""
    for name, value in lists.items():
        if name in NUMBERED and isinstance(value, dict):
            for key in [key for key in value if not _is_number(key)]:
                yield f"{name}.plist {key}: the key should be a number"
                del value[key]
        lists[name], problems = _read(value, LISTS.get(name, {}), [])
        for path, problem in problems:
            where = " ".join([f"{name}.plist", *path[:1]])
            inner = "".join(f"[{key}]" if isinstance(key, int) else f".{key}" for key in path[1:]).lstrip(".")
            yield f"{where}: {inner or 'it'} {problem}"


def _read(value, shape, path):
    """(the value as the game reads it, [(path, problem), ...]); the value is None where the game reads none."""
    if isinstance(shape, (dict, list)) and not isinstance(value, type(shape)):
        return type(shape)(), [(path, f"should be {_kind(shape)}, not {_kind(value)}")]
    problems = []
    if isinstance(shape, dict):
        read = dict(value)
        for key, item in value.items():
            inner = shape.get(key, shape.get(EACH))
            if inner is not None:
                read[key], more = _read(item, inner, [*path, key])
                problems += more
                if read[key] is None:
                    del read[key]
        return read, problems
    if isinstance(shape, list):
        read = []
        for index, item in enumerate(value):
            item, more = _read(item, shape[0], [*path, index])
            problems += more
            if item is not None:
                read.append(item)
        return read, problems
    if shape == ANY:
        return value, problems
    if isinstance(value, str) and shape in (NUMBER, WHOLE):
        # The game reads the number that a text starts with: "12" is 12, and so is "12a", but that is a slip.
        number = re.match(r"\s*[-+]?(\d+\.?\d*|\.\d+)", value)
        if not number or number.group() != value:
            problems.append((path, f"should be {shape}, not the text {value!r}"))
        if not number:
            return None, problems
        value = float(number.group()) if "." in number.group() else int(number.group())
    if isinstance(value, float) and shape == WHOLE:
        # The game cuts the fraction off.
        if not value.is_integer():
            problems.append((path, f"should be {shape}, not {value:g}"))
        return (int(value) if math.isfinite(value) else None), problems
    if isinstance(value, (int, float)) and shape == TEXT:
        return _text(value), problems
    if not isinstance(value, (str, int, float)):
        return None, [(path, f"should be {shape}, not {_kind(value)}")]
    return value, problems


def _text(number):
    """A number as the game spells it."""
    if isinstance(number, bool):
        return str(number).lower()
    return f"{number:g}" if isinstance(number, float) else str(number)


def _is_number(key):
    try:
        float(key)
        return True
    except ValueError:
        return False


def _kind(value):
    if isinstance(value, dict):
        return "a map"
    if isinstance(value, list):
        return "a list"
    if isinstance(value, str):
        return "text"
    if isinstance(value, bool):
        return "true or false"
    return "a number" if isinstance(value, (int, float)) else "data"
