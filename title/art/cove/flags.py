"""The steps that change what the cove looks like, by their flags."""

ROD_TAKEN = 53
BOTTLE_CAUGHT = 54
TACKLE_OPEN = 55
BUTTONS_SOLVED = 57
PORTHOLES_SOLVED = 59
CHAIN_CUT = 60
LEVER_TAKEN = 61
UMBRELLA_OPEN = 62
FISH_SOLVED = 63
CHEST_OPEN = 64
MATCHES_TAKEN = 65
STOVE_LIT = 66
ICE_MELTED = 67
COMPASS_OPEN = 68
COMPASS_SOLVED = 68.5
OMBREL_FED = 69
FIREBOX_OPEN = 70


def through(last):
    """The flags up to `last`. From the portholes on, each step needs all those before it."""
    return [flag for flag in (*range(ROD_TAKEN, FIREBOX_OPEN + 1), COMPASS_SOLVED) if flag <= last]
