"""Runs the slow steps: in parallel, and only once for the same inputs."""

import hashlib
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .errors import SourceError

#: The workers already fill the cores, so rsvg-convert's own threads only cost time. So does the allocator
#: when it hands every filter's buffer back to the system.
_TOOL_SETTINGS = {"RAYON_NUM_THREADS": "1",
                  "MALLOC_MMAP_THRESHOLD_": str(2 ** 24), "MALLOC_TRIM_THRESHOLD_": str(2 ** 29)}


def usable_processors():
    """Those that this process may run on, which a shared or limited machine sets below those it has."""
    return len(os.sched_getaffinity(0))


def digest(*inputs):
    """A name for these inputs; each is bytes, or a value with a stable repr."""
    hasher = hashlib.sha256()
    for item in inputs:
        data = item if isinstance(item, bytes) else repr(item).encode()
        hasher.update(len(data).to_bytes(8, "big") + data)
    return hasher.hexdigest()[:32]


def run_tool(place, command, stdin=b""):
    """The output of an outside program, whose failure is blamed on the source at `place`."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                                env={**_TOOL_SETTINGS, **os.environ})
    except FileNotFoundError:
        raise SourceError(place, f"{command[0]} is not installed; run scripts/setup") from None
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise SourceError(place, f"{command[0]} failed: {message[:400]}")
    return result.stdout


def write_atomically(path, data):
    """An interrupted build must not leave half a file that the next one would trust."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as draft:
        draft.write(data)
    Path(draft.name).chmod(0o644)
    Path(draft.name).replace(path)


class Workshop:
    """A content-addressed cache and a pool of workers."""

    def __init__(self, cache_folder, jobs):
        self._folder = cache_folder
        self._jobs = max(1, jobs)

    def cached(self, maker_file, inputs, make):
        """The path of the bytes that `make()` gives, which is called only for new inputs.

        `maker_file` is the caller's module: changing how a thing is made also makes it anew.
        """
        path = self._folder / digest(Path(maker_file).read_bytes(), *inputs)
        if not path.exists():
            write_atomically(path, make())
        return path

    def stamp(self, folder):
        """A file in which to note the state of that output folder."""
        return self._folder / f"{digest(folder.resolve())}.stamp"

    def map(self, function, items):
        """The results of `function` for each item, in order."""
        with ThreadPoolExecutor(self._jobs) as pool:
            return list(pool.map(function, items))
