"""The world check must refuse maps that would break the game: each case
below spoils one thing in a small, sound two-map world and expects the
check to name the fault; the sound world itself must pass. The world's own
lines must agree with what the screen shows at their story stage."""
import copy
import json
import os
import sys
import tempfile
import unittest

WORLD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "content", "world")
sys.path.insert(0, os.path.join(WORLD, "check"))

import check_world  # noqa: E402

OPEN, WALL, TELEPORT_ROW = 1, 2, 1


def tileset():
    return {"columns": 2, "image": "t.bmp", "imagewidth": 32, "imageheight": 16, "margin": 0,
            "name": "t", "spacing": 0, "tilecount": 2, "tileheight": 16, "tilewidth": 16,
            "type": "tileset", "version": "1.8",
            "tiles": [{"id": 1, "properties": [
                {"name": f, "type": "bool", "value": True}
                for f in ("wallDown", "wallLeft", "wallRight", "wallUp")]}]}


def prop(name, value):
    kind = "int" if isinstance(value, int) and not isinstance(value, bool) else \
        "bool" if isinstance(value, bool) else "string"
    return {"name": name, "type": kind, "value": value}


def obj(kind, name, c, r, **props):
    return {"id": 0, "name": name, "type": kind, "x": c * 16, "y": r * 16, "width": 16,
            "height": 16, "rotation": 0, "visible": True,
            "properties": [prop(k, v) for k, v in props.items()]}


def tile_map(area, objects, w=10, h=8, upper=()):
    """Open ground walled all round, walls of the upper layer on the given
    cells; the objects go on top."""
    data = [WALL if c in (0, w - 1) or r in (0, h - 1) else OPEN
            for r in range(h) for c in range(w)]
    over = [WALL if (c, r) in upper else 0 for r in range(h) for c in range(w)]
    return {"width": w, "height": h, "tilewidth": 16, "tileheight": 16, "infinite": False,
            "orientation": "orthogonal", "type": "map",
            "properties": [{"name": "area", "type": "int", "value": area}],
            "tilesets": [{"firstgid": 1, "source": "t.tsj"}],
            "layers": [{"type": "tilelayer", "name": "ground", "width": w, "height": h, "data": data},
                       {"type": "tilelayer", "name": "over", "width": w, "height": h, "data": over},
                       {"type": "objectgroup", "name": "objects", "objects": objects}]}


def sound_world():
    town = tile_map(0, [
        obj("teleport", "to field", 5, 1, target="field", targetCol=2, targetRow=3),
        obj("person", "Elder", 3, 3, sprite="./data/images/elder.bmp", wanders=False,
            line0="Hello there!\\nThe star rose.", line1="Go well."),
        obj("shop", "Stall", 6, 4, sprite="./data/images/elder.bmp", greeting="Buy!", items="1,2"),
        obj("chest", "chest 1", 2, 5, chestId=1, item=1, quantity=2),
        obj("save", "save point", 8, 6),
        obj("zone", "zone", 1, 1, groups="1,2"),
        obj("sequence", "welcome", 0, 0, trigger="Elder",
            commands="say Elder|Welcome!\\nSit down.\nwalk Elder|3|32|2\ngive 1|1\n"
                     "battle 2|./data/music/battle.mid\nadvance\nmessage 320|240|2|The road is open."),
    ])
    # a rock fall across the field, shut until stage 1, with a chest beyond it
    field = tile_map(0, [
        obj("teleport", "to town", 2, 6, target="town", targetCol=5, targetRow=2),
        obj("chest", "chest 2", 7, 2, chestId=2, item=2, quantity=1),
        gate("rock fall", 5, 1, 5, 6, openStage=1),
    ], upper={(5, r) for r in range(1, 7)})
    return {"town": town, "field": field}


def gate(name, left, top, right, bottom, **props):
    g = obj("gate", name, left, top, **props)
    g["width"], g["height"] = (right - left + 1) * 16, (bottom - top + 1) * 16
    return g


