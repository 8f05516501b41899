"""Inside the elder's hall: a warm room with the hearth, the star charts
and Mara, who keeps the house. Smaller than the screen, so it is shown
centred."""

ROWS = [
    "xxxxxxxxxxxxxxxx",
    "xzKzzzzE:zzzKzzx",
    "xz:zzzz::zzz:zzx",
    "xwwwwwwwwwqwwwZx",
    "xwwwwwwwwwwwww:x",
    "xwT:wwwwwwwwwwwx",
    "xwwwwwU::wwwwwwx",
    "xwwwww:::wwwwwwx",
    "xwwwwwwawwwwwwwx",
    "xwwwwwwmmwwwwwwx",
    "xxxxxxxmmxxxxxxx",
]

LEGEND = {
    "a": ("spot",),
    "q": ("person", "Mara", "woman", False, [
        "Warm your hands by\\nthe fire. My husband\\nhas talked of nothing\\nbut your star all day.",
        "Take care in that\\ncave. Come back and\\ntell me everything,\\nand eat something!",
        "The beast is gone? I\\nknew you three could\\ndo it. Joradn did\\nnot. Do not tell him.",
        "Joradn reads your\\nletters out in the\\nlane and tells all he\\nsent you. He did not.",
    ]),
}

# the door mat leads out again
TELEPORTS = [((7, 9), "village", "d"), ((8, 9), "village", "d")]

ZONES = []
AREA = 0
