"""The Tulkarm's Cavern tileset: rock floor, walls seen from above with
lit faces where they drop to the floor, crystals, dripping water, pools,
stalagmites and the light of the way out."""
from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get, wave
from palette import MAGENTA, OUTLINE, SNOW, CAVE, CRYSTAL, AMETHYST, WATER, WOOD, GOLD, GRASS
from terrain import cave_floor_colour, NORTH, EAST, SOUTH, WEST
from tileset import Tileset, noise, SIZE


def floor(seed, pebbles=False):
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            put(img, x, y, cave_floor_colour(x, y, seed))
    if pebbles:
        for i in range(4):
            px = int(noise(i, 0, seed + 1) * 13) + 1
            py = int(noise(i, 1, seed + 1) * 13) + 1
            put(img, px, py, CAVE[0])
            put(img, px + 1, py, CAVE[1])
            put(img, px + 1, py + 1, CAVE[3])
            put(img, px, py + 1, CAVE[4])
    return img


def wall_top(mask):
    """The rock mass seen from above; a lit rim runs along the sides that
    border open floor (mask bits: 1 north, 2 east, 4 south, 8 west)."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            n = noise(x // 2, y // 2, 120)
            put(img, x, y, CAVE[4] if n < 0.85 else CAVE[3])
    for x in range(16):
        if mask & NORTH:
            d = 2 + int(wave(x, 0.4, 0.8))
            vline(img, x, 0, d, CAVE[2])
            put(img, x, d, CAVE[1])
        if mask & SOUTH:
            d = 13 + int(wave(x, 1.4, 0.8))
            vline(img, x, d, 15, CAVE[2])
            put(img, x, d, CAVE[1])
    for y in range(16):
        if mask & WEST:
            d = 2 + int(wave(y, 2.4, 0.8))
            hline(img, 0, d, y, CAVE[2])
            put(img, d, y, CAVE[0])
        if mask & EAST:
            d = 13 + int(wave(y, 3.4, 0.8))
            hline(img, d, 15, y, CAVE[2])
            put(img, d, y, CAVE[3])
    return img


def wall_face(kind, seed=0):
    """The rock face of a wall that drops to the floor below it."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            n = noise(x, y, 130 + seed)
            c = CAVE[1] if (x + seed * 3) % 6 < 3 else CAVE[2]
            if n < 0.12:
                c = CAVE[0]
            elif n > 0.85:
                c = CAVE[3]
            put(img, x, y, c)
    hline(img, 0, 15, 0, CAVE[0])
    for x in range(16):
        if (x + seed * 3) % 6 == 5:
            vline(img, x, 1, 14, CAVE[3])
    hline(img, 0, 15, 15, CAVE[4])
    hline(img, 0, 15, 14, CAVE[3])
    if kind == "crystal":
        for cx, h, col in ((4, 8, CRYSTAL), (9, 11, CRYSTAL), (12, 6, AMETHYST)):
            polygon(img, [(cx, 14 - h), (cx + 2, 14 - h + 2), (cx + 2, 14), (cx - 1, 14), (cx - 1, 14 - h + 2)], col[2])
            vline(img, cx - 1, 14 - h + 2, 13, col[1])
            put(img, cx, 14 - h + 1, col[0])
            vline(img, cx, 14 - h + 2, 12, col[0])
    if kind == "drip":
        for y in range(1, 15):
            put(img, 7, y, WATER[1] if y % 3 else WATER[0])
            put(img, 8, y, CAVE[0])
        polygon(img, [(5, 0), (10, 0), (8, 5), (7, 5)], CAVE[0])
        put(img, 7, 6, WATER[0])
    if kind == "exit":
        # the way out: daylight and snow beyond a rough opening
        polygon(img, [(2, 16), (2, 6), (5, 2), (11, 2), (14, 6), (14, 16)], OUTLINE)
        polygon(img, [(3, 16), (3, 7), (6, 3), (10, 3), (13, 7), (13, 16)], SNOW[1])
        rect(img, 4, 5, 8, 8, SNOW[0])
        rect(img, 3, 12, 13, 15, SNOW[0])
        hline(img, 5, 11, 11, SNOW[2])
    return img


def exit_floor():
    """Floor lit by the daylight of the way out, dusted with snow."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            n = noise(x, y, 150)
            c = CAVE[1] if n < 0.8 else CAVE[0]
            if n > 0.97:
                c = SNOW[2]
            put(img, x, y, c)
    return img


def puddle():
    img = floor(3)
    ellipse(img, 7.5, 8.5, 6, 4, CAVE[4])
    ellipse(img, 7.5, 8, 5.5, 3.5, WATER[3])
    ellipse(img, 7.5, 8, 3, 1.5, WATER[2])
    ellipse(img, 7.5, 8, 1.5, 0.6, WATER[1])
    put(img, 4, 6, WATER[0])
    return img


def pool(mask):
    """Still underground water; rims of rock on sides that touch floor."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            ripple = (x + y * 5) % 19 < 2 and y % 5 == 2
            put(img, x, y, WATER[2] if ripple else WATER[3])
            if noise(x, y, 160) < 0.03:
                put(img, x, y, CRYSTAL[1])
    for x in range(16):
        if mask & NORTH:
            d = 2 + int(wave(x, 0.9))
            vline(img, x, 0, d, CAVE[2])
            put(img, x, d, CAVE[4])
        if mask & SOUTH:
            d = 14 + int(wave(x, 1.9, 0.6))
            vline(img, x, d, 15, CAVE[1])
    for y in range(16):
        if mask & WEST:
            d = 2 + int(wave(y, 2.9))
            hline(img, 0, d, y, CAVE[2])
            put(img, d, y, CAVE[4])
        if mask & EAST:
            d = 14 + int(wave(y, 3.9, 0.6))
            hline(img, d, 15, y, CAVE[1])
    return img


