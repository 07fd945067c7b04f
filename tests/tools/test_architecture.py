"""Holds the includes of src/ to the floors and the upward calls that ARCHITECTURE.md lists."""

import itertools
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MAP = (ROOT / "ARCHITECTURE.md").read_text()
FLOORS = re.findall(r"^\| `(\w+)/` \|", MAP, re.M)  # from the top down


def listed_upward_calls():
    """The (lower, upper) pairs of floors in the table of upward calls."""
    rows = re.findall(r"^\| ([\w`, ]+`) \| ([\w`, ]+`) \|", MAP, re.M)
    return {pair for row in rows for pair in itertools.product(*(re.findall(r"\w+", cell) for cell in row))}


def upward_includes():
    """Yields (file, its floor, the floor above it that it includes)."""
    for height, floor in enumerate(FLOORS):
        for file in (ROOT / "src" / floor).rglob("*.*"):
            for included in re.findall(r'^#include "(\w+)/', file.read_text(), re.M):
                if included in FLOORS[:height]:
                    yield file, floor, included


class ArchitectureTest(unittest.TestCase):
    def test_the_upward_calls_are_the_listed_ones(self):
        self.assertEqual({(floor, above) for _, floor, above in upward_includes()}, listed_upward_calls())

    def test_no_header_includes_a_floor_above_it(self):
        self.assertEqual([file for file, _, _ in upward_includes() if file.suffix == ".h"], [])
