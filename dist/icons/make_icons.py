"""Draws the game's desktop icon at the usual hicolor sizes:

  <out-dir>/<N>x<N>/apps/frostmoot06.png   for N in SIZES

The picture is the game's own: the new star over a snowy ridge under the night
sky, on a rounded tile with a dark outline, in the shared palette with the light
from the upper left. Each size is painted four times larger in palette colours
and scaled down, so the small sizes stay smooth and the large ones crisp.

  /usr/bin/python3 make_icons.py <out-dir> <palette.py>
"""

import importlib.util
import math
import os
import sys

from PIL import Image, ImageDraw

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
OVERSAMPLE = 4
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def load_palette(path):
    spec = importlib.util.spec_from_file_location("shared_palette", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.OUTLINE, module.RAMPS


def star_points(cx, cy, long_ray, short_ray, points=8, turn=0.0):
    """Corners of a star with alternating long and short rays (clockwise from the top)."""
    corners = []
    for i in range(points * 2):
        angle = turn + math.pi * i / points - math.pi / 2
        radius = (long_ray if i % 4 == 0 else short_ray * 1.6) if i % 2 == 0 else short_ray * 0.55
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def ridge(width, base, peaks):
    """A ridge line across the tile: (x, y) points through the given peaks."""
    line = [(0, base)]
    for x, y in peaks:
        line.append((x * width, y * width))
    line.append((width, base))
    return line


def paint(size, outline, ramps):
    """The icon at size x size, painted in palette colours."""
    ice, gold, red = ramps["ice"], ramps["gold"], ramps["red"]
    s = size
    picture = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    border = max(1, s // 64)
    corner = s // 6

    # the night sky, darker towards the top, its steps dithered as in the game's pictures
    sky = Image.new("RGBA", (s, s))
    pixels = sky.load()
    steps = (ice[0], ice[1], ice[2])
    cell = OVERSAMPLE
    for y in range(s):
        depth = (len(steps) - 1) * y / s
        lower = int(depth)
        for x in range(s):
            threshold = (BAYER[(y // cell) % 4][(x // cell) % 4] + 0.5) / 16
            step = lower + (1 if depth - lower > threshold else 0)
            pixels[x, y] = steps[min(step, len(steps) - 1)]
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, s - 1, s - 1), corner, fill=255)
    picture.paste(sky, (0, 0), mask)

    # a halo round the star, then the star: light rays up and left, gold below and right
    cx, cy = s * 0.58, s * 0.34
    halo = ((0.30, ice[2]), (0.20, ice[3])) if s >= 48 * OVERSAMPLE else ((0.20, ice[2]),)
    for radius, colour in halo:
        r = radius * s
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
    draw.polygon(star_points(cx, cy, 0.32 * s, 0.10 * s), fill=gold[1], outline=outline)
    draw.polygon(star_points(cx - s * 0.012, cy - s * 0.012, 0.24 * s, 0.07 * s), fill=gold[2])
    core = 0.05 * s
    draw.ellipse((cx - core * 1.4, cy - core * 1.4, cx + core * 0.6, cy + core * 0.6), fill=gold[3])

    # two snowy ridges: sunlit left slopes, shaded right ones
    far = ridge(s, s, ((0.0, 0.70), (0.22, 0.62), (0.46, 0.72), (0.78, 0.60), (1.0, 0.68)))
    draw.polygon(far + [(s, s), (0, s)], fill=ice[3], outline=outline)
    near = ridge(s, s, ((0.0, 0.80), (0.34, 0.70), (0.70, 0.84), (1.0, 0.78)))
    draw.polygon(near + [(s, s), (0, s)], fill=ice[4], outline=outline)
    draw.polygon([(0, 0.80 * s), (0.34 * s, 0.70 * s), (0.30 * s, s), (0, s)], fill=ice[5])

    # the three travellers on the near ridge, the leader in crimson (large sizes only)
    if s >= 48 * OVERSAMPLE:
        for i, robe in enumerate((red[1], ice[2], ramps["green"][1])):
            x = s * (0.38 + 0.07 * i)
            y = s * (0.715 + 0.02 * i)
            w, h = s * 0.025, s * 0.075
            draw.rectangle((x - w, y - h, x + w, y), fill=robe, outline=outline)
            draw.ellipse((x - w, y - h - 2 * w, x + w, y - h), fill=ramps["ochre"][4], outline=outline)

    # the tile's outline over everything, so the edge stays clean
    draw.rounded_rectangle((0, 0, s - 1, s - 1), corner, outline=outline, width=border)
    return picture


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_icons.py <out-dir> <palette.py>")
    out_dir, palette_path = sys.argv[1:]
    try:
        outline, ramps = load_palette(palette_path)
    except (OSError, AttributeError, SyntaxError) as error:
        sys.exit("icons: cannot read the shared palette %s: %s" % (palette_path, error))
    for size in SIZES:
        large = paint(size * OVERSAMPLE, outline, ramps)
        icon = large.resize((size, size), Image.LANCZOS)
        folder = os.path.join(out_dir, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        icon.save(os.path.join(folder, "frostmoot06.png"))


if __name__ == "__main__":
    main()
