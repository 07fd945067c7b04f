"""Named colours for drawings: $oak, $oak+20 (lighter) and $oak-20 (darker)."""

import re

from . import documents
from .errors import Place, SourceError

_HEX = re.compile(r"#?([0-9a-fA-F]{6})")
_NAME = re.compile(r"\$(\w+)([+-]\d+)?")


class Palette:
    """The colours of a palette file; none when there is no such file."""

    def __init__(self, path):
        entries = documents.load(path) if path.exists() else {}
        if not isinstance(entries, dict):
            raise SourceError(Place(path), "expected a map of colours")
        self._colours = {}
        for name, value in entries.items():
            match = _HEX.fullmatch(str(value))
            if not match:
                raise SourceError(entries.places[name], f"'{value}' is not a colour like '#B89C51'")
            self._colours[name] = bytes.fromhex(match[1])

    def apply(self, text):
        """The text with its colour names spelt out; raises ValueError for an unknown one."""
        return _NAME.sub(self._spell, text)

    def _spell(self, match):
        if match[1] not in self._colours:
            raise ValueError(f"the palette has no colour '{match[1]}'")
        percent = int(match[2] or 0)
        target = 255 if percent > 0 else 0
        share = min(abs(percent), 100) / 100
        return "#" + bytes(round(channel + (target - channel) * share)
                           for channel in self._colours[match[1]]).hex()
