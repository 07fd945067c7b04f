"""Puts the system's free faces under the font paths that the game asks for."""

import io
from pathlib import Path

from fontTools.ttLib import TTFont, TTLibError

from . import documents
from .errors import SourceError


def fonts(listing, workshop):
    """(path, file, place) of each font in the listing."""
    def make(item):
        name, entry, place = item
        entry.allow_only(("source", "face", "digits", "lower"))
        source = Path(entry.get("source", ""))
        if not source.is_file():
            raise SourceError(place, f"there is no font '{source}'; run scripts/setup")
        data = source.read_bytes()
        try:
            return name, workshop.cached(__file__, [entry, data], lambda: _adapt(data, entry)), place
        except TTLibError as error:
            raise SourceError(place, f"cannot read the font '{source}': {error}") from None

    return workshop.map(make, documents.load_entries([listing] if listing.exists() else []))


def _adapt(data, entry):
    font = TTFont(io.BytesIO(data), fontNumber=entry.get("face", 0),
                  recalcBBoxes=False, recalcTimestamp=False)
    for feature in entry.get("digits", []):
        _apply_to_digits(font, feature)
    if "lower" in entry:
        _lower_baseline(font, round(entry["lower"] * font["head"].unitsPerEm))
    stream = io.BytesIO()
    font.save(stream)
    return stream.getvalue()


def _lower_baseline(font, units):
    """Moves the letters down within their line, whose height stays the same."""
    font["hhea"].ascent += units
    font["hhea"].descent += units
    font["OS/2"].sTypoAscender += units
    font["OS/2"].sTypoDescender += units


def _apply_to_digits(font, feature):
    """Makes the digits that an OpenType feature (such as lining figures) gives the default."""
    layout = font["GSUB"].table
    substitutes = {}
    for record in layout.FeatureList.FeatureRecord:
        if record.FeatureTag == feature:
            for index in record.Feature.LookupListIndex:
                for table in layout.LookupList.Lookup[index].SubTable:
                    substitutes.update(getattr(getattr(table, "ExtSubTable", table), "mapping", {}))
    for table in font["cmap"].tables:
        for code in map(ord, "0123456789"):
            if table.cmap.get(code) in substitutes:
                table.cmap[code] = substitutes[table.cmap[code]]
