"""Packs renderings into the numbered pages of an atlas."""

import functools
import hashlib
import plistlib
from pathlib import PurePosixPath

import numpy
from PIL import Image

from .rendering import encode

PAGE_SIDE = 2048
#: Each frame's edge is repeated this far outwards, so that filtering never reads a neighbour.
BORDER = 1
MAX_FRAME_SIDE = PAGE_SIDE - 2 * BORDER


class _Page:
    """Free space is kept as all the largest empty rectangles, which may overlap."""

    def __init__(self):
        self.spots = {}  # digest of the pixels -> top-left corner; equal pictures share one spot
        self.frames = []
        self.size = (0, 0)
        self._free = [(0, 0, PAGE_SIDE, PAGE_SIDE)]

    def add(self, frame):
        """False when there is no room."""
        if _digest(frame) not in self.spots:
            width, height = (side + 2 * BORDER for side in frame.trimmed_size)
            corners = [(top, left) for left, top, right, bottom in self._free
                       if right - left >= width and bottom - top >= height]
            if not corners:
                return False
            top, left = min(corners)
            self._occupy(left, top, left + width, top + height)
            self.spots[_digest(frame)] = (left + BORDER, top + BORDER)
        self.frames.append(frame)
        return True

    def _occupy(self, left, top, right, bottom):
        self.size = (max(self.size[0], right), max(self.size[1], bottom))
        kept, cut = [], set()
        for free in self._free:
            x0, y0, x1, y1 = free
            if left >= x1 or right <= x0 or top >= y1 or bottom <= y0:
                kept.append(free)
            else:
                cut |= {(x0, y0, left, y1), (right, y0, x1, y1),
                        (x0, y0, x1, top), (x0, bottom, x1, y1)}
        cut = [box for box in cut if box[0] < box[2] and box[1] < box[3]]
        self._free = kept + [box for box in cut if not any(
            other != box and _contains(other, box) for other in kept + cut)]

    def image(self):
        page = Image.new("RGBA", self.size)
        for frame in self.frames:
            x, y = self.spots[_digest(frame)]
            pixels = numpy.pad(numpy.asarray(frame.trimmed()),
                               ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), mode="edge")
            page.paste(Image.fromarray(pixels), (x - BORDER, y - BORDER))
        return page

    def frame_list(self, texture_name):
        return plistlib.dumps({
            "frames": {frame.name: _describe(frame, self.spots[_digest(frame)])
                       for frame in self.frames},
            "metadata": {"format": 2, "textureFileName": texture_name, "size": _pair(*self.size)},
        })


def pack(base, renderings, opaque, workshop):
    """(name, content) of the files of the atlas: base0.plist, base0.png (or .jpg), base1..."""
    pages = []
    for frame in sorted(renderings, key=lambda frame: (-frame.trimmed_size[1],
                                                       -frame.trimmed_size[0], frame.name)):
        if not any(page.add(frame) for page in pages):
            pages.append(_Page())
            pages[-1].add(frame)

    def texture(page):
        layout = list(page.spots.items())
        return workshop.cached(__file__, [layout, opaque], lambda: encode(page.image(), opaque))

    for number, (page, file) in enumerate(zip(pages, workshop.map(texture, pages))):
        texture_path = f"{base}{number}.{'jpg' if opaque else 'png'}"
        yield texture_path, file
        yield f"{base}{number}.plist", page.frame_list(PurePosixPath(texture_path).name)


@functools.cache
def _digest(frame):
    """The same for pictures with the same trimmed pixels, however they were drawn and placed."""
    png = frame.file.read_bytes()
    return hashlib.sha256(str(frame.trimmed_size).encode() + png[png.index(b"IDAT"):]).hexdigest()


def _contains(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1]
            and outer[2] >= inner[2] and outer[3] >= inner[3])


def _pair(first, second):
    return f"{{{first},{second}}}"


def _describe(frame, spot):
    left, top, right, bottom = frame.box
    width, height = frame.size
    return {
        "frame": _pair(_pair(*spot), _pair(*frame.trimmed_size)),
        # From the picture's centre to the trimmed part's, y up.
        "offset": _pair(f"{(left + right - width) / 2:g}", f"{(height - top - bottom) / 2:g}"),
        "rotated": False,
        "sourceColorRect": _pair(_pair(left, top), _pair(*frame.trimmed_size)),
        "sourceSize": _pair(width, height),
    }
