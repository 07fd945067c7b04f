"""A title's built data, and ways of looking through it."""

import plistlib
import re
from typing import NamedTuple
from xml.parsers.expat import ExpatError

from resources.build import TITLE_FOLDER

from .shapes import settle

#: The back that a game starts on.
FIRST_BACK = "1"
ARROWS = ("arrow_left", "arrow_center", "arrow_right")
#: The first word of an area's key -> the section that it works, and that section's list of parts.
PARTS = {
    "switch": ("switchSprites", "sprites"), "rotate": ("rotateSprites", "sprites"),
    "slider": ("sliderSprites", "sprites"), "order": ("orderSprites", "sprites"),
    "changing": ("changingSprites", "sprites"), "drag": ("dragSprites", "sprites"),
    "label": ("labelSupplements", "labels"), "input": ("useInput", None),
    "input_rotate": ("useInputRotate", None), "pattern": ("pattern", None),
}


def walk(value, key=None):
    """(key, value) of everything in a list's value; a list's elements go by the list's key."""
    if isinstance(value, list):
        for item in value:
            yield from walk(item, key)
        return
    yield key, value
    if isinstance(value, dict):
        for inner_key, item in value.items():
            yield from walk(item, inner_key)


def values_of(pattern, value):
    """What stands under the matching keys at any depth, as ids."""
    return [identifier(item) for key, item in walk(value)
            if key and re.fullmatch(pattern, key) and not isinstance(item, dict)]


def identifier(value):
    """A number as the lists are keyed: "12", "68.5"."""
    return f"{value:g}" if isinstance(value, float) else str(value)


def number_of(key):
    """The number that a flag's key names; infinity, so last, for what names none."""
    try:
        return float(key)
    except ValueError:
        return float("inf")


def action_keys(value):
    return values_of(r"customActionKey(_[12])?", value)


def part_of(key):
    """(section, its list of parts, index) that an action key works; the section is None for a script."""
    word, index = re.fullmatch(r"(.*?)(?:_(\d+)(?:_reload)?)?", key).groups()
    return *PARTS.get(word, (None, None)), int(index or 0)


class View(NamedTuple):
    """A back or an item, with its touch areas."""

    kind: str
    number: str
    record: dict
    areas: list

    def __str__(self):
        return f"{self.kind} {self.number}"


class Title:
    """The lists of a title, and the names of all pictures, sounds and particle lists.

    `stages` are (first back, flag that opens the stage), in the order of the game; without them they are
    read from the data. `malformed` says what was not of the shape the game reads, or could not be read.
    """

    def __init__(self, lists, files, stages=None, unreadable=()):
        self.lists, self.files = lists, files
        self.malformed = [*unreadable, *settle(lists)]
        for name in ("back", "touch", "item", "flag", "animation", "minigame"):
            lists.setdefault(name, {})
        self.stages = [(FIRST_BACK, None), *(stages if stages is not None else self._stages())]

    @classmethod
    def load(cls, resources, stages=None):
        lists, files, unreadable = {}, set(), []
        for path in sorted(resources.rglob("*.*")):
            files.add(path.name)
            if path.suffix == ".plist":
                in_title = path.parent == resources / TITLE_FOLDER
                try:
                    value = plistlib.loads(path.read_bytes())
                except (OSError, ValueError, ExpatError) as error:
                    unreadable.append(f"{path.name if in_title else path.relative_to(resources)}: "
                                      f"it cannot be read: {error}")
                    continue
                if isinstance(value, dict) and isinstance(value.get("frames"), dict):
                    files.update(name[:-3] + "png" for name in value["frames"])
                elif in_title:
                    lists[path.stem] = value
        return cls(lists, files, stages, unreadable)

    def first_back(self, flags):
        """The back that a game starts on with these flags: that of the latest stage that they open."""
        return [back for back, flag in self.stages if flag is None or flag in flags][-1]

    def _stages(self):
        """A stage starts where an area or an answer sets a flag and warps to a back that has no way back: from
        then on a game starts there. Later stages have higher flags."""
        backs = self.lists["back"]
        starts = {(identifier(record["warpID"]), identifier(record["enFlagID"]))
                  for _, record in walk([backs, self.lists["touch"], self.lists["item"]])
                  if isinstance(record, dict) and "warpID" in record and "enFlagID" in record}
        return sorted(((back, flag) for back, flag in starts
                       if back != FIRST_BACK and back in backs and "arrow_center" not in backs[back]),
                      key=lambda stage: (number_of(stage[1]), stage[0]))

    def view(self, kind, number):
        record = self.lists[kind].get(number, {})
        areas = self.lists["touch"].get(number, []) if kind == "back" else record.get("touches", [])
        return View(kind, number, record, areas)

    def views(self):
        return [self.view(kind, number) for kind in ("back", "item") for number in self.lists[kind]]

    def entries(self):
        """(label, {key: entry}) of every entry of every list."""
        return [(f"{name} {key}", {key: entry})
                for name, entries in self.lists.items() for key, entry in entries.items()]

    def missing(self, where, kind, names):
        """A problem for each name that is not a "file", or not in the list `kind`."""
        known = self.files if kind == "file" else self.lists[kind]
        return [f"{where}: there is no {kind} {name}" for name in names if name not in known]
