"""Tulkarm's Cavern: one long passage under the mountains, from the hills
in the south-west to the beast's hall in the east, with side caves that
hide chests, a crystal grotto, an underground pool and an old mine."""
import math
import random

from canvas_grid import CharGrid

W, H = 72, 44
ROCK_FALL = (64, 35, 68, 37)      # left, top, right, bottom


def carve_line(g, points, width):
    g.line(points, ".", width=width, lock=False)


def carve_room(g, cx, cy, rx, ry, ch="."):
    for r in range(H):
        for c in range(W):
            if ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1:
                g.set(c, r, ch)


def layout():
    g = CharGrid(W, H, fill="#")
    # the way in from the hills: daylight at the bottom edge
    carve_line(g, [(9, H - 1), (9, 34)], 3)
    carve_room(g, 9, 32, 5, 4)
    for r in range(36, H):
        for c in range(7, 12):
            if g.get(c, r) == ".":
                g.set(c, r, "l")
    # the main passage east
    carve_line(g, [(12, 31), (20, 31)], 3)
    carve_room(g, 21, 31, 5, 4)                      # crystal grotto
    carve_line(g, [(25, 30), (29, 24), (34, 22)], 3)
    carve_room(g, 35, 21, 8, 5)                      # pool cavern
    carve_room(g, 35, 21, 3.2, 2.2, "~")
    carve_line(g, [(42, 21), (47, 15), (54, 14)], 3)  # the old mine
    carve_room(g, 56, 14, 3.5, 3)                    # the last rest before the beast
    carve_line(g, [(58, 14), (61, 15)], 3)
    carve_room(g, 64, 16, 6, 6)                      # the beast's hall
    carve_line(g, [(64, 21), (66, 30), (66, 36)], 3)  # the way on, under a rock fall
    # side caves
    carve_line(g, [(18, 28), (16, 18)], 2)
    carve_room(g, 15, 15, 5, 4)                      # a miners' store (chest)
    carve_line(g, [(5, 30), (3, 24)], 2)
    carve_room(g, 4, 22, 2.5, 2.5)                   # a nook off the entry (chest)
    carve_line(g, [(37, 26), (38, 33)], 2)
    carve_room(g, 39, 36, 5, 3)                      # a dripping hollow (chest)
    carve_line(g, [(50, 14), (50, 7)], 2)
    carve_room(g, 51, 6, 5, 3)                       # the amethyst grotto (chest)
    carve_line(g, [(28, 25), (26, 38)], 2)
    carve_room(g, 26, 39, 4, 2.5)                    # a mossy dead end (chest)
    # beyond the rock fall the passage runs on to daylight and the dunes
    carve_line(g, [(66, 38), (66, H - 1)], 3)
    for r in range(39, H):
        for c in range(64, 69):
            if g.get(c, r) == ".":
                g.set(c, r, "l")
    # keep a solid rim around the map, except the way in and the way out
    for c in range(W):
        for r in (0, 1):
            g.set(c, r, "#")
        if not (7 <= c <= 11 or 65 <= c <= 67):
            g.set(c, H - 1, "#")
    for r in range(H):
        for c in (0, W - 1):
            g.set(c, r, "#")
    return g


def decorate(g):
    rng = random.Random(31)
    floor = [(c, r) for r in range(H) for c in range(W) if g.get(c, r) == "."]

    def next_to_wall(c, r):
        return any(g.get(c + dc, r + dr) == "#" for dc, dr in ((1, 0), (-1, 0), (0, -1), (0, 1)))

    def near(c, r, cx, cy, rad):
        return (c - cx) ** 2 + (r - cy) ** 2 <= rad * rad

    for c, r in floor:
        roll = rng.random()
        if near(c, r, 21, 31, 6) and next_to_wall(c, r) and roll < 0.35:
            g.set(c, r, "X" if rng.random() < 0.7 else "V")
        elif near(c, r, 51, 6, 6) and next_to_wall(c, r) and roll < 0.4:
            g.set(c, r, "V" if rng.random() < 0.8 else "X")
        elif near(c, r, 26, 39, 5) and roll < 0.5:
            g.set(c, r, ",")
        elif near(c, r, 39, 36, 6) and roll < 0.12:
            g.set(c, r, "p")
        elif near(c, r, 15, 15, 6) and next_to_wall(c, r) and roll < 0.12:
            g.set(c, r, "m")
        elif next_to_wall(c, r) and roll < 0.025:
            g.set(c, r, "I")
        elif roll < 0.015:
            g.set(c, r, "r")
        elif roll < 0.03:
            g.set(c, r, "p")


