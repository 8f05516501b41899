"""The Star Gate at the top of Saba: a cobbled court before the inner
wall, the gate with its guardian, and beyond it, seen over the wall, the
square under the star where the city's people wait. The whole map fits on
one screen, so the ending plays in full view."""
from canvas_grid import CharGrid

W, H = 40, 30


def build():
    g = CharGrid(W, H)
    # the square under the star
    g.rect(0, 0, W - 1, 11, "c", lock=True)
    g.rect(7, 0, 32, 11, "s", lock=True)
    for c, r in ((12, 3), (26, 2), (15, 8), (24, 9), (10, 7), (29, 6), (17, 5), (22, 4),
                 (13, 10), (27, 10), (20, 10), (9, 1)):
        g.set(c, r, "g", lock=True)
    g.stamp("M", 18, 5, 3, 3, ground="sg", force=True)
    g.stamp("X", 18, 0, 3, 3, ground="sg", force=True)
    for ch, c, r, w, h in (("A", 1, 0, 5, 4), ("B", 34, 0, 4, 4), ("B", 1, 6, 4, 4),
                           ("A", 34, 6, 5, 4)):
        g.stamp(ch, c, r, w, h, ground="c", force=True)
    for c, r in ((8, 1), (31, 1), (8, 8), (31, 8)):
        g.stamp("L", c, r, 1, 2, ground="sg", force=True)
    g.stamp("Y", 14, 1, 1, 2, ground="sg", force=True)
    g.stamp("Y", 24, 1, 1, 2, ground="sg", force=True)
    # the inner wall with the Star Gate and its towers
    g.rect(0, 12, W - 1, 15, "b", lock=True)
    g.stamp("G", 17, 12, 5, 4, ground="b", force=True)
    for c in (12, 23):
        g.stamp("T", c, 11, 3, 5, ground="bs", force=True)
    for c in (0, 37):
        g.stamp("T", c, 11, 3, 5, ground="bc", force=True)
    # the court before the gate, and the lane down to the city
    g.rect(9, 16, 30, 24, "c", lock=True)
    g.rect(17, 25, 22, H - 1, "c", lock=True)
    for c, r in ((9, 17), (30, 17), (9, 22), (30, 22)):
        g.stamp("L", c, r, 1, 2, ground="c", force=True)
    g.stamp("N", 15, 16, 1, 2, ground="c", force=True)
    g.stamp("N", 24, 16, 1, 2, ground="c", force=True)
    return g


def rows():
    g = build()
    for ch, c, r in (
            ("e", 19, 26),   # arrival from the city (feet)
            ("*", 13, 21),   # the save point before the guardian
            ("x", 19, 16),   # the Gate Guardian before the gate
            ("d", 25, 20),   # the herald in the court
            ("a", 19, 9),    # the Star-Keeper below the star
            ("i", 11, 4),    # the square's people, at its edges
            ("j", 28, 4),
            ("n", 12, 9),
            ("y", 27, 9)):
        g.set(c, r, ch, lock=True)
    for c, r in ((1, 17), (3, 20), (1, 24), (5, 26), (33, 17), (36, 20), (33, 24), (36, 26),
                 (2, 28), (11, 27), (26, 27), (35, 28)):
        g.stamp("P", c, r, 2, 2, ground=".", must=False)
    for c, r in ((6, 17), (13, 26), (24, 25), (31, 26)):
        g.stamp("F", c, r, 1, 2, ground=".", must=False)
    return g.rows()


def lines(text):
    return [text] * 4   # Saba is reached at stage 3; every stage says the same


GUARDIAN = "Gate Guardian"
KEEPER = "Star-Keeper Anselm"
SQUARE = ("Widow Agnes", "Cantor Elias", "Little Jakob", "Smith Radek")

LEGEND = {
    "e": ("spot",),
    "*": ("save",),
    "x": ("person", GUARDIAN, "guardian", False, lines(
        "None pass the Star\\nGate but those whose\\nhearts are true.")),
    "d": ("person", "Herald Konrad", "guard", False, lines(
        "Beyond the Star Gate\\nlies the square under\\nthe star. The\\nguardian will test\\n"
        "you. Rest at the\\ncrystal first, and\\nmind your herbs!")),
    "a": ("person", KEEPER, "starkeeper", False, lines(
        "The star waits for\\nthose it called.")),
    "i": ("person", SQUARE[0], "sabawoman", False, lines("Look how it shines!")),
    "j": ("person", SQUARE[1], "sabaman", False, lines("Hush! Listen to the\\nquiet of the star.")),
    "n": ("person", SQUARE[2], "sabachild", False, lines("It's so bright I can\\nsee my toes!")),
    "y": ("person", SQUARE[3], "sabaman", False, lines("I shut my forge for\\nthis. Worth it.")),
}

TELEPORTS = [((c, H - 2), "saba", "h") for c in range(17, 23)]

ZONES = []
AREA = 3

# Talking to the guardian: the final battle, then the ending. He yields and
# steps aside, the music turns to the ending tune, the people of the square
# gather under the star, the screen fades, a closing message in a few pages,
# and the game returns to the title menu.
SEQUENCES = [
    (GUARDIAN, [
        f"say {GUARDIAN}|Halt, travellers! The\\nsquare beyond is the\\nstar's own. Only true\\nhearts may pass.",
        f"say {GUARDIAN}|Three star-readers,\\nfollowing a star all\\nthe way from the\\nvalley? Show me!",
        "battle 52|./data/music/final.mid",
        f"say {GUARDIAN}|Enough! You fight as\\none, and you fight\\nfair. The Star Gate\\nis open to you.",
        "advance",
        f"walk {GUARDIAN}|left|32|1",
        "music ./data/music/ending.mid",
        f"walk {KEEPER}|down|16|1",
        f"say {KEEPER}|Welcome, welcome! We\\nhave waited for you\\nsince the star stood\\nstill. Come, come in!",
        f"walk {SQUARE[0]}|right|48|1",
        f"walk {SQUARE[1]}|left|48|1",
        f"walk {SQUARE[2]}|right|64|2",
        f"walk {SQUARE[3]}|left|64|2",
        "wait 60",
        "fadeout",
        f"walk {SQUARE[0]}|down|32|4",
        f"walk {SQUARE[1]}|down|32|4",
        "wait 90",
        "fadein",
        "message 320|200|0|So the three came to\\nSaba, the North City,\\nand the Star Gate\\nopened for them under\\nthe star that had\\ncalled them so far.",
        "message 320|200|0|Caspar laughed out\\nloud. Balthasar\\nsmiled his calm\\nsmile. And Melchior\\nwept a little into\\nhis beard, and\\nblamed the cold.",
        "message 320|200|0|What they found under\\nthe star is theirs to\\ntell, and they told\\nit all their long\\nlives, in every town\\non the road home.",
        "message 320|200|0|The star shone on\\nover the snow, and\\nthe road home was\\nwarm all the way.\\n\\n       The End\\n\\nThank you for playing!",
        "volume 0|100|1",
        "endgame",
    ]),
]
