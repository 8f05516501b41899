"""The Jericho tileset: sand and dunes, oasis grass and water, palms,
mud-brick houses with flat roofs, the city wall, market stalls, a caravan
camp, the sandstone cliff where the cavern comes out, and the inside of
the inn. Warm ochres under the same upper-left light as the valley."""
from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get, wave
from palette import (MAGENTA, OUTLINE, OCHRE, GREEN, WATER, RED, GOLDS, GREY, ICE, PURPLE,
                     LAMP, GRASS)
from terrain import banked, NORTH, EAST, SOUTH, WEST
from valley import crate
from tileset import Tileset, noise, SIZE

SAND = [OCHRE[5], OCHRE[4], OCHRE[3], OCHRE[2]]       # light -> dark
BRICK = [OCHRE[4], OCHRE[3], OCHRE[2], OCHRE[1]]
ROCK = [OCHRE[3], OCHRE[2], OCHRE[1], OCHRE[0]]
FROND = [GREEN[3], GREEN[2], GREEN[1], GREEN[0]]
CLOTH_RED = [RED[2], RED[1], RED[0]]
CLOTH = [OCHRE[5], GREY[4], GREY[3]]
BLUE_CLOTH = [ICE[3], ICE[2], ICE[1]]


# ---- ground --------------------------------------------------------------
def sand_colour(x, y, seed):
    n = noise(x, y, seed)
    if n < 0.05:
        return SAND[0]
    if n < 0.13:
        return SAND[2]
    # wind ripples: slow diagonal bands, lit on their upper side
    ripple = (2 * x + 5 * y + 3 * seed + int(3 * wave(x, seed))) % 13
    if ripple == 0:
        return SAND[0]
    if ripple == 1:
        return SAND[2]
    return SAND[1]


def oasis_grass(x, y, seed):
    n = noise(x, y, seed + 400)
    if n < 0.12:
        return GRASS[0]
    if n < 0.32:
        return GRASS[2]
    return GRASS[1]


