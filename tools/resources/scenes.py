"""Pictures that are drawn by a Python package, and the overlays that they add to the backs."""

import importlib
import importlib.util
import pkgutil
import sys
from dataclasses import dataclass, field

from .errors import Place

_PACKAGE = "scenery"


@dataclass
class ScenePicture:
    """Like a drawing's picture. An overlay also has (its back, its entry in that back's record)."""

    name: str
    size: tuple
    draw: object = field(repr=False)
    place: Place
    overlay: tuple | None
    folder: str | None = None
    atlas: str | None = None

    @property
    def is_opaque(self):
        return self.name.endswith(".jpg")

    def document(self):
        return self.draw().encode()


def pictures(folder):
    """What the package in `folder` declares once all its modules have run; none without a package."""
    if not (folder / "__init__.py").is_file():
        return []
    for name in [name for name in sys.modules if name.split(".")[0] == _PACKAGE]:
        del sys.modules[name]
    blueprint = importlib.util.spec_from_file_location(_PACKAGE, folder / "__init__.py")
    package = sys.modules[_PACKAGE] = importlib.util.module_from_spec(blueprint)
    blueprint.loader.exec_module(package)
    for module in pkgutil.walk_packages(package.__path__, f"{_PACKAGE}."):
        importlib.import_module(module.name)
    return [ScenePicture(sheet.name, sheet.size, sheet.draw, Place(*sheet.source), sheet.overlay)
            for sheet in package.sheets()]


def overlay_of(picture):
    return getattr(picture, "overlay", None)


def add_overlays(backs, pictures):
    """Lists the overlays in their backs' records, beneath the pictures that the data gives."""
    for picture in reversed(pictures):
        if overlay_of(picture):
            number, entry = picture.overlay
            record = backs.setdefault(str(number), {})
            record["supplements_custom"] = [entry, *record.get("supplements_custom", [])]
