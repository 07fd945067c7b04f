"""The whole build: which source becomes which file."""

import posixpath
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

from . import atlases, drawings, fonts, lists, rendering, scenes, sounds
from .errors import SourceError
from .output import Output, Products
from .workshop import digest

TITLE_FOLDER = "Titles/ombrel_resource"
_APP_ATLAS = "gameAtlas"
_TITLE_ATLAS = f"{TITLE_FOLDER}/atlas"


class Sources(NamedTuple):
    """The source folders of the app and of the title."""

    assets: Path
    title: Path

    def pictures(self):
        """The app's pictures and the title's. The game keeps all frames in one cache, so no two share a name."""
        app, title = drawings.pictures(self.assets / "art"), scenes.pictures(self.title / "art")
        seen = {}
        for picture in app + title:
            first = seen.setdefault((picture.folder, picture.name), picture)
            if first is not picture:
                raise SourceError(picture.place, f"'{picture.name}' is already drawn at {first.place}")
        return app, title

    def fingerprint(self):
        """Changes with any source, and with the builder itself."""
        return digest([(str(path.relative_to(folder)), digest(path.read_bytes()))
                       for folder in (*self, Path(__file__).parent) for path in sorted(folder.rglob("*"))
                       if path.is_file() and "__pycache__" not in path.parts])


def build(sources, workshop, out):
    """Builds everything into `out`, which a bad source leaves as it was; returns how many files were written."""
    output, fingerprint = Output(out, workshop.stamp(out)), sources.fingerprint()
    if output.is_built_from(fingerprint):
        return 0
    return output.install(_make(sources, workshop), fingerprint)


def _make(sources, workshop):
    products = Products()
    app_pictures, title_pictures = sources.pictures()

    _add_pictures(products, _APP_ATLAS, app_pictures, workshop)
    products.add("", lists.data_lists(sources.assets / "data"))
    products.add("", lists.emitters(sources.assets / "particles"))
    products.add("", fonts.fonts(sources.assets / "fonts.yaml", workshop))
    products.add("sounds", sounds.sounds(sources.assets / "sounds", workshop))

    added = _add_pictures(products, _TITLE_ATLAS, title_pictures, workshop)
    products.add(TITLE_FOLDER, lists.data_lists(sources.title / "data", added))
    products.add(posixpath.join(TITLE_FOLDER, "sounds"), sounds.sounds(sources.title / "sounds", workshop))
    return products


def _add_pictures(products, atlas, pictures, workshop):
    """Returns the pictures that were added: an overlay or a part that its back cannot see is not."""
    frames = defaultdict(list)
    added = []
    for picture, rendered in zip(pictures, rendering.render(pictures, workshop)):
        if (picture.overlay or picture.sight) and rendered.is_blank():
            continue
        added.append(picture)
        if picture.folder is not None:
            products.add(picture.folder, [(picture.name, _whole_file(picture, rendered, workshop), picture.place)])
        elif max(rendered.trimmed_size) > atlases.MAX_FRAME_SIDE:
            raise SourceError(picture.place, f"'{picture.name}' is too large for an atlas page")
        else:
            frames[picture.is_opaque].append(rendered)
    for opaque, renderings in frames.items():
        products.files.update(atlases.pack(atlas + ("_j" if opaque else "_p"), renderings, opaque, workshop))
    return added


def _whole_file(picture, rendered, workshop):
    return workshop.cached(__file__, [rendered.file.name],
                           lambda: rendering.encode(rendered.whole(), picture.is_opaque))
