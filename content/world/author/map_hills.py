"""The hills above the village: snowfields and fir woods, a frozen brook
with one bridge, and the cliff with the mouth of Tulkarm's Cavern."""
import math

from canvas_grid import CharGrid

W, H = 56, 44


def blob(c, r, cx, cy, rx, ry):
    return ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1


def build_rows():
    g = CharGrid(W, H)
    # grass where the wind has cleared the snow
    for c in range(W):
        for r in range(5, H):
            if (blob(c, r, 10, 34, 7, 4) or blob(c, r, 40, 30, 8, 5) or blob(c, r, 33, 12, 6, 3)
                    or blob(c, r, 8, 12, 5, 4) or blob(c, r, 46, 20, 5, 3)):
                g.set(c, r, ",")
    # the cliff across the north, with the plateau above it
    g.rect(0, 3, W - 1, 3, "^", lock=True)
    g.rect(0, 4, W - 1, 5, "#", lock=True)
    # the brook, from the north-east down to the west edge
    brook = [(W - 1, 9), (44, 13), (30, 17), (20, 20), (8, 23), (0, 25)]
    g.line(brook, "~", width=2, lock=True)
    # the road: from the village gap in the south up to the cave mouth
    road = [(27, H - 1), (27, 35), (20, 31), (15, 27), (15, 17), (19, 14), (27, 11), (28, 6)]
    g.line(road, "=", width=2, lock=True, keep=("^", "#"))
    # a bridge where the road meets the brook
    cross = [(c, r) for r in range(H) for c in range(W)
             if g.get(c, r) == "=" and on_brook(c, r, brook)]
    for c, r in cross:
        g.set(c, r, "H", lock=True)
    g.stamp("Q", 27, 4, 2, 2, ground="^#", force=True)
    # the village gap in the south, the way back down
    for c in (26, 27, 28):
        g.set(c, H - 2, "=", lock=True)
        g.set(c, H - 1, "=", lock=True)
    # borders: firs on the plateau, pine woods down the sides and south
    for c in range(0, W, 2):
        g.stamp("P", c, 0, 2, 2, must=False, lock=False)
    g.set(W - 1, 2, "F") if g.free(W - 1, 1, 1, 2) else None
    for r in range(6, H - 2, 2):
        g.stamp("P", 0, r, 2, 2, ground=".,~", must=False)
        g.stamp("P", W - 2, r, 2, 2, ground=".,~", must=False)
    for c in range(0, W, 2):
        g.stamp("P", c, H - 2, 2, 2, ground=".,", must=False)
    return g, brook


def on_brook(c, r, brook):
    """True when the cell lies under the brook's line (2 cells wide)."""
    for (c0, r0), (c1, r1) in zip(brook, brook[1:]):
        steps = max(abs(c1 - c0), abs(r1 - r0), 1)
        for i in range(steps + 1):
            cc = round(c0 + (c1 - c0) * i / steps)
            rr = round(r0 + (r1 - r0) * i / steps)
            if cc - 1 <= c <= cc and rr - 1 <= r <= rr:
                return True
    return False


def rows():
    g, _ = build_rows()
    # places that must stay open: the arrivals, the save point, people, chests
    g.mark("1", 26, H - 3)
    g.mark("1", 27, H - 3)
    g.mark("1", 28, H - 3)
    g.rect(26, H - 2, 28, H - 1, "=", lock=True)
    g.mark("v", 27, 38)
    g.mark("c", 27, 8)
    g.mark("*", 31, 8)
    g.lock_area(29, 6, 33, 10)
    g.mark("j", 22, 33)          # the woodcutter on the lower road
    g.stamp("S", 20, 34, ground=".,")
    g.stamp("D", 23, 35, 2, 1, ground=".,")
    g.mark("$", 6, 30)           # chest in a clearing of the south-west wood
    g.lock_area(4, 28, 9, 33)
    g.mark("%", 47, 26)          # chest behind the eastern trees
    g.lock_area(45, 24, 50, 29)
    # a trodden path to it from the road: without it the trees between them
    # leave only gaps a tile wide, and the chest looks walled in
    g.lock_area(17, 26, 46, 27)
    g.mark("&", 8, 9)            # chest on the grass under the cliff, west
    g.lock_area(6, 7, 11, 11)
    g.mark("t", 41, 9)           # the trapper by the north-east brook
    g.lock_area(39, 7, 43, 11)

    def woods(c, r):
        # dense near the sides, thin in the middle, none near the road
        edge = min(c, W - 1 - c) / (W / 2)
        wave = 0.5 + 0.5 * math.sin(c * 0.45 + r * 0.3) * math.cos(r * 0.25 - c * 0.1)
        return max(0.0, 0.42 * wave + 0.24 * (1 - edge) - 0.08)
    g.scatter(7, (2, 6, W - 3, H - 3), [("P", 2, 2), ("P", 2, 2), ("F", 1, 2), ("F", 1, 2)], woods)
    g.scatter(8, (2, 6, W - 3, H - 3), [("R", 1, 1), ("B", 1, 1), ("S", 1, 1)], lambda c, r: 0.025)
    return g.rows()


LEGEND = {
    "1": ("teleport", "village", "a"),
    "v": ("spot",),
    "c": ("spot",),
    "*": ("save",),
    "j": ("person", "Woodcutter Abe", "villager", False, [
        "A wolf ran off with\\nmy lunch. A whole\\npie! They are bold\\nas brass up here.",
        "Off to the cavern?\\nThe road goes up past\\nthe bridge, and then\\nwinds up to the cliff.",
        "The beast is beaten?\\nThen I'll eat my\\nlunch in the cave.\\nNo wolf goes there.",
        "A carter says you\\nbeat desert raiders\\ntoo! Bring me back a\\ndate pie. Or a date.",
    ]),
    "t": ("person", "Trapper Ilse", "hunter", False, [
        "Hush! Frost wolves\\nrun up here by the\\ncliff. Bigger than\\nthe grey ones, and\\nmeaner.",
        "Heard a roar from the\\ncave last night. Your\\nbeast is awake, it\\nseems. Good luck!",
        "No more roaring from\\nthe cave. Just wolves\\nnow, and wolves I can\\nhandle.",
        "Your star hangs lower\\nin the north each\\nnight. Over Saba,\\nthey say. Brr.",
    ]),
    "$": ("chest", 10, 1, 2),
    "%": ("chest", 11, 35, 1),
    "&": ("chest", 12, 10, 1),
}

# teleports on cells that a stamp covers (the cave mouth's dark opening)
TELEPORTS = [((27, 5), "cave1", "v"), ((28, 5), "cave1", "v")]

ZONES = [
    (2, 26, 53, 37, [1, 2, 3, 6]),
    (2, 14, 53, 25, [1, 3, 4, 6]),
    (2, 6, 53, 13, [3, 4, 5, 6]),
]
AREA = 0
