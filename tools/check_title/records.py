"""Checks of the lists against each other and against the files. Each yields its problems."""

import re

from .title import ARROWS, PARTS, action_keys, identifier, part_of, values_of, walk

LANGUAGES = ("en", "ja", "ch", "tw", "ko")
ANSWER, COMMENTARY = 6, 7
#: The hint list shows this many cards, and no sign of any more.
MOST_HINTS = 3

#: The keys whose value, or each of whose values, is the id of something in another list.
REFERENCES = {
    "back": re.compile(r"warpID|warp|backI[dD]"),
    "item": re.compile(r"(get|need|remove|use)ItemI[dD]s?|itemIDs"),
    "flag": re.compile(r"(en|need|remove|disable|start)FlagIDs?|flagIDs?|flags?|(need|remove|start)Flags"),
    "animation": re.compile(r"animationID"),
}


def references(title):
    """Every id and file name that an entry gives exists."""
    for where, entry in title.entries():
        for kind, pattern in REFERENCES.items():
            yield from title.missing(where, kind, values_of(pattern, entry))
        yield from title.missing(where, "file", [
            value for _, value in walk(entry)
            if isinstance(value, str) and value.endswith((".png", ".jpg", ".mp3", ".plist"))])
    yield from title.missing("touch", "back", title.lists["touch"])
    for number, item in title.lists["item"].items():
        if "name" not in item:
            yield f"item {number}: it has no picture"


def views(title):
    """Every back has its pictures, can be reached, and can be left."""
    backs = title.lists["back"]
    first_backs = [back for back, _ in title.stages]
    exits = {number: values_of(REFERENCES["back"], [back, title.view("back", number).areas])
             for number, back in backs.items()}
    reached = [number for number in first_backs if number in backs]
    for number in reached:  # Grows while we walk it.
        reached += [other for other in set(exits[number]) if other in backs and other not in reached]
    for number, back in backs.items():
        # Without its picture the view cannot be made, so a warp there goes nowhere.
        yield from title.missing(f"back {number}", "file", _back_pictures(number, back))
        if number not in reached:
            yield f"back {number}: nothing leads to it"
        # Each view returns to its parent, so every view returns to the first of its stage.
        if number not in first_backs and values_of("warpID", back.get("arrow_center")) != [number[:-1]]:
            yield f"back {number}: it has no way back to {number[:-1]}"
        for arrow in ARROWS:
            if arrow in back and not values_of("warpID", back[arrow]):
                yield f"back {number}: its {arrow} leads nowhere"


def _back_pictures(number, back):
    """Each picture that the back can show: its name, or the names of its rules, and when no rule holds, or a
    name is empty, back_<number>.png."""
    rules = ([back["fileNameWithFlag"]] if "fileNameWithFlag" in back
             else back.get("fileNameWithFlags") if "fileNameWithFlags" in back else None)
    if rules is None:
        names = [back.get("fileName", "")]
    else:
        conditions = ("flag", "flags", "otherFlag", "temporaryFlag")
        names = ["", *(rule.get("name", "") for rule in rules if any(key in rule for key in conditions))]
    return list(dict.fromkeys(name or f"back_{number}.png" for name in names))


def parts(title):
    """Every puzzle part has its pictures, and every key that works one finds it."""
    for view in title.views():
        yield from title.missing(view, "file", _part_pictures(view.number, view.record))
        for key in action_keys(view.areas):
            section, entries, index = part_of(key)
            if section and (section not in view.record
                            or entries and index >= len(view.record[section].get(entries, []))):
                yield f"{view}: it has no part for the key {key}"
        for section, _ in PARTS.values():
            if not isinstance(view.record.get(section, {}).get("answer", {}).get("answer", ""), (str, list)):
                yield f"{view}: the answer of its {section} must be in quotes"


def steps(title):
    """Every flag can be set and has its hints; every item can be had."""
    data = list(title.lists.values())
    settable = values_of("enFlagIDs?|startFlagID", data)
    for number, flag in title.lists["flag"].items():
        where = f"flag {number}"
        if number not in settable:
            yield f"{where}: nothing sets it"
        if not flag.get("place"):
            yield f"{where}: it has no place"
        if not flag.get("hintArray"):
            yield f"{where}: it has no hints"
        elif len(flag["hintArray"]) > MOST_HINTS:
            yield f"{where}: it has more than {MOST_HINTS} hints"
        for hint in flag.get("hintArray", []):
            yield from _hint(title, where, hint)
    given = values_of("getItemI[dD]s?", data)
    yield from (f"item {number}: nothing gives it" for number in title.lists["item"] if number not in given)


def _hint(title, where, hint):
    if hint.get("hintType") == COMMENTARY:
        if not hint.get("text"):
            yield f"{where}: an explanation has no text"
        return
    for view in hint.get("backs", [hint]):
        if "fileName" not in view:
            kind = "item" if view.get("isItem") or view.get("onItem") else "back"
            number = identifier(view.get("id"))
            yield from title.missing(where, kind, [number])
            record = title.lists[kind].get(number, {})
            if hint.get("hintType") == ANSWER and "key" in view and view["key"] not in record:
                yield f"{where}: {kind} {number} has no section {view['key']} to show solved"


def texts(title):
    """Every text has all the languages."""
    for where, entry in title.entries():
        for _, text in walk(entry):
            if isinstance(text, dict) and any(code in text for code in LANGUAGES):
                yield from (f"{where}: a text lacks the language {code}"
                            for code in LANGUAGES if not text.get(code))
                # In a YAML map on one line, an unquoted comma starts a new key.
                yield from (f"{where}: a text has the stray key {key}" for key in text if key not in LANGUAGES)


def differences(title):
    """The mini game's differences and the areas that find them match."""
    game = title.lists["minigame"]
    differences = game.get("mystery", {})
    if game.get("mysteryCount", 0) != len(differences):
        yield f"minigame: it counts {game.get('mysteryCount', 0)} differences but has {len(differences)}"
    touched = values_of("mysteryID", [title.lists["touch"], title.lists["item"]])
    for number, difference in differences.items():
        where = f"difference {number}"
        yield from title.missing(where, "item" if difference.get("onItem") else "back",
                                 difference.get("supplements", {}))
        if number not in touched:
            yield f"{where}: no area finds it"
        if difference.get("enFlagID", 0) <= game.get("startFlagID", 0):
            yield f"{where}: its flag must lie above the start flag"
    yield from (f"touch: there is no difference {number}" for number in touched if number not in differences)


def _part_pictures(number, record):
    """The pictures whose names the game puts together for the record's parts."""
    def entries(section_name):
        section = record.get(section_name, {})
        for index, part in enumerate(section.get("sprites", [])):
            yield part, part.get("name", f"{section.get('name', f'sup_{number}')}_{index}")

    for part, stem in entries("switchSprites"):
        first = part.get("minIndex", 0)
        yield from (f"{stem}_{state}.png" for state in
                    range(first + bool(part.get("defaultEmpty")), first + part.get("count", 0)))
    for section in ("rotateSprites", "sliderSprites", "useInput"):
        yield from (stem.removesuffix(".png") + ".png" for _, stem in entries(section))
    slots = list(entries("orderSprites"))
    pieces = [piece for piece in values_of("default|setIndex", record.get("orderSprites")) if piece != "0"]
    yield from (f"{stem}_{piece}.png" for _, stem in slots for piece in pieces)
    reels = record.get("changingSprites", {})
    for index, reel in enumerate(reels.get("sprites", [])):
        yield from (f"{reel.get('name', reels.get('name', ''))}_{index}_{face}.png"
                    for face in reel.get("indexs", []))
