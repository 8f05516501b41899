"""Content check of the game tables, run by the data build.

    python3 check.py <tables-dir> <data-dir>      check the tables and the built data
    python3 check.py --self-test                  show that every check catches its fault

Checks: field counts and numbers; unique ids; names of at most 14 characters;
item descriptions that fit the menu's info box; item kinds 0..6, usable-by
masks 1..7 and known bonus columns; monster behaviours 0..6; group members
that exist; group pictures on the battle screen (x 0..640, y 60..330) and not
overlapping; every named picture built, a 24-bit BMP on the magenta mask in
the shared palette, monsters 32..96 pixels and icons 16..24; and that each
built tally_*.dat file reads back, record by record, as the fields of its
table. Once the world maps exist (content/world/**/*.tmj), their shops,
chests and encounter zones must name items and groups that exist.
Exits 1 with one line per fault."""

import os
import sys

MAGENTA = (255, 0, 255)
NAME_MAX = 14
INFO_BOX_WIDTH = 400          # the menu's item description box
INFO_BOX_LINES = 2
SCREEN_W = 640
MONSTER_TOP, MONSTER_BOTTOM = 60, 330
MONSTER_SIZES = (32, 96)
ICON_SIZES = (16, 24)
BONUS_COLUMNS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}


# --- splitting exactly as the table converter does ----------------------------

def split_line(line):
    """Fields of one table line as (quoted, text) pairs."""
    fields = []
    quoted_flag = False
    start = 0
    for i in range(len(line) + 1):
        at_end = i == len(line)
        if not at_end and line[i] == '"':
            quoted_flag = not quoted_flag
        if at_end or (not quoted_flag and line[i] == ","):
            fields.append(_emit(line[start:i]))
            start = i + 1
    return fields


def _emit(text):
    if text.startswith('"'):
        rest = text[1:]
        cut = rest.rfind('"')
        return (True, rest[:cut] if cut >= 0 else "")
    return (False, text)


def table_lines(text):
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [ln[:-1] if ln.endswith("\r") else ln for ln in lines]


# --- record stream -----------------------------------------------------------

def read_records(data):
    """Field texts of a record stream; raises ValueError on a cut-off field."""
    texts, pos = [], 0
    while pos < len(data):
        if pos + 3 > len(data):
            raise ValueError("a field header is cut off at byte %d" % pos)
        kind, high, low = data[pos], data[pos + 1], data[pos + 2]
        if kind not in (0, 1) or low > 254:
            raise ValueError("bad field header at byte %d" % pos)
        n = high * 255 + low
        if pos + 3 + n > len(data):
            raise ValueError("a field is cut off at byte %d" % pos)
        texts.append(data[pos + 3:pos + 3 + n].decode("latin-1"))
        pos += 3 + n
    return texts


# --- info box wrapping (the message box's page layout, centred 400 x 40 box) --

def wrap_lines(text, box_width=INFO_BOX_WIDTH):
    available = box_width - 10
    chars = available // 8
    lines = []
    rest = text
    while True:
        if len(rest) * 8 <= available and "\\n" not in rest:
            lines.append(rest)
            return lines
        brk = None
        nl = rest.find("\\n")
        if 0 <= nl < chars - 1:
            lines.append(rest[:nl])
            rest = rest[nl + 2:]
            continue
        for i in range(min(chars - 1, len(rest) - 1), 0, -1):
            if rest[i] == " ":
                brk = i
                break
        if brk is None:
            lines.append(rest)  # cannot be wrapped: drawn as one over-long line
            return lines + ["<overlong>"]
        lines.append(rest[:brk])
        rest = rest[brk + 1:]


# --- the check ------------------------------------------------------------------

class Faults:
    def __init__(self):
        self.items = []

    def add(self, where, message):
        self.items.append("%s: %s" % (where, message))


def as_int(text):
    t = text.strip()
    if t.startswith("-"):
        t = t[1:]
    return int(text) if t.isdigit() and text == text.strip() else None


class Picture:
    def __init__(self, width, height, colours, bits, corners_masked):
        self.width, self.height = width, height
        self.colours, self.bits = colours, bits
        self.corners_masked = corners_masked


