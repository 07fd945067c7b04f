"""The drawing kit: the vocabulary that every drawing takes whole, with `from ..kit import *`."""

from . import things
from .materials import (ball, beam, blob, box_shadow, floorboards, glow, lamplit, masonry, matte, panel, planks, plate,
                        polished, recess, rivet, rod, rope, rounded, shade_below, shadow, sheet_shadow, slab, sparkle,
                        specks, stitches, tube, wood)
from .ombrel import ombrel
from .outdoors import cottage, grass, lighthouse, paper_lantern
from .palette import (BLUE, BRASS, BRICK, COPPER, CREAM, FLAME, GLOW, HEMP, INK, IRON, MOSS, MUSTARD, NIGHT, OAK, PAPER,
                      PINE, PLASTER, PLUM, RED, ROSE, SEA, SKY, STEEL, STONE, TEAL, WALNUT, WHITE, mix, shade, tint)
from .props import (TOY_COLOURS, barrel, books, bunting, button, crate, flame, framed, jar, keyhole, lantern,
                    open_cupboard, potted_plant, reset_knob, rug, shelf, speech_cloud, tile, toy_block, toy_boat)
from .scene import BACK_SIZE, HEIGHT, ITEM_SIZE, WIDTH, Stage, item, item_shadow, picture
from .svg import (along_swag, arch, at, blurred, box_path, circle, circle_line, clipped, disc_path, ellipse, group,
                  halo, line, linear, path, polar, polygon, polyline, radial, rect, shadowed, silhouette, swag, turned)
from .symbols import arrow, digits, label_digit, pips, star_outline, symbol
