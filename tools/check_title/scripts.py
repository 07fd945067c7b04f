"""The pictures that the scripts in src/actions/ ask for when the data gives their key."""

import re

from .title import action_keys, values_of

#: "#" is the view's number and "0..3" a run. A picture marked "!" must already be in the view.
#: A name that starts with a number is short for sup_<name>.png.
PICTURES = {
    "star": "#_clip",
    "clock": "!120_hand !120_clip !120_dial",
    "lookHands": "#_anim_0..1",
    "horse": "20210_anim_0..14",
    "smoke": "#_smoke_0..2",
    "input_cloud": "!201_cloud_0 !201_choice_0..1 !201_ombrel !201_cover_1 201_ombrel_1 201_cover_2",
    "hintCloud": "!311_hint_0..1 311_hint_2",
    "obje": "130_hint",
    "cloud_0_ombrel": "!#_ombrel_0 !#_cloud_0",
    "anim_bell_0": "!110_bell_0",
    "anim_bell_1": "!110_bell_1",
    "anim_compass_0": "!3221_needle",
    "answer_bell": "11_open",
    "answer_cloud": "201_after",
    "answer_compass": "3221_anim_0..1",
    "answer_box_16": "box_16_anim_0..1",
    "use_bill": "21002_bill 2100_bill 2100_after",
    "use_brush": "10120_anim_0 10120_brush 1012_eye 1012_after",
    "use_bucket": "131_bucket_0..1 131_anim_0",
    "use_candle": "213_after",
    "use_driver": "20211_driver 20211_hole_0..3 20211_anim_0..1",
    "use_feather": "122_feather 122_after",
    "use_gear_0": "120_gear_0 120_after 120_cover",
    "use_gear_1": "120_gear_1",
    "use_handle": "1210_anim_0..4 121_after",
    "use_horse": "20210_after",
    "use_ironhammer": "200_anim_0 200_hammer 200_nail_0..1",
    "use_key_0": "#_anim_0..1 22_open",
    "use_key_1": "#_anim_0..1 322_after",
    "use_knife": "1000_knife 100_after",
    "use_lever": "312_anim_0..1 31_after",
    "use_match_0": "#_match 213_anim_0..1 21_anim_0 21_after",
    "use_match_1": "#_match",
    "use_match_2": "#_match 31_anim_0..3",
    "use_opener": "bottle_anim_0..2",
    "use_pencil": "hint anim_pen",
    "use_pliers": "3030_pliers_0..1 3030_anim_0 3_anim_0..1 303_after",
    "use_rod": "3010_anim_0..2",
    "use_snail": "21010_anim_0..3",
    "use_spring": "22200_anim_0..3 2220_after 2220_score",
    "use_star_0": "3221_anim_0 3221_after 3221_needle 3221_cover",
    "use_star_1": "#_star !#_ombrel_0 #_ombrel_1..3",
    "use_thread": "101_needle 101_thread 101_after",
    "use_woodhammer": "1211_hammer 1211_after 1211_after_1",
}


def pictures(title):
    """Every script that a view or a hint names has its pictures."""
    for view in title.views():
        in_view = values_of("name", view.record)
        for key in action_keys([view.record, view.areas]):
            for name, must_be_in_view in _expand(_wanted(title, key).replace("#", view.number)):
                yield from title.missing(f"{view}, {key}", "file", [name])
                if must_be_in_view and name not in in_view:
                    yield f"{view}, {key}: {name} is not among its pictures"
    for key in values_of("key", title.lists["flag"]):
        yield from title.missing(f"hint {key}", "file", [name for name, _ in _expand(_wanted(title, key))])


def _wanted(title, key):
    """The table's entry, and the pictures that a script picks by a puzzle's answer."""
    def answer(kind, number, section):
        return "".join(values_of("answer", title.view(kind, number).record.get(section)))

    if key == "puppet":
        return " ".join(f"21000_anim_{digit}" for digit in answer("item", "16", "labelSupplements"))
    if key == "answer_cloud":
        return f"{PICTURES[key]} !201_cloud_0..{max(len(answer('back', '201', 'useInput')) - 1, 0)}"
    return PICTURES.get(key, "")


def _expand(words):
    """(file name, whether it must be in the view) for each picture of a table entry."""
    for word in words.split():
        mark, stem, first, last = re.fullmatch(r"(!?)(.*?)(?:(\d+)\.\.(\d+))?", word).groups()
        for ending in range(int(first), int(last) + 1) if first else [""]:
            yield f"{'sup_' if stem[0].isdigit() else ''}{stem}{ending}.png", bool(mark)
