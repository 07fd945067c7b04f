"""Gives each wider view a copy of the puzzle parts that it sees, so that it shows them as the player left them.

A copy reads the state under its original's play key, given to it as its own "temporaryFlagKey", and draws the
pictures that the art renders for that view (sup_<view>_<part's view>_...). No touch area names it, so it only
shows. A switch is seen as a picture of each of its states, shown while its key holds that state: a photo then
keeps the state of its moment. Counting labels keep their key by their own view's number, so a wider view shows
their texts as pictures of each value instead.
"""

import copy

from .errors import SourceError
from .pixels import BACK_SIZE

WIDTH, HEIGHT = BACK_SIZE

#: The section keys of parts that keep their state under a key that a copy can be told.
_KEYED = ("rotateSprites", "sliderSprites", "orderSprites")
_GATE = ("needFlagID", "needFlagIDs", "removeFlagID", "removeFlagIDs", "needTemporaryFlag", "needTemporaryFlags",
         "needOtherFlag", "needOtherFlags", "needAngle")
#: What a switch may be told, for a wider view to draw its states as pictures of the whole view.
_PICTURED = ("count", "name", "temporaryFlagKey", "playSE", *_GATE)
#: What of an answer a copy needs: a solved part that stays in place shows the answer.
_ANSWER = ("answer", "secure", "enFlagID")


def add_part_copies(backs, pictures, place):
    """Adds to the backs' records a copy of every part that a wider view sees; `place` is blamed for a fault."""
    sights = {(picture.sight.view, picture.sight.seen): picture.sight for picture in pictures if picture.sight}
    names = {picture.name for picture in pictures}
    originals = copy.deepcopy(backs)  # Copies are not copied on.
    copied = set()
    for (view, seen), sight in sorted(sights.items()):
        record = originals.get(str(seen))
        if not record:
            continue
        target = backs.setdefault(str(view), {})
        for key in (*_KEYED, "changingSprites"):
            if record.get(key):
                made = (_copy_keyed(key, record[key], seen, sight, names, place) if key in _KEYED
                        else _copy_reels(record["changingSprites"], seen, sight, names, place))
                if made:
                    _merge(target, key, made, (view, key) in copied, f"back {seen}, which back {view} sees,", place)
                    copied.add((view, key))
        if record.get("switchSprites"):
            target["supplements_temporary"] = [*target.get("supplements_temporary", []),
                                               *_switch_pictures(record["switchSprites"], seen, sight, names, place)]
        if record.get("labelSupplements"):
            target["supplements_temporary"] = [*target.get("supplements_temporary", []),
                                               *_label_pictures(record["labelSupplements"], seen, view, names, place)]


def _copy_keyed(key, section, seen, sight, names, place):
    """The parts, each with its section's gate, as the wider view draws them; none when it sees none of them.

    A part that the view does not see is left out, and the answer that the others show is cut to them."""
    header = section.get("name") or f"sup_{seen}"
    copied = {"sprites": []}
    seen_numbers = []
    for number, entry in enumerate(section.get("sprites", [])):
        entry = _placed(copy.deepcopy(entry), sight)
        own = entry.get("name") or f"{header}_{number}"
        entry["temporaryFlagKey"] = _flag_key(key, header, section, entry, own, number)
        # Rotating and sliding parts are one picture; switches and slots add the number of what they show.
        whole = key in ("rotateSprites", "sliderSprites") and not own.endswith(".png")
        entry["name"] = _seen_name(own, seen, sight.view, place) + (".png" if whole else "")
        if _pictures(key, section, entry) <= names:
            copied["sprites"].append({**entry, **_gate_of(section, entry, seen, place)})
            seen_numbers.append(number)
    if not seen_numbers:
        return None
    if _shows_answer(section):
        answer = {name: section["answer"][name] for name in _ANSWER if name in section["answer"]}
        if isinstance(answer.get("answer"), str):
            width = 2 if key == "rotateSprites" else 1
            answer["answer"] = "".join(answer["answer"][number * width:(number + 1) * width] for number in seen_numbers)
        copied["answer"] = answer
    return copied


def _copy_reels(section, seen, sight, names, place):
    """Reels have no gate of their own, so their section's goes with them; the view must see every one."""
    copied = {key: value for key, value in section.items() if key not in ("answer", "disableFlagID", "playSE")}
    copied["name"] = _seen_name(section.get("name") or f"sup_{seen}", seen, sight.view, place)
    copied["sprites"] = []
    for entry in section.get("sprites", []):
        entry = copy.deepcopy(entry)
        if "name" in entry:
            entry["name"] = _seen_name(entry["name"], seen, sight.view, place)
        if "x" not in entry:  # A reel drawn in the frame of its whole view is centred on it.
            entry["x"], entry["y"] = 0.5, 0.5
        copied["sprites"].append(_placed(entry, sight))
    faces = {f"{entry.get('name', copied['name'])}_{number}_{face}.png"
             for number, entry in enumerate(copied["sprites"]) for face in entry.get("indexs", [])}
    if not faces <= names:
        return None
    if _shows_answer(section):
        copied["answer"] = {name: section["answer"][name] for name in _ANSWER if name in section["answer"]}
    return copied


