"""What the app's drawings and the title's scenes both come to."""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from .errors import Place


class Sight(NamedTuple):
    """A part's picture as a wider view sees it: that view, the part's own, and where the one lies in the other."""

    view: int
    seen: int
    x: float
    y: float
    scale: float


class Overlay(NamedTuple):
    """A picture's back, and its entry in that back's "supplements_custom"."""

    back: int
    entry: dict


@dataclass(frozen=True)
class Picture:
    """One named picture: a file in `folder` when that is set, else a frame of an atlas."""

    name: str
    size: tuple
    place: Place
    #: Gives the picture as an SVG file that refers to nothing outside itself.
    document: Callable[[], bytes]
    folder: str | None = None
    overlay: Overlay | None = None
    sight: Sight | None = None

    @property
    def is_opaque(self):
        return self.name.endswith(".jpg")