NEWGAME = ("./data/areas/town.dat,4,5,0,100,0\n"
           "PLAYER,./data/images/elder.bmp,Caspar,70,70,12,12,11,7,0,3,20,45,1,0,10,1,0,0,0,0\n"
           "BATTLE,1\nITEMS,2,1,1\n")


def find(world, stem, name):
    return next(o for o in world[stem]["layers"][2]["objects"] if o["name"] == name)


def set_prop(o, name, value):
    for p in o["properties"]:
        if p["name"] == name:
            p["value"] = value
            return
    o["properties"].append(prop(name, value))


def wall_at(world, stem, c, r):
    m = world[stem]
    m["layers"][0]["data"][r * m["width"] + c] = WALL


def run_check(world, newgame=NEWGAME):
    with tempfile.TemporaryDirectory() as root:
        maps = os.path.join(root, "maps")
        images = os.path.join(root, "data", "images")
        tables = os.path.join(root, "tables")
        for d in (maps, images, tables):
            os.makedirs(d)
        with open(os.path.join(maps, "t.tsj"), "w") as f:
            json.dump(tileset(), f)
        for stem, m in world.items():
            for i, o in enumerate(m["layers"][2]["objects"]):
                o["id"] = i + 1
            with open(os.path.join(maps, f"{stem}.tmj"), "w") as f:
                json.dump(m, f)
        open(os.path.join(images, "elder.bmp"), "w").close()
        with open(os.path.join(tables, "inventory.csv"), "w") as f:
            f.write('1,1,./data/images/i.bmp,Herb,"Heals.",10,7,1,0,30\n2,1,x,Potion,y,40,7,0\n')
        with open(os.path.join(tables, "mg.csv"), "w") as f:
            f.write("1,30,1,1,100,100\n2,25,1,1,100,100\n10,30,1,20,100,100\n")
        ng = os.path.join(root, "newgame.csv")
        with open(ng, "w") as f:
            f.write(newgame)
        return check_world.World(maps, os.path.join(root, "data"), ng, tables).run()


def spoil_target_missing(w):
    set_prop(find(w, "town", "to field"), "target", "nowhere")


def spoil_target_in_wall(w):
    wall_at(w, "field", 2, 4)          # the feet of a leader placed on (2, 3)


def spoil_target_on_teleport(w):
    t = find(w, "field", "to town")
    set_prop(t, "targetRow", 0)        # feet on (5, 1): the teleport back to the field


def spoil_long_line(w):
    set_prop(find(w, "town", "Elder"), "line0", "A line of twenty-two c\\nshort")


def spoil_long_last_line(w):
    set_prop(find(w, "town", "Elder"), "line1", "twenty-four characters!!")


def spoil_no_line0(w):
    e = find(w, "town", "Elder")
    e["properties"] = [p for p in e["properties"] if p["name"] != "line0"]


def spoil_line_gap(w):
    set_prop(find(w, "town", "Elder"), "line3", "Late.")


def spoil_sprite(w):
    set_prop(find(w, "town", "Elder"), "sprite", "./data/images/ghost.bmp")


def spoil_chest_id(w):
    set_prop(find(w, "field", "chest 2"), "chestId", 1)


def spoil_walled_chest(w):
    for c in range(5, 9):
        for r in range(1, 5):
            if (c, r) != (7, 2):
                wall_at(w, "field", c, r)


def spoil_zone_area(w):
    set_prop(find(w, "town", "zone"), "groups", "10")


def spoil_zone_unknown(w):
    set_prop(find(w, "town", "zone"), "groups", "3")


def spoil_shop_item(w):
    set_prop(find(w, "town", "Stall"), "items", "1,99")


def spoil_outside(w):
    find(w, "field", "chest 2")["x"] = 20 * 16


def spoil_tile_id(w):
    w["town"]["layers"][1]["data"][12] = 9


def spoil_save(w):
    for c, r in ((7, 5), (8, 5), (7, 6), (8, 6)):
        wall_at(w, "town", c, r)


