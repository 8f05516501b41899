"""Shows monster groups as the battle screen places them (for looking, not
part of the build): [PREVIEW_SCALE=2] python3 art/groups_preview.py <data-dir> <out.png> [ids]
Scale 1 shows half-size screens, 2 full-size ones."""

import csv
import os
import sys

from PIL import Image, ImageDraw

SCALE = int(os.environ.get("PREVIEW_SCALE", "1"))
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    data, out = sys.argv[1], sys.argv[2]
    wanted = [int(x) for x in sys.argv[3].split(",")] if len(sys.argv) > 3 else None
    ml = {int(r[0]): r[1] for r in csv.reader(open(os.path.join(HERE, "ml.csv")))}
    shots = []
    for r in csv.reader(open(os.path.join(HERE, "mg.csv"))):
        v = [int(x) for x in r]
        if wanted and v[0] not in wanted:
            continue
        screen = Image.new("RGB", (640, 480), (40, 46, 74))
        d = ImageDraw.Draw(screen)
        d.rectangle((0, 300, 640, 480), fill=(70, 78, 110))
        for i in range(3):
            d.rectangle((50 + 180 * i, 350, 230 + 180 * i, 470), outline=(255, 255, 255), fill=(20, 20, 90))
        d.text((8, 8), "group %d" % v[0], fill=(255, 255, 0))
        for k in range(v[2]):
            mid, x, y = v[3 + 3 * k:6 + 3 * k]
            pic = Image.open(os.path.join(data, ml[mid][len("./data/"):])).convert("RGB")
            mask = Image.eval(pic.convert("RGB"), lambda c: c)
            alpha = Image.new("L", pic.size, 0)
            pa, pp = alpha.load(), pic.load()
            for yy in range(pic.height):
                for xx in range(pic.width):
                    if pp[xx, yy] != (255, 0, 255):
                        pa[xx, yy] = 255
            screen.paste(mask, (x, y), alpha)
            d.rectangle((x + pic.width // 2 - 25, y, x + pic.width // 2 + 25, y + 4), outline=(60, 60, 60), fill=(200, 0, 0))
        shots.append(screen.resize((320 * SCALE // 2, 240 * SCALE // 2)))
    cols = 4 if SCALE == 1 else 2
    w, h = shots[0].size
    sheet = Image.new("RGB", (w * cols, h * ((len(shots) + cols - 1) // cols)))
    for i, s in enumerate(shots):
        sheet.paste(s, ((i % cols) * w, (i // cols) * h))
    sheet.save(out)


if __name__ == "__main__":
    main()
