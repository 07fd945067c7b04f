"""The title's built data is sound, and the check that says so notices each kind of fault."""

import os
import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from support import REPOSITORY, TITLE, named_in_the_game

from check_title import problems
from check_title.title import Title

RESOURCES = Path(os.environ.get("OMBREL_RESOURCES", REPOSITORY / "build/release/resources"))
#: What the game writes itself, and the list of achievements, of which the app has none.
NOT_SHIPPED = {"userData.plist", "itemDataForSingleTag.plist", "flagData.plist", "itemData.plist",
               "otherFlagData.plist", "recordData.plist", "releasedHintData.plist", "titleRecordData.plist",
               "journal.plist", "screenshot.png", "achievement.plist"}


class BuiltTitleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.title = Title.load(RESOURCES)

    def test_nothing_is_missing_and_nothing_is_a_dead_end(self):
        self.assertTrue(self.title.lists["back"], f"there is no title in {RESOURCES}")
        found = problems(self.title)
        self.assertFalse(found, "\n".join(found))

    def test_no_stroke_or_choice_is_answered_before_the_clue_that_its_answer_needs(self):
        """A pattern or a riddle's choice checked before its answer may be given is answered as wrong even when it
        is right, so its area must take no touch until every flag that the answer needs is set."""
        def flags(record):
            single = [record["needFlagID"]] if "needFlagID" in record else []
            return {float(flag) for flag in [*record.get("needFlagIDs", []), *single]}

        checked = 0
        for view in self.title.views():
            for area in view.areas:
                key = area.get("customActionKey", "")
                section = "pattern" if key == "pattern" else "useInput" if key.startswith("choice_") else None
                if section:
                    checked += 1
                    with self.subTest(view=str(view), area=area.get("name")):
                        answer = view.record.get(section, {}).get("answer", {})
                        self.assertLessEqual(flags(answer), flags(area))
        self.assertTrue(checked, "the title has no pattern and no choice")

    def test_every_picture_sound_and_list_that_the_game_names_is_built(self):
        named = named_in_the_game(r'"([a-z][\w-]*\.(?:png|mp3|plist))"')
        self.assertEqual(named - self.title.files - NOT_SHIPPED, set())


def small_title():
    """A wheel gives a match, which ends the game."""
    def step():
        return {"place": dict.fromkeys(("en", "ja", "ch", "tw", "ko"), "here"), "hintArray": [{"id": 10}]}

    answer = {"answer": "1", "enFlagID": 1, "disableFlagID": 1, "getItemID": 1}
    return Title({
        "back": {"1": {}, "10": {"arrow_center": {"warpID": 1},
                                 "switchSprites": {"sprites": [{"count": 2}], "answer": answer}}},
        "touch": {"1": [{"warpID": 10}, {"customActionKey": "use_match_2", "needItemID": 1, "enFlagID": 2,
                                         "retainItemAfterUse": True}],
                  "10": [{"customActionKey": "switch_0", "playSE": "dial.mp3"}]},
        "item": {"1": {"name": "match.png"}},
        "flag": {"1": step(), "2": step()},
    }, {"back_1.png", "back_10.png", "sup_10_0_0.png", "sup_10_0_1.png", "match.png", "dial.mp3",
        "sup_1_match.png", *(f"sup_31_anim_{frame}.png" for frame in range(4))})


class CheckTest(unittest.TestCase):
    def test_a_sound_title_passes(self):
        self.assertEqual(problems(small_title()), [])

    def test_each_missing_file_is_reported(self):
        for name in small_title().files:
            with self.subTest(name):
                title = small_title()
                title.files.remove(name)
                self.assertIn(f"there is no file {name}", "\n".join(problems(title)))

    def test_each_fault_in_the_lists_is_reported(self):
        cases = (
            ("touch", "1", [{"warpID": 7}], "touch 1: there is no back 7"),
            ("touch", "1", [{"needItemIDs": [1, 7]}], "touch 1: there is no item 7"),
            ("touch", "1", [{"needFlagID": 1.5}], "touch 1: there is no flag 1.5"),
            ("touch", "10", [{"customActionKey": "switch_1"}], "back 10: it has no part for the key switch_1"),
            ("touch", "10", [{"customActionKey": "anim_bell_0"}], "sup_110_bell_0.png is not among its pictures"),
            ("touch", "10", [{"needItemID": 1}], "cannot be finished with flags [1] and items []"),
            ("touch", "10", [{"mysteryID": 1}], "touch: there is no difference 1"),
            ("back", "10", {"arrow_center": {}}, "back 10: it has no way back to 1"),
            ("back", "11", {"arrow_center": {"warpID": 1}}, "back 11: nothing leads to it"),
            ("flag", "1", {"place": {}}, "flag 1: it has no place"),
            ("flag", "1", {"hintArray": []}, "flag 1: it has no hints"),
            ("flag", "1", {"hintArray": [{"id": 10}] * 4}, "flag 1: it has more than 3 hints"),
            ("flag", "1", {"hintArray": [{"isItem": True, "id": 10}]}, "flag 1: there is no item 10"),
            ("flag", "1", {"place": {"en": "here"}}, "flag 1: a text lacks the language ko"),
            ("flag", "0.5", {}, "flag 0.5: the hints can offer it when it cannot be set"),
        )
        for name, key, change, expected in cases:
            with self.subTest(expected):
                title = small_title()
                entry = title.lists[name].setdefault(key, {})
                (entry.extend if isinstance(change, list) else entry.update)(change)
                self.assertIn(expected, "\n".join(problems(title)))

    def test_each_picture_that_a_back_can_show_is_there(self):
        cases = (
            # The name counts only without rules, and the rules fall back to back_<number>.png.
            ({"fileName": "lid.png", "fileNameWithFlag": {"flag": 1, "name": "lid.png"}}, "back_10.png"),
            ({"fileName": ""}, "back_10.png"),
            ({"fileNameWithFlags": [{"flag": 1, "name": "lid"}]}, "lid"),
        )
        for record, missing in cases:
            with self.subTest(record):
                title = small_title()
                title.lists["back"]["10"].update(record)
                title.files = (title.files | {"lid.png", "back_10.png"}) - {missing}
                self.assertIn(f"back 10: there is no file {missing}", problems(title))


