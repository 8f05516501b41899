"""Writes the world's Tiled sources: the tilesets (maps/*.tsj, with their
images beside them for the Tiled editor) and the maps (maps/*.tmj) from
the layouts in map_*.py. Run it after changing a layout or a painter,
then commit maps/*.tsj and maps/*.tmj:

    /usr/bin/python3 author/make_maps.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORLD = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(WORLD, "art"))
sys.path.insert(0, HERE)

import make_art  # noqa: E402
import map_cave  # noqa: E402
import map_dunes  # noqa: E402
import map_inn  # noqa: E402
import map_jericho  # noqa: E402
import map_hills  # noqa: E402
import map_hall  # noqa: E402
import map_northroad  # noqa: E402
import map_saba  # noqa: E402
import map_sabagate  # noqa: E402
import map_village  # noqa: E402
from canvas import save_bmp  # noqa: E402
from mapgrid import MapGrid  # noqa: E402

MAPS = {
    # stem: (module, tileset)
    "village": (map_village, "valley"),
    "hall": (map_hall, "valley"),
    "hills": (map_hills, "valley"),
    "cave1": (map_cave, "cave"),
    "dunes": (map_dunes, "desert"),
    "jericho": (map_jericho, "desert"),
    "inn": (map_inn, "desert"),
    "northroad": (map_northroad, "saba"),
    "saba": (map_saba, "saba"),
    "sabagate": (map_sabagate, "saba"),
}


def rows_of(module):
    return module.rows() if hasattr(module, "rows") else module.ROWS


def prop(name, kind, value):
    return (name, kind, value)


def add_objects(grid, module, arrivals):
    for ch, entry in module.LEGEND.items():
        kind = entry[0]
        for c, r in grid.spots.get(ch, []):
            if kind == "spot":
                continue
            if kind == "teleport":
                target, arrival = entry[1], entry[2]
                ac, ar = arrivals[target][arrival]
                grid.add_object("teleport", f"to {target}", c, r, [
                    prop("target", "string", target),
                    prop("targetCol", "int", ac),
                    prop("targetRow", "int", ar - 1)])
            elif kind == "save":
                # the save point answers on the tile up and left of its place
                grid.add_object("save", "save point", c + 1, r + 1, [])
            elif kind == "person":
                _, name, sprite, wanders, lines = entry
                props = [prop("sprite", "string", f"./data/images/{sprite}.bmp"),
                         prop("wanders", "bool", wanders)]
                props += [prop(f"line{i}", "string", line) for i, line in enumerate(lines)]
                grid.add_object("person", name, c, r, props)
                if not wanders:
                    grid.block_under(c, r)
            elif kind == "shop":
                _, name, sprite, greeting, items = entry
                grid.add_object("shop", name, c, r, [
                    prop("sprite", "string", f"./data/images/{sprite}.bmp"),
                    prop("greeting", "string", greeting),
                    prop("items", "string", ",".join(map(str, items)))])
                grid.block_under(c, r)
            elif kind == "chest":
                _, chest_id, item, quantity = entry
                grid.add_object("chest", f"chest {chest_id}", c, r, [
                    prop("chestId", "int", chest_id),
                    prop("item", "int", item),
                    prop("quantity", "int", quantity)])
                grid.block_under(c, r)
            else:
                raise ValueError(f"unknown legend kind {kind}")
    for (c, r), target, arrival in getattr(module, "TELEPORTS", []):
        ac, ar = arrivals[target][arrival]
        grid.add_object("teleport", f"to {target}", c, r, [
            prop("target", "string", target),
            prop("targetCol", "int", ac),
            prop("targetRow", "int", ar - 1)])
    for zone in module.ZONES:
        grid.add_zone(*zone)
    for gate in getattr(module, "GATES", []):
        grid.add_gate(*gate)
    # scenes: started by talking to a person; their place on the map is unused
    for trigger, commands in getattr(module, "SEQUENCES", []):
        grid.add_object("sequence", f"scene of {trigger}", 0, 0, [
            prop("trigger", "string", trigger),
            prop("commands", "string", "\n".join(commands))])


def dump_map(data, path):
    """Tiled's own layout: one map row of tile ids per line."""
    layers = data["layers"]
    rows = {}
    for layer in layers:
        if layer["type"] == "tilelayer":
            key = f"@@{layer['id']}@@"
            w = layer["width"]
            d = layer["data"]
            rows[key] = "[\n" + ",\n".join(
                "    " + ",".join(str(v) for v in d[i:i + w]) for i in range(0, len(d), w)) + "\n   ]"
            layer["data"] = key
    text = json.dumps(data, indent=1)
    for key, value in rows.items():
        text = text.replace(f'"{key}"', value)
    with open(path, "w") as f:
        f.write(text + "\n")


def main():
    out = os.path.join(WORLD, "maps")
    os.makedirs(out, exist_ok=True)
    sets = make_art.tilesets()
    for name, ts in sets.items():
        with open(os.path.join(out, f"{name}.tsj"), "w") as f:
            json.dump(ts.tsj(f"{name}.bmp"), f, indent=1)
            f.write("\n")
        save_bmp(ts.image(), os.path.join(out, f"{name}.bmp"))
    grids = {}
    for stem, (module, tileset) in MAPS.items():
        grids[stem] = MapGrid(stem, rows_of(module), module.LEGEND, sets[tileset], module.AREA)
        for ch, spot in getattr(module, "SPOTS", {}).items():
            grids[stem].spots.setdefault(ch, []).append(spot)
    arrivals = {stem: {ch: spots[0] for ch, spots in g.spots.items()} for stem, g in grids.items()}
    for stem, (module, _) in MAPS.items():
        add_objects(grids[stem], module, arrivals)
        dump_map(grids[stem].tmj(), os.path.join(out, f"{stem}.tmj"))
        start = grids[stem].spots.get("@")
        if start:
            c, r = start[0]
            print(f"{stem}: new game start column {c}, row {r - 1}")


if __name__ == "__main__":
    main()