def _pictures(key, section, entry):
    """The names of every picture that a copied part may show."""
    if key in ("rotateSprites", "sliderSprites"):
        return {entry["name"]}
    pieces = {part.get("index", {}).get("default") for part in section.get("sprites", [])} - {None, 0}
    return {f"{entry['name']}_{piece}.png" for piece in pieces}


def _switch_pictures(section, seen, sight, names, place):
    """A picture of each state of each switch that the view sees, shown while the switch's key holds that state."""
    header = section.get("name") or f"sup_{seen}"
    entries = []
    for number, entry in enumerate(section.get("sprites", [])):
        own = entry.get("name") or f"{header}_{number}"
        unfit = sorted(set(entry) - set(_PICTURED))
        if unfit:
            raise SourceError(place, f"back {seen}: switch '{own}' is seen from back {sight.view}, which draws it only "
                                     f"by its count, its name and its gate, not by {', '.join(unfit)}")
        key = _flag_key("switchSprites", header, section, entry, own, number)
        stem = _seen_name(own, seen, sight.view, place)
        states = [f"{stem}_{state}.png" for state in range(entry.get("count", 1))]
        if set(states) <= names:
            gate = {**{name: entry[name] for name in _GATE if name in entry}, **_gate_of(section, entry, seen, place)}
            entries += [{"name": name, "key": key, "value": state, **gate} for state, name in enumerate(states)]
    return entries


def _label_pictures(section, seen, view, names, place):
    """A picture of each value of each label, shown while the label's key holds that value."""
    entries = []
    for number, label in enumerate(section.get("labels", [])):
        stem = f"sup_{view}_{seen}_label_{number}"
        values = sorted(int(name[len(stem) + 1:-4]) for name in names
                        if name.startswith(stem + "_") and name[len(stem) + 1:-4].isdigit())
        if values:
            entries.append({"name": stem, "key": f"label_{seen}_{number}", "values": values, "dynamic": True,
                            **_gate_of(section, label, seen, place)})
    return entries


def _merge(record, key, section, only_copies, seen, place):
    """Puts the copy in the view's section of that kind, after the copies that are there."""
    if not record.get(key):
        record[key] = section
        return
    if not only_copies:
        raise SourceError(place, f"{seen} has '{key}' where that view has its own")
    if "answer" in section or "answer" in record[key] or key == "changingSprites":
        raise SourceError(place, f"the '{key}' of {seen} are seen beside others, and some show their answer")
    record[key]["sprites"].extend(section["sprites"])


def _gate_of(section, entry, seen, place):
    """The section's gate, for one of its parts."""
    gate = {key: section[key] for key in _GATE if key in section}
    for key in gate:
        if key in entry:
            raise SourceError(place, f"back {seen}: '{key}' is given both to a part and to its section")
    return gate


def _shows_answer(section):
    """Whether the parts show the answer once solved, rather than going away."""
    answer = section.get("answer") or {}
    if not answer.get("secure"):
        return False
    removers = [section.get("removeFlagID"), *section.get("removeFlagIDs", [])]
    return answer.get("enFlagID") not in removers


def _flag_key(key, header, section, entry, own, number):
    """The play key of the original part, which its copy is given as its own and so reads in every drawing."""
    if entry.get("temporaryFlagKey"):
        return entry["temporaryFlagKey"]
    if section.get("temporaryFlagKey"):
        return f"{section['temporaryFlagKey']}_{number}"
    if key == "sliderSprites":
        return f"slide_{header}_{number}"
    prefix = {"switchSprites": "switch", "rotateSprites": "rotate", "orderSprites": "order"}[key]
    stem = own[:-4] if key == "rotateSprites" and own.endswith(".png") else own
    numbered = "pos_x" in entry or "pos_y" in entry
    return f"{prefix}_{stem}_{number}" if numbered else f"{prefix}_{stem}"


def _seen_name(name, seen, view, place):
    """The name of the picture that the art renders of `name`, of the view `seen`, for the view `view`."""
    stem = f"sup_{seen}"
    if name == stem or name.startswith(stem + "_"):
        return f"sup_{view}_{seen}{name[len(stem):]}"
    raise SourceError(place, f"back {seen}: the art draws no picture of '{name}' for the wider views")


def _placed(entry, sight):
    """The entry with its points moved from its own view into the wider one."""
    def move(point, x_key="x", y_key="y"):
        if x_key in point and y_key in point:
            x = sight.x + point[x_key] * WIDTH * sight.scale
            y = sight.y + (1 - point[y_key]) * HEIGHT * sight.scale
            point[x_key], point[y_key] = round(x / WIDTH, 5), round(1 - y / HEIGHT, 5)

    move(entry)
    move(entry, "pos_x", "pos_y")
    for position in entry.get("positions", []):
        move(position)
    if isinstance(entry.get("distance"), dict):
        entry["distance"] = {axis: value * sight.scale for axis, value in entry["distance"].items()}
    return entry
