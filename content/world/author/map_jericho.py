"""Jericho, the oasis city: a mud-brick wall with a west gate from the
dunes and a north gate to the road to Saba; the pool and its palms in the
middle, the market with the arms stall and the goods stall, the inn, and
the caravan camp by the north gate, where the raiders keep the road shut
until the party has fought them."""
from canvas_grid import CharGrid

W, H = 56, 44
NORTH_GATE = range(25, 29)
WEST_GATE = range(20, 24)


def blob(c, r, cx, cy, rx, ry):
    return ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1


def build_rows():
    g = CharGrid(W, H)
    # the pool in the middle, grass and palms around it
    for r in range(H):
        for c in range(W):
            if blob(c, r, 28, 25, 10, 7):
                g.set(c, r, ",")
    for r in range(H):
        for c in range(W):
            if blob(c, r, 28, 25, 5.5, 3.5):
                g.set(c, r, "~", lock=True)
    # streets: west gate to the pool, north gate down to the pool, the market
    g.line([(0, 21), (17, 21)], "=", width=3, lock=True)
    g.line([(27, 0), (27, 16)], "=", width=4, lock=True)
    g.rect(6, 11, 24, 15, "=", lock=True)              # the market square
    g.line([(17, 16), (17, 21)], "=", width=3, lock=True)
    g.line([(30, 14), (46, 14)], "=", width=3, lock=True)
    g.line([(38, 25), (48, 25), (48, 34)], "=", width=3, lock=True)
    g.line([(17, 23), (17, 33), (38, 36)], "=", width=3, lock=True)
    # the city wall: three rows at the top and bottom, two columns at the sides
    for c in range(W):
        for r in (0, 1, 2, H - 3, H - 2, H - 1):
            if not (r < 3 and c in NORTH_GATE):
                g.set(c, r, "b", lock=True)
    for r in range(H):
        for c in (0, 1, W - 2, W - 1):
            if not (c < 2 and r in WEST_GATE):
                g.set(c, r, "b", lock=True)
    for r in WEST_GATE:
        for c in (0, 1):
            g.set(c, r, "=", lock=True)
    return g


def place(g):
    # the market: the arms stall and the goods stall, each with its keeper
    g.stamp("K", 7, 8, 3, 2, ground=".")
    g.stamp("M", 13, 8, 3, 2, ground=".")
    g.stamp("O", 11, 8, ground=".")
    g.stamp("X", 11, 9, ground=".")
    g.stamp("O", 17, 9, ground=".")
    g.stamp("J", 20, 9, 1, 2, ground=".")
    # the inn, its door opening onto a rug
    g.stamp("L", 38, 8, 6, 4, ground=".")
    g.set(40, 12, "r", lock=True)
    # houses
    for ch, c, r, w in (("A", 3, 24, 4), ("G", 3, 31, 5), ("A", 10, 35, 4), ("G", 40, 18, 5),
                        ("A", 47, 18, 4), ("G", 41, 37, 5), ("A", 49, 36, 4), ("A", 46, 4, 4),
                        ("G", 4, 3, 5)):
        g.stamp(ch, c, r, w, 4, ground=".")
    # the caravan camp by the north gate
    g.stamp("T", 32, 4, 3, 2, ground=".")
    g.stamp("T", 36, 4, 3, 2, ground=".")
    g.stamp("C", 33, 8, 2, 2, ground=".")
    g.stamp("X", 31, 7, ground=".")
    g.stamp("O", 31, 8, ground=".")
    # the guards' barricade across the north road, closed until the
    # raiders are beaten
    for c in NORTH_GATE:
        g.stamp("Y", c, 4, ground="=", force=True)
    # palms around the pool and along the wall
    for c, r in ((18, 19), (36, 19), (20, 28), (35, 28), (24, 16), (32, 16), (16, 25),
                 (39, 23), (21, 18), (33, 18), (19, 23), (37, 24), (23, 29), (32, 29), (27, 30),
                 (13, 26), (44, 21), (30, 18)):
        g.stamp("P", c, r, 2, 3, ground=".,", must=False)
    for c, r in ((3, 11), (21, 4), (52, 10), (52, 26), (3, 17), (24, 38), (30, 38)):
        g.stamp("F", c, r, 1, 2, ground=".,", must=False)
    g.stamp("W", 8, 17, 2, 2, ground=".")


def rows():
    g = build_rows()
    place(g)
    g.mark("v", 3, 22)                 # arriving from the dunes
    g.mark("n", 27, 2)                 # arriving from the north road
    g.mark("d", 40, 13)                # coming out of the inn
    g.mark("*", 22, 8)                 # the save point before the raiders, off the north road
    g.mark("c", 35, 11)                # the caravan master
    g.mark("g", 23, 5)                 # the gate guard
    g.mark("a", 8, 10)                 # the arms dealer
    g.mark("s", 14, 10)                # the goods seller
    g.mark("e", 10, 17)                # the water-seller at the well
    g.mark("o", 44, 29)                # old Ezra
    g.mark("i", 21, 32)                # Miriam
    g.mark("k", 29, 34)                # a child by the pool
    g.mark("$", 2, 4)
    g.mark("%", 53, 41 - 1)
    g.mark("&", 2, 40)
    g.mark("+", 53, 16)
    g.mark("?", 40, 34)
    return g.rows()


