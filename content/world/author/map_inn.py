"""Inside Jericho's inn: a cool, lamp-lit room with the innkeeper behind
her counter, beds, a low table with cushions, and the save crystal. The
door mat leads back out to the street."""
from canvas_grid import CharGrid

W, H = 18, 12


def rows():
    g = CharGrid(W, H, fill="w")
    g.rect(0, 0, W - 1, 0, "x", lock=True)
    g.rect(0, H - 1, W - 1, H - 1, "x", lock=True)
    g.rect(0, 0, 0, H - 1, "x", lock=True)
    g.rect(W - 1, 0, W - 1, H - 1, "x", lock=True)
    g.rect(1, 1, W - 2, 2, "z", lock=True)
    g.rect(8, H - 1, 9, H - 1, "m", lock=True)
    g.rect(8, H - 2, 9, H - 2, "m", lock=True)
    g.stamp("E", 2, 1, 1, 2, ground="z", force=True)
    g.stamp("E", 12, 1, 1, 2, ground="z", force=True)
    g.stamp("N", 3, 4, 3, 1, ground="w")
    for c in (13, 15):
        g.stamp("Z", c, 3, 1, 2, ground="w")
    g.stamp("Z", 15, 6, 1, 2, ground="w")
    g.stamp("U", 7, 5, 3, 2, ground="w")
    g.stamp("D", 3, 8, 2, 1, ground="w")
    for c, r in ((2, 8), (5, 8), (3, 9)):
        g.stamp("I", c, r, ground="w")
    g.set(4, 3, "q", lock=True)        # the innkeeper behind her counter
    g.set(11, 7, "t", lock=True)       # a guest
    g.set(13, 8, "*", lock=True)       # the save crystal
    g.set(15, 9, "$", lock=True)       # a chest in the corner, clear of the wall
    g.set(8, 8, "a", lock=True)        # coming in from the street
    return g.rows()


LEGEND = {
    "a": ("spot",),
    "*": ("save",),
    "q": ("person", "Innkeeper Ruth", "townswoman", False, [
        "Welcome to the Palm\\nInn! No guests for\\nmonths. Rest by the\\ncrystal, it is free.",
        "Welcome to the Palm\\nInn! No guests for\\nmonths. Rest by the\\ncrystal, it is free.",
        "Guests from the cave\\nroad! Rest by the\\ncrystal over there,\\nit heals and saves.",
        "You beat the raiders!\\nRoom and crystal are\\nfree for heroes. The\\nfigs are not.",
    ]),
    "t": ("person", "Pilgrim Tomas", "villager", False, [
        "I came to see the new\\nstar from the desert.\\nIt is brighter here.",
        "I came to see the new\\nstar from the desert.\\nIt is brighter here.",
        "You beat the cave\\nbeast? Then the road\\nto my valley is open\\nagain. Thank you!",
        "The star moves north.\\nI'll follow you, a\\nfew days behind. My\\nfeet are slow.",
    ]),
    "$": ("chest", 49, 6, 1),
}

# the door mat leads back out to the street
TELEPORTS = [((8, 11 - 1), "jericho", "d"), ((9, 11 - 1), "jericho", "d")]

ZONES = []
AREA = 2
