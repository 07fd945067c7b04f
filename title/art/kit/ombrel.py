"""Ombrel, the felt puppet with an umbrella for a hat."""

from .materials import ball, blob, glow, rod, rounded, sparkle, stitches
from .palette import BRASS, CREAM, GLOW, INK, MUSTARD, RED, ROSE, TEAL, WALNUT, WHITE, shade, tint
from .svg import at, circle, ellipse, line, path, radial, turned

_FELT = "#f8ecd2"
#: Where the hands are, on screen left and right.
_HANDS = {"down": ((-92, -62), (92, -62)), "wave": ((-92, -62), (122, -168)),
          "up": ((-122, -168), (122, -168)), "hold": ((-40, -84), (40, -84))}


def canopy(colour=TEAL, stripe=CREAM):
    """An open umbrella, 300 wide, with the middle of its rim at (0, 0)."""
    ribs = (-150, -98, -35, 35, 98, 150)
    gores = [blob(f"M0-112Q{left * 0.92} -104 {left} 0Q{(left + right) / 2} -22 {right} 0"
                  f"Q{right * 0.92} -104 0-112Z", stripe if i % 2 else colour)
             for i, (left, right) in enumerate(zip(ribs, ribs[1:]))]
    return [rod("M0-108V-130", BRASS, 8), ball(0, -134, 8, BRASS), gores,
            line("M-112-52Q-92-86-52-98", WHITE, 6, 0.45), [ball(x, 1, 5, BRASS, edge=1) for x in ribs]]


def _eye(x, eyes):
    if eyes == "open":
        return [ellipse(x, -188, 9, 12, INK), circle(x - 3, -193, 3.6, WHITE)]
    return line(f"M{x - 11} -186q11 {-15 if eyes == 'happy' else 12} 22 0", INK, 4.5)


def _mouth(mouth):
    return {"smile": line("M-11-168q11 12 22 0", INK, 4),
            "sad": line("M-9-161q9-9 18 0", INK, 4),
            "open": [path("M-14-170h28q-2 22-14 22t-14-22Z", shade(RED, 0.5)), ellipse(0, -153, 7, 4, ROSE)],
            "munch": line("M-14-164q5 6 9 0t10 0 9 0", INK, 4)}[mouth]


def ombrel(arms="down", eyes="open", mouth="smile", tilt=0, shining=False, holding=None):
    """Ombrel, 380 high, with his feet at (0, 0).

    `arms`: down, wave, up, hold. `eyes`: open, happy, shut. `mouth`: smile, sad, open, munch.
    `tilt` turns his head; `holding` is art, drawn around (0, 0), that goes between his hands.
    """
    felt = tint(GLOW, 0.55) if shining else _FELT
    limbs = [[rod(f"M{side * 56} -112L{x} {y}", felt, 26), ball(x, y, 17, felt)]
             for side, (x, y) in zip((-1, 1), _HANDS[arms])]
    head = [ball(0, -186, 84, felt, 70, 2.5),
            ellipse(0, -226, 76, 26, radial((INK, 0.3), (INK, 0))),
            [[ellipse(side * 50, -168, 19, 13, radial((ROSE, 0.95), (ROSE, 0))), _eye(side * 31, eyes)]
             for side in (-1, 1)], _mouth(mouth), at(2, -232, canopy(), turn=-7)]
    return [shining and glow(0, -170, 270, opacity=0.85),
            [blob(f"M{side * 12} 0v-30h{side * 34}v8q{side * 22} 4 {side * 20} 22Z", WALNUT) for side in (-1, 1)],
            arms != "hold" and limbs,
            blob("M-52-140C-92-70-84-18 0-18S92-70 52-140Z", felt, paint=rounded),
            stitches("M0-112V-24", shade(felt, 0.35)),
            at(-36, -56, blob("M-14-12h28v24h-28Z", tint(TEAL, 0.3), 1.5),
               stitches("M-10-8h20v16h-20Z", CREAM, 1.5), turn=-12),
            blob("M26-116 58-118 70-58 40-54Z", MUSTARD), line("M38-72 66-76M36-84 64-88", RED, 4),
            blob("M-62-142Q0-120 62-142Q74-126 62-112Q0-88-62-112Q-74-126-62-142Z", MUSTARD),
            turned(tilt, 0, -130, head), holding and at(0, -92, holding), arms == "hold" and limbs,
            shining and [sparkle(x, y, r) for x, y, r in
                         ((-140, -120, 18), (150, -70, 13), (128, -330, 16), (-150, -310, 11))]]