LEGEND = {
    "v": ("spot",), "n": ("spot",), "d": ("spot",),
    "*": ("save",),
    "c": ("person", "Caravan Master", "caravan", False, [
        "Strangers? The cave\\nroad has been shut\\nfor months. How did\\nyou get here?",
        "Strangers? The cave\\nroad has been shut\\nfor months. How did\\nyou get here?",
        "Raiders hold the road\\nnorth. My camels and\\nI sit here, eating\\nour own dates.",
        "The road is ours\\nagain! Saba lies\\nnorth, under your\\nstar. Go well!",
    ]),
    "g": ("person", "Gate Guard Hadad", "guard", False, [
        "The north gate is\\nshut. Raiders in the\\ndunes. Nobody leaves.",
        "The north gate is\\nshut. Raiders in the\\ndunes. Nobody leaves.",
        "Gate's shut while the\\nraiders hold the\\nroad. Talk to the\\ncaravan master.",
        "The raiders are gone!\\nThe gate is open.\\nSaba is north, a cold\\nroad. Wrap up warm.",
    ]),
    "a": ("shop", "Azar's Arms", "merchant",
          "Blades, bows and armour, all from Damascus!",
          [24, 25, 28, 30, 32, 43, 46, 48, 53, 64, 67, 70, 73, 86]),
    "s": ("shop", "Leah's Goods", "townswoman",
          "Potions, waters and charms. Best in the oasis!",
          [1, 2, 3, 4, 5, 34, 51, 75, 88]),
    "e": ("person", "Water-seller Dina", "townswoman", False, [
        "Sweet water from the\\noasis! Well, it is\\nfree at the well. But\\nmine is carried.",
        "Sweet water from the\\noasis! Well, it is\\nfree at the well. But\\nmine is carried.",
        "You came through the\\ncave? Then the road\\nto the snow valley is\\nopen again. Hooray!",
        "The caravans move! I\\nshall sell water to\\nevery camel driver\\nfrom here to Saba.",
    ]),
    "o": ("person", "Old Ezra", "townsman", False, [
        "I have watched the\\nsky sixty years. That\\nnew star? It points\\nnorth, to Saba.",
        "I have watched the\\nsky sixty years. That\\nnew star? It points\\nnorth, to Saba.",
        "Star readers! That\\nstar points north, to\\nSaba. But raiders sit\\non the north road.",
        "You beat the raiders?\\nThe star waits over\\nSaba. Bring an old\\nman news of it.",
    ]),
    "i": ("person", "Miriam", "townswoman", False, [
        "The market is quiet.\\nNo caravans, no silk,\\nno gossip. Dreadful.",
        "The market is quiet.\\nNo caravans, no silk,\\nno gossip. Dreadful.",
        "Azar sells arms, Leah\\nsells potions. The\\ninn has soft beds\\nand a save crystal.",
        "Gossip at last! Three\\nscholars beat the\\nraiders, they say.\\nWait... that's you!",
    ]),
    "k": ("person", "Little Eli", "child", True, [
        "I can hold my breath\\nunder the pool water\\nfor ten whole seconds!",
        "I can hold my breath\\nunder the pool water\\nfor ten whole seconds!",
        "Are you heroes?\\nHeroes fight raiders.\\nThe caravan man needs\\nheroes, he says.",
        "You fought the chief!\\nWhen I grow up I'll\\nread stars too. And\\nfight. Both.",
    ]),
    "$": ("chest", 44, 87, 1),
    "%": ("chest", 45, 12, 1),
    "&": ("chest", 46, 2, 2),
    "+": ("chest", 47, 3, 1),
    "?": ("chest", 48, 11, 1),
}

# the inn's door is a cell of the inn's picture
TELEPORTS = [((40, 11), "inn", "a")] + [((0, r), "dunes", "j") for r in WEST_GATE]
TELEPORTS += [((c, 1), "northroad", "e") for c in NORTH_GATE]   # the road north to Saba

ZONES = []
AREA = 2

# the barricade across the north road comes down at stage 3 (raiders beaten)
GATES = [(NORTH_GATE[0], 4, NORTH_GATE[-1], 4, 3)]

# The caravan master's scene: he asks the three to ride with the caravan
# through the raiders' dunes; the raiders' scripted battle (group 51), then
# the story moves on to stage 3 and the north road is open.
SEQUENCES = [
    ("Caravan Master", [
        "say Caravan Master|You came through the\\ncave? Heroes, then!\\nRaiders hold the\\nroad north to Saba.",
        "say Caravan Master|Ride with my caravan\\nthrough the dunes. If\\nthey attack, you\\nfight. Deal?",
        "message 320|200|0|The camels are\\nloaded, and the\\ncaravan rolls out\\ninto the dunes...",
        "message 320|200|1|RAIDERS! Your gold or\\nyour camels!",
        "battle 51|./data/music/battle.mid",
        "say Caravan Master|Ha! How they ran! The\\nnorth road is free.\\nSaba lies under your\\nstar. Go well!",
        "advance",
        "message 320|200|2|The north gate of\\nJericho is open!",
    ]),
]
