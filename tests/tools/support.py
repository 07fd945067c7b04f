"""Builds small source trees with the resource builder, for the tests beside this file."""

import plistlib
import re
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

from resources import build
from resources.workshop import Workshop

TITLE = build.TITLE_FOLDER


def svg(body, side=8):
    return f'<svg viewBox="0 0 {side} {side}">\n{body}\n</svg>'


def numbers(text):
    return [float(number) for number in re.findall(r"-?[\d.]+", text)]


def named_in_the_game(pattern):
    """What the pattern's group matches in the game's code, comments aside."""
    code = "".join(path.read_text(encoding="utf-8") for suffix in ("h", "cpp")
                   for path in (REPOSITORY / "src").rglob(f"*.{suffix}"))
    return set(re.findall(pattern, re.sub(r"(?m)^\s*//.*", "", code)))


class BuilderTest(unittest.TestCase):
    """Gives each test an empty source tree, cache and output folder."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.cache = self.root / "cache"

    def build(self, files=None):
        """Writes the sources, builds, and returns how many output files were written."""
        for name, text in (files or {}).items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")
        sources = build.Sources(self.root / "assets", self.root / "title")
        return build.build(sources, Workshop(self.cache, jobs=2), self.out)

    def outputs(self):
        return {str(path.relative_to(self.out)): path.read_bytes()
                for path in self.out.rglob("[!.]*") if path.is_file()}

    def plist(self, name):
        return plistlib.loads((self.out / name).read_bytes())

    def frames(self, atlas):
        """The atlas's pictures by name, put together from its pages the way the game does."""
        pictures = {}
        for path in self.out.glob(f"{atlas}*.plist"):
            sheet = plistlib.loads(path.read_bytes())
            with Image.open(path.parent / sheet["metadata"]["textureFileName"]) as page:
                for name, frame in sheet["frames"].items():
                    x, y, width, height = map(int, numbers(frame["frame"]))
                    right, up = numbers(frame["offset"])
                    whole = Image.new("RGBA", tuple(map(int, numbers(frame["sourceSize"]))))
                    whole.paste(page.crop((x, y, x + width, y + height)),
                                (round((whole.width - width) / 2 + right),
                                 round((whole.height - height) / 2 - up)))
                    pictures[name] = whole
        return pictures
