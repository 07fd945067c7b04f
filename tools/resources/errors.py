"""How a fault in a source is reported."""

from pathlib import Path
from typing import NamedTuple


class Place(NamedTuple):
    """A line of a source file."""

    file: Path
    line: int = 1

    def __str__(self):
        return f"{self.file}:{self.line}"


class SourceError(Exception):
    """A source that cannot be built; reads as "file:line: reason"."""

    def __init__(self, place, reason):
        super().__init__(f"{place}: {reason}")
