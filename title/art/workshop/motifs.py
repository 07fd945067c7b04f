"""What a clue and its lock have in common, so that the player knows the one by the other."""

from ..kit import *

#: The ruled line that each umbrella's tip reaches, from the lowest; also the drawer's slider stops.
UMBRELLA_LEVELS = (2, 0, 3, 1)
UMBRELLA_COLOURS = (RED, BLUE, MUSTARD, PLUM)
#: Where the tank's valves must point, from the top one down.
VALVE_TURNS = (270, 90, 180)


def round_bell():
    """It hangs from (0, 0) and is 200 high."""
    return [circle_line(0, 12, 14, shade(BRASS, 0.35), 8), ball(0, 112, 88, BRASS, edge=3),
            line("M0 150V196", shade(BRASS, 0.8), 9), circle(0, 148, 12, shade(BRASS, 0.8)),
            rod("M-87 104Q0 132 87 104", BRASS, 11), line("M-58 82Q-50 52-22 44", WHITE, 9, 0.65)]


def tall_bell():
    """It hangs from (0, 0) and is 280 high."""
    return [circle_line(0, 12, 14, shade(STEEL, 0.45), 8), ball(0, 262, 19, BRASS),
            blob("M0 24C58 24 40 150 56 206Q62 228 78 244Q0 266-78 244Q-62 228-56 206C-40 150-58 24 0 24Z",
                 STEEL, 3, polished),
            rod("M-76 243Q0 264 76 243", BRASS, 10), line("M-53 200Q0 214 53 200M-41 84Q0 94 41 84", TEAL, 7),
            line("M-24 104Q-24 150-31 186", WHITE, 8, 0.7)]


def night_sky(x, y, width, height, studs, r):
    """A night-blue panel with a brass stud at each of the points."""
    return [rect(x, y, width, height, linear(NIGHT, mix(NIGHT, BLUE, 0.45)), r / 2,
                 stroke=shade(BRASS, 0.2), stroke_width=r / 3),
            specks(x + r, y + r, width - 2 * r, height - 2 * r, 70, WHITE, r / 9, 0.7),
            [[circle_line(*place, r * 1.55, BRASS, r / 14, stroke_opacity=0.55),
              ball(*place, r, BRASS)] for place in studs]]
