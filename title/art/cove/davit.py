"""The davit, and the crate that hangs from it until its chain is cut."""

from ..kit import *
from .flags import CHAIN_CUT, LEVER_TAKEN, through
from .seaside import FOAM, afloat, chain, gull
from .views import cove, davit, davit_chain

_CHAIN_X = 425


def crane():
    return [shadow(256, 660, 56), rod("M247 300Q262 200 350 128", IRON, 9), wood(231, 96, 32, 556, WALNUT, 5, 1.5),
            wood(206, 104, 244, 26, OAK, 6, 1.5), slab(217, 630, 60, 30, IRON, 5, 1.5),
            [[tube(228, y, 38, 14, IRON, 3, 1), rivet(247, y + 7, 3.5)] for y in (110, 294)],
            rod("M232 250Q180 214 146 244v14", IRON, 6), at(146, 366, lantern(), scale=0.85),
            at(330, 104, gull(), scale=0.8, flip=True), rod(f"M{_CHAIN_X} 120V150", IRON, 9),
            davit.take(davit_chain, chain(337, 129, 6, 68)), ball(_CHAIN_X, 150, 21, BRASS, edge=0.8),
            circle_line(_CHAIN_X, 150, 14, shade(BRASS, 0.4), 1), rivet(_CHAIN_X, 150, 5, IRON)]


def stencilled_crate():
    """Without the shadow on which a crate usually stands."""
    return [crate(160, 130, PINE)[1:], symbol("umbrella", 0, -64, 70, shade(RED, 0.2), flat=True)]


def worn_link(cut):
    if cut:
        return rod("M304 520l10 41a23 23 0 0 0 46 0l12-41", COPPER, 15)
    return [rod("M314 513a23 23 0 0 1 46 0v48a23 23 0 0 1-46 0Z", COPPER, 15),
            rod("M337 427v84", shade(STEEL, 0.15), 17), sparkle(304, 500, 18)]


def hanging_crate(cut=False):
    return [at(_CHAIN_X, 520, stencilled_crate()),
            rope(f"M356 392 {_CHAIN_X} 346 494 392", HEMP, 6),
            davit.take(davit_chain, rod("M337 728a30 30 0 1 0 .1 0", BRASS, 14), worn_link(cut),
                       chain(337, 673, 2, 68), rod("M337 563v84", shade(STEEL, 0.15), 17))]


def floating_crate():
    straw = line("".join(f"M{x} -84l{x * 7 % 23 - 11}-{18 + x % 13}" for x in range(-66, 70, 7)), MUSTARD, 3)
    return at(430, 846, at(-6, 66, afloat(46, at(0, 0, wood(-60, -8, 120, 18, PINE), turn=-4))),
              afloat(84, at(0, 0, at(70, -90, wood(0, -76, 14, 80, PINE), turn=24), straw,
                            at(0, 44, stencilled_crate()), turn=-4)))


def lever_in_straw():
    return clipped("M300 560H560V758L300 771Z", glow(424, 700, 90), at(420, 730, things.lever(), scale=0.5, turn=-12),
                   sparkle(444, 660, 14))


def splash():
    return [[symbol("drop", 430 + x, 800 + y, 30, FOAM)
             for x, y in ((-104, -40), (-84, -96), (104, -56), (76, -116), (122, 0))],
            line("M346 846Q330 800 310 792M516 846Q530 800 552 792", FOAM, 9)]


def pliers(opening):
    return at(359, 568, at(0, 70, things.pliers(opening)), turn=-35, scale=1.15)


davit.paint(crane())
# The pliers' script lays back 3's layers over the fall, so on that back the crate must be paint.
davit.layer("crate", hanging_crate(), until=CHAIN_CUT, skip=[cove])
cove.backdrop(cove.take(davit, hanging_crate()))
cove.snapshot("crate_gone", within="M274 690H336V800H274Z")
cove.snapshot("anim_0", draw=lambda: [cove.scenery(), cove.take(davit, hanging_crate())])
cove.snapshot("anim_1", draw=lambda: [cove.scenery(), cove.take(davit, floating_crate(), lever_in_straw(), splash())])

davit.layer("crate_afloat", floating_crate(), since=CHAIN_CUT)
davit.layer("lever", lever_in_straw(), since=CHAIN_CUT, until=LEVER_TAKEN)
davit.snapshot("after", flags=through(CHAIN_CUT))

davit_chain.frame("pliers_0", pliers(16), lit=False)
davit_chain.frame("pliers_1", pliers(0), lit=False)
davit_chain.snapshot("anim_0", draw=lambda: [
    davit_chain.scenery(), at(0, 150, davit_chain.take(davit, hanging_crate(cut=True))),
    line("M296 560v70M378 560v70M337 550v90", FOAM, 5, 0.7)])
