"""Turns a compact map description (a grid of characters plus a legend of
people, chests, teleports and zones) into a Tiled map. The grid holds the
ground; capital letters anchor multi-tile stamps drawn on the upper layer;
':' marks cells a stamp covers; other legend characters are map objects
standing on the ground around them."""
import hashlib

VALLEY_STAMPS = {
    # char: (tile prefix, width, height, layer)
    "P": ("pine", 2, 2, 1), "F": ("fir", 1, 2, 1), "A": ("house", 5, 4, 1),
    "L": ("hall", 7, 4, 1), "W": ("well", 2, 2, 1), "M": ("stall", 3, 2, 1),
    "J": ("lantern", 1, 2, 1), "D": ("woodpile", 2, 1, 1), "Y": ("snowman", 1, 2, 1),
    "Q": ("mouth", 2, 2, 0),
    "B": ("bush", 1, 1, 1), "R": ("rock", 1, 1, 1), "S": ("stump", 1, 1, 1),
    "-": ("fence_h", 1, 1, 1), "|": ("fence_v", 1, 1, 1), "+": ("fence_post", 1, 1, 1),
    "N": ("sign", 1, 1, 1), "O": ("barrel", 1, 1, 1), "C": ("crate", 1, 1, 1),
    # inside the hall
    "E": ("hearth", 2, 2, 1), "K": ("shelf", 1, 2, 1), "T": ("table", 2, 1, 1),
    "Z": ("bed", 1, 2, 1), "U": ("rug", 3, 2, 0),
}
CAVE_STAMPS = {
    "X": ("crystal", 1, 1, 1), "V": ("amethyst", 1, 1, 1), "I": ("stalagmite", 1, 1, 1),
    "r": ("rubble", 1, 1, 1), "m": ("mushrooms", 1, 1, 1), "K": ("beam", 1, 2, 1),
    "G": ("lamp", 1, 1, 1), "O": ("boulder", 1, 1, 1),
}
DESERT_STAMPS = {
    "P": ("palm", 2, 3, 1), "F": ("palmlet", 1, 2, 1), "A": ("house", 4, 4, 1),
    "G": ("house_b", 5, 4, 1), "L": ("inn", 6, 4, 1), "M": ("stall", 3, 2, 1),
    "K": ("armsstall", 3, 2, 1), "W": ("well", 2, 2, 1), "C": ("camel", 2, 2, 1),
    "T": ("tent", 3, 2, 1), "J": ("lamp", 1, 2, 1), "Q": ("mouth", 2, 2, 0),
    "R": ("rock", 1, 1, 1), "B": ("scrub", 1, 1, 1), "S": ("bones", 1, 1, 1),
    "O": ("jar", 1, 1, 1), "X": ("crate", 1, 1, 1), "Y": ("barricade", 1, 1, 1),
    # inside the inn
    "N": ("counter", 3, 1, 1), "Z": ("bed", 1, 2, 1), "D": ("lowtable", 2, 1, 1),
    "I": ("cushion", 1, 1, 1), "E": ("shelf", 1, 2, 1), "U": ("rug", 3, 2, 0),
}
SABA_STAMPS = {
    "T": ("tower", 3, 5, 1), "G": ("gate", 5, 4, 1), "A": ("house", 5, 4, 1),
    "B": ("house_b", 4, 4, 1), "S": ("shop", 5, 4, 1), "L": ("lamp", 1, 2, 1),
    "Y": ("statue", 1, 2, 1), "W": ("fountain", 2, 2, 1), "X": ("star", 3, 3, 1),
    "M": ("mosaic", 3, 3, 0), "N": ("banner", 1, 2, 1), "P": ("pine", 2, 2, 1),
    "F": ("fir", 1, 2, 1), "R": ("rock", 1, 1, 1), "K": ("bush", 1, 1, 1),
    "O": ("barrel", 1, 1, 1), "C": ("crate", 1, 1, 1), "I": ("sign", 1, 1, 1),
}
VALLEY_GROUND = set(".,=~H^#") | set("wxzm")
CAVE_GROUND = set(".,lp#~E")
DESERT_GROUND = set(".,=~^#b") | set("wxzmr")
SABA_GROUND = set(".,=~csgbt")
STAMPS = {"valley": VALLEY_STAMPS, "cave": CAVE_STAMPS, "desert": DESERT_STAMPS,
          "saba": SABA_STAMPS}
