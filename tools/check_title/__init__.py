"""Checks a title's built data: nothing that it names is missing, and nothing is a dead end."""

from . import progress, records, scripts

CHECKS = (records.references, records.views, records.parts, records.steps, records.texts,
          records.differences, scripts.pictures, progress.dead_ends)


def problems(title):
    """One line for each thing that is wrong."""
    return list(dict.fromkeys(problem for check in CHECKS for problem in check(title)))