def spoil_wanderer_under_trees(w):
    elder = w["town"]["layers"][2]["objects"][1]
    elder["properties"] = [p for p in elder["properties"] if p["name"] != "wanders"] + [prop("wanders", True)]
    w["town"]["layers"][1]["data"][5 * w["town"]["width"] + 4] = OPEN  # drawn over the ground


def spoil_chest_on_the_way(w):
    # a chest walls off its own tile and the one below: here the field's way back
    w["field"]["layers"][2]["objects"].append(obj("chest", "chest 9", 2, 5, chestId=9, item=1, quantity=1))


def spoil_unreachable_teleport(w):
    for c in range(1, 9):
        wall_at(w, "field", c, 5)


def spoil_scene_trigger(w):
    set_prop(find(w, "town", "welcome"), "trigger", "Stranger")


def scene_command(w, number, line):
    o = find(w, "town", "welcome")
    lines = next(p for p in o["properties"] if p["name"] == "commands")["value"].split("\n")
    lines[number - 1] = line
    set_prop(o, "commands", "\n".join(lines))


def spoil_scene_speaker(w):
    scene_command(w, 1, "say Ghost|Boo!")


def spoil_scene_long_line(w):
    scene_command(w, 1, "say Elder|The road north is open again now")


def spoil_scene_message(w):
    scene_command(w, 6, "message 320|240|2|The way south-east is open at last")


def spoil_scene_gift(w):
    scene_command(w, 3, "give 99|1")


def spoil_scene_group(w):
    scene_command(w, 4, "battle 50|./data/music/battle.mid")


def spoil_gate_stage(w):
    set_prop(find(w, "field", "rock fall"), "openStage", 0)


def spoil_gate_shuts_nothing(w):
    w["field"]["layers"][1]["data"] = [0] * (10 * 8)


def spoil_gate_edges(w):
    find(w, "field", "rock fall")["width"] = 20


def no_way_back(w):
    """The field's way back to town goes: the party can walk in and never
    reach a save point again."""
    o = w["field"]["layers"][2]["objects"]
    o.remove(find(w, "field", "to town"))
    o.append(obj("teleport", "to town", 8, 6, target="town", targetCol=5, targetRow=2))
    for c in range(1, 9):
        wall_at(w, "field", c, 5)
    wall_at(w, "field", 7, 6)


def spoil_stranded(w):
    no_way_back(w)


def way_back_beyond_the_gate(w):
    """The way back lies beyond the rock fall: stuck until it clears."""
    o = w["field"]["layers"][2]["objects"]
    o.remove(find(w, "field", "to town"))
    o.append(obj("teleport", "to town", 7, 6, target="town", targetCol=5, targetRow=2))


CASES = [
    (spoil_gate_stage, "openStage must be at least 1"),
    (spoil_gate_shuts_nothing, "the gate shuts nothing"),
    (spoil_gate_edges, "a gate must cover whole tiles"),
    (spoil_stranded, "at story stage 0 the party can walk to"),

    (spoil_scene_trigger, "the trigger 'Stranger' is nobody on town"),
    (spoil_scene_speaker, "command 1: 'Ghost' is nobody on town"),
    (spoil_scene_long_line, "command 1: the box breaks the text"),
    (spoil_scene_message, "command 6: the box breaks the text"),
    (spoil_scene_gift, "command 3: item id 99 is not in the item table"),
    (spoil_scene_group, "command 4: monster group 50 is not in the group table"),
    (spoil_target_missing, "target map 'nowhere' does not exist"),
    (spoil_target_in_wall, "feet inside a wall"),
    (spoil_target_on_teleport, "feet on a teleport"),
    (spoil_long_line, "breaks the text"),
    (spoil_long_last_line, "breaks the text"),
    (spoil_no_line0, "needs a line0"),
    (spoil_line_gap, "without gaps"),
    (spoil_sprite, "ghost.bmp' is not in the data folder"),
    (spoil_chest_id, "chest id 1 is used again"),
    (spoil_walled_chest, "cannot get near enough"),
    (spoil_zone_area, "belongs to another area"),
    (spoil_zone_unknown, "group 3 is not in the group table"),
    (spoil_shop_item, "item id 99 is not in the item table"),
    (spoil_outside, "lies outside the map"),
    (spoil_tile_id, "which no tileset has"),
    (spoil_save, "save point covers no open ground"),
    (spoil_unreachable_teleport, "cannot walk onto this teleport"),
    (spoil_wanderer_under_trees, "could walk under the upper layer at 4,4"),
    (spoil_chest_on_the_way, "cannot walk onto this teleport"),
]


