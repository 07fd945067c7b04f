"""The drawing kit. A stage's module takes all of it with `from ..kit import *`."""

from . import things
from .materials import *
from .ombrel import canopy, ombrel
from .outdoors import cottage, grass, lighthouse, paper_lantern
from .palette import *
from .props import *
from .scene import BACK_SIZE, HEIGHT, ITEM_SIZE, WIDTH, Stage, picture
from .svg import *
from .symbols import arrow, digits, pips, star_outline, symbol
