"""Plays the title in every legal order.

A state is only what the game saves, flags and items, and each state is entered from the first back of
its stage, so what holds here also holds for a player who quits and starts again at any step. Puzzles
count as solved when their answer is accepted; whether areas hide each other is left to the replays.
"""

from collections import defaultdict
from typing import NamedTuple

from .title import ARROWS, STAGES, action_keys, identifier, part_of

ENDING_KEY = "use_match_2"


class State(NamedTuple):
    flags: frozenset = frozenset()
    items: frozenset = frozenset()

    def __str__(self):
        return " and ".join(f"{name} [{' '.join(sorted(ids, key=float))}]"
                            for name, ids in self._asdict().items())


class Move(NamedTuple):
    after: State
    ends: bool


def explore(title):
    """Every state that a player can reach, with the moves that can be made in it."""
    moves = {}
    waiting = [State()]
    for state in waiting:  # Grows while we walk it.
        if state not in moves:
            moves[state] = set(_moves(title, state))
            waiting += [move.after for move in moves[state]]
    return moves


def dead_ends(title):
    """The earliest state that cannot be finished, and each step that is hinted before it can be taken."""
    moves = explore(title)
    yield from _strandings(moves)
    yield from _early_hints(title, moves)


def _winning(moves):
    """The states from which the ending can be reached."""
    earlier = defaultdict(set)
    for state, choices in moves.items():
        for move in choices:
            earlier[move.after].add(state)
    winning = {state for state, choices in moves.items() if any(move.ends for move in choices)}
    waiting = list(winning)
    for state in waiting:  # Grows while we walk it.
        waiting += earlier[state] - winning
        winning |= earlier[state]
    return winning


def _strandings(moves):
    winning = _winning(moves)
    stranded = [state for state in moves if state not in winning]
    if stranded:
        # With no way to win at all, the furthest state says most about what is lacking.
        example = stranded[0] if winning else max(stranded, key=lambda state: len(state.flags))
        yield f"progress: the game cannot be finished with {example}"


def _early_hints(title, moves):
    start_of_minigame = title.lists["minigame"].get("startFlagID", float("inf"))
    steps = sorted((flag for flag in title.lists["flag"] if float(flag) < start_of_minigame), key=float)
    for state, choices in moves.items():
        hinted = next((flag for flag in steps if flag not in state.flags), None)
        if hinted and not any(hinted in move.after.flags for move in choices):
            yield f"flag {hinted}: the hints can offer it when it cannot be set"


def _ids(record, key):
    """The ids under a key and under its plural."""
    values = [record[key]] if key in record else []
    return {identifier(value) for value in values + record.get(key + "s", [])}


def _allows(record, state):
    """Whether the conditions of an area, a section or an answer hold."""
    closing = [_ids(record, key) for key in ("disableFlagID", "removeFlagID")]
    needed_items = _ids(record, "needItemID")
    return (_ids(record, "needFlagID") <= state.flags
            and not any(flags and flags <= state.flags for flags in closing)
            and (not needed_items or needed_items & state.items) and "mysteryID" not in record)


def _moves(title, state):
    """Every touch that is allowed in an item or a back that the player can walk to without changing the state."""
    first_back = [back for back, flag in STAGES if flag is None or flag in state.flags][-1]
    views = [("back", first_back), *(("item", item) for item in state.items)]
    for kind, number in views:  # Grows while we walk it.
        view = title.view(kind, number)
        for area in [*view.areas, *(view.record[arrow] for arrow in ARROWS if arrow in view.record)]:
            sections = [view.record.get(section, {})
                        for section, _, _ in map(part_of, action_keys(area)) if section]
            answers = [section["answer"] for section in sections if "answer" in section]
            if not all(_allows(record, state) for record in (area, *sections, *answers)):
                continue
            moves = [Move(after, ENDING_KEY in action_keys(area))
                     for after in _outcomes(view, area, answers, state)]
            yield from moves
            if all(move.after == state for move in moves):
                views += [("back", back) for back in _ids(area, "warpID") if ("back", back) not in views]


def _outcomes(view, area, answers, state):
    """The state after the touch, for each item that could be used on the area."""
    def effects(key):
        return set().union(*(_ids(record, key) for record in (area, *answers)))

    gained, lost = effects("getItemID"), effects("removeItemID")
    if view.kind == "item" and (area.get("removeAfterUse")
                                or gained and not view.record.get("notRemoveByCombine")):
        lost.add(view.number)
    usable = set() if area.get("retainItemAfterUse") else _ids(area, "needItemID") & state.items
    for used in usable or [None]:
        yield State(state.flags | effects("enFlagID"), state.items - lost - {used} | gained)
