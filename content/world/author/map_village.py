"""The village in Joradn's Valley: the elder's hall, cottages around a
square with the well, the market stall, a fenced garden and the frozen
brook in the south. The road north leads into the hills."""

ROWS = [
    "P:P:P:P:P:P:P:P:P:P:P:===P:P:P:P:P:P:P:P:P:P:P:F",
    "::::::::::::::::::::::===:::::::::::::::::::::::",
    "P:..,,....F..F........111.N........F..........P:",
    "::..,,,...:..:........===..h.......:..........::",
    "P:..A::::....L::::::..=a=.....A::::...........P:",
    "::..:::::....:::::::.g===.....:::::...........::",
    "P:.,:::::,...:::::::..===...,O:::::C....F.....P:",
    "::..:::::D:..:::::::..===.....:::::.....:.....::",
    "P:....=.........=.ek..===.......=.............P:",
    "::..==========================================::",
    "P:..==========================================P:",
    "::B,,.............,..J===J....................::",
    "P:...................:===:.................F..P:",
    "::......Y.,.M::....======.......A::::......:..::",
    "P:......:..O:::C...n==W:======..:::::.........P:",
    "::.F.........s.....===::======..:::::..D:.....::",
    "P:.:......,,==========*=======..:::::.........P:",
    "::..........============@=====....=v..........::",
    "P:.......,,..=========================........P:",
    "::..........,...=======================.......::",
    "P:.....................===..Y...........R.....P:",
    "::.......B+------+.....===..:..c..............::",
    "P:..A::::.|,,,,,,|.F...===....................P:",
    "::..:::::.|,,$,,,|.:...===............A::::...::",
    "P:.,:::::.|,,,,,,|.....===.....,,.....:::::.B.P:",
    "::..:::::.|,,,,,,|B.B..===....,,,,....:::::...::",
    "P:.O..=...+--..--+.....===.....,,,....:::::...P:",
    "::....===================================.....::",
    "P:.......,,,..,........===....................P:",
    "::~~~~~~~~~~~~~~~~~~~~~HHH~~~~~~~~~~~~~~~~~~~~::",
    "P:~~~~~~~~~~~~~~~~~~~~~HHH~~~~~~~~~~~~~~~~~~~~P:",
    "::....,,..S...R........===...,,.........F.....::",
    "P:..%...........S......===..............:.R...P:",
    "::.....................===....................::",
    "P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:P:",
    "::::::::::::::::::::::::::::::::::::::::::::::::",
]

LEGEND = {
    "1": ("teleport", "hills", "v"),
    "a": ("spot",),
    "@": ("spot",),
    "*": ("save",),
    "e": ("person", "Elder Joradn", "elder", False, [
        "Welcome, travellers!\\nThe star woke me at\\nmidnight. Come, talk.\\n"
        "A beast sits in the\\ncavern up north and\\nblocks the only road.\\n"
        "Clear it, and the\\nroad to your star is\\nopen. The chest by my\\n"
        "door holds a gift.",
        "The cavern is north,\\npast the hills. Mind\\nthe wolves, and come\\nhome safe, all three.",
        "The beast is beaten!\\nThe carts roll again.\\nFollow your star, and\\nsend us word of it.",
        "Word came with a salt\\ncart: raiders beaten\\nin the desert, by\\nthree scholars! Ha!",
    ]),
    "k": ("chest", 1, 6, 1),
    "g": ("person", "Guard Oren", "guard", False, [
        "The hill road is open\\nbut the wolves are\\nbold this winter.\\nWalk with care.",
        "Hunting the cavern\\nbeast? Ha! Then I'll\\nwatch the road, and\\nyou do the brave bit.",
        "You did the brave bit\\nafter all! I watched\\nthe road very bravely\\nmyself, of course.",
        "Raiders too? Next you\\nwill want my job. You\\ncan't have it. It is\\na very good road.",
    ]),
    "h": ("person", "Hunter Mira", "hunter", False, [
        "Wolves in the hills,\\nthree packs at least.\\nHold R if you would\\nrather run than fight.",
        "The cave mouth is at\\nthe top of the hills,\\nunder the cliff. Take\\nherbs. Lots of herbs.",
        "The hills are calmer\\nwith the beast gone.\\nThe wolves still\\nbite, mind you.",
        "Desert raiders, eh?\\nI hear they run like\\nhares. Wolves at\\nleast stand and bite.",
    ]),
    "n": ("person", "Hanna", "woman", False, [
        "Did you see it? A new\\nstar, bright as a\\nlamp! My bread burned\\nwhile I stared at it.",
        "The well froze again.\\nIf you meet the beast\\ngive it a kick from\\nall of us in the lane.",
        "Salt and cloth from\\nthe desert at last! I\\nshall bake you a loaf\\nthat does not burn.",
        "Dates from Jericho!\\nI baked them into\\nbread. It burned. The\\ndates were lovely.",
    ]),
    "v": ("person", "Old Tobin", "villager", True, [
        "A star that moves!\\nIn my day, stars kept\\nstill and knew their\\nplace, I tell you.",
        "Since the beast came\\nno salt, no cloth, no\\nnews. Clear the road\\nand I'll buy you tea.",
        "The road is open! Now\\nabout that tea I owe\\nyou. Next time. It is\\nvery good tea.",
        "Desert tea came with\\nthe carts. I owe you\\nthat too now. Two\\nteas. Next time.",
    ]),
    "c": ("person", "Little Pim", "child", True, [
        "I built a snowman!\\nHe guards the square.\\nAre you wizards? Can\\nyou make it snow?",
        "Are you going to\\nfight the beast? Is\\nit big? Is it bigger\\nthan my snowman?",
        "You beat the beast!\\nWas it bigger than my\\nsnowman? I knew it.\\nNobody is.",
        "You fought raiders?\\nWith swords? I made\\na snow raider. My\\nsnowman beat him.",
    ]),
    "s": ("shop", "Greta's Stall", "shopkeeper",
          "Welcome! Herbs and gear for the road.",
          [1, 4, 22, 27, 42, 50, 62, 66, 69, 72, 80, 81, 83]),
    "$": ("chest", 2, 1, 2),
    "%": ("chest", 3, 10, 1),
}

# the hall's door is a cell of the hall's picture: its teleport and the
# spot in front of it where the leader comes out again
TELEPORTS = [((16, 7), "hall", "a")]
SPOTS = {"d": (16, 8)}

ZONES = []
AREA = 0

# Talking to the elder at the start: he asks the three to clear the cavern
# road and gives them a gift; the story moves on to stage 1. One command a
# line, as mapc reads them; "\\n" breaks a line in the message box.
SEQUENCES = [
    ("Elder Joradn", [
        "say Elder Joradn|Welcome, travellers!\\nThe star woke me at\\nmidnight too. What a\\nstar! Come closer.",
        "say Elder Joradn|A beast sits in the\\ncavern up north and\\nblocks the only road.\\nClear it, and the\\nroad to your star is\\nopen.",
        "say Elder Joradn|It is not much, but\\ntake these for the\\nroad. The chest by my\\ndoor is yours too.",
        "give 1|1",
        "give 4|1",
        "advance",
    ]),
]
