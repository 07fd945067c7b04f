"""The whole build: which source becomes which file, and bringing the output folder up to date."""

import posixpath
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

from . import atlases, fonts, lists, rendering, scenes, sounds
from .drawings import Drawings
from .errors import SourceError
from .workshop import write_atomically

TITLE_FOLDER = "Titles/ombrel_resource"
#: Lists what the last build wrote: only those files are ever removed.
_MANIFEST = ".manifest"


class Sources(NamedTuple):
    """The two source folders, which are laid out alike."""

    assets: Path
    title: Path

    def trees(self):
        """(source folder, output folder, default atlas) of the app and of the title."""
        return (self.assets, "", "gameAtlas"), (self.title, TITLE_FOLDER, "atlas")

    def pictures(self):
        """Every picture, with its atlas as a path from the resource root."""
        pictures = {}
        for source, folder, atlas in self.trees():
            for picture in Drawings(source / "art").pictures() + scenes.pictures(source / "art"):
                picture.atlas = posixpath.join(folder, picture.atlas or atlas)
                # The game keeps all frames in one cache, so app and title share their names.
                first = pictures.setdefault((picture.folder, picture.name), picture)
                if first is not picture:
                    raise SourceError(picture.place,
                                      f"'{picture.name}' is already drawn at {first.place}")
        return list(pictures.values())


class _Products:
    """The files of a build by path; each is bytes, or the path of a file in the cache."""

    def __init__(self):
        self.files = {}

    def add(self, folder, entries):
        for name, content, place in entries:
            path = posixpath.normpath(posixpath.join(folder, name))
            if path.startswith(("/", "..")):
                raise SourceError(place, f"'{path}' lies outside the resource folder")
            if path in self.files:
                raise SourceError(place, f"'{path}' is made twice")
            self.files[path] = content


def build(sources, workshop, out):
    """Builds everything into `out`, which a bad source leaves as it was; returns the files written."""
    products = _Products()
    pictures = _add_pictures(products, sources.pictures(), workshop)
    for source, folder, _ in sources.trees():
        products.add(folder, lists.data_lists(source / "data", pictures))
        products.add("", lists.emitters(source / "particles"))
        products.add(posixpath.join(folder, "sounds"), sounds.sounds(source / "sounds", workshop))
    products.add("", fonts.fonts(sources.assets / "fonts.yaml", workshop))
    return _install(products.files, out)


def _add_pictures(products, pictures, workshop):
    """Returns the pictures that were added: an overlay that its back cannot see is not."""
    frames = defaultdict(list)
    added = []
    for picture, rendered in zip(pictures, rendering.render(pictures, workshop)):
        if scenes.overlay_of(picture) and rendered.is_blank():
            continue
        added.append(picture)
        if picture.folder is not None:
            file = workshop.cached(__file__, [rendered.file.name],
                                   lambda: rendering.encode(rendered.whole(), picture.is_opaque))
            products.add(picture.folder, [(picture.name, file, picture.place)])
        elif max(rendered.trimmed_size) > atlases.MAX_FRAME_SIDE:
            raise SourceError(picture.place, f"'{picture.name}' is too large for an atlas page")
        else:
            frames[picture.atlas, picture.is_opaque].append(rendered)
    for (atlas, opaque), renderings in frames.items():
        base = atlas + ("_j" if opaque else "_p")
        products.files.update(atlases.pack(base, renderings, opaque, workshop))
    return added


def _install(files, out):
    manifest = out / _MANIFEST
    previous = manifest.read_text(encoding="utf-8").splitlines() if manifest.exists() else []
    for stale in set(previous) - set(files):
        (out / stale).unlink(missing_ok=True)
    write_atomically(manifest, "".join(f"{name}\n" for name in sorted(files)).encode())
    written = 0
    for name, content in files.items():
        data = content if isinstance(content, bytes) else content.read_bytes()
        if not (out / name).exists() or (out / name).read_bytes() != data:
            write_atomically(out / name, data)
            written += 1
    return written
