"""The dunes between Tulkarm's Cavern and Jericho: the cavern comes out
in a sandstone cliff in the north-west; a trail winds south-east between
the dunes to the city's west gate. Sand Scorpions, Dune Jackals, raiders
and the Sand Wyrm live out here; the side hollows hide chests."""
from canvas_grid import CharGrid

W, H = 60, 44


def blob(c, r, cx, cy, rx, ry):
    return ((c - cx) / rx) ** 2 + ((r - cy) / ry) ** 2 <= 1


def build_rows():
    g = CharGrid(W, H)
    # dune ridges: everything off the trail and the hollows is dune
    g.rect(0, 0, W - 1, H - 1, "^")
    trail = [(8, 5), (10, 11), (18, 16), (28, 15), (36, 20), (38, 28), (46, 31), (52, 24),
             (W - 1, 24)]
    g.line(trail, ".", width=4, lock=True)
    for cx, cy, rx, ry in ((9, 7, 7, 4), (22, 15, 6, 4), (36, 24, 5, 6), (47, 29, 6, 4),
                           (54, 24, 5, 3)):
        for r in range(H):
            for c in range(W):
                if blob(c, r, cx, cy, rx, ry):
                    g.set(c, r, ".")
    # side hollows with chests (and one with a hermit)
    g.line([(12, 13), (6, 20), (7, 28)], ".", width=3)
    for r in range(H):
        for c in range(W):
            if blob(c, r, 8, 30, 4, 3) or blob(c, r, 28, 7, 5, 3) or blob(c, r, 27, 34, 6, 4) \
                    or blob(c, r, 50, 12, 5, 3):
                g.set(c, r, ".")
    g.line([(24, 14), (27, 8)], ".", width=3)
    g.line([(34, 27), (27, 33)], ".", width=3)
    g.line([(50, 24), (50, 13)], ".", width=3)
    # the sandstone cliff in the north-west with the cavern's mouth
    g.rect(0, 0, 19, 3, "#", lock=True)
    for c in range(20, W):
        g.set(c, 0, "^", lock=True)
    g.stamp("Q", 8, 2, 2, 2, ground="#", force=True)
    # the rim of the map stays dune, except the way east to the city
    for c in range(W):
        g.set(c, H - 1, "^", lock=True)
    for r in range(H):
        g.set(0, r, "^" if r > 3 else "#", lock=True)
        if not 22 <= r <= 26:
            g.set(W - 1, r, "^", lock=True)
    wear_thin_ridges(g)
    return g


def wear_thin_ridges(g):
    """A dune a tile wide between open sand on both sides would be drawn as
    a sliver (each side shows the sand at its foot): the wind flattens it."""
    changed = True
    while changed:
        changed = False
        for r in range(1, H - 1):
            for c in range(1, W - 1):
                if g.get(c, r) == "^" and g.get(c - 1, r) == "." and g.get(c + 1, r) == ".":
                    g.set(c, r, ".")
                    changed = True


def rows():
    g = build_rows()
    g.mark("v", 8, 5)
    g.mark("*", 12, 6)
    g.mark("j", W - 4, 24)
    for c, r in ((W - 2, 23), (W - 2, 24), (W - 2, 25)):
        g.mark("1", c, r)
    g.mark("h", 7, 27)          # the hermit in his hollow
    g.mark("l", 40, 22)         # a raider keeping watch over the trail
    g.mark("$", 9, 31)
    g.mark("%", 28, 6)
    g.mark("&", 27, 35)
    g.mark("+", 51, 11)
    # clutter: rocks, scrub and old bones, never on the trail
    scatter = [("R", 1, 1), ("B", 1, 1), ("B", 1, 1), ("S", 1, 1), ("F", 1, 2)]
    g.scatter(77, (1, 4, W - 2, H - 2), scatter, lambda c, r: 0.06)
    g.scatter(78, (1, 4, W - 2, H - 2), [("R", 1, 1), ("B", 1, 1), ("S", 1, 1)],
              lambda c, r: 0.03, ground="^")
    return g.rows()


LEGEND = {
    "1": ("teleport", "jericho", "v"),
    "v": ("spot",),
    "j": ("spot",),
    "*": ("save",),
    "h": ("person", "Hermit Amos", "townsman", False, [
        "Travellers? From the\\ncavern? No one comes\\nthat way. A beast\\nsleeps on the road.",
        "A beast sleeps on the\\ncavern road, they\\nsay. Yet here you\\nstand. Odd.",
        "You beat the beast?\\nThen the cave road is\\nopen! The city lies\\neast, along the trail.",
        "The raiders ran! Now\\nI can sit in my\\nhollow in peace and\\nwatch your star.",
    ]),
    "l": ("person", "Raider Lookout", "raider", False, [
        "This trail is ours.\\nPay the toll, or the\\nchief hears of you.",
        "This trail is ours.\\nPay the toll, or the\\nchief hears of you.",
        "Go on to the city,\\nstar gazers. The\\nchief waits on the\\nnorth road for fat\\ncaravans.",
        "The chief lost to\\nthree star gazers?\\nI am thinking of a\\nquieter trade.",
    ]),
    "$": ("chest", 40, 2, 2),
    "%": ("chest", 41, 11, 1),
    "&": ("chest", 42, 6, 1),
    "+": ("chest", 43, 3, 1),
}

# the cavern's dark mouth leads back in
TELEPORTS = [((8, 3), "cave1", "w"), ((9, 3), "cave1", "w")]

ZONES = [
    (14, 10, 30, 20, [20, 21, 22]),
    (31, 14, 42, 32, [20, 21, 22, 25]),
    (43, 24, 54, 34, [22, 23, 24, 25]),
    (1, 12, 13, 34, [20, 21, 23]),
    (20, 28, 34, 40, [21, 23, 24]),
    (44, 6, 56, 20, [22, 24, 25]),
]
AREA = 2
