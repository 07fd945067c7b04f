"""The mini game: five things that were not in the cove before, and the rings that mark them found."""

from ..kit import *
from .views import boat, hut, jetty


def doughnut():
    """Covers the jetty's lifebuoy."""
    ring = "M-37 0a37 37 0 1 0 74 0a37 37 0 1 0-74 0"
    return [line(ring, shade(PINE, 0.45), 40), line(ring, PINE, 37), line(ring, ROSE, 26),
            line("M-40-10A41 41 0 0 1-10-40", WHITE, 5, 0.6),
            [at(*polar(31 + a % 13, a), line("M-3 0h6", TOY_COLOURS[a % 5], 3), turn=a * 3) for a in range(0, 360, 23)]]


def duck():
    """Sits on (0, 0); 70 high."""
    return [blob("M34-52 54-46 34-40Z", FLAME, 1.2),
            blob("M-44-38Q-20-24 6-32Q44-34 38-10Q34 4 0 4Q-44 4-44-38Z", MUSTARD, 1.4, rounded),
            ball(18, -50, 20, MUSTARD, edge=1.4), circle(24, -54, 3, INK),
            line("M-20-18Q-4-2 12-18", shade(MUSTARD, 0.35), 2)]


def bouquet():
    return [[line(f"M0 0Q{x * 0.2} {y * 0.6} {x} {y}", MOSS, 4), symbol("flower", x, y, 40, colour),
             circle(x, y, 5, MUSTARD)]
            for x, y, colour in ((-34, -44, ROSE), (34, -48, CREAM), (0, -72, RED))]


def striped_sock():
    sock = "M-16 0H16V52Q16 80-14 84Q-44 86-42 68Q-38 54-16 50Z"
    return shadowed(blob(sock, CREAM, 1.5), clipped(sock, line("M-20 6H20M-20 24H20M-20 42H20M-36 52V90", RED, 9)),
                    rivet(0, 2, 4), depth=3)


def party_hat():
    hat = "M-24 0 0-64 24 0Q0 10-24 0Z"
    return [blob(hat, MUSTARD, 1.5), clipped(hat, line("M-30-4 30-20M-30-26 30-42", RED, 7)),
            ball(0, -66, 8, WHITE, edge=1)]


#: The view, the middle of the thing, and the thing.
DIFFERENCES = (
    (jetty, (120, 668), at(120, 668, doughnut(), scale=0.84)),
    (jetty, (550, 226), at(545, 243, party_hat(), scale=0.55, turn=6)),
    (boat, (406, 180), at(406, 224, bouquet())),
    (hut, (515, 730), at(513, 756, duck(), scale=0.8)),
    (hut, (588, 470), at(596, 430, striped_sock())),
)

for number, (view, (x, y), art) in enumerate(DIFFERENCES, 1):
    view.frame(f"odd_{number}", art)
    view.frame(f"found_{number}",
               [circle_line(x, y, 62, colour, width)
                for colour, width in ((WHITE, 13), (RED, 7))],
               lit=False)