def load_picture(path):
    from PIL import Image
    with open(path, "rb") as fh:
        head = fh.read(30)
    bits = head[28] | (head[29] << 8) if head[:2] == b"BM" and len(head) >= 30 else None
    img = Image.open(path).convert("RGB")
    colours = set(img.getdata())
    px = img.load()
    w, h = img.size
    corners = [px[0, 0], px[w - 1, 0], px[0, h - 1], px[w - 1, h - 1]]
    return Picture(w, h, colours, bits, any(c == MAGENTA for c in corners))


def data_path(data_dir, game_path):
    prefix = "./data/"
    if not game_path.startswith(prefix):
        return None
    return os.path.join(data_dir, game_path[len(prefix):])


def check_picture(faults, where, data_dir, game_path, sizes, palette, pictures, loader):
    if not game_path.startswith("./data/images/") or game_path != game_path.lower() or not game_path.endswith((".bmp", ".pcx")):
        faults.add(where, "picture path '%s' is not a lower-case ./data/images/*.bmp or .pcx path" % game_path)
        return None
    first_use = game_path not in pictures
    if first_use:
        path = data_path(data_dir, game_path)
        pictures[game_path] = loader(path) if os.path.isfile(path) else None
    pic = pictures[game_path]
    if pic is None:
        faults.add(where, "picture '%s' was not built" % game_path)
        return None
    lo, hi = sizes
    if not (lo <= pic.width <= hi and lo <= pic.height <= hi):
        faults.add(where, "picture '%s' is %dx%d, outside %d..%d" % (game_path, pic.width, pic.height, lo, hi))
    if not first_use:
        return pic
    if game_path.endswith(".bmp") and pic.bits != 24:
        faults.add(where, "picture '%s' is not a 24-bit BMP" % game_path)
    if MAGENTA not in pic.colours or not pic.corners_masked:
        faults.add(where, "picture '%s' has no magenta mask around it" % game_path)
    if palette is not None:
        stray = pic.colours - palette - {MAGENTA}
        if stray:
            faults.add(where, "picture '%s' uses %d colours outside the shared palette" % (game_path, len(stray)))
    return pic


def check_name(faults, where, name):
    if not name:
        faults.add(where, "empty name")
    elif len(name) > NAME_MAX:
        faults.add(where, "name '%s' has %d characters (at most %d)" % (name, len(name), NAME_MAX))


def numbers(faults, where, fields, first, last, labels):
    values = []
    for i in range(first, last):
        v = as_int(fields[i][1]) if i < len(fields) else None
        if v is None:
            faults.add(where, "%s is not a whole number" % labels[i - first])
        values.append(v)
    return values


ML_LABELS = ["id", "picture", "name", "behaviour", "hp", "mp", "str", "def", "mdef", "luck", "clutch",
             "speed", "xp", "gold", "count"]


def check_monsters(faults, lines, data_dir, palette, pictures, loader):
    monsters = {}
    for no, line in enumerate(lines, 1):
        where = "ml.csv line %d" % no
        f = split_line(line)
        if len(f) < 15:
            faults.add(where, "has %d fields, a monster needs at least 15" % len(f))
            continue
        nums = numbers(faults, where, f, 3, 15, ML_LABELS[3:])
        mid = as_int(f[0][1])
        if mid is None:
            faults.add(where, "id is not a whole number")
            continue
        if mid in monsters:
            faults.add(where, "monster id %d is used twice" % mid)
        check_name(faults, where, f[2][1])
        if None in nums:
            continue
        behaviour, hp, mp, st, df, mdef, luck, clutch, speed, xp, gold, count = nums
        if not 0 <= behaviour <= 6:
            faults.add(where, "behaviour %d is outside 0..6" % behaviour)
        if hp <= 0 or speed <= 0:
            faults.add(where, "hit points and speed must be above 0")
        if min(mp, st, df, mdef, luck, clutch, xp, gold) < 0:
            faults.add(where, "a statistic or reward is negative")
        if count < 0 or len(f) != 15 + count:
            faults.add(where, "count %d does not match the %d trailing fields" % (count, len(f) - 15))
        pic = check_picture(faults, where, data_dir, f[1][1], MONSTER_SIZES, palette, pictures, loader)
        monsters[mid] = (f[2][1], pic)
    return monsters


