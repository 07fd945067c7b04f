"""The steps that change what the workshop looks like, by their flags."""

BUCKET_TAKEN = 1
SALT_CUPBOARD_OPEN = 2
SHUTTER_UP = 3
BRUSH_TAKEN = 4
DRAWER_OPEN = 5
HEN_BROKEN = 6
THREAD_TAKEN = 7
EMBROIDERED = 8
VALVES_OPEN = 9
KNIFE_TAKEN = 11
FIRE_OUT = 12
GEAR_TAKEN = 13
RACK_OPEN = 14
LENSES_DUSTED = 15
CORD_CUT = 16
CHEST_OPEN = 17
LARGE_GEAR_SET = 18
SMALL_GEAR_SET = 19
CUPBOARD_OPEN = 20
RINGER_AWAKE = 25

#: The bell-ringer is woken last, so every other step is done by then.
ALL_DONE = range(1, RINGER_AWAKE + 1)