def rows():
    g = layout()
    marks = {
        "1": [(8, 41), (9, 41), (10, 41)],
        "v": [(9, 38)],
        "*": [(57, 15)],
        "$": [(4, 21)], "%": [(15, 13)], "&": [(39, 36)], "+": [(52, 5)],
        "?": [(26, 39)], "!": [(39, 24)],
        "s": [(13, 30)],
        "b": [(64, 12)],
        "2": [(65, 41), (66, 41), (67, 41)],
        "w": [(66, 39)],
    }
    keep = set()
    for spots in marks.values():
        for c, r in spots:
            for dc in (-1, 0, 1):
                for dr in (-1, 0, 1, 2):
                    keep.add((c + dc, r + dr))
    decorate(g)
    for (c, r) in keep:
        if g.get(c, r) in ("X", "V", "I", "r", "m", "p"):
            g.set(c, r, ".")
    for ch, spots in marks.items():
        for c, r in spots:
            g.set(c, r, ch)
    # miners' props in the old mine passage
    for c, r in ((45, 16), (52, 12)):
        if g.get(c, r) == "." and g.get(c, r + 1) == ".":
            g.set(c, r, "K")
            g.set(c, r + 1, ":")
    g.set(55, 11, "G") if g.get(55, 11) == "." else None
    # the rock fall that shuts the way on until the beast is beaten
    for c in range(ROCK_FALL[0], ROCK_FALL[2] + 1):
        for r in range(ROCK_FALL[1], ROCK_FALL[3] + 1):
            if g.get(c, r) not in ("#", "E"):
                g.set(c, r, "O")
    return g.rows()


LEGEND = {
    "1": ("teleport", "hills", "c"),
    "v": ("spot",),
    "2": ("teleport", "dunes", "v"),
    "w": ("spot",),
    "b": ("person", "Cave Beast", "beast", False, [
        "GRRR... Go away. I am\\nsleeping on the road\\nand I like it here.",
        "GRRR... Go away. I am\\nsleeping on the road\\nand I like it here.",
        "Grr... fine, fine.\\nThe road is yours. I\\nnap over here now.",
        "Zzz... the carts are\\nnoisy now. Zzz...\\ngo away. Zzz...",
    ]),
    "*": ("save",),
    "s": ("person", "Miner Sol", "villager", False, [
        "You came to face the\\nbeast? Brave folk! It\\nsleeps in the great\\nhall, far to the east.",
        "Bats and slimes all\\nthe way in. Search\\nthe side caves: we\\nminers left a few\\nthings there.",
        "The beast is gone?\\nMy picks and I thank\\nyou! The road to the\\nsouth-east is open.",
        "Caravans from Jericho\\ncome through my cave\\nnow. They say you\\nbeat raiders. Heroes!",
    ]),
    "$": ("chest", 20, 2, 1),
    "%": ("chest", 21, 23, 1),
    "&": ("chest", 22, 45, 1),
    "+": ("chest", 23, 63, 1),
    "?": ("chest", 24, 11, 1),
    "!": ("chest", 25, 82, 1),
}

ZONES = [
    (1, 26, 30, 42, [10, 11, 13]),
    (10, 10, 46, 27, [10, 11, 12, 13, 14]),
    (31, 28, 46, 42, [11, 12, 14]),
    (44, 2, 53, 18, [12, 13, 14, 15]),
]
AREA = 1

# the rock fall clears once the story reaches stage 2 (the beast beaten)
GATES = [ROCK_FALL + (2,)]

# Talking to the beast: the scripted battle (monster group 50); once it is
# won the beast slinks off, the story moves on to stage 2 and the way
# south-east is open.
SEQUENCES = [
    ("Cave Beast", [
        "say Cave Beast|GRRRAWR! Who wakes\\nme? This road is MY\\nbed. Off with you!",
        "battle 50|./data/music/battle.mid",
        "say Cave Beast|Ow! All right, all\\nright! I will sleep\\nover there, then.",
        "walk Cave Beast|2|64|2",
        "advance",
        "message 320|200|2|Far to the south,\\nrocks rumble and\\nroll. The way on is\\nopen at last!",
    ]),
]
