"""Shows pictures without a build: side by side, or laid over each other as the game would."""

import fnmatch
import math

from PIL import Image, ImageDraw, ImageFont

from . import rendering
from .errors import SourceError

_SHEET_WIDTH = 2000
_GAP = 8
_CAPTION_HEIGHT = 16
_GROUND = "#8a8f94"


def contact_sheet(pictures, requests, workshop, cell=None, flags=None, areas=None):
    """One cell, at most `cell` pixels a side, for each request "a+b+c" and each match of a request without a plus.

    A back gets the overlays that show with `flags`, and the outlines of its touch `areas`.
    """
    stacks = [stack for request in requests for stack in _stacks(pictures, request)]
    if flags is not None:
        stacks = [[first, *_overlays(pictures, _back_number(first), flags), *rest] for first, *rest in stacks]
    needed = {picture.name: picture for stack in stacks for picture in stack}
    rendered = dict(zip(needed, rendering.render(needed.values(), workshop)))

    cell = cell or min(1020, int(_SHEET_WIDTH / math.sqrt(len(stacks))))
    cells = []
    for stack in stacks:
        image = _flatten([rendered[picture.name].whole() for picture in stack])
        _outline(image, (areas or {}).get(_back_number(stack[0]), []))
        image.thumbnail((cell, cell))
        cells.append((stack[0].name, image))
    return _lay_out(cells)


def _stacks(pictures, request):
    layers = [_matching(pictures, pattern) for pattern in request.split("+")]
    return [sum(layers, [])] if len(layers) > 1 else [[match] for match in layers[0]]


def _matching(pictures, pattern):
    matches = [picture for picture in pictures
               if any(fnmatch.fnmatchcase(name, pattern)
                      for name in (picture.name, picture.name[:-4], picture.place.file.name))]
    if not matches:
        raise SourceError("--show", f"no picture matches '{pattern}'")
    return matches


def _back_number(picture):
    return picture.name[len("back_"):-4] if picture.name.startswith("back_") else None


def _overlays(pictures, back, flags):
    def shows(entry):
        return set(entry.get("needFlagIDs", [])) <= set(flags) and entry.get("removeFlagID") not in flags

    return [picture for picture in pictures
            if picture.overlay and str(picture.overlay.back) == back and shows(picture.overlay.entry)]


def _outline(image, areas):
    draw = ImageDraw.Draw(image)
    for area in areas:
        x, y = area.get("x", 0) * image.width, (1 - area.get("y", 0)) * image.height
        radius = area.get("radius", 0) * image.width
        if radius:
            draw.ellipse((x - radius, y - radius, x + radius, y + radius), None, "magenta", 3)
        else:
            draw.rectangle((x, y - area.get("height", 0) * image.height,
                            x + area.get("width", 0) * image.width, y), None, "magenta", 3)


def _flatten(layers):
    """As in a view, each layer is scaled to the width of the first and centred on it."""
    image = Image.new("RGBA", layers[0].size, _GROUND)
    for layer in layers:
        height = round(layer.height * image.width / layer.width)
        sheet = Image.new("RGBA", image.size)
        sheet.paste(layer.resize((image.width, height)), (0, (image.height - height) // 2))
        image.alpha_composite(sheet)
    return image.convert("RGB")


def _lay_out(cells):
    """The (caption, image) cells in rows."""
    font = ImageFont.load_default()
    spots = []
    x, y, right, bottom = _GAP, _GAP, 0, 0
    for name, image in cells:
        width = max(image.width, round(font.getlength(name)))
        if x > _GAP and x + width > _SHEET_WIDTH + 100:
            x, y = _GAP, bottom
        spots.append((x, y))
        x += width + _GAP
        right, bottom = max(right, x), max(bottom, y + image.height + _CAPTION_HEIGHT + _GAP)
    sheet = Image.new("RGB", (right, bottom), "#26282b")
    draw = ImageDraw.Draw(sheet)
    for (name, image), (x, y) in zip(cells, spots):
        sheet.paste(image, (x, y))
        draw.text((x, y + image.height + 2), name, "white", font)
    return sheet
