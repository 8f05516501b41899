"""The road north from Jericho to Saba: a snowfield climbing between fir
woods and frozen ponds, a wayside shrine, and at the top the south wall of
the North City with its gate. Frost knights and wraiths roam the road."""
import math

from canvas_grid import CharGrid

W, H = 40, 56
ROAD = [(20, H - 1), (20, 50), (15, 44), (14, 36), (22, 30), (27, 22), (24, 14), (20, 9), (20, 4)]


def build():
    g = CharGrid(W, H)
    # the city's south wall across the top, the gate in the middle
    g.rect(0, 0, W - 1, 3, "b", lock=True)
    g.stamp("G", 18, 0, 5, 4, ground="b", force=True)
    for c in (12, 25):
        g.stamp("T", c, 0, 3, 5, ground="b.", force=True)
    g.rect(19, 4, 21, 6, "c", lock=True)
    # two ponds under thin ice
    for cx, cy, rx, ry in ((31, 44, 4, 2.5), (8, 20, 3.5, 2)):
        for c in range(W):
            for r in range(H):
                if ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1:
                    g.set(c, r, "~", lock=True)
    g.line(ROAD, "=", width=3, lock=True, keep=("b", ":", "c"))
    return g


def rows():
    g = build()
    g.mark("e", 20, H - 5)          # arrival from Jericho (feet a row lower)
    g.mark("z", 20, H - 3)          # where the road leaves south
    g.set(20, 6, "h", lock=True)    # arrival from the city's gate
    g.mark("*", 23, 49)             # save point beside the road's foot
    g.lock_area(21, 46, 26, 52)
    g.mark("p", 17, 42)             # the pilgrim resting on the road
    g.lock_area(16, 41, 18, 44)
    g.mark("w", 29, 23)             # the wood-gatherer by the road
    g.lock_area(28, 22, 31, 26)
    g.mark("1", 4, 30)              # a chest in the western wood
    g.lock_area(2, 28, 7, 33)
    g.mark("2", 36, 12)             # a chest under the eastern firs
    g.lock_area(33, 10, 38, 15)
    # a trodden path from the road to each chest: in a field of firs a gap of
    # one tile looks shut, and the player should see the way before walking it
    g.line([(20, 31), (6, 31)], "=", width=2, lock=True)
    g.line([(24, 13), (35, 13)], "=", width=2, lock=True)
    g.stamp("I", 22, 51, ground=".,", force=True)   # the signpost: north to Saba
    g.stamp("Y", 11, 36, 1, 2, ground=".,", force=True)  # a wayside statue of a star-reader

    def woods(c, r):
        edge = min(c, W - 1 - c) / (W / 2)
        wave = 0.5 + 0.5 * math.sin(c * 0.5 + r * 0.35) * math.cos(r * 0.2 - c * 0.15)
        return max(0.0, 0.45 * wave + 0.28 * (1 - edge) - 0.1)
    for c in range(0, W, 2):
        g.stamp("P", c, H - 2, 2, 2, ground=".,", must=False)
    for r in range(6, H - 2, 2):
        g.stamp("P", 0, r, 2, 2, ground=".,", must=False)
        g.stamp("P", W - 2, r, 2, 2, ground=".,", must=False)
    g.scatter(31, (2, 7, W - 3, H - 3), [("P", 2, 2), ("F", 1, 2), ("F", 1, 2)], woods)
    g.scatter(32, (2, 7, W - 3, H - 3), [("R", 1, 1), ("K", 1, 1)], lambda c, r: 0.02)
    return g.rows()


SAME_AT_EVERY_STAGE = 4   # Saba is reached at stage 3; lines 0-3 are alike


def lines(text):
    return [text] * SAME_AT_EVERY_STAGE


LEGEND = {
    "e": ("spot",),
    "z": ("spot",),
    "h": ("spot",),
    "*": ("save",),
    "p": ("person", "Pilgrim Amos", "sabaman", False, lines(
        "Three star-readers!\\nI walked from Jericho\\ntoo. Up there, under\\nthe star, is Saba.\\n"
        "Knights of frost and\\npale wraiths walk\\nthis road at night.")),
    "w": ("person", "Wood-gatherer Liv", "sabawoman", False, lines(
        "Firewood for Saba.\\nThe star is so bright\\nthe wolves will not\\ncome near. Only the\\n"
        "frost knights do.\\nRest by the crystal\\nbelow before you go.")),
    "1": ("chest", 60, 3, 1),
    "2": ("chest", 61, 12, 1),
}

# the city's gate up north; the foot of the road back south to Jericho's north gate
TELEPORTS = [((20, 3), "saba", "e")] + [((c, H - 2), "jericho", "n") for c in (19, 20, 21)]

ZONES = [
    (2, 30, 37, 45, [30, 31, 32]),
    (2, 7, 37, 29, [30, 31, 32, 33, 34]),
]
AREA = 3
