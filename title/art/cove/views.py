"""Where each view of the cove lies in its parent."""

from ..kit import Stage

cove = Stage(3).wide

hut = cove.closer(32, 0, 170, 300)
stove = hut.closer(320, 30, 530, 200)
button_locker = hut.closer(321, 195, 345, 180)
chest = hut.closer(322, 205, 510, 230)
chest_lock = chest.closer(3220, 220, 520, 240)
compass = chest.closer(3221, 145, 402.5, 210)
chest_lid = chest.closer(3222, 160, 70, 360)
key_cupboard = hut.closer(323, 375, 345, 180)
ice_tub = hut.closer(324, 430, 600, 170)

jetty = cove.closer(30, 0, 510, 340)
net = jetty.closer(302, 10, 240, 260)
jetty_end = jetty.closer(301, 230, 570, 300)
water = jetty_end.closer(3010, 215, 400, 340)
davit = jetty.closer(303, 360, 220, 400)
davit_chain = davit.closer(3030, 326, 122, 200)
tackle_box = jetty.closer(300, 340, 440, 150)

# The ending lights its fire at (543, 610) of back 3 and at (340, 530) of back 310.
boat = cove.closer(31, 340, 290, 340)
umbrella = boat.closer(316, 0, -20, 380)
mast_foot = boat.closer(312, 100, 500, 180)
boiler_panel = boat.closer(315, 321, 370, 170)
firebox = boat.closer(310, 321, 507.5, 170)
bow = boat.closer(311, 455, 385, 240)
boat_locker = boat.closer(314, 140, 660, 180)
name_board = boat.closer(313, 375, 672, 190)
