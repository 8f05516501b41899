"""Paints every picture of the world into the data folder (walking
sheets, save point, treasure chest) and the tileset images into the work
folder for the map compiler. Fails when the committed Tiled tilesets no
longer describe the tiles painted here (rerun author/make_maps.py)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import beast  # noqa: E402
import cave  # noqa: E402
import desert  # noqa: E402
import objects  # noqa: E402
import saba  # noqa: E402
import valley  # noqa: E402
import walkers  # noqa: E402
from canvas import save_bmp  # noqa: E402

TILESETS = {"valley": valley, "cave": cave, "desert": desert, "saba": saba}


def tilesets():
    return {name: module.build() for name, module in TILESETS.items()}


def check_tsj(ts, path):
    with open(path) as f:
        committed = json.load(f)
    painted = ts.tsj(f"{ts.name}.bmp")
    if committed != painted:
        sys.exit(f"make_art: {path} does not match the painted '{ts.name}' tiles; "
                 f"run author/make_maps.py and commit the result")


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: make_art.py <data-dir> <work-dir> <maps-dir>")
    data_dir, work_dir, maps_dir = sys.argv[1:]
    images = os.path.join(data_dir, "images")
    os.makedirs(images, exist_ok=True)
    os.makedirs(work_dir, exist_ok=True)
    for name, sheet in walkers.build_all().items():
        save_bmp(sheet, os.path.join(images, f"{name}.bmp"))
    save_bmp(beast.sheet(), os.path.join(images, "beast.bmp"))
    save_bmp(objects.save_point(), os.path.join(images, "save.bmp"))
    save_bmp(objects.treasure(), os.path.join(images, "treasure.bmp"))
    for name, ts in tilesets().items():
        check_tsj(ts, os.path.join(maps_dir, f"{name}.tsj"))
        save_bmp(ts.image(), os.path.join(work_dir, f"{name}.bmp"))


if __name__ == "__main__":
    main()
