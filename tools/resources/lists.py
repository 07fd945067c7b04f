"""Makes property lists: the game's data, and particle emitters."""

import plistlib
from collections import defaultdict

from . import documents, pixels, scenes, sightlines
from .errors import Place, SourceError


def _varied(*keys):
    return {key + suffix: 0.0 for key in keys for suffix in ("", "Variance")}


def _colour(prefix, value):
    return {prefix + channel: value for channel in ("Red", "Green", "Blue", "Alpha")}


_GL_SRC_ALPHA = 770
_GL_ONE_MINUS_SRC_ALPHA = 771

_EMITTER_DEFAULTS = {
    **_varied("angle", "speed", "particleLifespan", "startParticleSize", "finishParticleSize",
              "rotationStart", "rotationEnd", "maxRadius", "minRadius", "rotatePerSecond"),
    **_colour("startColor", 1.0), **_colour("startColorVariance", 0.0),
    **_colour("finishColor", 1.0), **_colour("finishColorVariance", 0.0),
    **dict.fromkeys(("gravityx", "gravityy", "sourcePositionx", "sourcePositiony",
                     "sourcePositionVariancex", "sourcePositionVariancey",
                     "radialAcceleration", "radialAccelVariance",
                     "tangentialAcceleration", "tangentialAccelVariance"), 0.0),
    "maxParticles": 50,
    "duration": -1.0,
    "emitterType": 0,
    "blendFuncSource": _GL_SRC_ALPHA,
    "blendFuncDestination": _GL_ONE_MINUS_SRC_ALPHA,
    "textureFileName": "",
}
_EMITTER_COLOURS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")


def read_lists(folder):
    """(name, value, place) of each list: every back.yaml and back.*.yaml is in "back"."""
    files = defaultdict(list)
    for path in sorted(folder.rglob("*.yaml")):
        files[path.name.split(".")[0]].append(path)
    for name, paths in files.items():
        size = pixels.ITEM_SIZE if name == "item" else pixels.BACK_SIZE
        yield name, pixels.to_fractions(documents.load_merged(paths), size), Place(paths[0])


def data_lists(folder, pictures=()):
    """(name, bytes, place) of each property list; the backs also get the overlays and part copies of `pictures`."""
    for name, value, place in read_lists(folder):
        if name == "back":
            sightlines.add_part_copies(value, pictures, place)
            scenes.add_overlays(value, pictures)
        yield f"{name}.plist", _serialise(value, place), place


def emitters(folder):
    """(name, bytes, place) of each particle emitter, its unstated keys filled in."""
    for name, entry, place in documents.load_entries(sorted(folder.glob("*.yaml"))):
        entry.allow_only([*_EMITTER_DEFAULTS, *_EMITTER_COLOURS])
        emitter = dict(_EMITTER_DEFAULTS)
        for key, value in entry.items():
            emitter.update(_emitter_setting(key, value, entry.places[key]))
        yield name, _serialise(emitter, place), place


def _emitter_setting(key, value, place):
    """The keys of the property list that one key of the source stands for, with their values."""
    if key in _EMITTER_COLOURS:
        if not (isinstance(value, list) and len(value) == 4):
            raise SourceError(place, f"{key} takes [red, green, blue, alpha]")
        return zip(_colour(key, 0.0), value)
    if key != "textureFileName" and not isinstance(value, (int, float)):
        raise SourceError(place, f"{key} must be a number")
    return {key: value}


def _serialise(value, place):
    try:
        return plistlib.dumps(value)
    except (OverflowError, ValueError) as error:
        raise SourceError(place, f"does not fit a property list: {error}") from None