def crystal_cluster(colours, seed):
    img = new(16, 16)
    ellipse(img, 7.5, 13, 6, 2, CAVE[3])
    spikes = ((7, 11, 0), (4, 7, -1), (11, 8, 1), (9, 5, 0))
    for i, (cx, h, lean) in enumerate(spikes):
        top = (cx + lean * 2, 14 - h)
        polygon(img, [top, (cx + 2, 13), (cx - 2, 13)], colours[2])
        polygon(img, [top, (cx, 13), (cx - 2, 13)], colours[1])
        put(img, top[0], top[1] + 1, colours[0])
    put(img, 3, 4, colours[0])
    put(img, 13, 2, colours[0])
    outline(img)
    return img


def stalagmite():
    img = new(16, 16)
    polygon(img, [(7, 1), (12, 14), (3, 14)], CAVE[1])
    polygon(img, [(7, 1), (7.5, 14), (3, 14)], CAVE[0])
    hline(img, 2, 13, 14, CAVE[3])
    for y in (6, 10):
        put(img, 8, y, CAVE[2])
    put(img, 7, 2, WATER[0])
    outline(img)
    return img


def rubble():
    img = new(16, 16)
    for cx, cy, r in ((4, 11, 2.5), (10, 12, 3), (7, 8, 2), (13, 7, 1.5)):
        ellipse(img, cx, cy, r, r * 0.8, CAVE[1])
        put(img, int(cx - r / 2), int(cy - r / 2), CAVE[0])
    outline(img)
    return img


def boulder():
    """Fallen rock, heaped high enough to shut a passage."""
    img = new(16, 16)
    for cx, cy, rx, ry in ((4.5, 11, 4, 3.5), (11, 11.5, 4.5, 3.5), (8, 6, 5, 4.5), (3, 4, 2.5, 2)):
        ellipse(img, cx, cy, rx, ry, CAVE[2])
        ellipse(img, cx - 1, cy - 1, rx * 0.6, ry * 0.6, CAVE[1])
        put(img, int(cx - rx / 2), int(cy - ry / 2), CAVE[0])
        put(img, int(cx + rx / 2), int(cy + ry / 2), CAVE[3])
    outline(img)
    return img


def mushrooms():
    img = new(16, 16)
    for cx, cy, r in ((5, 10, 2.5), (10, 12, 2), (11, 7, 1.5)):
        vline(img, cx, cy, cy + 3, SNOW[1])
        ellipse(img, cx, cy, r, r * 0.6, CRYSTAL[1])
        put(img, cx - 1, cy - 1, CRYSTAL[0])
    outline(img)
    return img


def beam():
    """A wooden prop left by old miners: two posts and a lintel, 2 tiles."""
    img = new(16, 32)
    rect(img, 1, 2, 14, 5, WOOD[1])
    hline(img, 1, 14, 2, WOOD[0])
    for x in (1, 12):
        rect(img, x, 6, x + 2, 31, WOOD[2])
        vline(img, x, 6, 31, WOOD[1])
    put(img, 7, 7, GOLD[1])
    vline(img, 7, 6, 6, WOOD[3])
    outline(img)
    return img


def lamp_post():
    img = new(16, 16)
    rect(img, 7, 6, 8, 15, WOOD[2])
    rect(img, 5, 1, 10, 6, WOOD[3])
    rect(img, 6, 2, 9, 5, GOLD[0])
    put(img, 6, 2, GOLD[0])
    outline(img)
    return img


def moss(seed):
    img = floor(seed)
    for y in range(16):
        for x in range(16):
            if noise(x // 2, y // 2, seed + 200) < 0.35:
                put(img, x, y, GRASS[3] if noise(x, y, 7) < 0.7 else GRASS[2])
    return img


def build():
    ts = Tileset("cave")
    for v in range(3):
        ts.add(f"floor{v}", floor(v, pebbles=(v == 2)))
    ts.add("floor_moss", moss(4))
    ts.add("floor_light", exit_floor())
    ts.add("puddle", puddle())
    for mask in range(16):
        ts.add(f"wall_{mask}", wall_top(mask), solid=True)
    ts.add("face", wall_face("plain"), solid=True)
    ts.add("face_b", wall_face("plain", 1), solid=True)
    ts.add("face_crystal", wall_face("crystal"), solid=True)
    ts.add("face_drip", wall_face("drip"), solid=True)
    ts.add("face_exit", wall_face("exit"))
    for mask in range(16):
        ts.add(f"pool_{mask}", pool(mask), solid=True)
    ts.add("crystal", crystal_cluster(CRYSTAL, 1), solid=True, transparent=True)
    ts.add("amethyst", crystal_cluster(AMETHYST, 2), solid=True, transparent=True)
    ts.add("stalagmite", stalagmite(), solid=True, transparent=True)
    ts.add("rubble", rubble(), transparent=True)
    ts.add("mushrooms", mushrooms(), transparent=True)
    ts.add_sliced("beam", beam(), solid=True)
    ts.add("lamp", lamp_post(), solid=True, transparent=True)
    ts.add("block", new(16, 16), solid=True, transparent=True)
    ts.add("boulder", boulder(), solid=True, transparent=True)
    return ts
