"""Renders a Tiled map of this world to a PNG for review: both layers,
the save point, chests and people as the game places them, teleports in
yellow, encounter zones in red.

    /usr/bin/python3 author/preview.py maps/village.tmj <data-dir>/images out.png
"""
import json
import os
import sys

from PIL import Image, ImageDraw

MAGENTA = (255, 0, 255)


def masked_paste(dest, src, x, y):
    px = src.load()
    for yy in range(src.height):
        for xx in range(src.width):
            c = px[xx, yy]
            if c != MAGENTA and 0 <= x + xx < dest.width and 0 <= y + yy < dest.height:
                dest.putpixel((x + xx, y + yy), c)


def props(obj):
    return {p["name"]: p["value"] for p in obj.get("properties", [])}


def main():
    map_path, images, out = sys.argv[1:4]
    with open(map_path) as f:
        m = json.load(f)
    folder = os.path.dirname(map_path)
    ts_ref = m["tilesets"][0]
    with open(os.path.join(folder, ts_ref["source"])) as f:
        ts = json.load(f)
    sheet = Image.open(os.path.join(folder, ts["image"])).convert("RGB")
    flags = {t["id"]: props(t) for t in ts.get("tiles", [])}
    cols = ts["columns"]
    tiles = [sheet.crop(((i % cols) * 16, (i // cols) * 16, (i % cols) * 16 + 16, (i // cols) * 16 + 16))
             for i in range(ts["tilecount"])]
    w, h = m["width"], m["height"]
    img = Image.new("RGB", (w * 16, h * 16), (0, 0, 0))
    tile_layers = [l for l in m["layers"] if l["type"] == "tilelayer"]
    for li, layer in enumerate(tile_layers):
        for i, gid in enumerate(layer["data"]):
            if gid == 0:
                continue
            tid = gid - ts_ref["firstgid"]
            x, y = (i % w) * 16, (i // w) * 16
            if li > 0 and flags.get(tid, {}).get("transparent"):
                masked_paste(img, tiles[tid], x, y)
            else:
                img.paste(tiles[tid], (x, y))
    objs = [o for l in m["layers"] if l["type"] == "objectgroup" for o in l["objects"]]
    draw = ImageDraw.Draw(img)

    def sprite(path, col, row):
        sheet = Image.open(os.path.join(images, os.path.basename(path))).convert("RGB")
        return sheet.crop((col * 24, row * 32, col * 24 + 24, row * 32 + 32))
    for o in objs:
        c, r = int(o["x"]) // 16, int(o["y"]) // 16
        p = props(o)
        if o["type"] == "save":
            masked_paste(img, sprite("save.bmp", 0, 0), c * 16 - 12, r * 16 - 16)
        elif o["type"] == "chest":
            masked_paste(img, sprite("treasure.bmp", 0, 0), c * 16, r * 16)
    for o in sorted(objs, key=lambda o: o["y"]):
        c, r = int(o["x"]) // 16, int(o["y"]) // 16
        p = props(o)
        if o["type"] in ("person", "shop"):
            masked_paste(img, sprite(p["sprite"], 1, 2), c * 16, r * 16)
        elif o["type"] == "teleport":
            draw.rectangle((c * 16, r * 16, c * 16 + 15, r * 16 + 15), outline=(255, 230, 0))
        elif o["type"] == "zone":
            draw.rectangle((o["x"], o["y"], o["x"] + o["width"] - 1, o["y"] + o["height"] - 1),
                           outline=(220, 40, 40))
            draw.text((o["x"] + 3, o["y"] + 2), p.get("groups", ""), fill=(220, 40, 40))
    scale = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    if scale > 1:
        img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
    img.save(out)


if __name__ == "__main__":
    main()
