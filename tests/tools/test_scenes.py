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

    def test_a_wider_view_gets_a_copy_of_the_parts_that_it_sees_keyed_to_their_state(self):
        parts = """
left.part(0, rect(90, 90, 20, 20, RED), lit=False)
for state in (0, 1):
    right.part(f"0_{state}", rect(400, 500, 30, 30, BLUE if state else RED))
    left.part(f"label_0_{state}", rect(200, 300, 10, 10, RED), own=False)
"""
        back = """
10:
  rotateSprites:
    removeFlagID: 4
    sprites: [{at: [100, 100], angle: 90}, {at: [600, 900], name: sup_10_unseen.png}]
    answer: {answer: "0301", secure: true, enFlagID: 5}
  labelSupplements: {labels: [{at: [200, 300]}]}
11: {switchSprites: {needFlagID: 6, sprites: [{count: 2}]}}
12: {}
"""
        self.build({"title/art/stage.py": STAGE + parts, "title/data/back.yaml": back})
        records = self.plist(f"{TITLE}/back.plist")
        turned = {"angle": 90, "name": "sup_1_10_0.png", "temporaryFlagKey": "rotate_sup_10_0", "removeFlagID": 4,
                  "x": 0.07355, "y": 0.951}
        self.assertEqual(records["1"]["rotateSprites"],
                         {"sprites": [turned], "answer": {"answer": "03", "secure": True, "enFlagID": 5}})
        # A switch is a picture of each of its states, shown while its own view's key holds that state.
        self.assertNotIn("switchSprites", records["1"])
        self.assertEqual(records["1"]["supplements_temporary"], [
            {"name": "sup_1_10_label_0", "key": "label_10_0", "values": [0, 1], "dynamic": True},
            {"name": "sup_1_11_0_0.png", "key": "switch_sup_11_0", "value": 0, "needFlagID": 6},
            {"name": "sup_1_11_0_1.png", "key": "switch_sup_11_0", "value": 1, "needFlagID": 6}])
        # The right half sees nothing of the left one's parts, nor the left of the right's.
        self.assertNotIn("rotateSprites", records["11"])
        self.assertNotIn("switchSprites", records["10"])
        frames = self.plist(f"{TITLE}/atlas_p0.plist")["frames"]
        self.assertEqual(frames["sup_1_10_0.png"]["sourceColorRect"], "{{44,44},{12,12}}")

    def test_parts_of_two_views_can_share_a_wider_one_only_where_neither_shows_its_answer(self):
        parts = "left.part('0', rect(90, 90, 20, 20, RED))\nright.part('0', rect(90, 90, 20, 20, RED))\n"
        section = "{sliderSprites: {sprites: [{at: [100, 100]}]%s}}"
        solved = ", answer: {answer: '1', secure: true, enFlagID: 2}"
        self.build({"title/art/stage.py": STAGE + parts,
                    "title/data/back.yaml": f"10: {section % ''}\n11: {section % ''}\n"})
        self.assertEqual([entry["temporaryFlagKey"] for entry in
                          self.plist(f"{TITLE}/back.plist")["1"]["sliderSprites"]["sprites"]],
                         ["slide_sup_10_0", "slide_sup_11_0"])
        with self.assertRaisesRegex(SourceError, "some show their answer"):
            self.build({"title/data/back.yaml": f"10: {section % solved}\n11: {section % ''}\n"})
        # A dial whose key ends in its number lends that key to its copy; a switch is seen only as pictures of the view.
        self.build({"title/data/back.yaml": "10: {rotateSprites: {sprites: [{at: [100, 100], pos_y: 0.5}]}}\n"})
        self.assertEqual(self.plist(f"{TITLE}/back.plist")["1"]["rotateSprites"]["sprites"][0]["temporaryFlagKey"],
                         "rotate_sup_10_0_0")
        with self.assertRaisesRegex(SourceError, "only by its count, its name and its gate, not by pos_y, x, y"):
            self.build({"title/data/back.yaml": "10: {switchSprites: {sprites: [{at: [100, 100], pos_y: 0.5}]}}\n"})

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
