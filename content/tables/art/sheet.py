"""Contact sheet of every built picture, for looking at the art (not part of
the data build): python3 art/sheet.py <images-dir> <out.png>"""

import os
import sys

from PIL import Image

MAGENTA = (255, 0, 255)


def masked(path, scale, bg):
    img = Image.open(path).convert("RGB")
    out = Image.new("RGB", img.size, bg)
    px, po = img.load(), out.load()
    for y in range(img.height):
        for x in range(img.width):
            if px[x, y] != MAGENTA:
                po[x, y] = px[x, y]
    return out.resize((img.width * scale, img.height * scale), Image.NEAREST)


def sheet(paths, scale, cols, bg):
    tiles = [masked(p, scale, bg) for p in paths]
    cell_w = max(t.width for t in tiles) + 8
    cell_h = max(t.height for t in tiles) + 8
    rows = (len(tiles) + cols - 1) // cols
    out = Image.new("RGB", (cell_w * cols, cell_h * rows), bg)
    for i, t in enumerate(tiles):
        out.paste(t, ((i % cols) * cell_w + 4, (i // cols) * cell_h + 4))
    return out


def main():
    folder, out = sys.argv[1], sys.argv[2]
    prefix = sys.argv[3] if len(sys.argv) > 3 else ""
    scale = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    cols = int(sys.argv[5]) if len(sys.argv) > 5 else 6
    paths = sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.startswith(prefix) and f.endswith(".bmp"))
    sheet(paths, scale, cols, (34, 40, 62)).save(out)


if __name__ == "__main__":
    main()
