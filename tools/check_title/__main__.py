"""Prints what is wrong with the title in a folder of built resources."""

import argparse
import sys
from pathlib import Path

# Run as a folder, Python puts this folder on the path; the package is found from its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from check_title import problems
from check_title.title import Title


def main():
    parser = argparse.ArgumentParser(prog="tools/check_title", description=__doc__)
    parser.add_argument("resources", type=Path, help="such as build/release/resources")
    resources = parser.parse_args().resources
    title = Title.load(resources)
    if not title.lists["back"]:
        parser.error(f"there is no title in {resources}")
    found = problems(title)
    print("\n".join(found) or "The title's data is sound.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