class WorldCheckTest(unittest.TestCase):
    def test_sound_world_passes(self):
        self.assertEqual(run_check(sound_world()), [])

    def test_each_fault_is_named(self):
        for spoil, expected in CASES:
            with self.subTest(spoil.__name__):
                world = copy.deepcopy(sound_world())
                spoil(world)
                faults = run_check(world)
                self.assertTrue(any(expected in f for f in faults),
                                f"{spoil.__name__}: no fault with '{expected}' in {faults}")

    def test_start_in_wall_and_empty_line(self):
        faults = run_check(sound_world(), NEWGAME.replace("town.dat,4,5", "town.dat,4,6"))
        self.assertTrue(any("start puts the leader's feet inside a wall" in f for f in faults), faults)
        faults = run_check(sound_world(), NEWGAME + "\n")
        self.assertTrue(any("empty line" in f for f in faults), faults)

    def test_scene_actors_may_stand_out_of_reach(self):
        """People a scene walks or gives lines to are watched, not talked to;
        everyone else, and the scene's own trigger, must be reachable."""
        cases = [
            # (walk line of the town's scene, who stands walled in the field, faulted)
            ("walk Keeper|4|16|1", "Keeper", False),
            ("say Keeper|Welcome!", "Keeper", False),
            ("walk Elder|3|32|2", "Keeper", True),
        ]
        for line, walled, faulted in cases:
            with self.subTest(line):
                world = copy.deepcopy(sound_world())
                field = world["field"]["layers"][2]["objects"]
                field.append(obj("person", "Keeper", 7, 2, sprite="./data/images/elder.bmp",
                                 wanders=False, line0="Look!"))
                field.append(obj("sequence", "gather", 0, 0, trigger="Guard",
                                 commands=line.replace("Elder", "Guard")))
                field.append(obj("person", "Guard", 3, 2, sprite="./data/images/elder.bmp",
                                 wanders=False, line0="Halt!"))
                spoil_walled_chest(world)
                world["field"]["layers"][2]["objects"] = [o for o in field if o["name"] != "chest 2"]
                faults = run_check(world)
                named = [f for f in faults if f"'{walled}'" in f and "cannot get near" in f]
                self.assertEqual(bool(named), faulted, faults)
        # the trigger himself walled in: he must still be reached to start the scene
        world = copy.deepcopy(sound_world())
        for c in range(2, 5):
            for r in range(3, 6):
                wall_at(world, "town", c, r)
        faults = run_check(world)
        self.assertTrue(any("'Elder'" in f and "cannot get near" in f for f in faults), faults)

    def test_gates_open_by_stage(self):
        world = sound_world()
        faults = run_check(world)
        self.assertEqual(faults, [])
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "field.tmj")
            with open(os.path.join(root, "t.tsj"), "w") as f:
                json.dump(tileset(), f)
            with open(path, "w") as f:
                json.dump(world["field"], f)
            m = check_world.Map(path, check_world.Faults())
            self.assertEqual(m.walls_at(0)[3][5], 15, "shut before its stage")
            self.assertEqual(m.walls_at(1)[3][5], 0, "cleared from its stage")
            self.assertEqual(m.walls_at(1)[0][5], 15, "the ground's walls stay")

    def test_stranded_only_while_the_gate_is_shut(self):
        world = sound_world()
        way_back_beyond_the_gate(world)
        stranded = [f for f in run_check(world) if "never back to a save point" in f]
        self.assertIn("field: at story stage 0 the party can walk to (1, 1) (24 tile(s)", stranded[0])
        # the teleport into the field leads there too; from stage 1 all is well
        self.assertEqual(["stage 0"] * len(stranded), [f[f.index("stage"):][:7] for f in stranded])

    def test_message_box_layout(self):
        cases = [
            ("x" * 23, [["x" * 23]]),                        # 23 characters fit one line
            ("a " + "x" * 22, [["a", "x" * 22]]),            # 24 wrap at the space
            ("\\n".join("l%d" % i for i in range(9)),        # nine lines: a page of seven
             [["l%d" % i for i in range(7)], ["l7", "l8"]]),
        ]
        for text, pages in cases:
            with self.subTest(text):
                self.assertEqual(check_world.layout(text), pages)


