"""Makes MP3 files from recipes: layers of synthesis and of scores, mixed and levelled."""

import ctypes
import re
import tempfile
import threading
from pathlib import Path
from typing import NamedTuple

import numpy

from . import documents
from .errors import Place, SourceError
from .workshop import run_tool

RATE = 44100
_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_SYNTHESIZER = "libfluidsynth.so.3"
_RAW = ["-t", "f32", "-r", RATE, "-c", 2]
_SOX = ["sox", "-R", "-V1"]  # -R: the same noise on every run

_RECIPE_KEYS = ("layers", "effects", "loudness", "loop")
_SOURCE_KEYS = ("synth", "notes", "score")
_LAYER_KEYS = (*_SOURCE_KEYS, "program", "tempo", "effects", "gain", "at")
_NUMBER_KEYS = ("loudness", "loop", "program", "tempo", "gain")
_TEXT_KEYS = (*_SOURCE_KEYS, "effects")
_PLAYING = 1  # what the synthesizer's player says while it has notes to play
_SCORE_FAULT = re.compile(r"^Error(?: in line-char (\d+)-\d+)? ?: *(.*)", re.MULTILINE)
_DEFAULT_LOUDNESS = -20
_LOUDNESS_WINDOW = RATE // 5
_PEAK_LIMIT = 0.8
_SILENCE = 0.002  # of the peak
_HEADROOM = 0.25  # sox clips at 1, and effects can add level


class _Score(NamedTuple):
    """Music in ABC notation. It is a whole file, or the notes at one line of a recipe."""

    text: str
    place: Place
    is_file: bool


def sounds(folder, workshop):
    """(name, file, place) of each sound in the folder's recipe files."""
    def make(entry):
        name, recipe, place = entry
        layers = _layers(recipe, place)
        scores = [_score(layer, place) for layer in layers]
        inputs = [recipe, [score and score.text for score in scores]]
        return name, workshop.cached(__file__, inputs, lambda: _produce(recipe, layers, scores, place)), place

    return workshop.map(make, documents.load_entries(sorted(folder.rglob("*.yaml"))))


def _layers(recipe, place):
    """The layers of a recipe whose keys and values are all sound."""
    recipe.allow_only(_RECIPE_KEYS)
    layers = recipe.get("layers")
    if not (layers and isinstance(layers, list)
            and all(isinstance(layer, documents.Record) for layer in layers)):
        raise SourceError(place, "a sound needs a list of layers")
    for layer in layers:
        layer.allow_only(_LAYER_KEYS)
        if sum(key in layer for key in _SOURCE_KEYS) != 1:
            raise SourceError(place, "each layer needs exactly one of synth, notes and score")
    for record in (recipe, *layers):
        for key, value in record.items():
            if fault := _fault(key, value):
                raise SourceError(record.places[key], f"{key} must be {fault}")
    return layers


def _fault(key, value):
    """What the value should have been; None when it is good."""
    if key in _TEXT_KEYS and not isinstance(value, str):
        return "a text"
    if key in _NUMBER_KEYS and not _is_number(value):
        return "a number"
    if key == "loop" and value <= 0:
        return "above 0"
    if key == "at" and not (_listed(value) and all(_is_number(start) and start >= 0 for start in _listed(value))):
        return "one or more times from 0 on"
    return None


def _is_number(value):
    return isinstance(value, (int, float))


def _listed(value):
    return value if isinstance(value, list) else [value]


def _score(layer, place):
    """The layer's music; None for a synthesised layer."""
    if "notes" in layer:
        return _Score(f"X:1\nM:none\nL:1/8\nQ:1/4={layer.get('tempo', 120)}\nK:C\n"
                      f"%%MIDI program {layer.get('program', 0)}\n{layer['notes']}\n", layer.places["notes"], False)
    if "score" in layer:
        path = place.file.parent / layer["score"]
        if not path.is_file():
            raise SourceError(layer.places["score"], f"there is no score {path}")
        return _Score(path.read_text(encoding="utf-8"), Place(path), True)
    return None