def check_groups(faults, lines, monsters):
    groups = {}
    for no, line in enumerate(lines, 1):
        where = "mg.csv line %d" % no
        f = split_line(line)
        vals = [as_int(t) for (_, t) in f]
        if len(f) < 3 or None in vals:
            faults.add(where, "every field of a group is a whole number; found %s" % ",".join(t for (_, t) in f))
            continue
        gid, weight, n = vals[0], vals[1], vals[2]
        if gid in groups:
            faults.add(where, "group id %d is used twice" % gid)
        groups[gid] = n
        if weight < 1:
            faults.add(where, "weight %d must be at least 1" % weight)
        if n < 1 or len(vals) != 3 + 3 * n:
            faults.add(where, "count %d does not match %d member fields" % (n, len(vals) - 3))
            continue
        boxes = []
        for k in range(n):
            mid, x, y = vals[3 + 3 * k:6 + 3 * k]
            if mid not in monsters:
                faults.add(where, "member %d names monster type %d, which does not exist" % (k + 1, mid))
                continue
            name, pic = monsters[mid]
            if pic is None:
                continue
            box = (x, y, x + pic.width, y + pic.height)
            if x < 0 or box[2] > SCREEN_W or y < MONSTER_TOP or box[3] > MONSTER_BOTTOM:
                faults.add(where, "%s at (%d,%d) leaves the monster area x 0..%d, y %d..%d"
                           % (name, x, y, SCREEN_W, MONSTER_TOP, MONSTER_BOTTOM))
            for (other, ob) in boxes:
                if box[0] < ob[2] and ob[0] < box[2] and box[1] < ob[3] and ob[1] < box[3]:
                    faults.add(where, "%s at (%d,%d) overlaps %s" % (name, x, y, other))
            boxes.append((name, box))
    return groups


# --- descriptions must tell what the item does -----------------------------------

CLAIMS = [  # (pattern, the bonus columns it may describe)
    (r"\bSTR ([+-]\d+)", (4,)), (r"\bDEF ([+-]\d+)", (5,)), (r"\bLUCK ([+-]\d+)", (8,)),
    (r"\bSPEED ([+-]\d+)", (11,)), (r"(?<!max )\bMP ([+-]\d+)", (2, 3)), (r"(?<!max )\bHP ([+-]\d+)", (0, 1)),
    (r"[Rr]estores (\d+) HP", (0,)), (r"[Rr]estores (\d+) MP", (2,)), (r"[Hh]eals (\d+) HP", (0,)),
    (r"max HP by (\d+)", (1,)), (r"[Ww]orth (\d+) GP", (100,)),
]
SHOWN_COLUMNS = (0, 1, 2, 3, 4, 5, 8, 11, 100)


def check_description(faults, where, desc, pairs):
    import re
    bonuses = {c: v for c, v in pairs}
    told = set()
    for pattern, cols in CLAIMS:
        for m in re.finditer(pattern, desc):
            value = int(m.group(1))
            if not any(bonuses.get(c) == value for c in cols):
                faults.add(where, "the description says '%s' but the bonus columns say otherwise" % m.group(0))
            told.update(c for c in cols if bonuses.get(c) == value)
    for c, v in pairs:
        if c in SHOWN_COLUMNS and v != 0 and c not in told:
            faults.add(where, "the description does not tell bonus column %d (%+d)" % (c, v))


IT_LABELS = ["price", "usable-by mask", "count"]


