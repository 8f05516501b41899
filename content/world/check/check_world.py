"""Checks the world's Tiled maps and the new-game file before the game
ever loads them, and fails with one line per fault:

- every map is a finite orthogonal 16x16 map with an `area` property;
- every tile id names a tile of the map's tilesets;
- every object lies inside its map and has the properties its type needs;
- teleports name existing maps and put the leader's feet on open ground
  that is not itself a teleport; the new game starts on open ground;
- people's and shopkeepers' sprite sheets exist in the data folder;
- chests have unique ids and name existing items, shops sell existing
  items, zones name existing monster groups of their area;
- the leader can reach every teleport, person, chest and the save point
  from where it enters the map (with every gate open; people who play in
  a scene of their map may stand out of reach: they are watched, not
  talked to);
- gates (ways shut until a story stage) cover whole tiles and shut
  something: upper-layer walls that the game clears from their stage on;
- at every story stage, from everywhere the party can walk to from the new
  game's start (through teleports, past the gates open by then), it can walk
  back to a save point: no shut gate or one-way drop strands it;
- dialogue lays out in the message box exactly as written (a line ends
  at 21 characters before a \\n, the last line at 23);
- scenes (sequence objects) are started by a person of their map, speak
  lines that lay out, give existing items and fight existing groups.

usage: check_world.py <maps-dir> <data-dir> <newgame.csv> [<tables-dir>]
"""
import csv
import json
import os
import sys
from collections import deque

WALL_BITS = {"wallDown": 1, "wallLeft": 2, "wallRight": 4, "wallUp": 8}
ANY_WALL = 15
BOX_WIDTH = 190            # the default message box, less its margins
LINES_PER_PAGE = 7
LAST_STAGE = 3             # the story's stages run 0 .. 3 (or up to the last gate's)
ALL_OPEN = 1 << 30
AREA_GROUPS = {0: range(1, 10), 1: range(10, 20), 2: range(20, 30), 3: range(30, 40)}
BREAK = "\\n"


class Faults:
    def __init__(self):
        self.items = []

    def add(self, where, text):
        self.items.append(f"{where}: {text}")


def props(obj):
    return {p["name"]: p["value"] for p in obj.get("properties", [])}


# ---- message box layout ---------------------------------------------------
def layout(text):
    """The message box's wrapping: returns the lines drawn, page by page."""
    per_line = BOX_WIDTH // 8
    pages, rest = [], text
    while True:
        lines, offset = [], 15
        while True:
            if len(rest) * 8 <= BOX_WIDTH and BREAK not in rest:
                break
            if offset >= 80:
                break
            cut, skip = -1, 0
            pos = rest.find(BREAK)
            if 0 <= pos < per_line - 1:
                cut, skip = pos, 2
            else:
                for i in range(min(per_line - 1, len(rest) - 1), 0, -1):
                    if rest[i] == " ":
                        cut, skip = i, 1
                        break
            if cut < 0:
                break
            lines.append(rest[:cut])
            offset += 10
            rest = rest[cut + skip:]
        if offset >= 80:
            pages.append(lines)
            continue
        lines.append(rest)
        pages.append(lines)
        return pages


def check_text(faults, where, text, max_pages=2):
    if not text:
        faults.add(where, "empty text")
        return
    pages = layout(text)
    drawn = [line for page in pages for line in page]
    written = text.split(BREAK)
    if drawn != written:
        for line in drawn:
            if line not in written or len(line) * 8 > BOX_WIDTH:
                faults.add(where, f"the box breaks the text at \"{line}\"; keep lines to 21 "
                                  f"characters before a \\n and 23 for the last")
                return
        faults.add(where, "the box breaks the text differently from its \\n marks")
    if len(pages) > max_pages:
        faults.add(where, f"{len(pages)} pages of text; keep it to {max_pages}")


# ---- tilesets and maps ----------------------------------------------------
class Tileset:
    def __init__(self, path):
        with open(path) as f:
            data = json.load(f)
        self.count = data["tilecount"]
        self.flags = [0] * self.count
        if data.get("tilewidth") != 16 or data.get("tileheight") != 16:
            raise ValueError(f"{path}: tiles must be 16x16")
        for tile in data.get("tiles", []):
            bits = 0
            for p in tile.get("properties", []):
                if p["name"] in WALL_BITS and p["value"]:
                    bits |= WALL_BITS[p["name"]]
            self.flags[tile["id"]] = bits


