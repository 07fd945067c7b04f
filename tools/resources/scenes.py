"""The title's pictures, which a Python package draws, and the overlays that they add to the backs."""

import contextlib
import importlib
import importlib.util
import pkgutil
import sys
import traceback
from pathlib import Path

from .errors import Place, SourceError
from .pictures import Overlay, Picture, Sight

_PACKAGE = "scenery"
_KIT = "kit"


def pictures(folder):
    """What the package in `folder` declares once all its modules have run; none without a package."""
    if not (folder / "__init__.py").is_file():
        return []
    with _blaming(folder, Place(folder / "__init__.py")):
        return [_picture(sheet, folder) for sheet in _load(folder).sheets()]


def add_overlays(backs, pictures):
    """Lists the overlays in their backs' records, beneath the pictures that the data gives."""
    for picture in reversed(pictures):
        if picture.overlay:
            record = backs.setdefault(str(picture.overlay.back), {})
            record["supplements_custom"] = [picture.overlay.entry, *record.get("supplements_custom", [])]


def _load(folder):
    """Runs the package afresh, and every module in it."""
    for name in [name for name in sys.modules if name.split(".")[0] == _PACKAGE]:
        del sys.modules[name]
    blueprint = importlib.util.spec_from_file_location(_PACKAGE, folder / "__init__.py")
    package = sys.modules[_PACKAGE] = importlib.util.module_from_spec(blueprint)
    blueprint.loader.exec_module(package)
    for module in pkgutil.walk_packages(package.__path__, f"{_PACKAGE}."):
        importlib.import_module(module.name)
    return package


def _picture(sheet, folder):
    place = Place(*sheet.source)

    def document():
        with _blaming(folder, place):
            return sheet.draw().encode()

    return Picture(sheet.name, sheet.size, place, document, overlay=sheet.overlay and Overlay(*sheet.overlay),
                   sight=sheet.sight and Sight(*sheet.sight))


@contextlib.contextmanager
def _blaming(folder, fallback):
    """Reports whatever a drawing raises at its own last line, rather than deep in the kit that it called."""
    folder = folder.resolve()
    try:
        yield
    except SyntaxError as error:
        raise SourceError(Place(Path(error.filename), error.lineno), error.msg) from None
    except Exception as error:
        calls = [Place(Path(frame.filename).resolve(), frame.lineno)
                 for frame in traceback.extract_tb(error.__traceback__)]
        own = [call for call in calls if call.file.is_relative_to(folder)]
        drawings = [call for call in own if not call.file.is_relative_to(folder / _KIT)]
        place = drawings[-1] if drawings else fallback
        inside = f" (raised at {own[-1]})" if own and own[-1] != place else ""
        raise SourceError(place, f"{type(error).__name__}: {error}{inside}") from None