GROUND = {"valley": VALLEY_GROUND, "cave": CAVE_GROUND, "desert": DESERT_GROUND,
          "saba": SABA_GROUND}
COVERED = ":"


def pick(c, r, seed, n):
    return hashlib.md5(f"{c},{r},{seed}".encode()).digest()[0] % n


def stamp_tile(prefix, w, h, dc, dr):
    if w == 1 and h == 1:
        return prefix
    return f"{prefix}_{dc}_{dr}"


class MapGrid:
    def __init__(self, name, rows, legend, tileset, area):
        self.name, self.tileset, self.area = name, tileset, area
        self.rows = rows
        self.height, self.width = len(rows), len(rows[0])
        for i, row in enumerate(rows):
            if len(row) != self.width:
                raise ValueError(f"{name}: row {i} is {len(row)} wide, not {self.width}")
        self.legend = legend
        self.stamps = STAMPS[tileset.name]
        self.ground_chars = GROUND[tileset.name]
        self.default = "."
        for ch in legend:
            if ch in self.ground_chars or ch in self.stamps or ch == COVERED:
                raise ValueError(f"{name}: legend character '{ch}' is also ground or a stamp")
        self.layer0 = [[None] * self.width for _ in range(self.height)]
        self.layer1 = [[None] * self.width for _ in range(self.height)]
        self.ground = [[None] * self.width for _ in range(self.height)]
        self.spots = {}      # legend char -> list of (col, row)
        self.objects = []
        self.zones = []
        self._resolve_ground()
        self._place_stamps()
        self._paint_ground()

    # ---- reading the grid -------------------------------------------
    def ch(self, c, r):
        return self.rows[r][c]

    def _neighbour_ground(self, c, r):
        votes = []
        for dc, dr in ((0, -1), (0, 1), (-1, 0), (1, 0)):
            nc, nr = c + dc, r + dr
            if 0 <= nc < self.width and 0 <= nr < self.height:
                g = self.ch(nc, nr)
                if g in self.ground_chars:
                    votes.append(g)
        if not votes:
            return self.default
        return max(votes, key=lambda g: (votes.count(g), -votes.index(g)))

    def _resolve_ground(self):
        covered = set()
        for r in range(self.height):
            for c in range(self.width):
                ch = self.ch(c, r)
                if ch in self.stamps:
                    _, w, h, _ = self.stamps[ch]
                    for dr in range(h):
                        for dc in range(w):
                            if dc or dr:
                                covered.add((c + dc, r + dr))
        for r in range(self.height):
            for c in range(self.width):
                ch = self.ch(c, r)
                if ch == COVERED and (c, r) not in covered:
                    raise ValueError(f"{self.name}: ':' at ({c},{r}) is not under a stamp")
                if (c, r) in covered and ch != COVERED:
                    raise ValueError(f"{self.name}: '{ch}' at ({c},{r}) lies under a stamp")
                if ch in self.ground_chars:
                    self.ground[r][c] = ch
                elif ch != COVERED:
                    if ch not in self.stamps and ch not in self.legend:
                        raise ValueError(f"{self.name}: unknown character '{ch}' at ({c},{r})")
                    self.ground[r][c] = self._neighbour_ground(c, r)
                    if ch in self.legend:
                        self.spots.setdefault(ch, []).append((c, r))
        for r in range(self.height):
            for c in range(self.width):
                if self.ch(c, r) in self.stamps:
                    _, w, h, _ = self.stamps[self.ch(c, r)]
                    for dr in range(h):
                        for dc in range(w):
                            if dc or dr:
                                self.ground[r + dr][c + dc] = self.ground[r][c]

    def _place_stamps(self):
        for r in range(self.height):
            for c in range(self.width):
                ch = self.ch(c, r)
                if ch not in self.stamps:
                    continue
                prefix, w, h, layer = self.stamps[ch]
                target = self.layer0 if layer == 0 else self.layer1
                for dr in range(h):
                    for dc in range(w):
                        target[r + dr][c + dc] = stamp_tile(prefix, w, h, dc, dr)

    # ---- ground tiles -------------------------------------------------
    def same(self, c, r, kinds):
        if not (0 <= c < self.width and 0 <= r < self.height):
            return True
        return self.ground[r][c] in kinds

    def mask(self, c, r, kinds):
        m = 0
        for bit, (dc, dr) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
            if not self.same(c + dc, r + dr, kinds):
                m |= bit
        return m

    def _paint_ground(self):
        paint = {"valley": self._valley_tile, "cave": self._cave_tile,
                 "desert": self._desert_tile,
                 "saba": self._saba_tile}[self.tileset.name]
        for r in range(self.height):
            for c in range(self.width):
                if self.layer0[r][c] is None:
                    self.layer0[r][c] = paint(c, r, self.ground[r][c])

    def _valley_tile(self, c, r, g):
        if g == ".":
            return ("snow0", "snow0", "snow1", "snow2")[pick(c, r, 1, 4)]
        if g == ",":
            m = self.mask(c, r, ",")
            return "grass_alt" if m == 0 and pick(c, r, 2, 3) == 0 else f"grass_{m}"
        if g == "=":
            m = self.mask(c, r, "=H")
            return "path_alt" if m == 0 and pick(c, r, 3, 3) == 0 else f"path_{m}"
        if g == "~":
            return f"water_{self.mask(c, r, '~H')}"
        if g == "w":
            return "floor_wood"
        if g == "m":
            return "mat"
        if g == "x":
            return "iwall_top"
        if g == "z":
            # plaster: the upper row under the rafters, the lower above the skirting
            return "iwall_0" if r > 0 and self.ground[r - 1][c] == "x" else "iwall_1"
        if g == "H":
            vertical = self.same(c, r - 1, "=") or self.same(c, r + 1, "=") or (
                self.same(c, r - 1, "H") and self.same(c, r + 1, "H"))
            if vertical:
                first, second = not self.same(c - 1, r, "H"), not self.same(c + 1, r, "H")
                name = "bridge_v"
            else:
                first, second = not self.same(c, r - 1, "H"), not self.same(c, r + 1, "H")
                name = "bridge"
            return name + {(True, True): "", (True, False): "_a",
                           (False, False): "_m", (False, True): "_b"}[(first, second)]
        if g == "^":
            return "cliff_top" if pick(c, r, 4, 2) else "cliff_top_b"
        if g == "#":
            if not self.same(c, r + 1, "#"):
                return "cliff_base"
            return "cliff_face" if pick(c, r, 5, 2) else "cliff_face_b"
        raise ValueError(g)

    def _cave_tile(self, c, r, g):
        if g == ".":
            return ("floor0", "floor0", "floor1", "floor1", "floor2")[pick(c, r, 6, 5)]
        if g == ",":
            return "floor_moss"
        if g == "l":
            return "floor_light"
        if g == "p":
            return "puddle"
        if g == "E":
            return "face_exit"
        if g == "~":
            return f"pool_{self.mask(c, r, '~')}"
        if g == "#":
            below = r + 1 < self.height and self.ground[r + 1][c] not in "#"
            if below and self.ground[r + 1][c] != "E":
                k = pick(c, r, 7, 12)
                return "face_crystal" if k == 0 else "face_drip" if k == 1 else \
                    ("face" if k % 2 else "face_b")
            return f"wall_{self.mask(c, r, '#E')}"
        raise ValueError(g)

    def _desert_tile(self, c, r, g):
        if g == ".":
            return ("sand0", "sand0", "sand1", "sand2")[pick(c, r, 8, 4)]
        if g == ",":
            return f"grass_{self.mask(c, r, ',')}"
        if g == "~":
            return f"water_{self.mask(c, r, '~')}"
        if g == "^":
            m = self.mask(c, r, '^')
            if m == 0 and pick(c, r, 11, 3):
                return f"dune_alt{pick(c, r, 12, 2) + 1}"
            return f"dune_{m}"
        if g == "=":
            return "pave1" if pick(c, r, 9, 4) == 0 else "pave0"
        if g == "r":
            return "door_rug"
        if g == "#":
            if not self.same(c, r - 1, "#^"):
                return "cliff_top"
            if not self.same(c, r + 1, "#"):
                return "cliff_base"
            return "cliff_face" if pick(c, r, 10, 2) else "cliff_face_b"
        if g == "b":
            if not self.same(c, r + 1, "b"):
                return "wall_base"
            return "wall_face" if not self.same(c, r + 2, "b") else "wall_top"
        if g == "w":
            return "floor_tile"
        if g == "m":
            return "mat"
        if g == "x":
            return "iwall_top"
        if g == "z":
            return "iwall_0" if r > 0 and self.ground[r - 1][c] == "x" else "iwall_1"

    def _saba_tile(self, c, r, g):
        if g == ".":
            return ("snow0", "snow0", "snow1", "snow2")[pick(c, r, 11, 4)]
        if g == ",":
            return f"grass_{self.mask(c, r, ',')}"
        if g == "=":
            m = self.mask(c, r, "=")
            return "path_alt" if m == 0 and pick(c, r, 12, 3) == 0 else f"path_{m}"
        if g == "~":
            return f"water_{self.mask(c, r, '~')}"
        if g == "c":
            # cobbles meet the square and the steps without a bank of snow
            m = self.mask(c, r, "cstg")
            return "cobble_alt" if m == 0 and pick(c, r, 13, 4) == 0 else f"cobble_{m}"
        if g == "s":
            return "slab1" if pick(c, r, 14, 3) == 0 else "slab0"
        if g == "g":
            return "starlit1" if pick(c, r, 15, 2) == 0 else "starlit0"
        if g == "t":
            return "steps"
        if g == "b":
            if self.layer1[r][c] in ("gate_2_2", "gate_2_3"):
                return "cobble_alt"   # the gate's passage: open ground under the arch
            if not self.same(c, r - 1, "b"):
                return "wall_crest"
            if not self.same(c, r + 1, "b"):
                return "wall_base"
            return "wall_face_b" if pick(c, r, 16, 3) == 0 else "wall_face"
        raise ValueError(g)

    # ---- objects ------------------------------------------------------
    def spot(self, ch):
        spots = self.spots.get(ch)
        if not spots:
            raise ValueError(f"{self.name}: no '{ch}' in the grid")
        return spots

    def block_under(self, c, r):
        """Keeps the leader from walking through someone standing still:
        an invisible wall on the tile under the figure's feet."""
        if r + 1 < self.height and self.layer1[r + 1][c] is None:
            self.layer1[r + 1][c] = "block"

    def add_object(self, kind, name, c, r, props, w=1, h=1):
        self.objects.append({"type": kind, "name": name, "x": c * 16, "y": r * 16,
                             "width": w * 16, "height": h * 16, "props": props})

    def add_zone(self, left, top, right, bottom, groups):
        self.add_object("zone", f"zone {len([o for o in self.objects if o['type'] == 'zone']) + 1}",
                        left, top, [("groups", "string", ",".join(map(str, groups)))],
                        right - left + 1, bottom - top + 1)

    def add_gate(self, left, top, right, bottom, open_stage):
        self.add_object("gate", f"gate {len([o for o in self.objects if o['type'] == 'gate']) + 1}",
                        left, top, [("openStage", "int", open_stage)],
                        right - left + 1, bottom - top + 1)

    # ---- Tiled output -------------------------------------------------
    def layer_data(self, layer):
        data = []
        for r in range(self.height):
            for c in range(self.width):
                name = layer[r][c]
                data.append(0 if name is None else self.tileset.gid(name) + 1)
        return data

    def tmj(self):
        objects = []
        for i, o in enumerate(self.objects):
            objects.append({
                "height": o["height"], "id": i + 1, "name": o["name"],
                "properties": [{"name": k, "type": t, "value": v} for k, t, v in o["props"]],
                "rotation": 0, "type": o["type"], "visible": True,
                "width": o["width"], "x": o["x"], "y": o["y"],
            })
        def tile_layer(lid, name, layer):
            return {"data": self.layer_data(layer), "height": self.height, "id": lid,
                    "name": name, "opacity": 1, "type": "tilelayer", "visible": True,
                    "width": self.width, "x": 0, "y": 0}
        return {
            "compressionlevel": -1,
            "height": self.height,
            "infinite": False,
            "layers": [
                tile_layer(1, "ground", self.layer0),
                tile_layer(2, "over", self.layer1),
                {"draworder": "topdown", "id": 3, "name": "objects", "objects": objects,
                 "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0},
            ],
            "nextlayerid": 4,
            "nextobjectid": len(objects) + 1,
            "orientation": "orthogonal",
            "properties": [{"name": "area", "type": "int", "value": self.area}],
            "renderorder": "right-down",
            "tiledversion": "1.8.2",
            "tileheight": 16,
            "tilesets": [{"firstgid": 1, "source": f"{self.tileset.name}.tsj"}],
            "tilewidth": 16,
            "type": "map",
            "version": "1.8",
            "width": self.width,
        }