def _produce(recipe, layers, scores, place):
    entries = []
    for layer, score in zip(layers, scores):
        samples = _perform(score) if score else _sox(layer.places["synth"], None, f"synth {layer['synth']} gain -12")
        samples = _scaled(_with_effects(samples, layer, place), 10 ** (layer.get("gain", 0) / 20), place)
        entries += [(round(start * RATE), samples) for start in _listed(layer.get("at", 0))]
    mix = _without_silent_tail(_with_effects(_mix(entries), recipe, place))
    if "loop" in recipe:
        mix = _folded(mix, round(recipe["loop"] * RATE))
    return _encode(_levelled(mix, recipe.get("loudness", _DEFAULT_LOUDNESS)), place)


def _encode(samples, place):
    pcm = (samples * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as folder:
        # Only into a file does lame note its padding, which a decoder needs to loop without a gap.
        mp3 = Path(folder, "sound.mp3")
        run_tool(place, ["lame", "--quiet", "-r", "-s", RATE / 1000, "-V", 4, "-", mp3],
                 pcm.tobytes())
        return mp3.read_bytes()


def _perform(score):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score.text, encoding="utf-8")
        report = run_tool(score.place, ["abc2midi", abc, "-o", midi]).decode(errors="replace")
        fault = _SCORE_FAULT.search(report)
        if fault or not midi.exists():
            line = int(fault[1]) if fault and fault[1] and score.is_file else score.place.line
            raise SourceError(Place(score.place.file, line), f"bad score: {fault[2] if fault else report.strip()}")
        _render(score.place, midi, raw)
        return numpy.fromfile(raw, numpy.float32).reshape(-1, 2)


_POINTER, _TEXT, _INT = ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int
#: What each function of the synthesizer's library that we call returns and takes.
_SYNTHESIZER_FUNCTIONS = {
    "new_fluid_settings": (_POINTER, []),
    "fluid_settings_setstr": (_INT, [_POINTER, _TEXT, _TEXT]),
    "fluid_settings_setint": (_INT, [_POINTER, _TEXT, _INT]),
    "fluid_settings_setnum": (_INT, [_POINTER, _TEXT, ctypes.c_double]),
    "new_fluid_synth": (_POINTER, [_POINTER]),
    "fluid_synth_sfload": (_INT, [_POINTER, _TEXT, _INT]),
    "new_fluid_player": (_POINTER, [_POINTER]),
    "fluid_player_add": (_INT, [_POINTER, _TEXT]),
    "fluid_player_play": (_INT, [_POINTER]),
    "fluid_player_get_status": (_INT, [_POINTER]),
    "new_fluid_file_renderer": (_POINTER, [_POINTER]),
    "fluid_file_renderer_process_block": (_INT, [_POINTER]),
    "delete_fluid_file_renderer": (None, [_POINTER]),
    "delete_fluid_player": (_INT, [_POINTER]),
    "delete_fluid_synth": (None, [_POINTER]),
    "delete_fluid_settings": (None, [_POINTER]),
    "fluid_set_log_function": (_POINTER, [_INT, _POINTER, _POINTER]),
}


class _Synthesizer:
    """The synthesizer's library, loaded once. Its own program would not do: the package that brings it also starts
    a synthesizer at every login."""

    _lock = threading.Lock()
    _library = None

    @classmethod
    def get(cls, place):
        with cls._lock:
            if cls._library is None:
                try:
                    library = ctypes.CDLL(_SYNTHESIZER)
                except OSError:
                    raise SourceError(place, f"{_SYNTHESIZER} is not installed; run scripts/setup") from None
                for name, (result, arguments) in _SYNTHESIZER_FUNCTIONS.items():
                    function = getattr(library, name)
                    function.restype, function.argtypes = result, arguments
                # Its faults are told by what the calls return; its notes would only litter the build's output.
                for level in range(5):
                    library.fluid_set_log_function(level, None, None)
                cls._library = library
            return cls._library


