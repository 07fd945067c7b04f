"""The replay language, as its users meet it: through ombrel-replay's output and exit status."""

import json
import os
import subprocess
import unittest

from support import REPOSITORY

REPLAY = os.environ.get("OMBREL_REPLAY", REPOSITORY / "build/release/ombrel-replay")
RESOURCES = os.environ.get("OMBREL_RESOURCES", REPOSITORY / "build/release/resources")


def replay(*lines, options=()):
    return subprocess.run([REPLAY, "--resources", RESOURCES, "--lang", "en", *options, "-"], input="\n".join(lines),
                          capture_output=True, text=True, check=False)


class ReplayTest(unittest.TestCase):
    def test_a_command_that_fails_ends_the_run_with_its_line_and_its_reason(self):
        for command, reason in [
            ("jump", "no such command"),
            ("wait soon", "'soon' is not a number"),
            ("wait -1", "'-1' is not a number"),
            ("drag 0 0 1", "an argument is missing"),
            ("back again", "'again' is one argument too many"),
            ("tap room 0.5 0.5", "no room is shown"),
            ("press START", "no button 'START'"),
            ("select 1", "item 1 is not in the top bar"),
            ("expect back 2", "the back is 1"),
            ("expect flag 1", "the flag is not set"),
            ("settle", "no touches for a minute"),
        ]:
            with self.subTest(command):
                run = replay("# Comments and empty lines count.", "", "background", command, "state")
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, f"line 4: {command.split()[0]}: .*{reason}")
                self.assertEqual(run.stdout, "")

    def test_a_message_that_quotes_the_script_cannot_command_the_terminal(self):
        run = replay("press \x1b]0;owned\x07START\x9b2J", "\x1b[2Jjump")
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr, "ombrel-replay: line 1: press: there is no button "
                                     "'\\x1b]0;owned\\x07START\\x9b2J' on the screen\n")

    def test_state_tells_where_the_game_is_and_what_has_happened_since_the_last_time(self):
        run = replay("settle", "state", "press START  # a first game opens the how-to-play pages", "settle", "state",
                     "state", options=["--quiet"])
        self.assertEqual((run.returncode, run.stderr), (0, ""))
        title, play, later = map(json.loads, run.stdout.splitlines())

        self.assertEqual(title["scene"], "TitleScene")
        self.assertIn("UMPBridge.requestConsentForm", title["calls"])
        self.assertEqual(play["sounds"], ["tap.mp3", "opening_1.mp3"])
        self.assertEqual(later, {"scene": "GameScene", "back": 1, "flags": [], "items": [], "selected": 0, "showing": 0,
                                 "layers": ["DescriptionLayer"], "sounds": [], "calls": [], "missing": []})

    def test_a_run_that_went_well_ends_by_saying_where_the_game_is(self):
        run = replay("settle", "wait 75")
        self.assertEqual((run.returncode, run.stdout), (0, ""))
        self.assertRegex(run.stderr, r"^ombrel-replay: the script ran to its end: TitleScene, back \d+, 1 min \d+ s "
                                     r"of virtual time\.\n$")