def check_items(faults, lines, data_dir, palette, pictures, loader):
    items = {}
    for no, line in enumerate(lines, 1):
        where = "inventory.csv line %d" % no
        f = split_line(line)
        if len(f) < 8:
            faults.add(where, "has %d fields, an item needs at least 8" % len(f))
            continue
        iid, kind = as_int(f[0][1]), as_int(f[1][1])
        nums = numbers(faults, where, f, 5, 8, IT_LABELS)
        if iid is None or kind is None:
            faults.add(where, "id and kind must be whole numbers")
        if iid is None or kind is None or None in nums:
            continue
        if iid in items:
            faults.add(where, "item id %d is used twice" % iid)
        items[iid] = f[3][1]
        price, mask, n = nums
        if not 0 <= kind <= 6:
            faults.add(where, "kind %d is outside 0..6" % kind)
        if not 1 <= mask <= 7:
            faults.add(where, "usable-by mask %d is outside 1..7" % mask)
        if price < 0:
            faults.add(where, "price is negative")
        check_name(faults, where, f[3][1])
        desc = f[4][1]
        lines_needed = wrap_lines(desc)
        if not desc:
            faults.add(where, "empty description")
        elif len(lines_needed) > INFO_BOX_LINES:
            faults.add(where, "description needs %d lines of the info box (at most %d): '%s'"
                       % (len(lines_needed), INFO_BOX_LINES, desc))
        if n < 0 or len(f) != 8 + 2 * n:
            faults.add(where, "count %d does not match the %d bonus fields" % (n, len(f) - 8))
            continue
        pairs = [(as_int(f[8 + 2 * k][1]), as_int(f[9 + 2 * k][1])) for k in range(n)]
        if any(c is None or v is None for c, v in pairs):
            faults.add(where, "a bonus column or value is not a whole number")
            continue
        cols = [c for c, _ in pairs]
        for c in cols:
            if c not in BONUS_COLUMNS:
                faults.add(where, "bonus column %d changes nothing" % c)
        check_description(faults, where, desc, pairs)
        if kind == 0 and 100 not in cols:
            faults.add(where, "a gold pickup needs bonus column 100 (the amount)")
        if kind != 0 and 100 in cols:
            faults.add(where, "only gold pickups may use bonus column 100")
        if kind == 1 and not ({0, 1, 2, 3} & set(cols)):
            faults.add(where, "a consumable that restores nothing")
        check_picture(faults, where, data_dir, f[2][1], ICON_SIZES, palette, pictures, loader)
    return items


def check_built(faults, tables_dir, data_dir):
    for stem in ("ml", "mg", "inventory"):
        src = os.path.join(tables_dir, stem + ".csv")
        out = os.path.join(data_dir, "tally_%s.dat" % stem)
        if not os.path.isfile(out):
            faults.add(out, "was not built")
            continue
        with open(out, "rb") as fh:
            data = fh.read()
        try:
            texts = read_records(data)
        except ValueError as e:
            faults.add(out, str(e))
            continue
        with open(src, "r", encoding="latin-1") as fh:
            expected = [t for line in table_lines(fh.read()) for (_, t) in split_line(line)]
        if texts != expected:
            first = next((i for i, (a, b) in enumerate(zip(texts, expected)) if a != b), min(len(texts), len(expected)))
            faults.add(out, "field %d reads back as %r, the table says %r"
                       % (first + 1, texts[first] if first < len(texts) else None,
                          expected[first] if first < len(expected) else None))


def check_all(tables_dir, data_dir, palette=None, loader=load_picture, texts=None, world_maps=()):
    faults = Faults()
    pictures = {}

    def lines_of(stem):
        if texts is not None:
            return table_lines(texts[stem])
        with open(os.path.join(tables_dir, stem + ".csv"), "r", encoding="latin-1") as fh:
            return table_lines(fh.read())

    monsters = check_monsters(faults, lines_of("ml"), data_dir, palette, pictures, loader)
    groups = check_groups(faults, lines_of("mg"), monsters)
    items = check_items(faults, lines_of("inventory"), data_dir, palette, pictures, loader)
    check_world(faults, world_maps, items, groups)
    if texts is None:
        check_built(faults, tables_dir, data_dir)
    return faults.items


# --- world maps that name items and groups (checked once they exist) ----------

def map_objects(layers):
    for layer in layers:
        if layer.get("type") == "group":
            yield from map_objects(layer.get("layers", []))
        for obj in layer.get("objects", []) or []:
            yield obj


def id_list(text):
    ids = []
    for part in str(text).split(","):
        v = as_int(part.strip())
        ids.append(v)
    return ids


def check_world(faults, world_maps, items, groups):
    """world_maps: (name, parsed Tiled JSON map). Shops, chests and encounter
    zones must name items and groups that the tables have."""
    for name, tmap in world_maps:
        for obj in map_objects(tmap.get("layers", [])):
            kind = obj.get("type") or obj.get("class") or ""
            props = {p.get("name"): p.get("value") for p in obj.get("properties", []) or []}
            where = "%s object '%s'" % (name, obj.get("name", obj.get("id", "?")))
            if kind == "shop":
                for v in id_list(props.get("items", "")):
                    if v not in items:
                        faults.add(where, "the shop sells item %s, which the item table does not have" % v)
            elif kind == "chest":
                v = as_int(str(props.get("item", "")))
                if v not in items:
                    faults.add(where, "the chest holds item %s, which the item table does not have" % v)
            elif kind == "zone":
                for v in id_list(props.get("groups", "")):
                    if v not in groups:
                        faults.add(where, "the zone names monster group %s, which does not exist" % v)


