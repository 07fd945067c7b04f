"""A stage is one drawing seen through many views; this turns it into backs and overlays."""

import inspect
from pathlib import Path
from typing import NamedTuple

from .palette import INK
from .svg import at, clipped, define, document, group, join, radial, rect, shadowed, silhouette, tag

WIDTH, HEIGHT = BACK_SIZE = (680, 1020)
ITEM_SIZE = (512, 512)
#: How far, in its own widths, what is drawn in a view may reach beyond it.
_OVERHANG = 0.4

_DUSK = "#2a0c1c"
_VIGNETTE = rect(0, 0, WIDTH, HEIGHT, radial((_DUSK, 0), (_DUSK, 0, 0.55), (_DUSK, 0.4), radius=0.8))
_PAPER_GRAIN = rect(0, 0, WIDTH, HEIGHT, INK, filter=define(
    "filter", tag("feTurbulence", type="fractalNoise", baseFrequency=0.55),
    tag("feColorMatrix", values="0 0 0 0 .2  0 0 0 0 .06  0 0 0 0 .05  .2 0 0 0 -.07"),
    x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB"))


class Sheet(NamedTuple):
    """One picture for the resource builder. `draw` gives its SVG once every module is loaded."""

    name: str
    size: tuple
    draw: object
    source: tuple
    #: For an overlay, its back and its entry in that back's "supplements_custom".
    overlay: tuple = None
    #: For a part as a wider view sees it: that view, the part's own view, and where the one lies in the other.
    sight: tuple = None


class _Layer(NamedTuple):
    view: "View"
    name: str
    art: str
    since: list
    until: float
    skip: tuple
    source: tuple

    def shows(self, flags):
        return set(self.since) <= set(flags) and self.until not in flags

    def entry(self, picture_name):
        gates = {"needFlagIDs": self.since, "removeFlagID": self.until}
        return {"name": picture_name, **{key: gate for key, gate in gates.items() if gate}}


_sheets = []
_stages = []


def _caller():
    """The file and line of the drawing that called into this module."""
    frame = inspect.currentframe()
    while frame.f_code.co_filename == __file__:
        frame = frame.f_back
    return Path(frame.f_code.co_filename), frame.f_lineno


def picture(name, *art, size=ITEM_SIZE):
    """A picture that belongs to no view: an item, a drag piece, a screen."""
    drawn = join(art)
    _sheets.append(Sheet(name, size, lambda: document(size, drawn), _caller()))


def item_shadow(*art):
    """The art with the shadow that every item throws on the close-up's panel."""
    return shadowed(art, depth=9, opacity=0.3)


def item(name, *art, turn=0, scale=1.08):
    """NAME.png: art drawn around (0, 0), in the middle of an item's square."""
    picture(f"{name}.png", item_shadow(at(ITEM_SIZE[0] / 2, ITEM_SIZE[1] / 2, art, turn=turn, scale=scale)))


def sheets():
    """Every picture declared so far."""
    return _sheets + [sheet for stage in _stages for sheet in stage.overlays()]


class Stage:
    """The views, layers and lights of one stage; `wide` is the view that it starts on."""

    def __init__(self, number):
        self.views, self.layers, self.lights, self.parts = [], [], [], []
        self.wide = View(self, number, None, 0, 0, 1)
        _stages.append(self)

    def overlays(self):
        """A picture of each layer for each view that may see it."""
        for layer in self.layers:
            for view in self.views:
                if view not in layer.skip and view.sees(layer.view):
                    name = f"sup_{view.number}_{layer.name}.png"
                    yield Sheet(name, BACK_SIZE,
                                lambda view=view, layer=layer: document(
                                    BACK_SIZE, view.lit(view.take(layer.view, layer.art))),
                                layer.source, (view.number, layer.entry(name)))
        for part in self.parts:
            for view in self.views:
                if view is not part.view and view.sees(part.view):
                    yield Sheet(f"sup_{view.number}_{part.view.number}_{part.name}.png", BACK_SIZE,
                                lambda view=view, part=part: document(BACK_SIZE, part.seen_from(view)),
                                part.source, sight=(view.number, part.view.number, *view.placing(part.view)))


class _Part(NamedTuple):
    view: "View"
    name: str
    art: str
    lit: bool
    source: tuple

    def seen_from(self, view):
        """The art in the pixels of a view that sees it, under that view's light if the part is lit."""
        art = view.take(self.view, self.art)
        return view.lit(art) if self.lit else art


class View:
    """One back. Everything given to it is in its own pixels, 680 by 1020 with y down."""

    def __init__(self, stage, number, parent, x, y, scale):
        self.stage, self.number, self.parent = stage, number, parent
        self._x, self._y, self._scale = x, y, scale  # In the wide view.
        self._paint, self._backdrop = [], []
        stage.views.append(self)
        self._add(f"back_{number}.jpg", lambda: self._finished([self.scenery(), self._backdrop]))

    def closer(self, number, x, y, width):
        """The view of the rectangle with that upper left corner and width."""
        if number // 10 != self.number:
            raise ValueError(f"a closer view of {self.number} cannot be numbered {number}")
        return View(self.stage, number, self, self._x + x * self._scale, self._y + y * self._scale,
                    self._scale * width / WIDTH)

    def paint(self, *art):
        """What never changes. A closer view's paint lies over that of the views made before it."""
        self._paint.append(join(art))

    def backdrop(self, *art):
        """Paint for this view's back alone, where the other views show a layer instead."""
        self._backdrop.append(join(art))

    def layer(self, name, *art, since=(), until=None, skip=()):
        """What shows from the flag or flags `since` until the flag `until`, in every view but `skip`.

        Layers lie over all paint, in the order of these calls.
        """
        needed = list(since) if isinstance(since, (list, tuple)) else [since]
        self.stage.layers.append(_Layer(self, name, join(art), needed, until, tuple(skip), _caller()))

    def light(self, *art):
        """Glows and beams, which fall on paint, layers and frames alike."""
        self.stage.lights.append((self, join(art)))

    def frame(self, name, *art, lit=True):
        """sup_<back>_<name>.png, for a script or a puzzle part. What moves is not `lit`."""
        drawn = join(art)
        self._add(f"sup_{self.number}_{name}.png", lambda: self.lit(drawn) if lit else drawn)

    def part(self, name, *art, lit=True, own=True):
        """sup_<back>_<name>.png for a puzzle part, and sup_<view>_<back>_<name>.png for every other view that sees
        it, where the build puts a copy of the part that shows the same state. Without `own`, only the latter."""
        drawn = join(art)
        if own:
            self.frame(name, drawn, lit=lit)
        self.stage.parts.append(_Part(self, str(name), drawn, lit, _caller()))

    def snapshot(self, name, flags=None, draw=None, within=None):
        """An opaque frame: the `scenery` with those flags, or what `draw()` gives.

        With the path data `within` it is only that part, and the rest of the view stays as it is.
        """
        def whole():
            return self._finished(draw() if draw else self.scenery(flags))

        if within:
            self._add(f"sup_{self.number}_{name}.png", lambda: clipped(within, whole()))
        else:
            self._add(f"sup_{self.number}_{name}.jpg", whole)

    def take(self, other, *art):
        """Art drawn in the pixels of the view `other`, as this view sees it."""
        x, y, scale = self.placing(other)
        return at(x, y, art, scale=scale)

    def placing(self, other):
        """Where the upper left corner of the view `other` lies in this one, and its scale here."""
        return (other._x - self._x) / self._scale, (other._y - self._y) / self._scale, other._scale / self._scale

    def scenery(self, flags=None):
        """All the paint, and the layers that show with `flags` when those are given."""
        return self._drawn([view for view in self.stage.views if self.sees(view)], flags)

    def contents(self, flags=None):
        """Like `scenery`, but only of this view and its closer views."""
        return self._drawn([view for view in self.stage.views if view._is_within(self)], flags)

    def surroundings(self, flags=None):
        """Like `scenery`, but without the `contents`."""
        return self._drawn([view for view in self.stage.views
                            if self.sees(view) and not view._is_within(self)], flags)

    def sees(self, other):
        """Whether anything drawn in the view `other` can reach into this one."""
        margin = WIDTH * other._scale * _OVERHANG
        return all(theirs - margin < ours + side * self._scale
                   and ours < theirs + side * other._scale + margin
                   for ours, theirs, side in ((self._x, other._x, WIDTH), (self._y, other._y, HEIGHT)))

    def lit(self, art):
        """The art under the light of this view, so that it matches the back beneath it."""
        shape = define("mask", silhouette("#fff", rect(0, 0, WIDTH, HEIGHT, "none"), art),
                       maskUnits="userSpaceOnUse", x=0, y=0, width=WIDTH, height=HEIGHT)
        return [art, group(self._lighting(), mask=shape)]

    def _is_within(self, other):
        return self is other or (self.parent is not None and self.parent._is_within(other))

    def _drawn(self, views, flags):
        layers = [layer for layer in self.stage.layers
                  if flags is not None and layer.view in views and layer.shows(flags)]
        return [[self.take(view, view._paint) for view in views],
                [self.take(layer.view, layer.art) for layer in layers]]

    def _lighting(self):
        return [[self.take(view, art) for view, art in self.stage.lights if self.sees(view)], _VIGNETTE]

    def _finished(self, art):
        return [art, self._lighting(), _PAPER_GRAIN]

    def _add(self, name, draw):
        _sheets.append(Sheet(name, BACK_SIZE, lambda: document(BACK_SIZE, draw()), _caller()))
