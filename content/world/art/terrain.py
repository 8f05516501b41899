"""Ground textures and their snow-bank edges. A terrain tile is named
<terrain>_<mask>, where the mask bits say on which sides the neighbour is
another terrain (1 north, 2 east, 4 south, 8 west); those sides get a bank
of snow, so any two ground kinds meet over a soft white edge."""
from canvas import new, put, wave
from palette import SNOW, GRASS, EARTH, WATER, CAVE
from tileset import noise, SIZE

NORTH, EAST, SOUTH, WEST = 1, 2, 4, 8


def snow_colour(x, y, seed):
    n = noise(x, y, seed)
    if n < 0.04:
        return SNOW[0]
    if n < 0.12:
        return SNOW[2]
    # soft drifts: a slow diagonal swell, lit from the upper left
    swell = (x + 2 * y + 7 * seed) % 23
    return SNOW[0] if swell < 2 else SNOW[1]


def grass_colour(x, y, seed):
    n = noise(x, y, seed)
    if n < 0.10:
        return GRASS[0]
    if n < 0.28:
        return GRASS[2]
    if n < 0.31:
        return GRASS[3]
    return GRASS[1]


def path_colour(x, y, seed):
    n = noise(x, y, seed)
    if n < 0.08:
        return EARTH[1]
    if n < 0.18:
        return EARTH[3]
    if n < 0.22:
        return SNOW[2]
    return EARTH[2]


def water_colour(x, y, seed):
    ripple = (x * 3 + y * 16 + int(4 * noise(x // 4, y, seed))) % 37
    if ripple < 3 and y % 4 == 1:
        return WATER[1]
    if noise(x, y, seed + 5) < 0.03:
        return WATER[0]
    return WATER[2] if (y // 2 + x // 5) % 5 else WATER[3]


def cave_floor_colour(x, y, seed):
    n = noise(x, y, seed)
    if n < 0.04:
        return CAVE[1]
    if n < 0.16:
        return CAVE[3]
    return CAVE[2]


TEXTURES = {
    "grass": grass_colour,
    "path": path_colour,
    "water": water_colour,
}


def plain(texture, seed):
    img = new(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            put(img, x, y, texture(x, y, seed))
    return img


def bank_depths(mask):
    """Per-pixel distance into the terrain, measured from every banked
    side; negative means the pixel is snow."""
    def depth(x, y):
        sides = []
        if mask & NORTH:
            sides.append(y - (3 + wave(x, 1.0)))
        if mask & SOUTH:
            sides.append((SIZE - 1 - y) - (3 + wave(x, 2.3)))
        if mask & WEST:
            sides.append(x - (3 + wave(y, 3.1)))
        if mask & EAST:
            sides.append((SIZE - 1 - x) - (3 + wave(y, 4.7)))
        if not sides:
            return 99
        low = sorted(sides)[:2]
        if len(low) == 2 and low[0] < 3 and low[1] < 3 and low[0] >= 0:
            # round the terrain's corners where two banks meet
            if (3 - low[0]) ** 2 + (3 - low[1]) ** 2 > 9:
                return -1
        return low[0]
    return depth


def banked(texture, mask, seed, bank=None):
    """Terrain with a soft bank on the masked sides; bank gives the bank's
    (lit edge, shaded edge, fill) colours per pixel, snow by default."""
    lit, shaded_edge, fill = bank or (SNOW[0], SNOW[2], snow_colour)
    img = new(SIZE, SIZE)
    depth = bank_depths(mask)
    is_snow = [[depth(x, y) < 0 for x in range(SIZE)] for y in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if is_snow[y][x]:
                below = y + 1 < SIZE and not is_snow[y + 1][x]
                right = x + 1 < SIZE and not is_snow[y][x + 1]
                above = y > 0 and not is_snow[y - 1][x]
                left = x > 0 and not is_snow[y][x - 1]
                if below or right:
                    c = shaded_edge
                elif above or left:
                    c = lit
                else:
                    c = fill(x, y, seed)
            else:
                c = texture(x, y, seed)
                shaded = (y > 0 and is_snow[y - 1][x]) or (x > 0 and is_snow[y][x - 1])
                if shaded:
                    c = tuple(max(0, int(v * 0.72)) for v in c)
            put(img, x, y, c)
    return img


def add_terrain(ts):
    for v in range(3):
        ts.add(f"snow{v}", plain(snow_colour, 11 + v))
    for name, texture in TEXTURES.items():
        for mask in range(16):
            ts.add(f"{name}_{mask}", banked(texture, mask, 3),
                   solid=(name == "water"))
    ts.add("grass_alt", plain(grass_colour, 21))
    ts.add("path_alt", plain(path_colour, 22))
