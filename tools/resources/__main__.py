"""Command line of the resource builder; docs/resources.md describes the sources."""

import argparse
import sys
from pathlib import Path

# Run as a folder, Python puts this folder on the path; the package is found from its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from resources import build, lists, preview
from resources.errors import SourceError
from resources.workshop import Workshop, usable_processors

REPOSITORY = Path(__file__).resolve().parents[2]


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="tools/resources", description="Builds the game's resources, or previews pictures.")
    parser.add_argument("--assets", type=Path, default=REPOSITORY / "assets", metavar="DIR",
                        help="the app's sources")
    parser.add_argument("--title", type=Path, default=REPOSITORY / "title", metavar="DIR",
                        help="the title's sources")
    parser.add_argument("--cache", type=Path, default=REPOSITORY / "build/resource-cache",
                        metavar="DIR", help="where finished work is kept between runs")
    parser.add_argument("--jobs", type=int, default=usable_processors(), metavar="N",
                        help="how many pictures and sounds to make at once (default: the processors this may use)")

    task = parser.add_mutually_exclusive_group(required=True)
    task.add_argument("--out", type=Path, metavar="DIR", help="build everything into DIR")
    task.add_argument("--show", nargs="+", metavar="STACK",
                      help="preview pictures side by side: a name, a pattern, or "
                           "back+overlay+overlay to lay them over each other")
    task.add_argument("--list", action="store_true", help="print every picture's name and source")

    look = parser.add_argument_group("preview")
    look.add_argument("--to", type=Path, default=Path("preview.png"), metavar="FILE")
    look.add_argument("--flags", nargs="*", type=float, metavar="FLAG",
                      help="give each back the overlays that show when these flags are set")
    look.add_argument("--areas", action="store_true", help="outline each back's touch areas")
    look.add_argument("--cell", type=int, metavar="PIXELS", help="largest side of each picture")
    return parser.parse_args()


def list_pictures(sources):
    app, title = sources.pictures()
    for picture in app + title:
        print(f"{picture.name}\t{picture.size[0]}x{picture.size[1]}\t{picture.place}")


def show_pictures(sources, workshop, arguments):
    app, title = sources.pictures()
    data = lists.read_lists(sources.title / "data") if arguments.areas else []
    areas = next((value for name, value, _ in data if name == "touch"), None)
    sheet = preview.contact_sheet(app + title, arguments.show, workshop, arguments.cell, arguments.flags, areas)
    sheet.save(arguments.to, compress_level=1)


def main():
    arguments = parse_arguments()
    sources = build.Sources(arguments.assets, arguments.title)
    workshop = Workshop(arguments.cache, arguments.jobs)
    try:
        if arguments.out:
            if not arguments.cache.exists():
                print("resources: the first build draws every picture, which can take minutes", flush=True)
            written = build.build(sources, workshop, arguments.out)
            print(f"resources: {written} files updated in {arguments.out}")
        elif arguments.list:
            list_pictures(sources)
        else:
            show_pictures(sources, workshop, arguments)
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
