"""Small pixel-drawing helpers over PIL images, shared by the tile and
sprite painters. Everything is deterministic: randomness comes from
seeded random.Random objects that the callers own."""
import math
from PIL import Image

from palette import MAGENTA, OUTLINE, shared_palette

_SHARED = None
_NEAREST = {}


def new(w, h, fill=MAGENTA):
    return Image.new("RGB", (w, h), fill)


def put(img, x, y, c):
    if 0 <= x < img.width and 0 <= y < img.height:
        img.putpixel((x, y), c)


def get(img, x, y):
    if 0 <= x < img.width and 0 <= y < img.height:
        return img.getpixel((x, y))
    return MAGENTA


def rect(img, x0, y0, x1, y1, c):
    """Filled rectangle, both corners inclusive."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, c)


def hline(img, x0, x1, y, c):
    rect(img, x0, y, x1, y, c)


def vline(img, x, y0, y1, c):
    rect(img, x, y0, x, y1, c)


def ellipse(img, cx, cy, rx, ry, c):
    """Filled ellipse centred on (cx, cy); the centre may be a half pixel."""
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx = (x - cx) / max(rx, 0.01)
            dy = (y - cy) / max(ry, 0.01)
            if dx * dx + dy * dy <= 1.0:
                put(img, x, y, c)


def polygon(img, points, c):
    """Filled polygon by pixel-centre inclusion (even-odd rule)."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        for x in range(int(min(xs)), int(max(xs)) + 1):
            if inside(points, x + 0.5, y + 0.5):
                put(img, x, y, c)


def inside(points, px, py):
    result = False
    n = len(points)
    for i in range(n):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        if (y0 > py) != (y1 > py):
            xc = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
            if px < xc:
                result = not result
    return result


def outline(img, colour=OUTLINE, x0=0, y0=0, w=None, h=None):
    """Turns every mask pixel that touches a drawn pixel (4-neighbours)
    into the outline colour, within the given frame only."""
    w = img.width if w is None else w
    h = img.height if h is None else h
    marks = []
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            if img.getpixel((x, y)) != MAGENTA:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if x0 <= nx < x0 + w and y0 <= ny < y0 + h:
                    if img.getpixel((nx, ny)) not in (MAGENTA, colour):
                        marks.append((x, y))
                        break
    for x, y in marks:
        img.putpixel((x, y), colour)


def wave(t, seed, amp=1.0):
    """A 16-periodic wobble, so edges drawn from it meet across tiles."""
    a = math.sin(2 * math.pi * (t / 16.0) + seed)
    b = math.sin(2 * math.pi * (2 * t / 16.0) + seed * 1.7)
    return amp * (0.6 * a + 0.4 * b)


def scaled(img, factor=4):
    return img.resize((img.width * factor, img.height * factor), Image.NEAREST)


def nearest(c):
    """The shared palette's colour closest to c (green weighs most, as the
    eye sees it); magenta stays the mask."""
    global _SHARED
    if _SHARED is None:
        _SHARED = shared_palette()
    if c not in _NEAREST:
        _NEAREST[c] = c if c == MAGENTA else min(
            (p for p in _SHARED if p != MAGENTA),
            key=lambda p: 2 * (p[0] - c[0]) ** 2 + 4 * (p[1] - c[1]) ** 2 + 3 * (p[2] - c[2]) ** 2)
    return _NEAREST[c]


def snapped(img):
    out = img.convert("RGB")
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            px[x, y] = nearest(px[x, y])
    return out


def save_bmp(img, path):
    """24-bit BMP3 (the only BMP flavour the game's loader reads exactly),
    in the shared palette."""
    snapped(img).save(path, format="BMP")
