"""Scenes drawn in Python: what each view sees, and how places in pixels reach the data."""

import shutil

from support import REPOSITORY, TITLE, BuilderTest

from resources.errors import SourceError

STAGE = """
from .kit import *
room = Stage(1).wide
left, right = room.closer(10, 0, 0, 340), room.closer(11, 340, 0, 340)
left.layer("lamp", rect(100, 100, 40, 40, RED), since=2, until=3)
"""


class SceneTest(BuilderTest):
    def setUp(self):
        super().setUp()
        shutil.copytree(REPOSITORY / "title/art/kit", self.root / "title/art/kit")
        shutil.copy(REPOSITORY / "title/art/__init__.py", self.root / "title/art")

    def test_a_layer_is_listed_where_it_can_be_seen_beneath_the_backs_own_pictures(self):
        self.build({"title/art/stage.py": STAGE,
                    "title/data/back.yaml": "10: {supplements_custom: [{name: own.png}]}"})
        gate = {"needFlagIDs": [2], "removeFlagID": 3}
        self.assertEqual(self.plist(f"{TITLE}/back.plist"), {
            "1": {"supplements_custom": [{"name": "sup_1_lamp.png", **gate}]},
            "10": {"supplements_custom": [{"name": "sup_10_lamp.png", **gate}, {"name": "own.png"}]}})
        frames = self.plist(f"{TITLE}/atlas_p0.plist")["frames"]
        self.assertEqual({name: frame["sourceColorRect"] for name, frame in frames.items()},
                         {"sup_1_lamp.png": "{{49,49},{22,22}}", "sup_10_lamp.png": "{{99,99},{42,42}}"})

    def test_a_fault_is_reported_at_the_line_of_the_drawing(self):
        cases = (
            ("left.paint(]", "does not match"),
            ("left.paint(lamp())", "'lamp' is not defined"),
            ("left.paint(symbol('teapot', 0, 0, 9))", r"KeyError: 'teapot' \(raised at .*symbols.py"),
            ("left.closer(7, 0, 0, 9)", "cannot be numbered 7"),
            ("left.snapshot('late', draw=lambda: 1 / 0)", "division by zero"),
            ("left.snapshot('late', draw=lambda: 5)", "not int"),
            ("left.layer('lamp')", "already drawn"),
            ("left.frame('torn', '<g>')", "rsvg-convert failed"),
        )
        for line, reason in cases:
            with self.subTest(line), self.assertRaisesRegex(SourceError, f"stage.py:6: .*{reason}"):
                self.build({"title/art/stage.py": STAGE + line})

    def test_pixels_become_fractions_of_a_back_or_an_item(self):
        self.build({"title/data/touch.yaml": "1: [{box: [68, 102, 340, 204]}, {isItem: true, at: [128, 128]}]",
                    "title/data/item.yaml": "1: {touches: [{at: [256, 384]}]}"})
        self.assertEqual(self.plist(f"{TITLE}/touch.plist")["1"], [
            {"x": 0.1, "y": 0.7, "width": 0.5, "height": 0.2}, {"isItem": True, "x": 0.25, "y": 0.75}])
        self.assertEqual(self.plist(f"{TITLE}/item.plist")["1"]["touches"], [{"x": 0.5, "y": 0.25}])
        with self.assertRaisesRegex(SourceError, "touch.yaml:1: 'box' takes 4 numbers"):
            self.build({"title/data/touch.yaml": "1: [{box: [1, 2]}]"})
