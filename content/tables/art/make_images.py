"""Draws every picture that the tables name into <data-dir>/images.
Usage: python3 art/make_images.py <data-dir>"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from art import icons as I  # noqa: E402
from art import monsters as M  # noqa: E402

MONSTERS = {
    "mon_greywolf": M.grey_wolf, "mon_snowcrow": M.snow_crow, "mon_snowsprite": M.snow_sprite,
    "mon_wildboar": M.wild_boar, "mon_frostwolf": M.frost_wolf, "mon_cavebat": M.cave_bat,
    "mon_greenslime": M.green_slime, "mon_stonegolem": M.stone_golem, "mon_vampirebat": M.vampire_bat,
    "mon_emberslime": M.ember_slime, "mon_beast": M.tulkarm_beast, "mon_scorpion": M.scorpion,
    "mon_jackal": M.jackal, "mon_raider": M.dune_raider, "mon_sandwyrm": M.sand_wyrm,
    "mon_raiderchief": M.raider_chief, "mon_frostknight": M.frost_knight, "mon_palewraith": M.pale_wraith,
    "mon_stormwraith": M.storm_wraith, "mon_knightcaptain": M.knight_captain, "mon_guardian": M.gate_guardian,
}

ICONS = {
    "item_snowherb": lambda: I.herb("green", flower="ice"),
    "item_amberpotion": lambda: I.flask("gold", 2, "round"),
    "item_starelixir": lambda: I.flask("red", 2, "vial"),
    "item_moonwater": lambda: I.flask("ice", 2, "round"),
    "item_starwater": lambda: I.flask("purple", 2, "vial"),
    "item_ambertonic": lambda: I.flask("ochre", 3, "bottle"),
    "item_goldcoins": I.coins,
    "item_goldhoard": lambda: I.sack("ochre", 3),
    "item_amberpurse": lambda: I.sack("red", 1, gem="gold"),
    "item_huntingknife": lambda: I.blade(10, 2, hilt="ochre", guard="stone"),
    "item_wooltunic": lambda: I.garment("red", 2, "tunic", trim="gold"),
    "item_yewbow": lambda: I.bow("ochre", 3),
    "item_silverdagger": lambda: I.blade(12, 2.2, hilt="purple", guard="stone", pommel="ice"),
    "item_scimitar": lambda: I.blade(16, 2.6, hilt="red", guard="gold", curve=1.0),
    "item_hornbow": lambda: I.bow("stone", 3, tips="gold"),
    "item_starrapier": lambda: I.blade(18, 1.6, hilt="ice", guard="gold", pommel="gold"),
    "item_leathervest": lambda: I.garment("ochre", 2, "vest"),
    "item_desertjerkin": lambda: I.garment("ochre", 4, "vest", trim="red"),
    "item_starweave": lambda: I.garment("ice", 4, "vest", trim="gold"),
    "item_falconhood": lambda: I.headgear("hood", "ochre", 3, accent="gold"),
    "item_wingedhelm": lambda: I.headgear("helm", "ice", 3, accent="wings"),
    "item_brassbuckler": lambda: I.shield("buckler", "gold", 2, rim="ochre"),
    "item_frostbuckler": lambda: I.shield("buckler", "ice", 3, rim="ice"),
    "item_swiftboots": lambda: I.boots("ochre", 3),
    "item_luckyfeather": lambda: I.feather("ice", 4),
    "item_hawkcharm": lambda: I.pendant("gold", "ochre", "hawk"),
    "item_oakstaff": lambda: I.staff("ochre", 2, "knob"),
    "item_woolrobe": lambda: I.garment("ice", 2, "robe", trim="gold"),
    "item_cedarstaff": lambda: I.staff("red", 1, "knob"),
    "item_sagestaff": lambda: I.staff("ochre", 3, "gem", gem="ice"),
    "item_starstaff": lambda: I.staff("ice", 3, "star"),
    "item_sagerobe": lambda: I.garment("purple", 2, "robe", trim="gold"),
    "item_silkrobe": lambda: I.garment("ice", 3, "robe", trim="gold", pattern="stars"),
    "item_starlitrobe": lambda: I.garment("purple", 1, "robe", trim="ice", pattern="stars"),
    "item_wizardhat": lambda: I.headgear("hat", "ice", 2),
    "item_sagecirclet": lambda: I.headgear("circlet", "gold", 2, accent="purple"),
    "item_amberamulet": lambda: I.pendant("gold", "ochre", "drop"),
    "item_moonamulet": lambda: I.pendant("ice", "stone", "moon"),
    "item_staramulet": lambda: I.pendant("gold", "gold", "star"),
    "item_wardedtome": lambda: I.shield("tome", "purple", 1),
    "item_handaxe": lambda: I.axe("stone", 3, "ochre"),
    "item_paddedcoat": lambda: I.garment("green", 2, "tunic", pattern="quilt"),
    "item_woodsmanaxe": lambda: I.axe("stone", 2, "ochre", long_handle=True),
    "item_bronzeaxe": lambda: I.axe("ochre", 3, "ochre"),
    "item_greataxe": lambda: I.axe("stone", 3, "ochre", double=True, long_handle=True),
    "item_starcleaver": lambda: I.axe("ice", 3, "purple", double=True, long_handle=True),
    "item_ringmail": lambda: I.garment("stone", 3, "tunic", pattern="rings"),
    "item_scalemail": lambda: I.garment("ochre", 3, "tunic", pattern="scales"),
    "item_frostplate": lambda: I.garment("ice", 3, "tunic", pattern="plate", trim="gold"),
    "item_silkturban": lambda: I.headgear("turban", "purple", 2),
    "item_ironhelm": lambda: I.headgear("helm", "stone", 3),
    "item_hornedhelm": lambda: I.headgear("helm", "stone", 2, accent="horns"),
    "item_oakshield": lambda: I.shield("round", "ochre", 3, rim="stone"),
    "item_ironshield": lambda: I.shield("kite", "stone", 3, rim="stone", emblem="red"),
    "item_towershield": lambda: I.shield("tower", "ice", 3, rim="stone"),
    "item_irontorc": lambda: I.torc("stone"),
    "item_titanband": lambda: I.armband("gold"),
    "item_leathercap": lambda: I.headgear("cap", "ochre", 3),
    "item_woodbuckler": lambda: I.shield("buckler", "ochre", 3, rim="ochre"),
    "item_copperring": lambda: I.ring("ochre", None, 2),
    "item_travelcloak": lambda: I.cloak("red", 1),
    "item_starpendant": lambda: I.pendant("ice", "gold", "star"),
    "item_boneknife": lambda: I.blade(11, 2.4, blade_ramp="ochre", hilt="stone", guard="ochre"),
    "item_deserthood": lambda: I.headgear("hood", "ochre", 4),
    "item_ambershield": lambda: I.shield("kite", "gold", 2, rim="ochre", emblem="red"),
    "item_amberring": lambda: I.ring("gold", "gold", 2),
}

DRAWINGS = dict(MONSTERS)
DRAWINGS.update(ICONS)


def main():
    out = os.path.join(sys.argv[1], "images")
    os.makedirs(out, exist_ok=True)
    for stem, draw in sorted(DRAWINGS.items()):
        draw().save(os.path.join(out, stem + ".bmp"))


if __name__ == "__main__":
    main()
