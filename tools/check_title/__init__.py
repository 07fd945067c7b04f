"""Checks a title's built data: nothing that it names is missing, and nothing is a dead end."""

from . import progress, records, scripts

CHECKS = (records.references, records.views, records.parts, records.steps, records.texts,
          records.differences, scripts.pictures)


def problems(title, budget=progress.BUDGET):
    """One line for each thing that is wrong, first what is not of the shape that the game reads."""
    found = [*title.malformed, *(problem for check in CHECKS for problem in check(title)),
             *progress.dead_ends(title, budget)]
    return list(dict.fromkeys(found))
