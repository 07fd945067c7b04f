"""What scripts/setup and scripts/play tell a new player, with a package tool that only notes what it is asked."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from support import REPOSITORY

GAME = os.environ.get("OMBREL_GAME", REPOSITORY / "build/release/ombrel")
TOOLS = ("bash", "env", "dirname", "sed", "grep", "cat", "mkdir", "realpath", "tail")
INSTALLED = ("g++", "cmake")
PACKAGE_TOOL = """#!/bin/bash
echo "$*" >>{calls}
for ((line = 0; line < 500; ++line)); do echo "Unpacking $line"; done
[[ $1 != install || -z $FAIL ]] || {{ echo "E: Unable to locate package" >&2; exit 100; }}
"""


def wanted(*lists):
    words = [line.partition("#")[0].strip() for name in lists
             for line in (REPOSITORY / "scripts" / name).read_text().splitlines()]
    return [word for word in words if word]


class ScriptTest(unittest.TestCase):
    """A copy of the scripts, on a PATH of a few tools beside a package tool of our own."""

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root.chmod(0o755)  # for the account without sudo
        shutil.copytree(REPOSITORY / "scripts", self.root / "scripts")
        self.bin = self.root / "bin"
        self.bin.mkdir()
        for tool in TOOLS:
            (self.bin / tool).symlink_to(shutil.which(tool))
        self.calls = self.root / "calls"
        self.program("dpkg-query", "#!/bin/bash\n" + "".join(f"echo installed {name}\n" for name in INSTALLED))
        self.program("apt-get", PACKAGE_TOOL.format(calls=self.calls))

    def program(self, name, text):
        (self.bin / name).write_text(text)
        (self.bin / name).chmod(0o755)

    def run_script(self, *command, as_user=False, **settings):
        prefix = []
        if as_user and os.geteuid() == 0:
            if not shutil.which("setpriv"):
                self.skipTest("setpriv is needed to run as another account")
            prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        elif not as_user and os.geteuid() != 0:
            self.program("sudo", '#!/bin/bash\n[[ $1 == -v ]] || "$@"\n')
        environment = [f"PATH={self.bin}", *(f"{name}={value}" for name, value in settings.items())]
        return subprocess.run([*prefix, "/usr/bin/env", "-i", *environment, "bash", *command], cwd=self.root,
                              capture_output=True, text=True, check=False)

    def calls_made(self):
        return self.calls.read_text().splitlines() if self.calls.exists() else []


class SetupTest(ScriptTest):
    def test_it_says_in_two_lines_what_it_installs_and_keeps_the_package_tool_to_a_log(self):
        result = self.run_script("scripts/setup", "--developer")
        self.assertEqual(result.returncode, 0, result.stderr)
        missing = [name for name in wanted("packages.txt", "developer-packages.txt") if name not in INSTALLED]
        log = self.root / "build/setup.log"
        self.assertEqual(result.stdout.splitlines(), [
            f"Installing {len(missing)} packages from scripts/packages.txt and scripts/developer-packages.txt, "
            "with what they depend on.", f"The package tool's output goes to {log}"])
        self.assertEqual(result.stderr, "")
        self.assertEqual(self.calls_made(), ["update", "install -y --no-install-recommends " + " ".join(missing)])
        self.assertEqual(log.read_text().count("Unpacking"), 1000)

    def test_when_the_package_tool_fails_its_last_words_and_the_log_are_shown(self):
        result = self.run_script("scripts/setup", FAIL=1)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Unpacking 499\nE: Unable to locate package\n", result.stderr)
        self.assertLess(len(result.stderr.splitlines()), 25)
        self.assertTrue(result.stderr.endswith(f"output is in {self.root / 'build/setup.log'}\n"), result.stderr)

    def test_without_sudo_it_prints_the_command_that_installs_what_is_missing(self):
        result = self.run_script("scripts/setup", as_user=True)
        self.assertEqual(result.returncode, 1)
        missing = [name for name in wanted("packages.txt") if name not in INSTALLED]
        lines = result.stderr.splitlines()
        self.assertIn(f"{len(missing)} packages from scripts/packages.txt are missing", lines[0])
        self.assertEqual(lines[-1], "apt-get update && apt-get install -y --no-install-recommends " + " ".join(missing))
        self.assertEqual(self.calls_made(), [])
        self.assertFalse((self.root / "build").exists())

    def test_one_missing_package_is_told_in_the_singular(self):
        last, *others = reversed(wanted("packages.txt"))
        self.program("dpkg-query", "#!/bin/bash\n" + "".join(f"echo installed {name}\n" for name in others))
        result = self.run_script("scripts/setup")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines()[0],
                         "Installing 1 package from scripts/packages.txt, with what it depends on.")
        result = self.run_script("scripts/setup", as_user=True)
        self.assertIn("1 package from scripts/packages.txt is missing", result.stderr.splitlines()[0])

    def test_when_sudo_refuses_it_says_so_and_prints_the_command_that_installs_what_is_missing(self):
        self.program("sudo", "#!/bin/bash\necho 'Sorry, try again.' >&2\nexit 1\n")
        result = self.run_script("scripts/setup", as_user=True)
        self.assertEqual(result.returncode, 1)
        missing = [name for name in wanted("packages.txt") if name not in INSTALLED]
        lines = result.stderr.splitlines()
        self.assertEqual(lines[0], "Sorry, try again.")
        self.assertIn("sudo refused", lines[1])
        self.assertEqual(lines[-1], "apt-get update && apt-get install -y --no-install-recommends " + " ".join(missing))
        self.assertEqual(self.calls_made(), [])
        self.assertFalse((self.root / "build").exists())


class PlayTest(ScriptTest):
    def test_help_comes_at_once_and_lists_the_games_own_options(self):
        for option in ("--help", "-h"):
            result = self.run_script("scripts/play", "--lang", "ja", option, as_user=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(self.calls_made(), [])
            self.assertFalse((self.root / "build").exists())
            game = subprocess.run([GAME, "--help"], capture_output=True, text=True, check=True).stdout
            options = game[game.index("Options:"):].rstrip()
            self.assertTrue(result.stdout.rstrip().endswith(options), result.stdout)
            self.assertTrue(result.stdout.startswith(game.partition("\n")[0] + "\nUsage: scripts/play [OPTIONS]\n"))


if __name__ == "__main__":
    unittest.main()
