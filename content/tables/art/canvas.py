"""A small pixel-art canvas: shapes are drawn as masks, shaded with light from
the upper left on one colour ramp of the shared palette, separated from what
lies behind them by a darker seam, and finally wrapped in a one-pixel dark
outline. Pictures are saved as 24-bit BMP on the magenta mask colour."""

import math

from PIL import Image, ImageDraw

from art.palette import OUTLINE, RAMPS, MAGENTA

LIGHT = (-0.58, -0.62, 0.53)


class Mask:
    """A set of pixels drawn with PIL primitives, combined by union/subtract."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("L", (w, h), 0)
        self.draw = ImageDraw.Draw(self.img)

    def ellipse(self, box):
        self.draw.ellipse(box, fill=255)
        return self

    def poly(self, points):
        self.draw.polygon([tuple(p) for p in points], fill=255)
        return self

    def rect(self, box):
        self.draw.rectangle(box, fill=255)
        return self

    def line(self, points, width):
        self.draw.line([tuple(p) for p in points], fill=255, width=width)
        if width > 2:
            r = width / 2.0 - 0.5
            for (x, y) in points:
                self.draw.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return self

    def cut_ellipse(self, box):
        self.draw.ellipse(box, fill=0)
        return self

    def cut_poly(self, points):
        self.draw.polygon([tuple(p) for p in points], fill=0)
        return self

    def cut_rect(self, box):
        self.draw.rectangle(box, fill=0)
        return self

    def pixels(self):
        data = self.img.load()
        return {(x, y) for y in range(self.h) for x in range(self.w) if data[x, y] > 127}


def distance_inside(pixels):
    """Chamfer distance (in pixels) from each pixel of the set to its outside."""
    big = 10 ** 6
    if not pixels:
        return {}
    xs = [p[0] for p in pixels]
    ys = [p[1] for p in pixels]
    x0, x1, y0, y1 = min(xs) - 1, max(xs) + 1, min(ys) - 1, max(ys) + 1
    d = {}
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            d[(x, y)] = big if (x, y) in pixels else 0
    fwd = ((-1, 0, 3), (0, -1, 3), (-1, -1, 4), (1, -1, 4))
    bwd = ((1, 0, 3), (0, 1, 3), (1, 1, 4), (-1, 1, 4))
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            v = d[(x, y)]
            if v:
                for dx, dy, c in fwd:
                    n = d.get((x + dx, y + dy), 0) + c
                    if n < v:
                        v = n
                d[(x, y)] = v
    for y in range(y1, y0 - 1, -1):
        for x in range(x1, x0 - 1, -1):
            v = d[(x, y)]
            if v:
                for dx, dy, c in bwd:
                    n = d.get((x + dx, y + dy), 0) + c
                    if n < v:
                        v = n
                d[(x, y)] = v
    return {p: d[p] / 3.0 for p in pixels}


BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.cells = {}  # (x, y) -> (ramp name, level) or ("flat", rgb)

    def mask(self):
        return Mask(self.w, self.h)

    def shade(self, mask, ramp, level=2, bevel=4.0, gloss=True, seam=True, dither=True, tilt=0.45):
        """Fills the mask with one ramp, lit from the upper left. `level` is the
        ramp step of a surface facing the viewer; light raises it, shadow lowers it."""
        pixels = mask.pixels() if isinstance(mask, Mask) else set(mask)
        if not pixels:
            return pixels
        colours = RAMPS[ramp]
        dist = distance_inside(pixels)
        xs = [p[0] for p in pixels]
        ys = [p[1] for p in pixels]
        bx0, by0 = min(xs), min(ys)
        span = max(1, (max(xs) - bx0) + (max(ys) - by0))

        def height(p):
            v = dist.get(p, 0.0)
            t = min(v, bevel) / bevel
            return math.sqrt(max(0.0, 1.0 - (1.0 - t) ** 2))

        if seam:
            self.seam(pixels)
        for (x, y) in pixels:
            gx = height((x + 1, y)) - height((x - 1, y))
            gy = height((x, y + 1)) - height((x, y - 1))
            nx, ny, nz = -gx, -gy, 0.9
            length = math.sqrt(nx * nx + ny * ny + nz * nz)
            lit = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / length
            diag = ((x - bx0) + (y - by0)) / span - 0.5
            value = (lit - 0.48) * 4.2 - diag * tilt * 2.0
            if dither:
                value += (BAYER[y % 4][x % 4] / 16.0 - 0.47) * 0.3
            step = level + int(math.floor(value + 0.5))
            if not gloss:
                step = min(step, level + 1)
            step = max(0, min(len(colours) - 1, step))
            self.cells[(x, y)] = (ramp, step)
        return pixels

    def flat(self, mask, ramp, level):
        pixels = mask.pixels() if isinstance(mask, Mask) else set(mask)
        for p in pixels:
            self.cells[p] = (ramp, max(0, min(len(RAMPS[ramp]) - 1, level)))
        return pixels

    def seam(self, pixels):
        """Darkens what lies behind a new part along its border, so that parts
        of the same colour stay apart."""
        for (x, y) in pixels:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                q = (x + dx, y + dy)
                if q not in pixels and q in self.cells:
                    ramp, step = self.cells[q]
                    if ramp != "flat":
                        self.cells[q] = (ramp, max(0, min(step - 2, 1)))

    def dot(self, x, y, ramp, level):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.cells[(x, y)] = (ramp, level)

    def dots(self, points, ramp, level):
        for (x, y) in points:
            self.dot(x, y, ramp, level)

    def ink(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.cells[(x, y)] = ("flat", OUTLINE)

    def ink_line(self, points):
        img = Image.new("L", (self.w, self.h), 0)
        ImageDraw.Draw(img).line([tuple(p) for p in points], fill=255, width=1)
        data = img.load()
        for y in range(self.h):
            for x in range(self.w):
                if data[x, y] > 127:
                    self.ink(x, y)

    def outline(self):
        extra = []
        for y in range(self.h):
            for x in range(self.w):
                if (x, y) in self.cells:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if (x + dx, y + dy) in self.cells and self.cells[(x + dx, y + dy)] != ("flat", OUTLINE):
                        extra.append((x, y))
                        break
        for p in extra:
            self.cells[p] = ("flat", OUTLINE)

    def colour_at(self, p):
        ramp, step = self.cells[p]
        return step if ramp == "flat" else RAMPS[ramp][step]

    def image(self):
        img = Image.new("RGB", (self.w, self.h), MAGENTA)
        px = img.load()
        for (x, y) in self.cells:
            if 0 <= x < self.w and 0 <= y < self.h:
                px[x, y] = self.colour_at((x, y))
        return img

    def save(self, path, outline=True):
        if outline:
            self.outline()
        self.image().save(path, format="BMP")

    def mirrored(self):
        other = Canvas(self.w, self.h)
        other.cells = {(self.w - 1 - x, y): v for (x, y), v in self.cells.items()}
        return other
