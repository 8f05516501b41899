"""The inside of the elder's hall: plank floor, plastered walls under a
dark rafter band, a crackling hearth, shelves of star charts, a table, a
bed and a rug; all in the valley tileset."""
from canvas import new, put, rect, hline, vline, ellipse, polygon, outline
from palette import OUTLINE, OCHRE, RED, GOLDS, GREY, ICE, PURPLE, GREEN, SNOW
from tileset import noise

PLANK = [OCHRE[3], OCHRE[2], OCHRE[1]]


def floor():
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            c = PLANK[1]
            if y % 4 == 3:
                c = PLANK[2]
            elif y % 4 == 0 and noise(x // 4, y, 300) < 0.5:
                c = PLANK[0]
            if (x + (y // 4) * 5) % 16 == 0:
                c = PLANK[2]
            put(img, x, y, c)
    return img


def wall_top():
    img = new(16, 16)
    rect(img, 0, 0, 15, 15, OUTLINE)
    for x in range(0, 16, 4):
        put(img, x, 7, OCHRE[0])
    return img


def wall_face(row):
    """Plaster between timber: row 0 under the rafters, row 1 above the
    skirting board."""
    img = new(16, 16)
    rect(img, 0, 0, 15, 15, OCHRE[4])
    for y in range(16):
        for x in range(16):
            if noise(x, y, 310 + row) < 0.08:
                put(img, x, y, OCHRE[5])
    if row == 0:
        rect(img, 0, 0, 15, 2, OCHRE[1])
        hline(img, 0, 15, 3, OCHRE[0])
    else:
        rect(img, 0, 12, 15, 15, OCHRE[2])
        hline(img, 0, 15, 12, OCHRE[3])
        hline(img, 0, 15, 15, OCHRE[0])
    vline(img, 0, 0, 15, OCHRE[2])
    return img


def hearth():
    img = new(32, 32)
    rect(img, 1, 0, 30, 31, GREY[2])
    for y in range(0, 32, 4):
        for x in range((y // 4) % 2 * 4, 32, 8):
            rect(img, x + 1, y, x + 7, y + 2, GREY[3] if noise(x, y, 320) < 0.5 else GREY[2])
    rect(img, 0, 8, 31, 10, GREY[1])
    hline(img, 0, 31, 8, GREY[4])
    polygon(img, [(7, 31), (7, 17), (10, 14), (22, 14), (25, 17), (25, 31)], OUTLINE)
    # the fire: logs, flames in the red and gold of the shared palette
    rect(img, 9, 28, 23, 30, OCHRE[1])
    hline(img, 9, 23, 28, OCHRE[2])
    polygon(img, [(9, 28), (12, 19), (14, 24), (16, 16), (18, 23), (20, 19), (23, 28)], RED[1])
    polygon(img, [(11, 28), (13, 22), (15, 25), (16, 19), (17, 25), (19, 22), (21, 28)], RED[2])
    polygon(img, [(13, 28), (15, 23), (16, 21), (17, 23), (19, 28)], GOLDS[2])
    polygon(img, [(15, 28), (16, 24), (17, 28)], GOLDS[3])
    # a star chart hung above the mantel
    rect(img, 10, 1, 21, 6, OCHRE[5])
    for x, y in ((12, 3), (15, 2), (18, 4), (20, 2)):
        put(img, x, y, ICE[1])
    hline(img, 10, 21, 7, OCHRE[1])
    outline(img)
    return img


def shelf():
    img = new(16, 32)
    rect(img, 1, 2, 14, 31, OCHRE[1])
    rect(img, 2, 3, 13, 30, OCHRE[0])
    colours = [RED[1], ICE[2], GREEN[1], PURPLE[1], GOLDS[1], RED[2], ICE[3], GREEN[2]]
    for shelf_y in (10, 18, 26):
        hline(img, 1, 14, shelf_y + 1, OCHRE[2])
        x = 3
        i = shelf_y
        while x < 13:
            h = 5 + (i % 3)
            c = colours[i % len(colours)]
            rect(img, x, shelf_y - h + 1, x + 1, shelf_y, c)
            put(img, x, shelf_y - h + 1, SNOW[0] if i % 4 == 0 else c)
            x += 2 + (i % 2)
            i += 3
    rect(img, 1, 2, 14, 3, OCHRE[2])
    outline(img)
    return img


def table():
    img = new(32, 16)
    rect(img, 1, 3, 30, 9, OCHRE[2])
    hline(img, 1, 30, 3, OCHRE[3])
    hline(img, 1, 30, 9, OCHRE[1])
    for x in (3, 27):
        rect(img, x, 10, x + 1, 15, OCHRE[1])
    # a candle, a scroll and a bowl
    rect(img, 7, 0, 8, 4, OCHRE[5])
    put(img, 7, -1, GOLDS[3])
    put(img, 8, 0, GOLDS[3])
    rect(img, 14, 4, 21, 6, OCHRE[5])
    hline(img, 15, 20, 5, ICE[1])
    ellipse(img, 25.5, 5, 2.5, 1.5, GREY[3])
    outline(img)
    return img


def bed():
    img = new(16, 32)
    rect(img, 1, 2, 14, 30, OCHRE[1])
    rect(img, 2, 4, 13, 10, OCHRE[5])
    rect(img, 2, 11, 13, 29, RED[1])
    for y in range(13, 29, 4):
        hline(img, 2, 13, y, RED[0])
    hline(img, 2, 13, 11, RED[2])
    rect(img, 1, 0, 14, 2, OCHRE[2])
    outline(img)
    return img


def rug():
    img = new(48, 32)
    rect(img, 0, 0, 47, 31, RED[1])
    rect(img, 2, 2, 45, 29, GOLDS[1])
    rect(img, 3, 3, 44, 28, RED[1])
    for y in range(6, 27, 5):
        for x in range(6, 43, 6):
            put(img, x + (y // 5) % 2 * 3, y, GOLDS[2])
    # the star in the middle
    polygon(img, [(24, 7), (27, 14), (34, 16), (27, 18), (24, 25), (21, 18), (14, 16), (21, 14)], GOLDS[2])
    polygon(img, [(24, 11), (25.5, 15), (29, 16), (25.5, 17), (24, 21), (22.5, 17), (19, 16), (22.5, 15)], GOLDS[3])
    return img


def mat():
    img = floor()
    rect(img, 1, 3, 14, 14, GREEN[0])
    rect(img, 2, 4, 13, 13, GREEN[1])
    for x in range(3, 13, 2):
        vline(img, x, 5, 12, GREEN[0])
    return img


def add_interior(ts):
    ts.add("floor_wood", floor())
    ts.add("iwall_top", wall_top(), solid=True)
    ts.add("iwall_0", wall_face(0), solid=True)
    ts.add("iwall_1", wall_face(1), solid=True)
    ts.add("mat", mat())
    ts.add_sliced("hearth", hearth(), solid=True)
    ts.add_sliced("shelf", shelf(), solid=True)
    ts.add_sliced("table", table(), solid=True)
    ts.add_sliced("bed", bed(), solid=True)
    ts.add_sliced("rug", rug(), transparent=False)
