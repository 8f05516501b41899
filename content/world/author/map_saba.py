"""Saba, the North City: cobbled streets inside its walls, stone houses,
the market square with the frozen fountain and the shop, a save point by
the south entrance, and in the north the Star Gate up to the square under
the star."""
from canvas_grid import CharGrid

W, H = 48, 40


def build():
    g = CharGrid(W, H, fill="c")
    # north wall with the Star Gate; towers on the corners and by the gate
    g.rect(0, 0, W - 1, 3, "b", lock=True)
    g.stamp("G", 21, 0, 5, 4, ground="b", force=True)
    for c in (0, 17, 27, 45):
        g.stamp("T", c, 0, 3, 5, ground="bc", force=True)
    # south wall, open in the middle where the road comes in
    g.rect(0, 36, W - 1, 39, "b", lock=True)
    g.rect(21, 35, 26, 39, "c", lock=True)
    for c in (0, 18, 27, 45):
        g.stamp("T", c, 35, 3, 5, ground="bc", force=True)
    # snowy gardens along the east and west, inside the walls
    g.rect(0, 5, 3, 34, ".")
    g.rect(44, 5, 47, 34, ".")
    # the market square: pale slabs, the star's light on them
    g.rect(15, 13, 32, 25, "s", lock=True)
    for c, r in ((18, 15), (29, 16), (17, 23), (30, 22), (23, 14), (24, 24)):
        g.set(c, r, "g", lock=True)
    g.stamp("W", 23, 18, 2, 2, ground="s", force=True)
    for c, r in ((15, 13), (32, 13), (15, 24), (32, 24)):
        g.stamp("L", c, r, 1, 2, ground="s", force=True)
    g.stamp("Y", 19, 18, 1, 2, ground="s", force=True)
    g.stamp("Y", 28, 18, 1, 2, ground="s", force=True)
    # steps up to the Star Gate
    g.rect(22, 5, 25, 5, "t", lock=True)
    # small snowy gardens between the houses
    for c0, r0, c1, r1 in ((16, 7, 19, 10), (28, 7, 31, 10), (16, 27, 19, 30), (28, 27, 31, 30)):
        g.rect(c0, r0, c1, r1, ".")
    # houses and the shop
    for ch, c, r, w, h in (("A", 5, 6, 5, 4), ("B", 11, 7, 4, 4), ("A", 33, 6, 5, 4),
                           ("B", 39, 7, 4, 4), ("S", 5, 14, 5, 4), ("A", 36, 14, 5, 4),
                           ("B", 5, 26, 4, 4), ("A", 10, 27, 5, 4), ("A", 33, 27, 5, 4),
                           ("B", 39, 26, 4, 4)):
        g.stamp(ch, c, r, w, h, ground="c", lock=True)
    for c, r in ((3, 11), (44, 11), (3, 24), (44, 24)):
        g.stamp("L", c, r, 1, 2, ground=".c", force=True)
    for c, r in ((10, 12), (31, 11), (16, 31)):
        g.stamp("O", c, r, ground="c")
    for c, r in ((11, 12), (30, 31)):
        g.stamp("C", c, r, ground="c")
    g.stamp("N", 20, 6, 1, 2, ground="c")
    g.stamp("N", 27, 6, 1, 2, ground="c")
    return g


def rows():
    g = build()
    for ch, c, r in (
            ("e", 23, 33),   # arrival from the road (feet)
            ("h", 23, 7),    # arrival from the Star Gate (feet)
            ("*", 19, 34),   # the save point by the south entrance, off the avenue
            ("k", 7, 18),    # the merchant before his shop's door
            ("o", 26, 32),   # the watchman at the entrance
            ("l", 21, 20),   # by the fountain
            ("m", 12, 22),   # the old man under the shop's eaves
            ("q", 36, 19),   # the scholar by his door
            ("u", 30, 20),   # the child in the square (wanders)
            ("v", 41, 12),   # the weaver in the north-east lane
            ("1", 2, 8), ("2", 45, 30), ("3", 29, 5), ("4", 13, 32), ("5", 45, 8)):
        g.set(c, r, ch, lock=True)
    for c, r in ((1, 14), (1, 19), (1, 28), (45, 17), (45, 22)):
        g.stamp("P", c, r, 2, 2, ground=".", must=False)
    for c, r in ((3, 16), (44, 27), (16, 7), (19, 8), (28, 8), (31, 7), (17, 28), (30, 27)):
        g.stamp("F", c, r, 1, 2, ground=".", must=False)
    for c, r in ((18, 10), (29, 10), (16, 30), (19, 28), (28, 30), (31, 29)):
        g.stamp("K", c, r, ground=".", must=False)
    return g.rows()


def lines(text):
    return [text] * 4   # Saba is reached at stage 3; every stage says the same


LEGEND = {
    "e": ("spot",),
    "h": ("spot",),
    "*": ("save",),
    "k": ("shop", "Merchant Ivo", "sabamerchant",
          "Star-steel from the north! Look, buy, admire.",
          [2, 3, 5, 26, 29, 31, 33, 44, 47, 49, 65, 68, 71, 74]),
    "o": ("person", "Watchman Bors", "guard", False, lines(
        "Welcome to Saba, the\\nNorth City! The star\\nhas stood over us for\\nnine nights now.\\n"
        "The crystal there\\nkeeps your progress.")),
    "l": ("person", "Lady Ottilie", "sabawoman", False, lines(
        "The fountain froze\\nthe night the star\\ncame, and yet it\\nshines like summer\\n"
        "water. Something is\\nborn under that star.\\nI feel it in my bones.")),
    "m": ("person", "Old Casimir", "sabaman", False, lines(
        "Eighty winters I have\\nseen, and never a\\nstar that stood still\\nover a city. Over OUR\\n"
        "city! Up the steps\\nto the Star Gate.")),
    "q": ("person", "Scholar Wenzel", "starkeeper", False, lines(
        "You read the stars\\ntoo? Then you know:\\nit rose in the east\\nand stopped right\\n"
        "here. The Gate's\\nguardian lets no one\\npass who is not true.")),
    "u": ("person", "Little Mara", "sabachild", True, lines(
        "Are you kings? You\\nlook like kings. The\\nguardian at the Star\\nGate is very tall.\\n"
        "Taller than a house!\\nWell, nearly.")),
    "v": ("person", "Weaver Jutta", "sabawoman", False, lines(
        "I weave stars into my\\ncloth now. Everyone\\nwants one! Buy some\\nwarm gear from Ivo,\\n"
        "the guardian of the\\nGate hits hard.")),
    "1": ("chest", 62, 3, 1),
    "2": ("chest", 63, 12, 1),
    "3": ("chest", 64, 6, 1),
    "4": ("chest", 65, 2, 2),
    "5": ("chest", 66, 84, 1),
}

TELEPORTS = [((c, 38), "northroad", "h") for c in range(21, 27)] + [((23, 3), "sabagate", "e")]

ZONES = []
AREA = 3