def load_world_maps(world_dir):
    import json
    maps = []
    for root, _, files in os.walk(world_dir):
        for fname in sorted(files):
            if fname.endswith(".tmj"):
                path = os.path.join(root, fname)
                with open(path, "r", encoding="utf-8") as fh:
                    maps.append((os.path.relpath(path, world_dir), json.load(fh)))
    return maps


# --- self test: every check must catch the fault it exists for -------------------

def self_test():
    ok_ml = "1,./data/images/mon_a.bmp,Grey Wolf,0,30,0,17,4,0,2,6,28,7,5,0\n2,./data/images/mon_b.bmp,Crow,1,16,0,15,2,0,3,4,45,4,3,0\n"
    ok_mg = "1,30,2,1,200,252,2,376,252\n"
    ok_it = ('1,1,./data/images/i_a.bmp,Snow Herb,"A bitter herb, good for you. Restores 30 HP.",10,7,1,0,30\n'
             "10,0,./data/images/i_a.bmp,Gold Coins,A few coins. Worth 25 GP.,25,7,1,100,25\n")
    pics = {"mon_a.bmp": Picture(64, 48, {MAGENTA, (1, 1, 1)}, 24, True),
            "mon_b.bmp": Picture(40, 32, {MAGENTA, (1, 1, 1)}, 24, True),
            "i_a.bmp": Picture(24, 24, {MAGENTA, (1, 1, 1)}, 24, True),
            "big.bmp": Picture(120, 48, {MAGENTA}, 24, True),
            "flat.bmp": Picture(24, 24, {(1, 1, 1)}, 24, False),
            "deep.bmp": Picture(24, 24, {MAGENTA}, 8, True)}

    def loader(path):
        return pics[os.path.basename(path)]

    def exists(path):
        return os.path.basename(path) in pics

    real_isfile = os.path.isfile
    os.path.isfile = exists
    try:
        clean = check_all("", "/data", palette={(1, 1, 1)}, loader=loader,
                          texts={"ml": ok_ml, "mg": ok_mg, "inventory": ok_it})
        assert clean == [], clean
        long_desc = "x" * 40 + " " + "y" * 40 + " " + "z" * 30
        cases = [
            ("ml", ok_ml.replace("Grey Wolf", "Grey Wolf Alpha Pack"), "characters"),
            ("ml", ok_ml.replace(",0,30,0,17", ",7,30,0,17"), "behaviour 7"),
            ("ml", ok_ml.replace("mon_a.bmp", "mon_z.bmp"), "was not built"),
            ("ml", ok_ml.replace("mon_a.bmp", "big.bmp"), "outside 32..96"),
            ("ml", ok_ml.replace("mon_a.bmp", "deep.bmp"), "24-bit"),
            ("ml", ok_ml.replace(",5,0\n", ",5,2,9\n", 1), "count 2"),
            ("ml", ok_ml + ok_ml.splitlines()[0] + "\n", "used twice"),
            ("mg", "1,30,2,1,200,252,3,376,252\n", "does not exist"),
            ("mg", "1,30,2,1,200,252,2,230,260\n", "overlaps"),
            ("mg", "1,30,1,1,600,252\n", "leaves the monster area"),
            ("mg", "1,30,1,1,200,40\n", "leaves the monster area"),
            ("mg", "1,30,3,1,200,252\n", "does not match"),
            ("inventory", ok_it.replace(",1,./data/images/i_a.bmp", ",9,./data/images/i_a.bmp", 1), "kind 9"),
            ("inventory", ok_it.replace(",10,7,1,0,30", ",10,8,1,0,30"), "mask 8"),
            ("inventory", ok_it.replace(",10,7,1,0,30", ",10,0,1,0,30"), "mask 0"),
            ("inventory", ok_it.replace("Gold Coins", "Heap Of Gold Coins"), "characters"),
            ("inventory", ok_it.replace("A few coins. Worth 25 GP.", long_desc), "lines of the info box"),
            ("inventory", ok_it.replace("i_a.bmp,Gold", "flat.bmp,Gold"), "magenta"),
            ("inventory", ok_it.replace("i_a.bmp,Gold", "mon_a.bmp,Gold"), "outside 16..24"),
            ("inventory", ok_it.replace(",1,100,25", ",1,4,25"), "column 100"),
            ("inventory", ok_it.replace(",1,0,30", ",1,12,30"), "changes nothing"),
            ("inventory", ok_it.replace(",1,0,30", ",2,0,30"), "does not match"),
            ("inventory", ok_it.replace(",10,7,1,0,30", ",10,7,1,0,40"), "says 'Restores 30 HP'"),
            ("inventory", ok_it.replace(",7,1,100,25", ",7,2,100,25,8,1"), "does not tell bonus column 8"),
            ("inventory", ok_it.replace('"A bitter herb, good for you. Restores 30 HP."', "A bitter herb, good."), "price is not a whole number"),
        ]
        for table, text, expect in cases:
            texts = {"ml": ok_ml, "mg": ok_mg, "inventory": ok_it}
            texts[table] = text
            found = check_all("", "/data", palette={(1, 1, 1)}, loader=loader, texts=texts)
            if not any(expect in msg for msg in found):
                raise AssertionError("the check missed '%s' in %s; it said %s" % (expect, table, found))
        def obj(kind, **props):
            return {"type": kind, "name": kind, "properties": [{"name": k, "value": v} for k, v in props.items()]}
        good_map = {"layers": [{"type": "group", "layers": [{"type": "objectgroup", "objects": [
            obj("shop", items="1,10"), obj("chest", item=1), obj("zone", groups="1")]}]}]}
        base = {"ml": ok_ml, "mg": ok_mg, "inventory": ok_it}
        assert check_all("", "/data", palette={(1, 1, 1)}, loader=loader, texts=base,
                         world_maps=[("valley.tmj", good_map)]) == []
        for bad, expect in ((obj("shop", items="1,99"), "sells item 99"), (obj("chest", item=5), "holds item 5"),
                            (obj("zone", groups="1,7"), "monster group 7")):
            found = check_all("", "/data", palette={(1, 1, 1)}, loader=loader, texts=base,
                              world_maps=[("valley.tmj", {"layers": [{"objects": [bad]}]})])
            if not any(expect in msg for msg in found):
                raise AssertionError("the world check missed '%s'; it said %s" % (expect, found))
        assert split_line('1,"a,b",4') == [(False, "1"), (True, "a,b"), (False, "4")]
        assert split_line("a,,b,") == [(False, "a"), (False, ""), (False, "b"), (False, "")]
        assert split_line('x,"open') == [(False, "x"), (True, "")]
        assert read_records(bytes([1, 0, 3]) + b"abc" + bytes([0, 1, 0]) + b"q" * 255) == ["abc", "q" * 255]
        for bad in (bytes([1, 0, 5]) + b"ab", bytes([1, 0]), bytes([7, 0, 0])):
            try:
                read_records(bad)
                raise AssertionError("a broken record stream was accepted")
            except ValueError:
                pass
        assert len(wrap_lines("w" * 48)) == 1 and len(wrap_lines("w" * 49)) == 2
        assert wrap_lines("a" * 46 + " " + "b" * 10) == ["a" * 46, "b" * 10]
    finally:
        os.path.isfile = real_isfile
    print("check.py self-test: %d fault cases caught" % len(cases))


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
        return 0
    if len(sys.argv) != 3:
        print("usage: check.py <tables-dir> <data-dir> | --self-test", file=sys.stderr)
        return 2
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from art.palette import all_colours
    world_dir = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "world")
    world_maps = load_world_maps(world_dir) if os.path.isdir(world_dir) else []
    faults = check_all(sys.argv[1], sys.argv[2], palette=all_colours(), world_maps=world_maps)
    for f in faults:
        print("content check: " + f, file=sys.stderr)
    if faults:
        print("content check: %d fault(s) in the game tables" % len(faults), file=sys.stderr)
        return 1
    print("content check: tables and pictures are consistent")
    return 0


if __name__ == "__main__":
    sys.exit(main())
