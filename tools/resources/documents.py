"""Reads YAML sources strictly: a value is a text unless it is plainly something else."""

import re

import yaml

from .errors import Place, SourceError

_INTEGER = re.compile(r"0|-?[1-9][0-9]*")
_REAL = re.compile(r"-?(0|[1-9][0-9]*)?\.[0-9]+")
_BOOLEANS = {"true": True, "false": False}


class Record(dict):
    """A map that remembers where each of its keys was written."""

    def __init__(self):
        super().__init__()
        self.places = {}

    def put(self, key, value, place):
        self[key] = value
        self.places[key] = place

    def allow_only(self, keys):
        for key in self:
            if key not in keys:
                raise SourceError(self.places[key], f"unknown key '{key}'")


def load(path):
    """The file's value. Top-level keys that begin with "_" only hold anchors, and are dropped."""
    data = path.read_bytes()
    try:
        root = yaml.compose(data, yaml.CSafeLoader)
    except yaml.reader.ReaderError as error:
        raise SourceError(Place(path, data.count(b"\n", 0, error.position) + 1), error.reason) from None
    except yaml.YAMLError as error:
        mark = getattr(error, "problem_mark", None)
        raise SourceError(Place(path, mark.line + 1 if mark else 1),
                          getattr(error, "problem", error)) from None
    value = Record() if root is None else _convert(root, path)
    if isinstance(value, Record):
        for key in [key for key in value if key.startswith("_")]:
            del value[key]
    return value


def load_merged(paths):
    """Several files as one: maps are joined key by key and lists end to end."""
    merged = Record()
    for index, path in enumerate(paths):
        merged = _merge(merged, load(path), Place(path)) if index else load(path)
    return merged


def load_entries(paths):
    """(name, record, place) for each top-level entry of the files."""
    for path in paths:
        entries = load(path)
        if not isinstance(entries, Record):
            raise SourceError(Place(path), "expected a map of names")
        for name, entry in entries.items():
            if not isinstance(entry, Record):
                raise SourceError(entries.places[name], f"'{name}' must be a map")
            yield name, entry, entries.places[name]


def _merge(first, second, place):
    if isinstance(first, list) and isinstance(second, list):
        return first + second
    if not (isinstance(first, Record) and isinstance(second, Record)):
        raise SourceError(place, "another file of this list already gives this value")
    for key, value in second.items():
        where = second.places[key]
        first.put(key, _merge(first[key], value, where) if key in first else value, where)
    return first


def _convert(node, path, outer=()):
    if node in outer:
        raise SourceError(_place(node, path), "this value contains an alias of itself")
    if isinstance(node, yaml.SequenceNode):
        return [_convert(item, path, (*outer, node)) for item in node.value]
    if isinstance(node, yaml.MappingNode):
        return _convert_map(node, path, (*outer, node))
    if node.style:
        return node.value
    if not node.value:
        raise SourceError(_place(node, path), 'a value is missing; write "" for the empty text')
    if _INTEGER.fullmatch(node.value):
        return int(node.value)
    if _REAL.fullmatch(node.value):
        return float(node.value)
    return _BOOLEANS.get(node.value, node.value)


def _convert_map(node, path, outer):
    record = Record()
    bases = []
    for key, value in node.value:
        place = _place(key, path)
        if not isinstance(key, yaml.ScalarNode):
            raise SourceError(place, "a key must be a text or a number")
        if key.value in record:
            raise SourceError(place, f"'{key.value}' is given twice")
        converted = _convert(value, path, outer)
        if key.value != "<<":
            record.put(key.value, converted, place)
            continue
        bases += converted if isinstance(converted, list) else [converted]
        if not all(isinstance(base, Record) for base in bases):
            raise SourceError(place, "'<<' takes a map or a list of maps")
    for base in bases:
        for key, value in base.items():
            if key not in record:
                record.put(key, value, base.places[key])
    return record


def _place(node, path):
    return Place(path, node.start_mark.line + 1)