# What people must not say, at the stages the player hears them, because the
# screen shows otherwise: (map, speaker or "scene of <trigger>", stages or
# None for a scene's every line, words, what the player sees).
ALL_STAGES = range(check_world.LAST_STAGE + 1)
UNSAID = [
    ("inn", "Pilgrim Tomas", [2, 3], "cannot get home", "the beast is beaten, his road is open"),
    ("jericho", "scene of Caravan Master", None, "dusk", "the square lies in daylight"),
    ("jericho", "scene of Caravan Master", None, "look at them run", "no raider is left on the square"),
    ("sabagate", "scene of Gate Guardian", None, "stood at last in the square",
     "the party stays before the gate"),
    ("village", "Guard Oren", ALL_STAGES, "gate", "the village has a road north, no gate"),
    ("village", "scene of Elder Joradn", None, "fire", "the elder stands out in the snow"),
    ("village", "Hanna", [2, 3], "from the south", "the desert lies beyond the cavern, to the north"),
    ("hall", "Mara", [3], "by the fire", "Joradn stands out in the lane, not in the hall"),
    ("hills", "Woodcutter Abe", [1], "straight to the cliff", "the road bends above the bridge"),
    ("cave1", "Cave Beast", [2, 3], "elsewhere", "the beast naps a few steps from where he stood"),
    ("cave1", "scene of Cave Beast", None, "south-east", "the way on runs south from his hall"),
    ("dunes", "Raider Lookout", [2], "your city", "the party comes from the valley, not from Jericho"),
    ("dunes", "Raider Lookout", [3], "old scholars", "Caspar is young"),
    ("saba", "Old Casimir", ALL_STAGES, "through the star gate",
     "the Star Gate stands in the court beyond, its guardian before it"),
]


def world_texts(stem):
    """Speaker -> the texts of each of its lines (a person's by stage, as the
    game picks them; a scene's in order), with line breaks as spaces."""
    with open(os.path.join(WORLD, "maps", f"{stem}.tmj")) as f:
        data = json.load(f)
    texts = {}
    for o in (o for l in data["layers"] if l["type"] == "objectgroup" for o in l["objects"]):
        p = check_world.props(o)
        if check_world.kind(o) == "person":
            texts[o["name"]] = [p[f"line{i}"] for i in range(len([k for k in p if k.startswith("line")]))]
        elif check_world.kind(o) == "sequence":
            lines = [c.strip().partition(" ") for c in p["commands"].split("\n")]
            texts[o["name"]] = [args.split("|")[-1] for verb, _, args in lines if verb in ("say", "message")]
    return {who: [t.replace(check_world.BREAK, " ") for t in said] for who, said in texts.items()}


class WorldLinesTest(unittest.TestCase):
    def test_lines_agree_with_the_screen(self):
        for stem, speaker, stages, words, seen in UNSAID:
            with self.subTest(f"{stem}: {speaker}: {words}"):
                said = world_texts(stem)[speaker]
                heard = said if stages is None else [said[min(s, len(said) - 1)] for s in stages]
                for text in heard:
                    self.assertNotIn(words, text.lower(), f"{speaker} says \"{text}\" where {seen}")


if __name__ == "__main__":
    unittest.main()
