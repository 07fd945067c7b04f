"""Prints what is wrong with the title in a folder of built resources."""

import argparse
import sys
from pathlib import Path

# Run as a folder, Python puts this folder on the path; the package is found from its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from check_title import problems, progress
from check_title.title import Title, identifier


def stage(text):
    """BACK:FLAG, as the lists are keyed."""
    back, flag = text.split(":")
    return str(int(back)), identifier(float(flag))


def main():
    parser = argparse.ArgumentParser(prog="tools/check_title", description=__doc__)
    parser.add_argument("resources", type=Path, help="such as build/release/resources")
    parser.add_argument("--budget", type=int, default=progress.BUDGET, metavar="STATES",
                        help=f"how many states of play to explore at most (default {progress.BUDGET})")
    parser.add_argument("--stage", type=stage, action="append", metavar="BACK:FLAG",
                        help="a stage that a game starts on once FLAG is set, in the order of play; by default a "
                             "flag that is set by a warp to a back without a way back starts a stage there")
    options = parser.parse_args()
    title = Title.load(options.resources, options.stage)
    if not title.lists["back"] and not title.malformed:
        parser.error(f"there is no title in {options.resources}")
    found = problems(title, options.budget)
    print("\n".join(found) or "The title's data is sound.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
