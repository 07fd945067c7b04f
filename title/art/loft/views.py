"""Where each view of the loft lies in its parent."""

from ..kit import Stage

room = Stage(2).wide

corner = room.closer(20, 0, 370, 240)
poster = corner.closer(200, 50, 90, 300)
trunk = corner.closer(201, 30, 470, 330)
cabinet = corner.closer(202, 325, 170, 340)
show_box = cabinet.closer(2021, 125, 300, 430)
arena = show_box.closer(20210, 110, 20, 460)
brass_plate = show_box.closer(20211, 110, 425, 460)
chest = corner.closer(203, 460, 680, 190)

middle = room.closer(21, 220, 370, 240)
town = middle.closer(210, 120, 320, 440)
booth = town.closer(2100, -5, 270, 310)
booth_stage = booth.closer(21000, 130, 150, 420)
ticket_slot = booth.closer(21002, 200, 570, 280)
bakery = town.closer(2101, 285, 210, 390)
chimneys = bakery.closer(21011, 310, 40, 320)
shop = bakery.closer(21012, 300, 420, 340)
shop_door = shop.closer(210120, 340, 470, 320)
mill = bakery.closer(21010, 0, 450, 340)  # After the shop, as the wheel stands before its wall.
chart = middle.closer(211, 45, 70, 260)
banner = middle.closer(212, 305, 70, 260)
bracket = middle.closer(213, 530, 230, 130)

landing = room.closer(22, 440, 370, 240)
lock = landing.closer(220, 372, 510, 120)
fortune_machine = landing.closer(221, 15, 360, 250)
music_box = landing.closer(222, 475, 480, 205)
paper_slot = music_box.closer(2220, 130, 20, 420)
winding_hole = paper_slot.closer(22200, 200, 625, 280)
chimes = music_box.closer(2221, 110, 400, 460)