def oasis_water(x, y, seed):
    ripple = (x * 3 + y * 16 + int(4 * noise(x // 4, y, seed))) % 37
    if ripple < 3 and y % 4 == 1:
        return WATER[0]
    return WATER[1] if (y // 2 + x // 5) % 6 else WATER[2]


SAND_BANK = (SAND[0], SAND[2], sand_colour)


def plain(texture, seed):
    img = new(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            put(img, x, y, texture(x, y, seed))
    return img


def paving(seed):
    """Sun-bleached flagstones of the city's streets."""
    img = new(SIZE, SIZE)
    rect(img, 0, 0, 15, 15, SAND[1])
    for r, y0 in enumerate((0, 8)):
        off = 4 if (r + seed) % 2 else 0
        for x0 in range(-8 + off, 16, 8):
            for y in range(y0, y0 + 8):
                for x in range(x0, x0 + 8):
                    if 0 <= x < 16:
                        shade = noise(x0, y0, 500 + seed)
                        c = GREY[4] if shade < 0.3 else OCHRE[4]
                        if x == x0 + 7 or y == y0 + 7:
                            c = OCHRE[2]
                        elif x == x0 or y == y0:
                            c = OCHRE[5]
                        put(img, x, y, c)
    return img


# How far a walker's feet reach into a dune tile from the open sand beside
# it before the dune stops them (the feet are 16 pixels wide around the
# middle of a 24-pixel figure, and stop on the two-pixel steps): that much of
# the tile is drawn as the sand at the dune's foot, so that the feet stop
# where the slope begins. Walking up, the feet stop at the tile's edge.
FOOT_WEST = 6
FOOT_EAST = 8
FOOT_NORTH = 6


def dune(mask, variant=0):
    """The dune mass seen from above: a wind-cut crest wanders across it,
    lit on its upper-left slope and shaded below; where it meets walkable
    sand, a strip of flat sand as deep as a walker's feet reach, then a
    shaded foot (south, east) or a bright lip (north, west)."""
    img = new(SIZE, SIZE)
    phase = (0.0, 2.1, 4.2)[variant]
    for x in range(SIZE):
        crest = 6 + 3 * wave(x, phase, 1.0) + 2 * variant
        for y in range(SIZE):
            d = y - crest
            c = SAND[1]
            if -3 <= d < 0:
                c = SAND[0]
            elif d == 0:
                c = OCHRE[5]
            elif 0 < d <= 3:
                c = SAND[2]
            elif noise(x, y, 510 + variant) < 0.06:
                c = SAND[0]
            put(img, x, y, c)
    west = FOOT_WEST if mask & WEST else 0
    east = SIZE - FOOT_EAST if mask & EAST else SIZE
    north = FOOT_NORTH if mask & NORTH else 0
    for y in range(SIZE):
        for x in range(SIZE):
            if x < west or x >= east or y < north:
                put(img, x, y, sand_colour(x, y, 7))
    for x in range(west, east):
        if mask & NORTH:
            d = north + 1 + int(wave(x, 0.4, 0.8))
            vline(img, x, north, d, SAND[0])
        if mask & SOUTH:
            d = 12 + int(wave(x, 1.4, 0.8))
            vline(img, x, max(d, north), 15, SAND[2])
            vline(img, x, 15, 15, SAND[3])
    for y in range(north, SIZE):
        if mask & WEST:
            d = west + 1 + int(wave(y, 2.4, 0.8))
            hline(img, west, d, y, SAND[0])
        if mask & EAST:
            d = east - 3 + int(wave(y, 3.4, 0.8))
            hline(img, max(d, west), east - 1, y, SAND[2])
            put(img, east - 1, y, SAND[3])
    return img


def cliff(kind, seed=0):
    """Sandstone: wind-cut strata lit from the upper left."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            n = noise(x, y, 520 + seed)
            c = ROCK[1]
            if (y + (x // 6) + seed) % 5 == 0:
                c = ROCK[2]
            elif (y + (x // 6) + seed) % 5 == 1:
                c = ROCK[0]
            if n < 0.08:
                c = ROCK[3]
            put(img, x, y, c)
    if kind == "top":
        for x in range(16):
            depth = 4 + int(2 * noise(x // 2, 0, 521 + seed))
            for y in range(depth):
                put(img, x, y, SAND[1] if y < depth - 1 else SAND[0])
            put(img, x, depth, ROCK[0])
    if kind == "base":
        for x in range(16):
            put(img, x, 15, ROCK[3])
            if noise(x, 15, 522) < 0.5:
                put(img, x, 14, ROCK[2])
            if noise(x, 13, 523) < 0.3:
                put(img, x, 13, SAND[1])
    return img


def cave_mouth():
    """The cavern's south-east way out: a dark arch in the sandstone."""
    img = new(32, 32)
    for y in range(32):
        for x in range(32):
            put(img, x, y, get(cliff("face" if y < 16 else "base", x // 16), x % 16, y % 16))
    polygon(img, [(4, 32), (4, 14), (8, 7), (16, 4), (24, 7), (28, 14), (28, 32)], ROCK[3])
    polygon(img, [(6, 32), (6, 15), (9, 9), (16, 6), (23, 9), (26, 15), (26, 32)], OUTLINE)
    for x in range(7, 26):
        put(img, x, 31, GREY[0])
    put(img, 14, 24, GREY[1])
    put(img, 18, 21, GREY[1])
    return img


# ---- plants, rocks and clutter -------------------------------------------
def palm(w, h):
    """A date palm: a ringed, leaning trunk under a crown of fronds."""
    img = new(w, h)
    cx = w / 2
    top = 10
    for y in range(top, h - 1):
        lean = int(2 * (h - y) / h)
        x = int(cx) - 1 + lean
        c = ROCK[1] if (y // 3) % 2 else ROCK[0]
        hline(img, x - 1, x + 1, y, c)
        put(img, x + 1, y, ROCK[2])
        if y % 3 == 0:
            hline(img, x - 1, x + 1, y, ROCK[2])
    ellipse(img, cx, h - 2, 4, 1.2, SAND[2])
    crown_x, crown_y = cx + 2, top
    fronds = [(-1.0, 0.35), (-0.6, -0.5), (0.0, -0.8), (0.6, -0.5), (1.0, 0.35), (-0.8, 0.9), (0.8, 0.9)]
    for dx, dy in fronds:
        length = w / 2 - 1
        for i in range(int(length)):
            t = i / length
            fx = crown_x + dx * i
            fy = crown_y + dy * i * 0.7 + 4 * t * t
            width = 2.2 * (1 - t) + 0.5
            for k in range(-int(width), int(width) + 1):
                c = FROND[1] if k < 0 else FROND[2]
                if t < 0.3 and k < 0:
                    c = FROND[0]
                put(img, int(fx), int(fy + k), c)
    ellipse(img, crown_x, crown_y + 2, 2, 1.5, ROCK[2])
    for dx in (-1, 1):
        put(img, int(crown_x + dx), int(crown_y + 4), GOLDS[1])
        put(img, int(crown_x + dx), int(crown_y + 5), ROCK[1])
    outline(img)
    return img


def rock():
    img = new(16, 16)
    ellipse(img, 7.5, 10, 6.5, 4.8, ROCK[2])
    ellipse(img, 6.5, 9, 5, 3.8, ROCK[1])
    ellipse(img, 5, 8, 2.5, 2, ROCK[0])
    hline(img, 3, 12, 14, SAND[2])
    put(img, 10, 11, ROCK[3])
    outline(img)
    return img


def scrub():
    """Dry desert scrub."""
    img = new(16, 16)
    for i, (dx, h) in enumerate(((-5, 6), (-3, 9), (-1, 11), (1, 10), (3, 8), (5, 6), (0, 7))):
        for y in range(h):
            x = 8 + dx + int(dx * y / 10)
            put(img, x, 14 - y, GREEN[1] if i % 2 else OCHRE[3])
        put(img, 8 + dx + int(dx * h / 10), 14 - h, GOLDS[2] if i % 3 == 0 else OCHRE[4])
    hline(img, 4, 12, 15, SAND[2])
    outline(img)
    return img


def bones():
    img = new(16, 16)
    ellipse(img, 6, 9, 3, 2.5, GREY[4])
    put(img, 5, 9, OUTLINE)
    put(img, 7, 9, OUTLINE)
    rect(img, 5, 11, 7, 12, GREY[3])
    for x in range(9, 15):
        put(img, x, 12 - (x - 9) // 3, GREY[4])
    put(img, 14, 9, GREY[4])
    outline(img)
    return img


def jar():
    img = new(16, 16)
    ellipse(img, 7.5, 10, 5, 5, ROCK[1])
    ellipse(img, 6.5, 9, 3, 3.5, ROCK[0])
    rect(img, 5, 2, 10, 5, ROCK[1])
    hline(img, 4, 11, 2, ROCK[0])
    hline(img, 4, 11, 9, CLOTH_RED[1])
    put(img, 11, 11, ROCK[2])
    outline(img)
    return img


def barricade():
    """The guards' barrier of poles and crates across the north road."""
    img = new(16, 16)
    for x in (2, 12):
        rect(img, x, 4, x + 1, 15, ROCK[2])
        vline(img, x, 4, 15, ROCK[1])
    for y in (5, 10):
        hline(img, 0, 15, y, ROCK[1])
        hline(img, 0, 15, y + 1, ROCK[2])
    for i in range(12):
        put(img, 2 + i, 14 - i, CLOTH_RED[1])
        put(img, 3 + i, 14 - i, CLOTH_RED[0])
    outline(img)
    return img


def well():
    img = new(32, 32)
    for x in (5, 25):
        rect(img, x, 6, x + 1, 22, ROCK[2])
        vline(img, x, 6, 22, ROCK[1])
    rect(img, 3, 3, 28, 7, CLOTH_RED[1])
    hline(img, 3, 28, 3, CLOTH_RED[0])
    for x in range(3, 29, 4):
        vline(img, x, 4, 7, CLOTH[0])
    hline(img, 7, 24, 10, ROCK[2])
    vline(img, 16, 11, 16, ROCK[1])
    rect(img, 14, 16, 18, 19, ROCK[1])
    ellipse(img, 15.5, 24, 13, 6, BRICK[2])
    ellipse(img, 15.5, 23, 12, 5, BRICK[1])
    ellipse(img, 15.5, 22, 9, 3, WATER[3])
    ellipse(img, 13.5, 21.5, 3, 1, WATER[1])
    for x in range(3, 29, 5):
        for y in range(24, 29):
            if get(img, x, y) in BRICK[1:3]:
                put(img, x, y, BRICK[3])
    rect(img, 14, 16, 18, 19, ROCK[1])
    outline(img)
    return img


def camel():
    """A resting camel, side on, facing left: two tiles by two."""
    img = new(32, 32)
    fur = [OCHRE[4], OCHRE[3], OCHRE[2]]
    ellipse(img, 18, 21, 10, 6, fur[1])
    ellipse(img, 17, 15, 4.5, 4, fur[1])             # the hump
    ellipse(img, 16, 14, 2.5, 2, fur[0])
    ellipse(img, 14, 19, 5, 3, fur[0])
    polygon(img, [(9, 20), (6, 10), (8, 9), (12, 19)], fur[1])   # neck
    ellipse(img, 5, 9, 3.5, 2.2, fur[1])             # head
    put(img, 4, 8, OUTLINE)
    put(img, 2, 10, fur[2])
    for x in (11, 16, 22, 26):
        rect(img, x, 25, x + 1, 29, fur[2])
    hline(img, 9, 28, 27, fur[2])
    rect(img, 13, 17, 22, 19, CLOTH_RED[1])         # a saddle blanket
    hline(img, 13, 22, 17, GOLDS[2])
    outline(img)
    return img


def tent():
    """A caravan tent, three tiles by two, its flap open."""
    img = new(48, 32)
    polygon(img, [(2, 30), (10, 4), (38, 4), (46, 30)], CLOTH[1])
    polygon(img, [(2, 30), (10, 4), (24, 4), (24, 30)], CLOTH[0])
    for x in range(4, 46, 6):
        for y in range(6, 30):
            if get(img, x, y) in CLOTH:
                put(img, x, y, CLOTH_RED[1])
    polygon(img, [(18, 30), (24, 14), (30, 30)], OUTLINE)
    polygon(img, [(20, 30), (24, 18), (28, 30)], ROCK[3])
    hline(img, 2, 46, 30, ROCK[2])
    vline(img, 24, 0, 4, ROCK[1])
    put(img, 25, 0, CLOTH_RED[2])
    outline(img)
    return img


def lamp_post():
    img = new(16, 32)
    rect(img, 7, 10, 8, 31, ROCK[2])
    vline(img, 7, 10, 31, ROCK[1])
    rect(img, 5, 29, 10, 31, ROCK[2])
    polygon(img, [(8, 1), (12, 5), (8, 10), (3, 5)], GOLDS[1])
    polygon(img, [(8, 3), (10, 5), (8, 8), (5, 5)], LAMP)
    outline(img)
    return img


# ---- buildings -----------------------------------------------------------
def brick_wall(img, x0, y0, x1, y1, seed=0):
    """Mud bricks: staggered courses, lit from the upper left."""
    for y in range(y0, y1 + 1):
        course = (y - y0) // 4
        for x in range(x0, x1 + 1):
            c = BRICK[1]
            if (y - y0) % 4 == 3:
                c = BRICK[2]
            elif (x + course * 4 + seed) % 8 == 0:
                c = BRICK[2]
            elif noise(x, y, 530 + seed) < 0.06:
                c = BRICK[0]
            put(img, x, y, c)


def flat_roof(img, x0, y0, x1, y1):
    """A flat roof behind a parapet, swept sand-bright in the sun."""
    rect(img, x0, y0, x1, y1, BRICK[0])
    for y in range(y0 + 3, y1 - 1):
        for x in range(x0 + 3, x1 - 2):
            put(img, x, y, SAND[1] if noise(x, y, 540) > 0.1 else SAND[2])
    hline(img, x0, x1, y0, SAND[0])
    vline(img, x0, y0, y1, SAND[0])
    hline(img, x0 + 3, x1 - 3, y0 + 3, BRICK[2])   # the parapet's shadow
    vline(img, x0 + 3, y0 + 3, y1 - 2, BRICK[2])
    hline(img, x0, x1, y1, BRICK[2])


def window(img, x0, y0, lit):
    rect(img, x0, y0, x0 + 5, y0 + 7, BRICK[3])
    rect(img, x0 + 1, y0 + 1, x0 + 4, y0 + 7, LAMP if lit else OUTLINE)
    if lit:
        rect(img, x0 + 1, y0 + 1, x0 + 2, y0 + 3, GOLDS[3])
    ellipse(img, x0 + 2.5, y0 + 0.5, 2.5, 1.2, BRICK[3])
    hline(img, x0 - 1, x0 + 6, y0 + 8, BRICK[0])


def house(width, windows, awning=None, door=None, sign=False, roof_things=()):
    """A mud-brick house width tiles wide and four tall: two rows of flat
    roof, then the wall with windows. An open door is a lamp-lit archway
    with a rug laid before it; houses without one cannot be entered."""
    w, h = width * 16, 64
    img = new(w, h)
    flat_roof(img, 1, 4, w - 2, 31)
    for kind, col in roof_things:
        cx = col * 16 + 8
        if kind == "jar":
            ellipse(img, cx, 18, 3, 3, ROCK[1])
            ellipse(img, cx - 1, 17, 1.5, 1.5, ROCK[0])
        elif kind == "rug":
            rect(img, cx - 6, 12, cx + 6, 22, CLOTH_RED[1])
            rect(img, cx - 4, 14, cx + 4, 20, GOLDS[2])
            rect(img, cx - 2, 16, cx + 2, 18, CLOTH_RED[0])
        elif kind == "dome":
            ellipse(img, cx, 20, 9, 8, CLOTH[1])
            ellipse(img, cx - 3, 17, 4, 3, CLOTH[0])
            put(img, cx, 11, GOLDS[2])
    brick_wall(img, 2, 32, w - 3, 62)
    hline(img, 2, w - 3, 32, BRICK[3])              # the roof's shadow
    hline(img, 2, w - 3, 33, BRICK[2])
    vline(img, 2, 32, 62, BRICK[0])
    vline(img, w - 3, 32, 62, BRICK[2])
    hline(img, 2, w - 3, 62, BRICK[3])
    for col in windows:
        window(img, col * 16 + 5, 38, lit=True)
    if awning is not None:
        a0, a1 = awning
        x0, x1 = a0 * 16 + 1, a1 * 16 + 14
        rect(img, x0, 34, x1, 39, CLOTH[0])
        for x in range(x0, x1 + 1):
            if (x // 4) % 2 == 0:
                vline(img, x, 34, 39, BLUE_CLOTH[1])
        for x in range(x0, x1 + 1, 4):
            put(img, x + 1, 40, BLUE_CLOTH[2])
    if door is not None:
        x0 = door * 16 + 3
        polygon(img, [(x0, 63), (x0, 48), (x0 + 5, 43), (x0 + 6, 43), (x0 + 11, 48), (x0 + 11, 63)], BRICK[3])
        polygon(img, [(x0 + 1, 63), (x0 + 1, 49), (x0 + 5, 45), (x0 + 6, 45), (x0 + 10, 49), (x0 + 10, 63)], LAMP)
        rect(img, x0 + 2, 50, x0 + 4, 63, GOLDS[3])
        # a curtain drawn aside
        polygon(img, [(x0 + 6, 46), (x0 + 10, 49), (x0 + 10, 60), (x0 + 8, 55)], CLOTH_RED[1])
        put(img, x0 + 9, 52, CLOTH_RED[0])
    if sign:
        sx = (door if door is not None else 0) * 16 + 14
        rect(img, sx, 40, sx + 9, 46, ROCK[1])
        hline(img, sx, sx + 9, 40, ROCK[0])
        # a cup and a bed: the inn's sign, drawn rather than written
        rect(img, sx + 2, 42, sx + 3, 44, GOLDS[2])
        hline(img, sx + 5, sx + 8, 44, CLOTH[0])
        put(img, sx + 5, 43, CLOTH[0])
    outline(img)
    return img


def town_wall(kind, seed=0):
    """The city wall: its walk seen from above, or its face."""
    img = new(16, 16)
    if kind == "top":
        # the wall walk: packed mud between two parapets
        rect(img, 0, 0, 15, 15, BRICK[2])
        for y in range(16):
            for x in range(16):
                if noise(x // 2, y // 2, 550 + seed) < 0.2:
                    put(img, x, y, BRICK[1])
        for y in range(0, 16, 8):
            rect(img, 0, y, 2, y + 4, BRICK[1])
            rect(img, 13, y, 15, y + 4, BRICK[1])
            vline(img, 0, y, y + 4, BRICK[0])
            vline(img, 13, y, y + 4, BRICK[0])
            hline(img, 0, 2, y + 5, BRICK[3])
            hline(img, 13, 15, y + 5, BRICK[3])
    else:
        brick_wall(img, 0, 0, 15, 15, seed)
        hline(img, 0, 15, 0, BRICK[0])
        if kind == "base":
            hline(img, 0, 15, 15, BRICK[3])
            hline(img, 0, 15, 14, BRICK[2])
    return img


def stall(goods):
    """A market stall: an awning on poles over a counter; goods are
    'goods' (fruit, jars, bread) or 'arms' (swords, shields, a helmet)."""
    img = new(48, 32)
    for x in (3, 43):
        rect(img, x, 8, x + 1, 30, ROCK[2])
        vline(img, x, 8, 30, ROCK[1])
    stripe = CLOTH_RED if goods == "goods" else BLUE_CLOTH
    rect(img, 1, 2, 46, 10, CLOTH[0])
    for x in range(1, 47):
        if (x // 6) % 2 == 0:
            vline(img, x, 2, 10, stripe[1])
    hline(img, 1, 46, 2, OCHRE[5])
    for x in range(1, 47):
        if x % 6 in (2, 3):
            put(img, x, 11, stripe[1] if (x // 6) % 2 == 0 else CLOTH[0])
    rect(img, 2, 20, 45, 30, ROCK[1])
    hline(img, 2, 45, 20, ROCK[0])
    for x in range(8, 45, 8):
        vline(img, x, 22, 30, ROCK[2])
    hline(img, 2, 45, 30, ROCK[3])
    if goods == "goods":
        for x in (6, 11):                       # melons
            ellipse(img, x, 17, 2.5, 2, GREEN[1])
            put(img, x - 1, 16, GREEN[3])
        for x in (16, 18, 20, 17, 19):          # dates
            put(img, x, 18 if x % 2 else 17, ROCK[2])
            put(img, x, 19, ROCK[3])
        ellipse(img, 27, 16, 2.5, 3.5, ROCK[1])  # a jar of oil
        put(img, 26, 14, ROCK[0])
        rect(img, 32, 15, 34, 19, WATER[1])     # potions
        put(img, 33, 14, ROCK[1])
        rect(img, 37, 15, 39, 19, CLOTH_RED[1])
        put(img, 38, 14, ROCK[1])
        ellipse(img, 42, 18, 2, 1.5, GOLDS[2])
    else:
        for x in (6, 12):                       # blades standing in a rack
            vline(img, x, 11, 17, GREY[4])
            vline(img, x + 1, 11, 17, GREY[3])
            hline(img, x - 1, x + 2, 18, GOLDS[1])
            vline(img, x, 19, 19, ROCK[2])
        ellipse(img, 21, 15, 4, 4.5, GREY[3])   # a round shield
        ellipse(img, 20, 14, 2, 2, GREY[4])
        put(img, 21, 15, GOLDS[2])
        ellipse(img, 31, 16, 3.5, 3, GREY[3])   # a helmet
        hline(img, 28, 34, 18, GREY[2])
        polygon(img, [(37, 19), (40, 12), (43, 19)], CLOTH_RED[1])   # a folded robe
        hline(img, 37, 43, 19, CLOTH_RED[0])
    outline(img)
    return img


# ---- inside the inn --------------------------------------------------------
def floor_tiles():
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            c = SAND[1] if ((x // 8) + (y // 8)) % 2 == 0 else SAND[0]
            if x % 8 == 7 or y % 8 == 7:
                c = SAND[2]
            put(img, x, y, c)
    return img


def inner_wall(kind):
    img = new(16, 16)
    if kind == "top":
        rect(img, 0, 0, 15, 15, OUTLINE)
        for x in range(0, 16, 4):
            put(img, x, 7, BRICK[3])
        return img
    rect(img, 0, 0, 15, 15, OCHRE[4])
    for y in range(16):
        for x in range(16):
            if noise(x, y, 560 + (kind == "low")) < 0.07:
                put(img, x, y, OCHRE[5])
    if kind == "high":
        rect(img, 0, 0, 15, 2, BRICK[2])
        hline(img, 0, 15, 3, BRICK[3])
        for x in range(2, 16, 8):               # a painted frieze
            polygon(img, [(x, 8), (x + 3, 5), (x + 6, 8), (x + 3, 11)], BLUE_CLOTH[1])
            put(img, x + 3, 8, GOLDS[2])
    else:
        rect(img, 0, 11, 15, 15, BRICK[1])
        hline(img, 0, 15, 11, BRICK[0])
        hline(img, 0, 15, 15, BRICK[3])
    return img


def counter():
    img = new(48, 16)
    rect(img, 0, 3, 47, 15, ROCK[1])
    rect(img, 0, 3, 47, 5, ROCK[0])
    for x in range(6, 47, 12):
        vline(img, x, 6, 15, ROCK[2])
    hline(img, 0, 47, 15, ROCK[3])
    ellipse(img, 10, 2, 2.5, 2, ROCK[1])         # a jug
    rect(img, 20, 0, 21, 3, GOLDS[2])            # cups
    rect(img, 24, 0, 25, 3, GOLDS[2])
    ellipse(img, 38, 2, 4, 1.5, GREEN[1])        # a bowl of figs
    put(img, 37, 1, PURPLE[1])
    outline(img)
    return img


def bed():
    img = new(16, 32)
    rect(img, 1, 2, 14, 30, ROCK[1])
    rect(img, 2, 4, 13, 10, CLOTH[0])
    rect(img, 2, 11, 13, 29, BLUE_CLOTH[1])
    for y in range(13, 29, 4):
        hline(img, 2, 13, y, BLUE_CLOTH[2])
    hline(img, 2, 13, 11, BLUE_CLOTH[0])
    outline(img)
    return img


def low_table():
    img = new(32, 16)
    ellipse(img, 15.5, 7, 13, 5, ROCK[1])
    ellipse(img, 14.5, 6, 11, 3.5, ROCK[0])
    ellipse(img, 10, 5, 2, 1.5, GREY[4])         # a teapot and cups
    put(img, 12, 4, GREY[3])
    for x in (17, 21):
        rect(img, x, 4, x + 1, 6, GOLDS[2])
    for x in (3, 27):
        rect(img, x, 10, x + 1, 14, ROCK[2])
    outline(img)
    return img


def cushion():
    img = new(16, 16)
    ellipse(img, 7.5, 10, 6, 4, CLOTH_RED[1])
    ellipse(img, 6.5, 9, 4, 2.5, CLOTH_RED[2])
    for x, y in ((2, 7), (13, 7), (2, 13), (13, 13)):
        put(img, x, y, GOLDS[2])
    outline(img)
    return img


def shelf():
    img = new(16, 32)
    rect(img, 1, 2, 14, 31, ROCK[2])
    rect(img, 2, 3, 13, 30, ROCK[3])
    for shelf_y in (10, 18, 26):
        hline(img, 1, 14, shelf_y + 1, ROCK[1])
        for i, x in enumerate((4, 8, 11)):
            c = (ROCK[0], WATER[1], CLOTH_RED[1], GOLDS[2])[(i + shelf_y) % 4]
            ellipse(img, x, shelf_y - 2, 1.6, 2.2, c)
    outline(img)
    return img


def rug():
    img = new(48, 32)
    rect(img, 0, 0, 47, 31, BLUE_CLOTH[1])
    rect(img, 2, 2, 45, 29, GOLDS[1])
    rect(img, 3, 3, 44, 28, CLOTH_RED[1])
    for y in range(6, 27, 5):
        for x in range(6, 43, 6):
            put(img, x + (y // 5) % 2 * 3, y, GOLDS[2])
    polygon(img, [(24, 7), (34, 16), (24, 25), (14, 16)], BLUE_CLOTH[1])
    polygon(img, [(24, 11), (30, 16), (24, 21), (18, 16)], GOLDS[2])
    return img


def mat():
    img = floor_tiles()
    rect(img, 1, 3, 14, 14, CLOTH_RED[0])
    rect(img, 2, 4, 13, 13, CLOTH_RED[1])
    for x in range(3, 13, 2):
        vline(img, x, 5, 12, GOLDS[1])
    return img


def door_rug():
    """A rug laid on the street before an open door."""
    img = paving(0)
    rect(img, 2, 1, 13, 12, CLOTH_RED[0])
    rect(img, 3, 2, 12, 11, CLOTH_RED[1])
    for x in range(4, 12, 2):
        vline(img, x, 3, 10, GOLDS[2])
    return img


def build():
    ts = Tileset("desert")
    for v in range(3):
        ts.add(f"sand{v}", plain(sand_colour, 600 + v))
    for mask in range(16):
        ts.add(f"grass_{mask}", banked(oasis_grass, mask, 3, SAND_BANK))
    for mask in range(16):
        ts.add(f"water_{mask}", banked(oasis_water, mask, 3, SAND_BANK), solid=True)
    for mask in range(16):
        ts.add(f"dune_{mask}", dune(mask), solid=True)
    for variant in (1, 2):
        ts.add(f"dune_alt{variant}", dune(0, variant), solid=True)
    ts.add("pave0", paving(0))
    ts.add("pave1", paving(1))
    ts.add("door_rug", door_rug())
    for kind in ("top", "face", "base"):
        ts.add(f"cliff_{kind}", cliff(kind), solid=True)
    ts.add("cliff_face_b", cliff("face", 2), solid=True)
    ts.add_sliced("mouth", cave_mouth(), transparent=False, solid=lambda c, r: r == 0)
    ts.add("wall_top", town_wall("top"), solid=True)
    ts.add("wall_face", town_wall("face"), solid=True)
    ts.add("wall_base", town_wall("base", 3), solid=True)
    ts.add_sliced("palm", palm(32, 48), solid=True)
    ts.add_sliced("palmlet", palm(16, 32), solid=True)
    ts.add("rock", rock(), solid=True, transparent=True)
    ts.add("scrub", scrub(), solid=True, transparent=True)
    ts.add("bones", bones(), transparent=True)
    ts.add("jar", jar(), solid=True, transparent=True)
    ts.add("crate", crate(snowy=False), solid=True, transparent=True)
    ts.add("barricade", barricade(), solid=True, transparent=True)
    ts.add_sliced("well", well(), solid=True)
    ts.add_sliced("camel", camel(), solid=True)
    ts.add_sliced("tent", tent(), solid=True)
    ts.add_sliced("lamp", lamp_post(), solid=True)
    ts.add_sliced("house", house(4, (0, 2), roof_things=(("jar", 1), ("rug", 2))), solid=True)
    ts.add_sliced("house_b", house(5, (0, 3), awning=(1, 2), roof_things=(("dome", 3),)), solid=True)
    # the inn's door is an open archway: its tile lets the leader step in
    ts.add_sliced("inn", house(6, (0, 4, 5), door=2, sign=True, roof_things=(("dome", 1), ("rug", 4))),
                  solid=lambda c, r: (c, r) != (2, 3))
    ts.add_sliced("stall", stall("goods"), solid=True)
    ts.add_sliced("armsstall", stall("arms"), solid=True)
    ts.add("block", new(16, 16), solid=True, transparent=True)
    # inside the inn
    ts.add("floor_tile", floor_tiles())
    ts.add("iwall_top", inner_wall("top"), solid=True)
    ts.add("iwall_0", inner_wall("high"), solid=True)
    ts.add("iwall_1", inner_wall("low"), solid=True)
    ts.add("mat", mat())
    ts.add_sliced("counter", counter(), solid=True)
    ts.add_sliced("bed", bed(), solid=True)
    ts.add_sliced("lowtable", low_table(), solid=True)
    ts.add("cushion", cushion(), transparent=True)
    ts.add_sliced("shelf", shelf(), solid=True)
    ts.add_sliced("rug", rug(), transparent=False)
    return ts
