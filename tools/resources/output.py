"""The folder of built resources: what is to go into it, and bringing it up to date."""

import posixpath

from .errors import SourceError
from .workshop import digest, write_atomically


class Products:
    """The files of a build by path; each is bytes, or the path of a file in the cache."""

    def __init__(self):
        self.files = {}

    def add(self, folder, entries):
        """Each entry is (name, content, the place of its source)."""
        for name, content, place in entries:
            path = posixpath.normpath(posixpath.join(folder, name))
            if path.startswith(("/", "..")):
                raise SourceError(place, f"'{path}' lies outside the resource folder")
            if path in self.files:
                raise SourceError(place, f"'{path}' is made twice")
            self.files[path] = content


class Output:
    """A folder that lists the files which the last build wrote.

    The file `stamp` sums up their sources and times. It is kept elsewhere, so that equal builds are equal folders.
    """

    def __init__(self, folder, stamp):
        self._folder = folder
        self._manifest = folder / ".manifest"
        self._stamp = stamp

    def is_built_from(self, fingerprint):
        """Whether the last build had these sources, and none of its files has been touched since."""
        return self._stamp.exists() and self._stamp.read_bytes() == self._state(fingerprint)

    def install(self, products, fingerprint):
        """Writes what differs and removes what only the last build made; returns how many files were written."""
        for stale in set(self._names()) - set(products.files):
            (self._folder / stale).unlink(missing_ok=True)
        write_atomically(self._manifest, "".join(f"{name}\n" for name in sorted(products.files)).encode())
        written = sum(_update(self._folder / name, content) for name, content in products.files.items())
        write_atomically(self._stamp, self._state(fingerprint))
        return written

    def _names(self):
        return self._manifest.read_text(encoding="utf-8").splitlines() if self._manifest.exists() else []

    def _state(self, fingerprint):
        paths = [self._folder / name for name in self._names()]
        return digest(fingerprint, [path.exists() and path.stat().st_mtime_ns for path in paths]).encode()


def _update(path, content):
    data = content if isinstance(content, bytes) else content.read_bytes()
    if path.exists() and path.read_bytes() == data:
        return False
    write_atomically(path, data)
    return True
