"""The app's pictures: finds them in a folder of SVG drawings and gives each a document of its own."""

import copy
import re
from collections import defaultdict

from lxml import etree

from . import expansion
from .errors import SourceError
from .expansion import ORIGIN, SCOPE_MARK
from .palette import Palette
from .pictures import Picture

_REFERENCE = re.compile(rf"#([ft]\d+{SCOPE_MARK}[^\s)\"]+)")
_SCOPED_ID = re.compile(rf"(?<=[#\"])[ft]\d+{SCOPE_MARK}[^\s)\"]+")
_ID = re.compile(r' id="([^"]+)"')
_SIZE = re.compile(r"([1-9]\d*)x([1-9]\d*)")
_SETTINGS = ("picture", "view", "size", "folder", ORIGIN)
_NOT_INHERITED = ("id", "viewBox", "width", "height")


def pictures(folder):
    """Every element with a `picture` attribute in the SVG files under the folder."""
    return _Drawings(folder).pictures()


class _Drawings:
    """Every SVG file under a folder. An id in one of them can be used from any other."""

    def __init__(self, folder):
        sources = {path: expansion.parse(path) for path in sorted(folder.rglob("*.svg"))}
        self._expander = expansion.Expander(sources, Palette(folder / "palette.yaml"))
        self._roots = [self._expander.expand(path) for path in sources]
        self._by_scoped_id = {}
        self._by_plain_id = defaultdict(list)
        self._fragments = {}
        for root in self._roots:
            for element in root.iterfind(".//*[@id]"):
                self._register(element)

    def pictures(self):
        return [self._describe(element)
                for root in self._roots for element in root.iterfind(".//*[@picture]")]

    def _document(self, element, view, size):
        """The element with only what it refers to, so that other edits leave it as it is."""
        body = copy.deepcopy(element)
        for ancestor in element.iterancestors():
            wrapper = etree.Element("g", {name: value for name, value in ancestor.items()
                                          if name not in _NOT_INHERITED})
            wrapper.append(body)
            body = wrapper
        drawing = self._serialise(body)
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
                f'viewBox="{" ".join(map(str, view))}" preserveAspectRatio="none">'
                f"<defs>{self._definitions(drawing)}</defs>{drawing}</svg>")
        numbers = {}
        return _SCOPED_ID.sub(lambda id_: f"i{numbers.setdefault(id_[0], len(numbers))}", text).encode()

    def _register(self, element):
        scoped = element.get("id")
        plain = scoped.partition(SCOPE_MARK)[2]
        if scoped in self._by_scoped_id:
            raise SourceError(self._expander.place_of(element), f"the id '{plain}' is used twice")
        self._by_scoped_id[scoped] = element
        if scoped.startswith("f"):
            self._by_plain_id[plain].append(element)

    def _resolve(self, scoped, user):
        """The element meant by a reference: the one in the same file, or else the only one."""
        if scoped in self._by_scoped_id:
            return self._by_scoped_id[scoped]
        plain = scoped.partition(SCOPE_MARK)[2]
        candidates = self._by_plain_id[plain]
        if len(candidates) == 1:
            return candidates[0]
        places = ", ".join(str(self._expander.place_of(element)) for element in candidates)
        raise SourceError(self._expander.place_of(user),
                          f"'#{plain}' could be any of {places}" if candidates
                          else f"nothing has the id '{plain}'")

    def _serialise(self, copied):
        """The text of a copied element, its references resolved and its settings dropped."""
        for element in copied.xpath(f"descendant-or-self::*[@{ORIGIN}]"):
            for name, value in element.items():
                element.set(name, _REFERENCE.sub(
                    lambda match: "#" + self._resolve(match[1], element).get("id"), value))
        etree.strip_attributes(copied, *_SETTINGS)
        return etree.tostring(copied, encoding="unicode")

    def _definitions(self, drawing):
        """The text of everything that the drawing refers to, directly or not."""
        defined = set(_ID.findall(drawing))
        wanted = _REFERENCE.findall(drawing)
        parts = []
        for scoped in wanted:  # Grows while we walk it.
            if scoped in defined:
                continue
            if scoped not in self._fragments:
                self._fragments[scoped] = self._serialise(copy.deepcopy(self._by_scoped_id[scoped]))
            parts.append(self._fragments[scoped])
            defined.update(_ID.findall(parts[-1]))
            wanted += _REFERENCE.findall(parts[-1])
        return "".join(parts)

    def _describe(self, element):
        place = self._expander.place_of(element)
        lineage = [element, *element.iterancestors()]

        def setting(name):
            return next((holder.get(name) for holder in lineage if name in holder.attrib), None)

        name = element.get("picture")
        if not name.endswith((".png", ".jpg")):
            raise SourceError(place, f"the name '{name}' must end in .png or .jpg")
        view = _parse_view(setting("view") or lineage[-1].get("viewBox", ""), place)
        size = _parse_size(setting("size"), view, place)
        return Picture(name, size, place, lambda: self._document(element, view, size), setting("folder"))


def _parse_view(text, place):
    try:
        x, y, width, height = map(float, text.replace(",", " ").split())
        if width > 0 and height > 0:
            return [x, y, width, height]
    except ValueError:
        pass
    raise SourceError(place, f"the view '{text}' is not 'x y width height'")


def _parse_size(text, box, place):
    if text is None:
        return max(1, round(box[2])), max(1, round(box[3]))
    match = _SIZE.fullmatch(text)
    if not match:
        raise SourceError(place, f"the size '{text}' is not like '680x1020'")
    return int(match[1]), int(match[2])
