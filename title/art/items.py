"""The plain picture of each item, as the item bar and the close-up show it."""

from .kit import *


def tool(name, *art):
    """Long things lie across the square, where they can be larger."""
    item(name, art, turn=40, scale=1.25)


item("item_bucket", things.bucket())
item("item_bucket_full", things.bucket(full=True))
item("item_handle", things.handle(), turn=25)
item("item_woodhammer", things.woodhammer(), turn=35)
item("item_thread", things.thread(), turn=-10)
tool("item_knife", things.knife())
tool("item_feather", things.feather())
item("item_gear_large", things.gear(), scale=1.25)
item("item_gear_small", things.gear(8, COPPER), scale=0.85)
tool("item_brush", things.brush())
item("item_paint", things.paint_pot(), scale=1.3)
tool("item_brush_wet", things.brush(wet=True))

item("item_ironhammer", things.ironhammer(), at(100, 30, things.nail()), at(150, 10, things.nail(), turn=12),
     turn=25)
tool("item_driver", things.driver())
item("horse", things.horse())
item("item_box", things.box(), scale=1.15)
item("item_snail", things.snail())
item("item_candle", things.candle(), turn=20, scale=1.2)
item("item_matches", things.matches(), turn=15, scale=1.2)
item("spring", things.spring(), turn=20)
item("item_ticket", things.ticket(), turn=-18)
tool("item_door_key", things.key())

item("item_rod", at(-30, 0, things.fishing_rod()), turn=15, scale=1.12)
item("item_bottle", things.bottle(), turn=30, scale=1.15)
item("item_opener", things.opener(), turn=25)
item("item_paper", things.paper(),
     line("M-150 40H150M-110-30a20 20 0 0 1 30-10M-10-50a20 20 0 0 1 24 8M90 0a20 20 0 0 0 22-14",
          shade(PAPER, 0.14), 4, stroke_dasharray="14 18"))
tool("item_pencil", things.pencil())
item("item_pliers", things.pliers(), turn=35, scale=1.12)
tool("item_lever", things.lever())
tool("item_chest_key", things.key(STEEL, "anchor"))
# The blue behind the spout lets its steam show on the close-up's pale panel.
picture("item_kettle.png", glow(104, 160, 100, SKY, 0.9, 130),
        line("M84 206q-22-26 0-52t0-52M116 196q-20-24 0-48t0-48 4-30", BLUE, 7, 0.45),
        item_shadow(at(256, 256, things.kettle())))
item("item_star_dull", things.star(bright=False), scale=1.15)
picture("item_star_bright.png", at(256, 256, things.star()))
