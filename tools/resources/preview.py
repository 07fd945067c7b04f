"""Shows pictures without a build: laid over each other, side by side, with a grid if wanted."""

import fnmatch
import math

from PIL import Image, ImageDraw, ImageFont

from . import rendering, scenes
from .errors import SourceError

_SHEET_WIDTH = 2000
_GAP = 8
_CAPTION_HEIGHT = 16
_GRID_STEPS = 10


def contact_sheet(pictures, requests, workshop, cell, grid, ground, flags=None, areas=None):
    """One cell for each request "a+b+c", and for each match of a request without a plus.

    A back gets the overlays that show with `flags`, and the outlines of its touch `areas`.
    """
    stacks = []
    for request in requests:
        layers = [_matching(pictures, pattern) for pattern in request.split("+")]
        stacks += [sum(layers, [])] if len(layers) > 1 else [[match] for match in layers[0]]
    if flags is not None:
        stacks = [[stack[0], *_overlays(pictures, _back_number(stack[0]), flags), *stack[1:]]
                  for stack in stacks]
    needed = {id(picture): picture for stack in stacks for picture in stack}
    rendered = dict(zip(needed, rendering.render(needed.values(), workshop)))

    cell = cell or min(1020, int(_SHEET_WIDTH / math.sqrt(len(stacks))))
    cells = []
    for stack in stacks:
        image = _flatten([rendered[id(picture)].whole() for picture in stack], ground)
        _outline(image, (areas or {}).get(_back_number(stack[0]), []))
        image.thumbnail((cell, cell))
        cells.append((stack[0].name, _ruled(image) if grid else image))
    return _lay_out(cells)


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
    for picture in filter(scenes.overlay_of, pictures):
        number, entry = picture.overlay
        if (str(number) == back and set(entry.get("needFlagIDs", [])) <= set(flags)
                and entry.get("removeFlagID") not in flags):
            yield picture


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


def _flatten(layers, ground):
    """As in a view, each layer is scaled to the width of the first and centred on it."""
    image = Image.new("RGBA", layers[0].size, ground)
    for layer in layers:
        height = round(layer.height * image.width / layer.width)
        sheet = Image.new("RGBA", image.size)
        sheet.paste(layer.resize((image.width, height)), (0, (image.height - height) // 2))
        image.alpha_composite(sheet)
    return image.convert("RGB")


def _ruled(image):
    draw = ImageDraw.Draw(image, "RGBA")
    for step in range(1, _GRID_STEPS):
        share = step / _GRID_STEPS
        x, y = image.width * share, image.height * (1 - share)
        draw.line((x, 0, x, image.height), "#00ffff90")
        draw.line((0, y, image.width, y), "#00ffff90")
        for corner in ((x, image.height - 12), (0, y - 12)):
            draw.rectangle((*corner, corner[0] + 20, corner[1] + 11), "#000000b0")
            draw.text((corner[0] + 2, corner[1]), f"{share:.1f}", "white")
    return image


def _lay_out(cells):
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
