"""The flags of the cove, in solving order."""

(ROD_TAKEN, BOTTLE_CAUGHT, TACKLE_OPEN, BOTTLE_OPEN, BUTTONS_SOLVED, PAPER_RUBBED, PORTHOLES_SOLVED, CHAIN_CUT,
 LEVER_TAKEN, UMBRELLA_OPEN, FISH_SOLVED, CHEST_OPEN, MATCHES_TAKEN, STOVE_LIT, ICE_MELTED, COMPASS_OPEN,
 OMBREL_FED, FIREBOX_OPEN) = range(53, 71)
COMPASS_SOLVED = 68.5


def through(last):
    """The flags up to `last`. From the portholes on, each step needs all those before it."""
    return [flag for flag in (*range(ROD_TAKEN, FIREBOX_OPEN + 1), COMPASS_SOLVED) if flag <= last]
