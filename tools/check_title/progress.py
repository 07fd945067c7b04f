"""Plays the title in every legal order, as far as a budget of states allows.

A state is only what the game saves, flags and items, and each state is entered from the first back of
its stage, so what holds here also holds for a player who quits and starts again at any step. The game is
finished once every flag of the main game, the flags below the mini game's start flag, is set. Puzzles
count as solved when their answer is accepted; whether areas hide each other is left to the replays.

Steps that do not depend on each other can be taken in any order, so the states can grow as the powers
of two. The walk goes breadth first and stops at the budget; what lies beyond it is then not judged.
"""

from collections import defaultdict, deque
from typing import NamedTuple

from .title import ARROWS, action_keys, identifier, number_of, part_of

#: States to explore before giving up, some seconds' work. A title of some dozens of steps with a few of
#: them open at a time needs some hundreds.
BUDGET = 50_000


class State(NamedTuple):
    flags: frozenset = frozenset()
    items: frozenset = frozenset()

    def __str__(self):
        return " and ".join(f"{name} [{' '.join(sorted(ids, key=number_of))}]"
                            for name, ids in self._asdict().items())


def explore(title, budget=BUDGET):
    """Every state that a player can reach, with the states that each move in it leads to, up to the budget;
    and the states that were found beyond it."""
    touches = _Touches(title)
    moves, waiting = {}, deque([State()])
    seen = {state: state for state in waiting}  # One copy of each state, however many moves lead to it.
    while waiting and len(moves) < budget:
        state = waiting.popleft()
        afters = dict.fromkeys(touches.moves(state))
        for after in afters:
            if seen.setdefault(after, after) is after:
                waiting.append(after)
        moves[state] = tuple(seen[after] for after in afters)
    return moves, list(waiting)


def dead_ends(title, budget=BUDGET):
    """The earliest state that cannot be finished, each step that is hinted before it can be taken, and what
    the budget left unseen."""
    moves, unexplored = explore(title, budget)
    steps = sorted((flag for flag in title.lists["flag"] if number_of(flag) < _start_of_minigame(title)),
                   key=number_of)
    if unexplored:
        yield f"progress: the budget of {budget} states ran out, with {len(unexplored)} more found and not explored"
        reached = set().union(*(state.flags for state in [*moves, *unexplored]))
        unset = [flag for flag in sorted(title.lists["flag"], key=number_of) if flag not in reached]
        if unset:
            yield f"progress: no state within the budget sets the flags [{' '.join(unset)}]"
    yield from _strandings(moves, unexplored, set(steps))
    yield from _early_hints(moves, steps)


def _start_of_minigame(title):
    return title.lists["minigame"].get("startFlagID", float("inf"))


def _winning(moves, goals):
    """The states from which one of the goals can be reached."""
    earlier = defaultdict(set)
    for state, afters in moves.items():
        for after in afters:
            earlier[after].add(state)
    winning = set(goals)
    waiting = list(winning)
    for state in waiting:  # Grows while we walk it.
        waiting += earlier[state] - winning
        winning |= earlier[state]
    return winning


def _strandings(moves, unexplored, steps):
    # A state beyond the budget may lead anywhere, so whatever reaches one is not judged.
    winning = _winning(moves, [*(state for state in moves if steps <= state.flags), *unexplored])
    stranded = [state for state in moves if state not in winning]
    if stranded:
        # With no way to win at all, the furthest state says most about what is lacking.
        example = stranded[0] if winning else max(stranded, key=lambda state: len(state.flags))
        yield f"progress: the game cannot be finished with {example}"


def _early_hints(moves, steps):
    for state, afters in moves.items():
        hinted = next((flag for flag in steps if flag not in state.flags), None)
        if hinted and not any(hinted in after.flags for after in afters):
            yield f"flag {hinted}: the hints can offer it when it cannot be set"


def _ids(record, key):
    """The ids under a key and under its plural."""
    values = [record[key]] if key in record else []
    return frozenset(identifier(value) for value in values + record.get(key + "s", []))


class _Touch(NamedTuple):
    """What an area needs and does, with those of the sections that its keys work and of their answers."""

    flags: frozenset
    closings: list
    items: list
    gained: frozenset
    lost: frozenset
    raised: frozenset
    usable: frozenset
    warps: frozenset

    @classmethod
    def of(cls, view, area):
        sections = [view.record.get(section, {})
                    for section, _, _ in map(part_of, action_keys(area)) if section]
        answers = [section["answer"] for section in sections if "answer" in section]
        records = (area, *sections, *answers)
        if any("mysteryID" in record for record in records):
            return None

        def effects(key):
            return frozenset().union(*(_ids(record, key) for record in (area, *answers)))

        gained, lost = effects("getItemID"), effects("removeItemID")
        if view.kind == "item" and (area.get("removeAfterUse")
                                    or gained and not view.record.get("notRemoveByCombine")):
            lost |= {view.number}
        return cls(flags=frozenset().union(*(_ids(record, "needFlagID") for record in records)),
                   closings=[flags for record in records for key in ("disableFlagID", "removeFlagID")
                             if (flags := _ids(record, key))],
                   items=[items for record in records if (items := _ids(record, "needItemID"))],
                   gained=gained, lost=lost, raised=effects("enFlagID"),
                   usable=frozenset() if area.get("retainItemAfterUse") else _ids(area, "needItemID"),
                   warps=_ids(area, "warpID"))

    def allows(self, state):
        """Whether the conditions of the area, its sections and their answers hold."""
        return (self.flags <= state.flags and not any(flags <= state.flags for flags in self.closings)
                and all(items & state.items for items in self.items))

    def outcomes(self, state):
        """The state after the touch, for each item that could be used on the area."""
        for used in self.usable & state.items or [None]:
            yield State(state.flags | self.raised, state.items - self.lost - {used} | self.gained)


class _Touches:
    """The touches of each view, read once."""

    def __init__(self, title):
        self.title, self.views = title, {}

    def of(self, kind, number):
        if (kind, number) not in self.views:
            view = self.title.view(kind, number)
            areas = [*view.areas, *(view.record[arrow] for arrow in ARROWS if arrow in view.record)]
            self.views[kind, number] = [touch for area in areas if (touch := _Touch.of(view, area))]
        return self.views[kind, number]

    def moves(self, state):
        """Every touch that is allowed in an item or a back that the player can walk to without changing the
        state."""
        views = [("back", self.title.first_back(state.flags)), *(("item", item) for item in state.items)]
        for kind, number in views:  # Grows while we walk it.
            for touch in self.of(kind, number):
                if touch.allows(state):
                    afters = list(touch.outcomes(state))
                    yield from afters
                    if all(after == state for after in afters):
                        views += [("back", back) for back in touch.warps if ("back", back) not in views]
