import sys
sys.path.insert(0, '.')
from PIL import Image
from walkers import build_all
from canvas import scaled
sheets = build_all()
names = sys.argv[2:] or list(sheets)
w = sum(sheets[n].width + 4 for n in names)
out = Image.new("RGB", (w, 128), (120, 140, 170))
x = 0
for n in names:
    out.paste(sheets[n], (x, 0))
    x += sheets[n].width + 4
# show magenta as a snowy ground colour for review
px = out.load()
for yy in range(out.height):
    for xx in range(out.width):
        if px[xx, yy] == (255, 0, 255):
            px[xx, yy] = (228, 235, 246)
scaled(out, 4).save(sys.argv[1])
