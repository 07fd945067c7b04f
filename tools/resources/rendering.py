"""Renders pictures to pixels, trimmed to what is not transparent."""

import io
import json
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, PngImagePlugin

from .workshop import run_tool

_JPEG_QUALITY = 90


@dataclass(frozen=True)
class Rendering:
    """A picture's pixels: `box` (left, top, right, bottom) of its `size`, kept in `file`."""

    name: str
    size: tuple
    box: tuple
    file: Path

    @property
    def trimmed_size(self):
        return self.box[2] - self.box[0], self.box[3] - self.box[1]

    def trimmed(self):
        with Image.open(self.file) as image:
            return image.convert("RGBA")

    def is_blank(self):
        return max(self.trimmed_size) <= 2 and self.trimmed().getchannel("A").getbbox() is None

    def whole(self):
        image = Image.new("RGBA", self.size)
        image.paste(self.trimmed(), self.box[:2])
        return image


def render(pictures, workshop):
    """The rendering of each picture."""
    def render_one(job):
        picture, document = job
        file = workshop.cached(__file__, [document, picture.is_opaque],
                               lambda: _rasterise(picture, document))
        with Image.open(file) as image:
            return Rendering(picture.name, picture.size, tuple(json.loads(image.info["box"])), file)

    return workshop.map(render_one, ((picture, picture.document()) for picture in pictures))


def encode(image, opaque):
    """The image as a JPEG file when it is opaque, else as a PNG file with straight alpha."""
    stream = io.BytesIO()
    if opaque:
        image.convert("RGB").save(stream, "JPEG", quality=_JPEG_QUALITY, subsampling=0)
    else:
        image.save(stream, "PNG", compress_level=4)
    return stream.getvalue()


def _rasterise(picture, document):
    background = ["--background-color=black"] if picture.is_opaque else []
    png = run_tool(picture.place, ["rsvg-convert", *background], document)
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    # One clear pixel stays around the drawing, so that its edge is still smooth when scaled.
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = (max(left - 1, 0), max(top - 1, 0),
           min(right + 1, image.width), min(bottom + 1, image.height))
    notes = PngImagePlugin.PngInfo()
    notes.add_text("box", json.dumps(box))
    stream = io.BytesIO()
    image.crop(box).save(stream, "PNG", pnginfo=notes, compress_level=1)
    return stream.getvalue()