def _render(place, midi, raw):
    """Plays the MIDI file into a file of raw stereo floats, as fast as the machine can."""
    synthesizer = _Synthesizer.get(place)
    settings = synthesizer.new_fluid_settings()
    setters = {int: synthesizer.fluid_settings_setint, float: synthesizer.fluid_settings_setnum,
               str: lambda settings, key, value: synthesizer.fluid_settings_setstr(settings, key, value.encode())}
    for key, value in {"synth.sample-rate": float(RATE), "synth.dynamic-sample-loading": 1, "synth.lock-memory": 0,
                       "player.timing-source": "sample", "audio.file.name": str(raw), "audio.file.type": "raw",
                       "audio.file.format": "float"}.items():
        setters[type(value)](settings, key.encode(), value)
    synth = player = renderer = None
    try:
        synth = synthesizer.new_fluid_synth(settings)
        if not synth or synthesizer.fluid_synth_sfload(synth, _SOUND_FONT.encode(), 1) < 0:
            raise SourceError(place, f"the synthesizer cannot load the sound font {_SOUND_FONT}")
        player = synthesizer.new_fluid_player(synth)
        if not (player and synthesizer.fluid_player_add(player, str(midi).encode()) == 0
                and synthesizer.fluid_player_play(player) == 0):
            raise SourceError(place, "the synthesizer cannot play the score")
        renderer = synthesizer.new_fluid_file_renderer(synth)
        if not renderer:
            raise SourceError(place, f"the synthesizer cannot write {raw}")
        while synthesizer.fluid_player_get_status(player) == _PLAYING:
            if synthesizer.fluid_file_renderer_process_block(renderer) != 0:
                raise SourceError(place, f"the synthesizer cannot write {raw}")
    finally:
        for delete, thing in ((synthesizer.delete_fluid_file_renderer, renderer),
                              (synthesizer.delete_fluid_player, player), (synthesizer.delete_fluid_synth, synth),
                              (synthesizer.delete_fluid_settings, settings)):
            if thing:
                delete(thing)


def _sox(place, samples, effects):
    source, stdin = (["-r", RATE, "-n"], b"") if samples is None else ([*_RAW, "-"], samples.tobytes())
    output = run_tool(place, [*_SOX, *source, *_RAW, "-", *effects.split()], stdin)
    return numpy.frombuffer(output, numpy.float32).reshape(-1, 2)


def _with_effects(samples, record, place):
    if "effects" not in record:
        return samples
    changed = _sox(record.places["effects"], _scaled(samples, _HEADROOM, place), record["effects"])
    if not changed.any():
        raise SourceError(record.places["effects"], "the effects leave only silence")
    return changed


def _scaled(samples, peak, place):
    if not samples.any():
        raise SourceError(place, "a layer is silent")
    return (samples * (peak / numpy.abs(samples).max())).astype(numpy.float32)


def _mix(entries):
    mix = numpy.zeros((max(start + len(samples) for start, samples in entries), 2), numpy.float32)
    for start, samples in entries:
        mix[start:start + len(samples)] += samples
    return mix


def _without_silent_tail(samples):
    level = numpy.abs(samples).max(axis=1)
    return samples[:numpy.flatnonzero(level >= level.max() * _SILENCE)[-1] + 1]


def _folded(samples, length):
    """What rings on after `length` is laid over the start, so that the loop has no seam."""
    rounds = -(-len(samples) // length)
    padded = numpy.pad(samples, ((0, rounds * length - len(samples)), (0, 0)))
    return padded.reshape(rounds, length, 2).sum(axis=0)


def _levelled(samples, loudness):
    """The samples with their loudest fifth of a second at `loudness` dB, short of clipping."""
    power = numpy.pad(numpy.square(samples, dtype=float).mean(axis=1), _LOUDNESS_WINDOW).cumsum()
    loudest = numpy.sqrt((power[_LOUDNESS_WINDOW:] - power[:-_LOUDNESS_WINDOW]).max()
                         / _LOUDNESS_WINDOW)
    return samples * min(10 ** (loudness / 20) / loudest, _PEAK_LIMIT / numpy.abs(samples).max())