def check(title, *options, lists=None):
    """Writes the title as built resources, runs the checker on them, and returns its run."""
    with tempfile.TemporaryDirectory() as folder:
        resources = Path(folder)
        (resources / TITLE).mkdir(parents=True)
        for name in title.files:
            (resources / TITLE / name).touch()
        for name, entries in title.lists.items():
            (resources / TITLE / f"{name}.plist").write_bytes(plistlib.dumps(entries))
        for name, data in (lists or {}).items():
            (resources / TITLE / f"{name}.plist").write_bytes(data)
        return subprocess.run([sys.executable, REPOSITORY / "tools/check_title", resources, *options],
                              capture_output=True, text=True, check=False, timeout=300)


def foreign_title(switches=0):
    """A title with numbers of its own: a lever in back 1 opens a second stage in back 4, where a latch ends
    the game. With switches, the latch waits for that many more, which set a flag each, in any order."""
    def step():
        return {"place": dict.fromkeys(("en", "ja", "ch", "tw", "ko"), "here"), "hintArray": [{"id": 1}]}

    last = switches + 2
    return Title({
        "back": {"1": {}, "4": {}},
        "touch": {"1": [{"enFlagID": 1, "disableFlagID": 1, "warpID": 4, "replaceType": 0}],
                  "4": [*({"enFlagID": flag, "disableFlagID": flag} for flag in range(2, last)),
                        {"needFlagIDs": list(range(1, last)), "enFlagID": last, "disableFlagID": last}]},
        "flag": {str(flag): step() for flag in range(1, last + 1)},
    }, {"back_1.png", "back_4.png"})


class ForeignTitleTest(unittest.TestCase):
    def test_its_stages_and_its_end_come_from_its_data(self):
        self.assertEqual(problems(foreign_title()), [])

    def test_a_large_space_of_flags_ends_at_the_budget_and_says_what_it_did_not_reach(self):
        run = check(foreign_title(switches=20), "--budget", "500")
        self.assertEqual(run.returncode, 1)
        found = run.stdout.splitlines()
        self.assertIn("progress: the budget of 500 states ran out", run.stdout)
        self.assertIn("progress: no state within the budget sets the flags [22]", found)
        self.assertFalse([problem for problem in found if "cannot be finished" in problem], found)

    def test_a_malformed_entry_is_named_by_its_file_and_key(self):
        cases = (
            ("touch", "1", {}, "touch.plist 1: it should be a list, not a map"),
            ("back", "4", {"switchSprites": {"sprites": {"count": 2}}},
             "back.plist 4: switchSprites.sprites should be a list, not a map"),
            ("back", "4", {"switchSprites": {"sprites": [{"count": 2.5}]}},
             "back.plist 4: switchSprites.sprites[0].count should be a whole number, not 2.5"),
            ("touch", "4", [{"needFlagIDs": 3}], "touch.plist 4: [0].needFlagIDs should be a list, not a number"),
            ("touch", "1", [{"warpID": "4a"}], "touch.plist 1: [0].warpID should be a number, not the text '4a'"),
            ("flag", "two", {}, "flag.plist two: the key should be a number"),
            ("minigame", None, [], "minigame.plist: it should be a map, not a list"),
        )
        for name, key, entry, expected in cases:
            with self.subTest(expected):
                title = foreign_title()
                if key:
                    title.lists[name][key] = entry
                else:
                    title.lists[name] = entry
                run = check(title)
                self.assertEqual((run.returncode, run.stderr), (1, ""))
                self.assertIn(expected, run.stdout.splitlines())

    def test_stages_that_the_data_does_not_show_can_be_given(self):
        title = foreign_title()
        del title.lists["touch"]["1"][0]["warpID"]  # as if a script walked to the next stage
        self.assertEqual(check(title).returncode, 1)
        run = check(title, "--stage", "4:1")
        self.assertEqual((run.returncode, run.stdout), (0, "The title's data is sound.\n"))

    def test_a_list_that_cannot_be_read_is_named(self):
        run = check(foreign_title(), lists={"item": b"<plist><dict><key>1</key>"})
        self.assertEqual(run.returncode, 1)
        self.assertNotIn("Traceback", run.stderr)
        self.assertRegex(run.stdout, "^item.plist: it cannot be read")