class Map:
    def __init__(self, path, faults):
        self.path = path
        self.stem = os.path.splitext(os.path.basename(path))[0]
        with open(path) as f:
            data = json.load(f)
        self.width, self.height = data["width"], data["height"]
        where = os.path.basename(path)
        if data.get("orientation") != "orthogonal" or data.get("infinite"):
            faults.add(where, "maps must be finite and orthogonal")
        if data.get("tilewidth") != 16 or data.get("tileheight") != 16:
            faults.add(where, "tiles must be 16x16")
        self.area = props(data).get("area")
        if self.area not in (0, 1, 2, 3):
            faults.add(where, "map property 'area' must be an int 0..3")
        self.tilesets = []
        for ref in sorted(data["tilesets"], key=lambda t: t["firstgid"]):
            if "source" not in ref:
                faults.add(where, "tilesets must be external .tsj files")
                continue
            ts = Tileset(os.path.join(os.path.dirname(path), ref["source"]))
            self.tilesets.append((ref["firstgid"], ts))
        layers = [l for l in data["layers"] if l["type"] == "tilelayer"]
        if not 1 <= len(layers) <= 2:
            faults.add(where, f"{len(layers)} tile layers; the game draws a ground and an upper layer")
        self.layer_walls = [[[0] * self.width for _ in range(self.height)] for _ in range(2)]
        # cells of the upper layer that draw something over a figure
        self.over = [[False] * self.width for _ in range(self.height)]
        for n, layer in enumerate(layers[:2]):
            for i, gid in enumerate(layer["data"]):
                bits = self.flags_of(gid & 0x0FFFFFFF, where, i)
                self.layer_walls[n][i // self.width][i % self.width] |= bits
                if n == 1 and gid and not bits:
                    self.over[i // self.width][i % self.width] = True
        self.objects = [o for l in data["layers"] if l["type"] == "objectgroup" for o in l["objects"]]
        self.walls = self.walls_at(ALL_OPEN)

    def gates(self):
        """(left, top, right, bottom, openStage) of every well-formed gate."""
        found = []
        for o in self.objects:
            if kind(o) != "gate":
                continue
            try:
                x, y, w, h = (int(o[k]) for k in ("x", "y", "width", "height"))
                found.append((x // 16, y // 16, (x + w) // 16 - 1, (y + h) // 16 - 1,
                              int(props(o)["openStage"])))
            except (KeyError, TypeError, ValueError):
                continue
        return found

    def walls_at(self, stage):
        """Walls as the game has them at a story stage: the upper layer of an
        open gate's cells is empty."""
        walls = [[a | b for a, b in zip(r0, r1)] for r0, r1 in zip(*self.layer_walls)]
        for left, top, right, bottom, open_stage in self.gates():
            if stage >= open_stage:
                for r in range(max(0, top), min(self.height, bottom + 1)):
                    for c in range(max(0, left), min(self.width, right + 1)):
                        walls[r][c] = self.layer_walls[0][r][c]
        # the game walls off a chest's tile and the one below it (where it is drawn)
        for o in self.objects:
            if kind(o) == "chest":
                c, r = int(o["x"]) // 16, int(o["y"]) // 16
                for rr in (r, r + 1):
                    if self.inside(c, rr):
                        walls[rr][c] |= ANY_WALL
        return walls

    def flags_of(self, gid, where, index):
        if gid == 0:
            return 0
        for first, ts in reversed(self.tilesets):
            if gid >= first:
                if gid - first >= ts.count:
                    break
                return ts.flags[gid - first] & ANY_WALL
        raise ValueError(f"{where}: cell {index % self.width},{index // self.width} "
                         f"holds tile id {gid}, which no tileset has")

    def inside(self, c, r):
        return 0 <= c < self.width and 0 <= r < self.height

    def open_ground(self, c, r):
        return self.inside(c, r) and self.walls[r][c] == 0

    def teleport_tiles(self):
        return {(int(o["x"]) // 16, int(o["y"]) // 16) for o in self.objects if kind(o) == "teleport"}

    def reachable(self, starts):
        """Feet tiles the leader can walk to: one tile step at a time,
        stopped by the wall flag of the direction it walks into."""
        seen, todo = set(), deque()
        for s in starts:
            if self.open_ground(*s):
                seen.add(s)
                todo.append(s)
        while todo:
            for step in self.steps(*todo.popleft(), self.walls):
                if step not in seen:
                    seen.add(step)
                    todo.append(step)
        return seen

    def steps(self, c, r, walls):
        """The feet tiles one step away from (c, r)."""
        for dc, dr, bit in ((-1, 0, 2), (1, 0, 4), (0, -1, 8), (0, 1, 1)):
            nc, nr = c + dc, r + dr
            # the sprite stays on the map: feet rows 1 .. height-2
            if 0 <= nc < self.width and 1 <= nr <= self.height - 2 and not walls[nr][nc] & bit:
                yield nc, nr


def crystal_tiles(c, r):
    """The game draws the save crystal (24 x 32) from (c * 16 - 12, r * 16 - 16)
    and answers when the leader steps on any tile under it."""
    return [(c - 1, r - 1), (c, r - 1), (c - 1, r), (c, r)]


def kind(obj):
    return obj.get("type") or obj.get("class") or ""


def scene_actors(m):
    """The people that a scene of the map walks or gives lines to (not its
    trigger, who must be reached to start it)."""
    names = set()
    for obj in m.objects:
        if kind(obj) != "sequence":
            continue
        trigger = props(obj).get("trigger")
        for line in str(props(obj).get("commands", "")).split("\n"):
            verb, _, args = line.strip().partition(" ")
            if verb in ("walk", "say"):
                names.add(args.split("|")[0].strip())
        names.discard(trigger)
    return names


# ---- tables ---------------------------------------------------------------
def first_column(path):
    if not os.path.exists(path):
        return None
    with open(path, newline="") as f:
        return {int(row[0]) for row in csv.reader(f) if row and row[0].strip().lstrip("-").isdigit()}


def data_file(data_dir, game_path):
    prefix = "./data/"
    if not game_path.startswith(prefix):
        return None
    return os.path.join(data_dir, game_path[len(prefix):])


# ---- the checks -----------------------------------------------------------
class World:
    def __init__(self, maps_dir, data_dir, newgame, tables_dir):
        self.faults = Faults()
        self.data_dir = data_dir
        self.items = first_column(os.path.join(tables_dir, "inventory.csv")) if tables_dir else None
        self.groups = first_column(os.path.join(tables_dir, "mg.csv")) if tables_dir else None
        self.maps = {}
        for name in sorted(os.listdir(maps_dir)):
            if name.endswith(".tmj"):
                try:
                    m = Map(os.path.join(maps_dir, name), self.faults)
                    self.maps[m.stem] = m
                except (ValueError, KeyError, json.JSONDecodeError) as e:
                    self.faults.add(name, f"cannot be read: {e}")
        self.entries = {stem: [] for stem in self.maps}
        self.chest_ids = {}
        self.newgame = newgame
        self.start = None          # (map, feet tile) of the new game

    def run(self):
        self.check_newgame()
        for m in self.maps.values():
            for obj in m.objects:
                self.check_object(m, obj)
            saves = [o for o in m.objects if kind(o) == "save"]
            if len(saves) > 1:
                self.faults.add(m.stem, "more than one save point")
        for m in self.maps.values():
            self.check_reach(m)
        self.check_saves_in_reach()
        return self.faults.items

    def check_newgame(self):
        where = os.path.basename(self.newgame)
        with open(self.newgame, newline="") as f:
            text = f.read()
        if "\n\n" in text or text.startswith("\n"):
            self.faults.add(where, "an empty line becomes an empty field; remove it")
        fields = [field for row in csv.reader(text.splitlines()) for field in row]
        if len(fields) < 6:
            self.faults.add(where, "the head needs area file, column, row, area, gold, leader")
            return
        area_file, col, row = fields[0], int(fields[1]), int(fields[2])
        stem = self.area_stem(where, area_file)
        self.start = (stem, (col, row + 1)) if stem else None
        if stem:
            m = self.maps[stem]
            if int(fields[3]) != m.area:
                self.faults.add(where, f"area index {fields[3]} differs from {stem}'s area {m.area}")
            self.check_feet(where, m, col, row, "the leader's start")
            self.entries[stem].append((col, row + 1))
        i, players = 6, 0
        while i < len(fields):
            tag = fields[i]
            if tag == "PLAYER":
                block = fields[i + 1:i + 21]
                if len(block) != 20:
                    self.faults.add(where, "a PLAYER section needs 20 fields after its tag")
                    return
                self.check_sprite(where, block[0])
                if not 1 <= len(block[1]) <= 14:
                    self.faults.add(where, f"name '{block[1]}' must be 1..14 characters")
                for item in block[15:20]:
                    self.check_item(where, int(item), allow_zero=True)
                players += 1
                i += 21
            elif tag == "BATTLE":
                i += 2
            elif tag == "ITEMS":
                n = int(fields[i + 1])
                for item in fields[i + 2:i + 2 + n]:
                    self.check_item(where, int(item))
                i += 2 + n
            else:
                self.faults.add(where, f"unknown section '{tag}'")
                return
        if players == 0:
            self.faults.add(where, "no PLAYER section: the party would be empty")

    def area_stem(self, where, area_file):
        prefix, suffix = "./data/areas/", ".dat"
        if not (area_file.startswith(prefix) and area_file.endswith(suffix)):
            self.faults.add(where, f"'{area_file}' is not ./data/areas/<map>.dat")
            return None
        stem = area_file[len(prefix):-len(suffix)]
        if stem not in self.maps:
            self.faults.add(where, f"no map '{stem}' for '{area_file}'")
            return None
        return stem

    def check_feet(self, where, m, col, row, what):
        """A leader placed on (col, row) stands with its feet on (col, row+1)."""
        feet = (col, row + 1)
        if not m.inside(col, row) or not m.inside(*feet):
            self.faults.add(where, f"{what} ({col},{row}) lies outside {m.stem}")
        elif not m.open_ground(*feet):
            self.faults.add(where, f"{what} puts the leader's feet inside a wall at {feet} of {m.stem}")
        elif feet in m.teleport_tiles():
            self.faults.add(where, f"{what} puts the leader's feet on a teleport at {feet} of {m.stem}")

    def check_sprite(self, where, path):
        real = data_file(self.data_dir, path)
        if real is None or not os.path.exists(real):
            self.faults.add(where, f"sprite sheet '{path}' is not in the data folder")

    def check_item(self, where, item, allow_zero=False):
        if allow_zero and item == 0:
            return
        if self.items is not None and item not in self.items:
            self.faults.add(where, f"item id {item} is not in the item table")

    def check_object(self, m, obj):
        t = kind(obj)
        p = props(obj)
        c, r = int(obj["x"]) // 16, int(obj["y"]) // 16
        where = f"{m.stem} object '{obj.get('name', '')}' ({t}) at {c},{r}"
        if not m.inside(c, r):
            self.faults.add(where, "lies outside the map")
            return
        try:
            getattr(self, f"check_{t}")(m, where, obj, p, c, r)
        except AttributeError:
            self.faults.add(where, f"unknown object type '{t}'")
        except (KeyError, TypeError, ValueError) as e:
            self.faults.add(where, f"missing or bad property {e}")

    def check_wanderer(self, m, where, c, r):
        """A wanderer's middle keeps within 3 tiles of its first middle tile
        (c, r + 1), and the tiles under its middle and feet hold no wall: every
        tile it can reach that way must be open ground with nothing drawn over it."""
        home = (c, r + 1)
        def allowed(t):
            tc, tr = t
            if abs(tc - home[0]) > 3 or abs(tr - home[1]) > 3:
                return False
            return m.open_ground(tc, tr) and m.open_ground(tc, tr + 1)
        if not allowed(home):
            self.faults.add(where, "a wanderer must start on open ground")
            return
        seen, todo = {home}, [home]
        while todo:
            tc, tr = todo.pop()
            for nc, nr in ((tc - 1, tr), (tc + 1, tr), (tc, tr - 1), (tc, tr + 1)):
                if (nc, nr) not in seen and allowed((nc, nr)):
                    seen.add((nc, nr))
                    todo.append((nc, nr))
        for tc, tr in sorted(seen):
            if m.over[tr][tc] or (m.inside(tc, tr + 1) and m.over[tr + 1][tc]):
                self.faults.add(where, f"a wanderer could walk under the upper layer at {tc},{tr}")
                return

    def check_person(self, m, where, obj, p, c, r):
        self.check_sprite(where, p["sprite"])
        if p.get("wanders"):
            self.check_wanderer(m, where, c, r)
        name = obj.get("name", "")
        if not 1 <= len(name) <= 23:
            self.faults.add(where, "a name must be 1..23 characters to fit the box title")
        lines = []
        while f"line{len(lines)}" in p:
            lines.append(p[f"line{len(lines)}"])
        if not lines:
            self.faults.add(where, "a person needs a line0")
        if len(lines) != len([k for k in p if k.startswith("line")]):
            self.faults.add(where, "dialogue lines must be numbered line0, line1, ... without gaps")
        for i, line in enumerate(lines):
            check_text(self.faults, f"{where} line{i}", line)

    def check_shop(self, m, where, obj, p, c, r):
        self.check_sprite(where, p["sprite"])
        greeting = p["greeting"]
        if not greeting or len(greeting) > 48 or BREAK in greeting:
            self.faults.add(where, "the greeting must be one line of 1..48 characters")
        items = [int(i) for i in str(p["items"]).split(",")]
        for item in items:
            self.check_item(where, item)

    def check_teleport(self, m, where, obj, p, c, r):
        target = p["target"]
        if target not in self.maps:
            self.faults.add(where, f"target map '{target}' does not exist")
            return
        if len(f"./data/areas/{target}.dat") > 51:
            self.faults.add(where, "the target's area file path is longer than 51 characters")
        tc, tr = int(p["targetCol"]), int(p["targetRow"])
        self.check_feet(where, self.maps[target], tc, tr, "the target")
        self.entries[target].append((tc, tr + 1))

    def check_chest(self, m, where, obj, p, c, r):
        cid = int(p["chestId"])
        if cid in self.chest_ids:
            self.faults.add(where, f"chest id {cid} is used again (also {self.chest_ids[cid]})")
        self.chest_ids[cid] = where
        self.check_item(where, int(p["item"]))
        if int(p["quantity"]) < 1:
            self.faults.add(where, "quantity must be at least 1")

    def check_zone(self, m, where, obj, p, c, r):
        x, y, w, h = (int(obj[k]) for k in ("x", "y", "width", "height"))
        if x % 16 or y % 16 or w % 16 or h % 16 or w <= 0 or h <= 0:
            self.faults.add(where, "a zone must cover whole tiles")
        if not m.inside((x + w) // 16 - 1, (y + h) // 16 - 1):
            self.faults.add(where, "the zone reaches outside the map")
        groups = [int(g) for g in str(p["groups"]).split(",") if g.strip()]
        if not groups:
            self.faults.add(where, "a zone needs monster groups")
        for g in groups:
            if self.groups is not None and g not in self.groups:
                self.faults.add(where, f"monster group {g} is not in the group table")
            if m.area in AREA_GROUPS and g not in AREA_GROUPS[m.area]:
                self.faults.add(where, f"monster group {g} belongs to another area")

    def check_sequence(self, m, where, obj, p, c, r):
        people = {o.get("name", "") for o in m.objects if kind(o) in ("person", "shop")}
        if p["trigger"] not in people:
            self.faults.add(where, f"the trigger '{p['trigger']}' is nobody on {m.stem}")
        for number, line in enumerate(p["commands"].split("\n"), 1):
            verb, _, args = line.strip().partition(" ")
            parts = args.split("|")
            at = f"{where} command {number}"
            if verb in ("say", "walk") and parts[0] not in people:
                self.faults.add(at, f"'{parts[0]}' is nobody on {m.stem}")
            if verb == "say":
                check_text(self.faults, at, args.partition("|")[2])
            elif verb == "message":
                check_text(self.faults, at, args.split("|", 3)[3])
            elif verb == "give":
                self.check_item(at, int(parts[0]))
            elif verb == "battle" and self.groups is not None and int(parts[0]) not in self.groups:
                self.faults.add(at, f"monster group {parts[0]} is not in the group table")

    def check_gate(self, m, where, obj, p, c, r):
        x, y, w, h = (int(obj[k]) for k in ("x", "y", "width", "height"))
        if x % 16 or y % 16 or w % 16 or h % 16 or w <= 0 or h <= 0:
            self.faults.add(where, "a gate must cover whole tiles")
            return
        if not m.inside((x + w) // 16 - 1, (y + h) // 16 - 1):
            self.faults.add(where, "the gate reaches outside the map")
            return
        if int(p["openStage"]) < 1:
            self.faults.add(where, "openStage must be at least 1: the story starts at stage 0")
        upper = [m.layer_walls[1][rr][cc] for rr in range(y // 16, (y + h) // 16)
                 for cc in range(x // 16, (x + w) // 16)]
        if not any(upper):
            self.faults.add(where, "the gate shuts nothing: put walled tiles in the upper layer under it")

    def check_save(self, m, where, obj, p, c, r):
        if not any(m.open_ground(*t) for t in crystal_tiles(c, r)):
            self.faults.add(where, "the save point covers no open ground to step on")

    def check_saves_in_reach(self):
        """At each story stage, every place the party can walk to from the new
        game's start must lead back to a save point."""
        start = self.start
        if not start:
            return
        saves = save_tiles(self)
        links = teleport_targets(self)
        last = max([LAST_STAGE] + [g[4] for m in self.maps.values() for g in m.gates()])
        for stage in range(last + 1):
            walls = {stem: m.walls_at(stage) for stem, m in self.maps.items()}
            seen, todo = {start}, deque([start])
            back = {}
            while todo:
                node = todo.popleft()
                for nxt in successors(self, walls, links, node):
                    back.setdefault(nxt, set()).add(node)
                    if nxt not in seen:
                        seen.add(nxt)
                        todo.append(nxt)
            safe = {n for n in saves if n in seen}
            todo = deque(safe)
            while todo:
                for prev in back.get(todo.popleft(), ()):
                    if prev not in safe:
                        safe.add(prev)
                        todo.append(prev)
            stranded = {}
            for stem, tile in seen - safe:
                stranded.setdefault(stem, []).append(tile)
            for stem, tiles in sorted(stranded.items()):
                self.faults.add(stem, f"at story stage {stage} the party can walk to {min(tiles)} "
                                      f"({len(tiles)} tile(s) like it) and never back to a save point")

    def check_reach(self, m):
        if not self.entries[m.stem]:
            self.faults.add(m.stem, "no teleport or new game leads into this map")
            return
        seen = m.reachable(self.entries[m.stem])
        actors = scene_actors(m)
        for obj in m.objects:
            t = kind(obj)
            c, r = int(obj["x"]) // 16, int(obj["y"]) // 16
            where = f"{m.stem} object '{obj.get('name', '')}' ({t}) at {c},{r}"
            if t == "teleport" and (c, r) not in seen:
                self.faults.add(where, "the leader cannot walk onto this teleport")
            elif t == "save" and not any(tile in seen for tile in crystal_tiles(c, r)):
                self.faults.add(where, "the leader cannot walk onto the save point")
            elif t in ("person", "shop") and obj.get("name", "") in actors:
                continue
            elif t in ("person", "shop", "chest"):
                # the search looks around the tile of the leader's head
                near = any((fc, fr) in seen for fc in (c - 1, c, c + 1)
                           for fr in (r, r + 1, r + 2))
                if not near:
                    self.faults.add(where, "the leader cannot get near enough to reach it")


# ---- never stranded ---------------------------------------------------------
def save_tiles(world):
    return {(stem, (int(o["x"]) // 16 - 1, int(o["y"]) // 16 - 1))
            for stem, m in world.maps.items() for o in m.objects if kind(o) == "save"}


def teleport_targets(world):
    """(map, feet tile) of a teleport -> (map, feet tile) it puts the leader on."""
    links = {}
    for stem, m in world.maps.items():
        for o in m.objects:
            p = props(o)
            if kind(o) == "teleport" and p.get("target") in world.maps:
                try:
                    links[(stem, (int(o["x"]) // 16, int(o["y"]) // 16))] = (
                        p["target"], (int(p["targetCol"]), int(p["targetRow"]) + 1))
                except (KeyError, TypeError, ValueError):
                    continue
    return links


def successors(world, walls, links, node):
    """Where the leader can be one move after standing on node: a teleport
    takes it away at once, anywhere else it walks a tile."""
    if node in links:
        return [links[node]]
    stem, (c, r) = node
    return [(stem, step) for step in world.maps[stem].steps(c, r, walls[stem])]




def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    tables = sys.argv[4] if len(sys.argv) == 5 else None
    world = World(sys.argv[1], sys.argv[2], sys.argv[3], tables)
    faults = world.run()
    for fault in faults:
        print(f"world check: {fault}", file=sys.stderr)
    if faults:
        sys.exit(f"world check: {len(faults)} fault(s)")
    print(f"world check: {len(world.maps)} maps and the new game are sound")


if __name__ == "__main__":
    main()
