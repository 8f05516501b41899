"""The Saba tileset: the North City of cold stone under the star. Snowy
ground and the road north (the valley's terrain), cobbled streets with snow
banks, the pale slabs of the square and the star laid into them, city walls
with battlements, round towers, gatehouses, stone houses whose arched doors
read as doors, a shop with its sign, lamps, statues, a frozen fountain and
the star itself hanging over the square."""
from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get
from palette import (MAGENTA, OUTLINE, SNOW, STONE, WOOD, GOLD, LAMP, NIGHT, ICE, GREY,
                     GOLDS, CRIMSON, ROYAL, WATER)
from terrain import add_terrain, banked, plain, snow_colour
from tileset import Tileset, noise, SIZE
import valley

SLATE = [ICE[2], ICE[1], ICE[0], OUTLINE]       # roofs, light to dark
ASHLAR = [GREY[4], GREY[3], GREY[2], GREY[1]]   # dressed wall stone
STARLIGHT = [GOLDS[3], GOLDS[2], ICE[5]]


# ---- ground ---------------------------------------------------------------
def cobble_colour(x, y, seed):
    """Rounded setts in staggered rows, lit on their upper left."""
    row = y // 4
    sx = (x + (2 if row % 2 else 0)) % 5
    sy = y % 4
    if sy == 3 or sx == 4:
        return GREY[0]
    n = noise(x // 5, row, seed)
    base = GREY[2] if n < 0.55 else GREY[3] if n < 0.85 else GREY[1]
    if sy == 0 and sx < 3:
        return GREY[3] if base != GREY[3] else GREY[4]
    if noise(x, y, seed + 9) < 0.05:
        return SNOW[1]
    return base


def slab_colour(x, y, seed):
    """Big pale slabs of the square, frosted here and there."""
    if x % 8 == 7 or y % 8 == 7:
        return GREY[2]
    n = noise(x, y, seed)
    if n < 0.06:
        return SNOW[0]
    if x % 8 == 0 or y % 8 == 0:
        return GREY[4]
    return GREY[3] if noise(x // 8, y // 8, seed + 3) < 0.6 else GREY[4]


def starlit(seed):
    """Slabs sprinkled with the star's light."""
    img = plain(slab_colour, seed)
    for i in range(5):
        x = int(noise(i, 0, seed + 40) * 14) + 1
        y = int(noise(i, 1, seed + 40) * 14) + 1
        put(img, x, y, STARLIGHT[2])
        if i % 2:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                put(img, x + dx, y + dy, STARLIGHT[0])
    return img


def star_mosaic():
    """A 3x3-tile star of gold laid into the slabs, the middle of the square."""
    img = new(48, 48)
    for y in range(48):
        for x in range(48):
            put(img, x, y, slab_colour(x, y, 31))
    ellipse(img, 23.5, 23.5, 21, 21, GREY[4])
    ellipse(img, 23.5, 23.5, 19, 19, ICE[4])
    ellipse(img, 23.5, 23.5, 17.5, 17.5, GREY[4])
    import math
    points = []
    for k in range(16):
        r = 17 if k % 2 == 0 else 6
        if k % 4 == 2:
            r = 10
        a = math.pi / 2 + k * math.pi / 8
        points.append((23.5 + r * math.cos(a), 23.5 - r * math.sin(a)))
    polygon(img, points, GOLDS[2])
    # the light from the upper left: the upper-left half of each ray shines
    for y in range(48):
        for x in range(48):
            if get(img, x, y) == GOLDS[2] and (x - 23.5) + (y - 23.5) < -3:
                put(img, x, y, GOLDS[3])
    ellipse(img, 23.5, 23.5, 3, 3, STARLIGHT[2])
    return img


def wall_tile(kind, seed=0):
    """The city wall: snowy battlements on its crest, dressed stone below,
    a drift of snow at its foot, and the wall walk seen from above."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            course = (y // 4) % 2
            joint = (x + course * 4) % 8 == 0
            c = ASHLAR[2] if y % 4 == 3 or joint else ASHLAR[1]
            if not joint and y % 4 == 0:
                c = ASHLAR[0]
            if noise(x, y, 60 + seed) < 0.06:
                c = ASHLAR[3]
            put(img, x, y, c)
    if kind == "top":
        for y in range(16):
            for x in range(16):
                put(img, x, y, snow_colour(x, y, 70 + seed))
        hline(img, 0, 15, 15, SNOW[3])
    if kind == "crest":
        # merlons capped with snow against the sky-side
        for x in range(16):
            merlon = (x % 8) < 5
            top = 0 if merlon else 5
            for y in range(top, 8):
                put(img, x, y, ASHLAR[1] if x % 8 else ASHLAR[0])
            for y in range(top, top + 2):
                put(img, x, y, SNOW[0] if x % 8 < 3 else SNOW[1])
            if not merlon:
                for y in range(0, top):
                    put(img, x, y, NIGHT[3])
            put(img, x, 8, ASHLAR[3])
    if kind == "base":
        for x in range(16):
            depth = 3 + int(2 * noise(x // 3, 1, 61 + seed))
            for y in range(16 - depth, 16):
                put(img, x, y, SNOW[1] if y > 16 - depth else SNOW[0])
    return img


def steps():
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            tread = y % 4
            c = ASHLAR[0] if tread == 0 else ASHLAR[1] if tread < 3 else ASHLAR[3]
            if noise(x, y, 80) < 0.08 and tread < 3:
                c = SNOW[0]
            put(img, x, y, c)
    return img


# ---- buildings ------------------------------------------------------------
def slate_roof(img, x0, x1, top, bottom):
    """Slate courses under a thick blanket of snow, eaves dark."""
    for y in range(top, bottom + 1):
        for x in range(x0, x1 + 1):
            row = (y - top) // 3
            c = SLATE[1]
            if (y - top) % 3 == 2:
                c = SLATE[2]
            elif (x + row * 3) % 6 == 0:
                c = SLATE[2]
            elif x < x0 + (x1 - x0) // 3:
                c = SLATE[0]
            put(img, x, y, c)
    for x in range(x0, x1 + 1):
        depth = 5 + int(3 * noise(x // 3, 0, 90))
        for y in range(top, min(bottom, top + depth)):
            put(img, x, y, SNOW[0] if x < x0 + (x1 - x0) // 2 else SNOW[1])
        put(img, x, min(bottom, top + depth), SNOW[2])
    hline(img, x0, x1, bottom, SLATE[3])


def stone_wall(img, x0, x1, top, bottom, seed=0):
    for y in range(top, bottom + 1):
        for x in range(x0, x1 + 1):
            course = ((y - top) // 5) % 2
            joint = (x + course * 5) % 10 == 0
            c = ASHLAR[1] if x > x0 + 1 else ASHLAR[0]
            if (y - top) % 5 == 4 or joint:
                c = ASHLAR[2]
            if noise(x, y, 100 + seed) < 0.04:
                c = ASHLAR[3]
            put(img, x, y, c)


def arched_door(img, x0, y_bottom, width=12, height=19):
    """A wooden door under a round stone arch: planks, iron studs, a ring
    handle, a step of stone and a warm lamp beside it."""
    cx = x0 + width / 2 - 0.5
    top = y_bottom - height
    ellipse(img, cx, top + width / 2, width / 2 + 1.5, width / 2 + 1.5, ASHLAR[0])
    rect(img, x0 - 2, top + width // 2, x0 + width + 1, y_bottom, ASHLAR[0])
    ellipse(img, cx, top + width / 2, width / 2, width / 2, WOOD[3])
    rect(img, x0, top + width // 2, x0 + width - 1, y_bottom, WOOD[3])
    ellipse(img, cx, top + width / 2 + 1, width / 2 - 1, width / 2 - 1, WOOD[1])
    rect(img, x0 + 1, top + width // 2 + 1, x0 + width - 2, y_bottom - 1, WOOD[1])
    for x in range(x0 + 3, x0 + width - 1, 3):
        vline(img, x, top + 3, y_bottom - 1, WOOD[2])
    vline(img, x0 + 1, top + width // 2, y_bottom - 1, WOOD[0])
    for y in (top + 7, y_bottom - 5):
        hline(img, x0 + 1, x0 + width - 2, y, GREY[1])
        for x in range(x0 + 2, x0 + width - 1, 3):
            put(img, x, y, GREY[4])
    ellipse(img, x0 + width - 4, y_bottom - 9, 1.2, 1.2, GOLD[1])
    put(img, x0 + width - 5, y_bottom - 10, GOLD[0])
    hline(img, x0 - 2, x0 + width + 1, y_bottom, ASHLAR[3])
    # the lamp by the door
    lx = x0 + width + 3
    rect(img, lx, y_bottom - 15, lx + 3, y_bottom - 11, OUTLINE)
    rect(img, lx + 1, y_bottom - 14, lx + 2, y_bottom - 12, LAMP)


def window(img, x0, y0, lit=True):
    ellipse(img, x0 + 3.5, y0 + 2, 4, 3, ASHLAR[3])
    rect(img, x0, y0 + 2, x0 + 7, y0 + 9, ASHLAR[3])
    ellipse(img, x0 + 3.5, y0 + 2.5, 3, 2.5, LAMP if lit else NIGHT[2])
    rect(img, x0 + 1, y0 + 3, x0 + 6, y0 + 8, LAMP if lit else NIGHT[2])
    vline(img, x0 + 3, y0 + 1, y0 + 8, WOOD[2])
    hline(img, x0 + 1, x0 + 6, y0 + 5, WOOD[2])
    if lit:
        rect(img, x0 + 1, y0 + 3, x0 + 2, y0 + 4, GOLD[0])
    hline(img, x0 - 1, x0 + 8, y0 + 10, SNOW[0])


def house(width, door_at, windows, sign=None):
    """A stone house width tiles wide and four tall: two rows of snowy
    slate roof, then its wall with windows and an arched door."""
    w, h = width * 16, 64
    img = new(w, h)
    slate_roof(img, 1, w - 2, 4, 30)
    polygon(img, [(1, 4), (4, 1), (w - 5, 1), (w - 2, 4)], SNOW[0])
    # a chimney
    cx = w - 20
    rect(img, cx, 0, cx + 6, 10, ASHLAR[1])
    vline(img, cx, 0, 10, ASHLAR[0])
    rect(img, cx - 1, 0, cx + 7, 1, SNOW[0])
    stone_wall(img, 2, w - 3, 31, 62)
    hline(img, 2, w - 3, 31, ASHLAR[3])
    for col in windows:
        window(img, col * 16 + 4, 37)
    arched_door(img, door_at * 16 + 2, 62)
    if sign == "shop":
        # a hanging sign: a gold star on a blue board over the door
        sx = door_at * 16 - 10
        hline(img, sx + 2, sx + 10, 33, OUTLINE)
        vline(img, sx + 3, 33, 36, OUTLINE)
        vline(img, sx + 9, 33, 36, OUTLINE)
        rect(img, sx, 36, sx + 12, 46, ROYAL[2])
        rect(img, sx + 1, 37, sx + 11, 45, ROYAL[1])
        polygon(img, [(sx + 6, 37), (sx + 8, 41), (sx + 11, 41), (sx + 8, 43),
                      (sx + 9, 46), (sx + 6, 44), (sx + 3, 46), (sx + 4, 43),
                      (sx + 1, 41), (sx + 4, 41)], GOLD[1])
        put(img, sx + 5, 40, GOLD[0])
    outline(img)
    return img


def tower():
    """A round tower, three tiles wide and five tall: a snowy cone of
    slate, a lit window, an arrow slit and a base of heavy stone."""
    img = new(48, 80)
    # body
    for y in range(26, 79):
        for x in range(5, 43):
            t = (x - 5) / 37
            course = ((y - 26) // 5) % 2
            joint = (x + course * 4) % 8 == 0
            c = ASHLAR[0] if t < 0.2 else ASHLAR[1] if t < 0.7 else ASHLAR[2]
            if (y - 26) % 5 == 4 or joint:
                c = ASHLAR[2] if c != ASHLAR[2] else ASHLAR[3]
            put(img, x, y, c)
    rect(img, 3, 72, 44, 79, ASHLAR[2])
    hline(img, 3, 44, 72, ASHLAR[0])
    # cone roof
    polygon(img, [(24, 0), (46, 28), (2, 28)], SLATE[1])
    for y in range(0, 29):
        for x in range(48):
            if get(img, x, y) == SLATE[1]:
                if (x + y) % 5 == 0:
                    put(img, x, y, SLATE[2])
                if x < 24 - (y * 0.3) and y > 3:
                    put(img, x, y, SLATE[0] if (x + y) % 5 else SLATE[1])
    polygon(img, [(24, 0), (32, 10), (16, 10)], SNOW[0])
    for x in range(4, 45):
        y = 27 - int(2 * noise(x // 2, 5, 110))
        vline(img, x, y, 28, SNOW[1] if x > 24 else SNOW[0])
    hline(img, 2, 45, 29, SLATE[3])
    vline(img, 24, -1, 1, GOLD[1])
    put(img, 24, 0, GOLD[0])
    window(img, 20, 36)
    rect(img, 23, 56, 24, 64, OUTLINE)
    outline(img)
    return img


def gatehouse():
    """The city gate, five tiles wide and four tall: battlements, a pointed
    arch with its doors thrown open, a raised portcullis and warm light
    through the passage."""
    img = new(80, 64)
    stone_wall(img, 0, 79, 10, 63, seed=3)
    for x in range(80):
        merlon = (x % 10) < 6
        top = 0 if merlon else 5
        for y in range(top, 11):
            put(img, x, y, ASHLAR[1] if x % 10 else ASHLAR[0])
        put(img, x, top, SNOW[0])
        put(img, x, top + 1, SNOW[1] if x % 10 > 2 else SNOW[0])
    hline(img, 0, 79, 11, ASHLAR[3])
    # the arch over the middle tile
    ellipse(img, 39.5, 36, 12, 13, ASHLAR[0])
    rect(img, 27, 36, 52, 63, ASHLAR[0])
    ellipse(img, 39.5, 36, 9, 10, OUTLINE)
    rect(img, 31, 36, 48, 63, OUTLINE)
    # light of the street beyond, the portcullis's teeth above
    rect(img, 33, 44, 46, 63, GOLDS[1])
    rect(img, 34, 50, 45, 63, GOLDS[2])
    for x in range(31, 49, 3):
        vline(img, x, 28, 34, GREY[2])
        put(img, x, 35, GREY[3])
    hline(img, 31, 48, 29, GREY[2])
    # the doors folded back against the passage walls
    for x0 in (29, 47):
        rect(img, x0, 38, x0 + 2, 62, WOOD[2])
        vline(img, x0, 38, 62, WOOD[1])
    # banners of the city on both sides
    for bx in (10, 62):
        rect(img, bx, 16, bx + 7, 34, ROYAL[1])
        vline(img, bx, 16, 34, ROYAL[0])
        polygon(img, [(bx, 34), (bx + 7, 34), (bx + 3.5, 38)], ROYAL[1])
        polygon(img, [(bx + 3.5, 20), (bx + 5, 24), (bx + 3.5, 28), (bx + 2, 24)], GOLD[1])
        hline(img, bx - 1, bx + 8, 16, GOLD[2])
    outline(img)
    return img


# ---- things in the streets -------------------------------------------------
def lamp_post():
    img = new(16, 32)
    rect(img, 7, 9, 8, 30, GREY[1])
    vline(img, 7, 9, 30, GREY[2])
    rect(img, 5, 28, 10, 31, GREY[1])
    polygon(img, [(8, 0), (13, 4), (2, 4)], GREY[1])
    hline(img, 4, 11, 1, SNOW[0])
    rect(img, 4, 4, 11, 9, OUTLINE)
    rect(img, 5, 5, 10, 8, LAMP)
    rect(img, 5, 5, 6, 6, GOLD[0])
    outline(img)
    return img


def statue():
    """A stone star-reader on a plinth, pointing at the sky."""
    img = new(16, 32)
    rect(img, 2, 23, 13, 31, ASHLAR[1])
    hline(img, 2, 13, 23, SNOW[0])
    vline(img, 2, 24, 31, ASHLAR[0])
    vline(img, 13, 24, 31, ASHLAR[2])
    polygon(img, [(8, 8), (12, 22), (3, 22)], ASHLAR[1])
    polygon(img, [(8, 8), (8, 22), (3, 22)], ASHLAR[0])
    ellipse(img, 7.5, 6, 3, 3, ASHLAR[1])
    ellipse(img, 6.5, 5, 1.5, 1.5, ASHLAR[0])
    polygon(img, [(9, 10), (13, 1), (14, 2), (11, 12)], ASHLAR[1])
    put(img, 13, 0, STARLIGHT[0])
    hline(img, 4, 7, 3, SNOW[0])
    outline(img)
    return img


def fountain():
    """A frozen fountain: a stone basin of ice and an icy spout."""
    img = new(32, 32)
    ellipse(img, 15.5, 21, 14, 9, ASHLAR[2])
    ellipse(img, 15.5, 20, 13, 8, ASHLAR[1])
    ellipse(img, 15.5, 20, 10.5, 6, WATER[1])
    ellipse(img, 13.5, 19, 6, 3, WATER[0])
    rect(img, 14, 6, 17, 20, ASHLAR[1])
    vline(img, 14, 6, 20, ASHLAR[0])
    ellipse(img, 15.5, 6, 4, 2, ASHLAR[0])
    for x, length in ((12, 6), (15, 9), (19, 5)):
        vline(img, x, 7, 7 + length, ICE[4])
        put(img, x, 7 + length, ICE[5])
    for x in range(4, 15):
        if get(img, x, 13) in ASHLAR:
            put(img, x, 13, SNOW[0])
    outline(img)
    return img


def the_star():
    """The star over the square: eight rays of light and a soft halo."""
    import math
    img = new(48, 48)
    ellipse(img, 23.5, 23.5, 20, 20, ICE[3])
    ellipse(img, 23.5, 23.5, 15, 15, ICE[4])
    points = []
    for k in range(16):
        r = 23 if k % 4 == 0 else 12 if k % 2 == 0 else 5
        a = k * math.pi / 8
        points.append((23.5 + r * math.cos(a), 23.5 - r * math.sin(a)))
    polygon(img, points, STARLIGHT[0])
    for y in range(48):
        for x in range(48):
            if get(img, x, y) == STARLIGHT[0] and (x - 23.5) + (y - 23.5) > 4:
                put(img, x, y, GOLDS[2])
    ellipse(img, 23.5, 23.5, 4, 4, STARLIGHT[2])
    ellipse(img, 22.5, 22.5, 2, 2, (255, 255, 255))
    return img


def banner_pole():
    img = new(16, 32)
    vline(img, 3, 1, 31, WOOD[2])
    put(img, 3, 0, GOLD[0])
    rect(img, 4, 3, 13, 15, CRIMSON[1])
    vline(img, 4, 3, 15, CRIMSON[0])
    polygon(img, [(4, 15), (13, 15), (8.5, 19)], CRIMSON[1])
    polygon(img, [(8.5, 6), (10, 9), (8.5, 12), (7, 9)], GOLD[1])
    hline(img, 3, 13, 2, SNOW[0])
    outline(img)
    return img


def build():
    ts = Tileset("saba")
    add_terrain(ts)
    for mask in range(16):
        ts.add(f"cobble_{mask}", banked(cobble_colour, mask, 5))
    ts.add("cobble_alt", plain(cobble_colour, 6))
    ts.add("slab0", plain(slab_colour, 7))
    ts.add("slab1", plain(slab_colour, 8))
    ts.add("starlit0", starlit(9))
    ts.add("starlit1", starlit(10))
    ts.add_sliced("mosaic", star_mosaic(), transparent=False)
    ts.add("steps", steps())
    for kind in ("crest", "face", "base", "top"):
        ts.add(f"wall_{kind}", wall_tile(kind), solid=True)
    ts.add("wall_face_b", wall_tile("face", 1), solid=True)
    ts.add_sliced("tower", tower(), solid=True)
    # the gate's passage: the arch's lower middle tiles let the leader through
    ts.add_sliced("gate", gatehouse(), solid=lambda c, r: not (c == 2 and r >= 2))
    ts.add_sliced("house", house(5, 1, (3,)), solid=True, door=(1, 3))
    ts.add_sliced("house_b", house(4, 2, (0,)), solid=True, door=(2, 3))
    ts.add_sliced("shop", house(5, 2, (0, 4), sign="shop"), solid=True)
    ts.add_sliced("lamp", lamp_post(), solid=True)
    ts.add_sliced("statue", statue(), solid=True)
    ts.add_sliced("fountain", fountain(), solid=True)
    ts.add_sliced("star", the_star(), solid=True)
    ts.add_sliced("banner", banner_pole(), solid=True)
    ts.add_sliced("pine", valley.pine(32, 32, 3), solid=True)
    ts.add_sliced("fir", valley.pine(16, 32, 3), solid=True)
    ts.add("rock", valley.rock(0), solid=True, transparent=True)
    ts.add("bush", valley.bush(), solid=True, transparent=True)
    ts.add("barrel", valley.barrel(), solid=True, transparent=True)
    ts.add("crate", valley.crate(), solid=True, transparent=True)
    ts.add("sign", valley.signpost(), solid=True, transparent=True)
    ts.add("block", new(16, 16), solid=True, transparent=True)
    return ts
