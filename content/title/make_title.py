"""Paints the two title pictures into <data-dir>/images:

  FMLogo.pcx   the game's name and the new star, drawn masked over the grey
               title screen and its snow (magenta wherever the screen shows
               through; the bottom 40 rows stay free for the description);
  tscreen.pcx  the title menu's background: the three travellers small on a
               ridge under the new star, the village lights below, a calm
               middle for the buttons and a light snowfield for the credit line.

Both are painted at twice the size, scaled down, and put on the shared palette
(light from the upper left). Fixed seeds keep the pictures the same every build.
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.environ.get("CONTENT_DIR", os.path.dirname(HERE))
sys.path.insert(0, os.path.join(CONTENT, "tables"))
try:
    from art.palette import OUTLINE, RAMPS  # the one palette every picture shares
except ImportError as error:
    sys.exit("title: cannot read the shared palette in content/tables/art/palette.py: %s" % error)

W, H = 640, 480
S = 2  # painting scale
MAGENTA = (255, 0, 255)
TITLE_GREY = (50, 50, 50)  # the title screen behind the logo
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def font(size):
    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        sys.exit("title: the font %s is missing (Debian package fonts-dejavu-core)" % FONT)


# --- helpers ----------------------------------------------------------------

def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def ramp_colour(stops, t):
    """Colour at t (0..1) along a list of (position, colour) stops."""
    t = max(0.0, min(1.0, t))
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return lerp(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0.0)
    return stops[-1][1]


def vertical_gradient(size, stops, top=0, bottom=None):
    w, h = size
    bottom = h if bottom is None else bottom
    img = Image.new("RGB", (1, h))
    for y in range(h):
        img.putpixel((0, y), ramp_colour(stops, (y - top) / max(1, bottom - top)))
    return img.resize((w, h))


def shifted(mask, dx, dy):
    return ImageChops.offset(mask, dx, dy)


def minus(a, b):
    return ImageChops.subtract(a, b)


def grow(mask, radius):
    size = 2 * radius + 1
    return mask.filter(ImageFilter.MaxFilter(size)) if radius > 0 else mask


def paint(base, colour, mask):
    base.paste(Image.new(base.mode, base.size, colour if base.mode == "RGB" else colour + (255,)),
               (0, 0), mask)


def shared_palette_image(extra=()):
    colours = [OUTLINE]
    for ramp in RAMPS.values():
        colours.extend(ramp)
    colours.extend(extra)
    flat = []
    for c in colours:
        flat.extend(c)
    flat.extend(colours[0] * (256 - len(colours)))
    pal = Image.new("P", (1, 1))
    pal.putpalette(flat)
    return pal


def on_palette(img):
    """The picture in the shared palette's colours, error-diffused."""
    return img.quantize(palette=shared_palette_image(), dither=Image.Dither.FLOYDSTEINBERG).convert("RGB")


def text_mask(size, text, fnt, centre_x, top):
    mask = Image.new("L", size, 0)
    d = ImageDraw.Draw(mask)
    x0, y0, x1, y1 = d.textbbox((0, 0), text, font=fnt)
    d.text((centre_x - (x1 - x0) // 2 - x0, top - y0), text, font=fnt, fill=255)
    return mask


def star_layers(size, cx, cy, r, long_ray=2.6):
    """The new star: a glow, eight rays (the one pointing down the longest), a core."""
    glow = Image.new("L", size, 0)
    gd = ImageDraw.Draw(glow)
    gd.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    glow = glow.filter(ImageFilter.GaussianBlur(r * 0.7))
    rays = Image.new("L", size, 0)
    rd = ImageDraw.Draw(rays)
    w = r * 0.16
    for angle, length in ((90, long_ray), (270, long_ray * 0.75), (0, 1.7), (180, 1.7),
                          (45, 0.8), (135, 0.8), (225, 0.8), (315, 0.8)):
        a = math.radians(angle)
        tip = (cx + math.cos(a) * r * length, cy + math.sin(a) * r * length)
        side = (-math.sin(a) * w, math.cos(a) * w)
        rd.polygon([tip, (cx + side[0], cy + side[1]), (cx - side[0], cy - side[1])], fill=255)
    rays = rays.filter(ImageFilter.GaussianBlur(max(1, r * 0.03)))
    core = Image.new("L", size, 0)
    ImageDraw.Draw(core).ellipse((cx - r * 0.22, cy - r * 0.22, cx + r * 0.22, cy + r * 0.22), fill=255)
    core = core.filter(ImageFilter.GaussianBlur(r * 0.05))
    return glow, rays, core


# --- the logo -----------------------------------------------------------------

def lettering(canvas, alpha, text, fnt, centre_x, top, fill_stops, outline, edge, shadow_offset,
              light, dark, snow=False):
    """One line of the name: shadow, dark outline, graded fill, bevel, snow on the tops."""
    size = canvas.size
    body = text_mask(size, text, fnt, centre_x, top)
    rim = grow(body, edge)
    shadow = shifted(rim, shadow_offset, shadow_offset).filter(ImageFilter.GaussianBlur(S * 1.5))
    paint(canvas, (14, 12, 22), shadow)
    alpha.paste(ImageChops.lighter(alpha, shadow.point(lambda v: v * 0.8)))
    paint(canvas, outline, rim)
    alpha.paste(ImageChops.lighter(alpha, rim))
    bbox = body.getbbox()
    grad = vertical_gradient(size, fill_stops, bbox[1], bbox[3])
    canvas.paste(grad, (0, 0), body)
    # Light from the upper left: bright upper-left edges, dark lower-right ones.
    step = 2 * S
    paint(canvas, light, minus(body, shifted(body, step, step)))
    paint(canvas, dark, minus(body, shifted(body, -step, -step)))
    if snow:
        cap = minus(body, shifted(body, 0, 5 * S))
        cap = ImageChops.multiply(cap, grow(cap, S).filter(ImageFilter.GaussianBlur(S)))
        cap = cap.point(lambda v: 255 if v > 90 else 0)
        paint(canvas, RAMPS["ice"][4], cap)
        paint(canvas, RAMPS["ice"][5], minus(cap, shifted(cap, 0, -2 * S)))
    return body


def make_logo(path):
    size = (W * S, H * S)
    canvas = Image.new("RGB", size, TITLE_GREY)
    alpha = Image.new("L", size, 0)
    gold, ice, ochre = RAMPS["gold"], RAMPS["ice"], RAMPS["ochre"]

    # The new star above the name, slightly right of centre, its long ray pointing down.
    glow, rays, core = star_layers(size, 470 * S, 60 * S, 30 * S)
    paint(canvas, gold[3], glow.point(lambda v: 255 if v > 12 else 0))
    paint(canvas, ice[5], rays)
    paint(canvas, (255, 255, 255), core)
    alpha.paste(ImageChops.lighter(alpha, rays))

    small = font(42 * S)
    lettering(canvas, alpha, "Frostmoot06:", small, 304 * S, 102 * S,
              [(0.0, ice[5]), (0.55, ice[4]), (1.0, ice[3])], OUTLINE, 3 * S, 4 * S,
              (255, 255, 255), ice[2])
    big = font(88 * S)
    lettering(canvas, alpha, "Ambergate", big, 320 * S, 162 * S,
              [(0.0, gold[3]), (0.35, gold[2]), (0.7, ochre[3]), (1.0, ochre[2])],
              OUTLINE, 4 * S, 6 * S, (255, 248, 210), ochre[1], snow=True)

    # An ornament under the name: a gold rule with a small star in its middle.
    orn = Image.new("L", size, 0)
    od = ImageDraw.Draw(orn)
    y = 292 * S
    for x0, x1 in ((150, 296), (344, 490)):
        od.polygon([(x0 * S, y), ((x0 + x1) // 2 * S, y - 2 * S), (x1 * S, y),
                    ((x0 + x1) // 2 * S, y + 2 * S)], fill=255)
    cx = 320 * S
    od.polygon([(cx, y - 14 * S), (cx + 5 * S, y), (cx, y + 14 * S), (cx - 5 * S, y)], fill=255)
    od.polygon([(cx - 14 * S, y), (cx, y - 5 * S), (cx + 14 * S, y), (cx, y + 5 * S)], fill=255)
    paint(canvas, OUTLINE, shifted(grow(orn, S), 2 * S, 2 * S))
    alpha.paste(ImageChops.lighter(alpha, shifted(grow(orn, S), 2 * S, 2 * S)))
    paint(canvas, gold[2], orn)
    paint(canvas, gold[3], minus(orn, shifted(orn, 0, S)))
    alpha.paste(ImageChops.lighter(alpha, orn))

    canvas = canvas.resize((W, H), Image.LANCZOS)
    alpha = alpha.resize((W, H), Image.LANCZOS)
    glow = glow.resize((W, H), Image.LANCZOS)
    picture = on_palette(canvas)
    # The lettering is solid; the star's glow is a screen of dots that thins
    # out from the star, so that the snow falls on through it.
    hole = Image.new("L", (W, H), 0)
    solid, faint = alpha.load(), glow.load()
    holes = hole.load()
    for y in range(H):
        for x in range(W):
            if solid[x, y] >= 110:
                continue
            if faint[x, y] * 1.3 > (BAYER[y % 4][x % 4] + 0.5) * 16 + 24:
                continue
            holes[x, y] = 255
    picture.paste(Image.new("RGB", (W, H), MAGENTA), (0, 0), hole)
    picture.paste(Image.new("RGB", (W, 40), MAGENTA), (0, H - 40))
    picture.save(path)


# --- the title menu background ---------------------------------------------------

def ridge_line(rng, x0, x1, base, amplitude, roughness, step):
    points = []
    y = base
    for x in range(x0, x1 + step, step):
        y += rng.uniform(-roughness, roughness)
        y = max(base - amplitude, min(base + amplitude, y))
        points.append((x, y))
    return points


def fill_below(draw, points, bottom, colour):
    draw.polygon(points + [(points[-1][0], bottom), (points[0][0], bottom)], fill=colour)


def mountains(img, rng):
    """Far peaks with snow on their sunlit left faces."""
    d = ImageDraw.Draw(img)
    ice, stone = RAMPS["ice"], RAMPS["stone"]
    # Low, calm shoulders behind the buttons; the high peaks stand to both sides.
    peaks = [(200, 262, 110), (300, 292, 90), (370, 288, 90), (450, 238, 130),
             (570, 222, 150), (700, 250, 120)]
    for px, py, half in peaks:
        top = (px * S, py * S)
        left = ((px - half) * S, 330 * S)
        right = ((px + half) * S, 330 * S)
        d.polygon([left, top, right], fill=ice[1])
        # The lit left face.
        d.polygon([left, top, ((px + 6) * S, 330 * S)], fill=ice[2])
        cap = 0.28
        cl = (top[0] + (left[0] - top[0]) * cap, top[1] + (left[1] - top[1]) * cap)
        cr = (top[0] + (right[0] - top[0]) * cap, top[1] + (right[1] - top[1]) * cap)
        jag = [cl]
        for k in range(1, 6):
            t = k / 6
            jag.append((cl[0] + (cr[0] - cl[0]) * t, cl[1] + rng.uniform(-6, 8) * S))
        jag.append(cr)
        d.polygon([top] + jag, fill=ice[4])
        d.polygon([top, cl, (top[0] + 2 * S, cl[1] + 4 * S)], fill=ice[5])
    del stone


def village(img, rng):
    """Snowy roofs and warm windows in the valley on the right, smoke rising."""
    d = ImageDraw.Draw(img)
    ice, stone, gold, ochre = RAMPS["ice"], RAMPS["stone"], RAMPS["gold"], RAMPS["ochre"]
    houses = [(430, 352, 30, 20), (468, 346, 26, 24), (500, 356, 34, 18), (540, 349, 28, 22),
              (576, 357, 32, 17), (452, 368, 28, 16), (520, 370, 30, 15), (600, 366, 26, 16)]
    smoke = Image.new("L", img.size, 0)
    sd = ImageDraw.Draw(smoke)
    for x, y, w, h in sorted(houses, key=lambda house: house[1]):
        X, Y, Wd, Ht = x * S, y * S, w * S, h * S
        d.rectangle((X, Y, X + Wd, Y + Ht), fill=stone[1])
        d.rectangle((X, Y, X + Wd // 3, Y + Ht), fill=stone[2])
        roof = [(X - 3 * S, Y + 1 * S), (X + Wd // 2, Y - Ht // 2 - 4 * S), (X + Wd + 3 * S, Y + 1 * S)]
        d.polygon(roof, fill=ice[4])
        d.polygon([roof[0], roof[1], (X + Wd // 2, Y + S)], fill=ice[5])
        for wx in range(X + 5 * S, X + Wd - 5 * S, 9 * S):
            d.rectangle((wx, Y + 6 * S, wx + 4 * S, Y + 11 * S), fill=gold[2])
            d.rectangle((wx, Y + 6 * S, wx + 2 * S, Y + 8 * S), fill=gold[3])
        d.rectangle((X + Wd // 2 - 3 * S, Y + Ht - 8 * S, X + Wd // 2 + 3 * S, Y + Ht), fill=ochre[1])
        cx = X + Wd * 3 // 4
        d.rectangle((cx, Y - Ht // 2 - 2 * S, cx + 4 * S, Y - 2 * S), fill=stone[2])
        for k in range(6):
            r = (3 + k * 1.6) * S
            sx = cx + 2 * S + k * 4 * S + rng.uniform(-2, 2) * S
            sy = Y - Ht // 2 - 6 * S - k * 9 * S
            sd.ellipse((sx - r, sy - r, sx + r, sy + r), fill=int(110 - k * 16))
    # A chapel with a lit round window.
    X, Y = 610 * S, 322 * S
    d.rectangle((X, Y, X + 18 * S, Y + 46 * S), fill=stone[1])
    d.rectangle((X, Y, X + 6 * S, Y + 46 * S), fill=stone[2])
    d.polygon([(X - 2 * S, Y + S), (X + 9 * S, Y - 22 * S), (X + 20 * S, Y + S)], fill=ice[4])
    d.ellipse((X + 5 * S, Y + 8 * S, X + 13 * S, Y + 16 * S), fill=gold[3])
    smoke = smoke.filter(ImageFilter.GaussianBlur(3 * S))
    img.paste(Image.new("RGB", img.size, ice[3]), (0, 0), smoke)


def glow_of_windows(img):
    """A warm haze over the village."""
    haze = Image.new("L", img.size, 0)
    ImageDraw.Draw(haze).ellipse((420 * S, 330 * S, 640 * S, 390 * S), fill=70)
    haze = haze.filter(ImageFilter.GaussianBlur(18 * S))
    img.paste(Image.new("RGB", img.size, RAMPS["gold"][2]), (0, 0), haze)


def pine(d, x, y, height, rng):
    """A snow-laden fir with its lit side to the left."""
    ice, green = RAMPS["ice"], RAMPS["green"]
    X, Y, Hh = x * S, y * S, height * S
    d.rectangle((X - 2 * S, Y - 4 * S, X + 2 * S, Y + 2 * S), fill=RAMPS["ochre"][0])
    tiers = 4
    for k in range(tiers):
        top = Y - Hh + k * Hh // (tiers + 1)
        bottom = Y - 4 * S - (tiers - 1 - k) * Hh // (tiers + 3)
        half = (k + 2) * Hh // 10
        d.polygon([(X, top), (X - half, bottom), (X + half, bottom)], fill=green[0])
        d.polygon([(X, top), (X - half, bottom), (X - half // 3, bottom)], fill=green[1])
        d.polygon([(X, top), (X - half // 2, top + (bottom - top) // 2),
                   (X + half // 3, top + (bottom - top) // 3)], fill=ice[4])
        d.line([(X - half, bottom), (X + half, bottom)], fill=ice[5], width=2 * S)


def traveller(d, x, y, robe, trim, head, staff=False, turban=None, beard=False):
    """One star-reader walking right: robe, hood or turban, a staff for the old one."""
    u = 1.3 * S
    X, Y = x * S, y * S

    def p(dx, dy):
        return (X + dx * u, Y + dy * u)

    o = OUTLINE
    body = [p(-4, 0), p(-2, -14), p(3, -14), p(6, 0)]
    d.polygon([(px - u, py + u) for px, py in body], fill=o)
    d.polygon(body, fill=robe)
    d.polygon([p(-4, 0), p(-2, -14), p(0, -14), p(-1, 0)], fill=trim if turban else robe)
    d.line([p(-3, -2), p(5, -2)], fill=trim, width=int(u))
    d.ellipse(p(-2, -20) + p(4, -14), fill=o)
    d.ellipse(p(-1, -19) + p(4, -14), fill=head)
    if turban:
        d.ellipse(p(-2, -22) + p(4, -17), fill=turban)
    else:
        d.polygon([p(-2, -16), p(1, -23), p(3, -18)], fill=robe)
    if beard:
        d.polygon([p(1, -15), p(4, -15), p(2, -10)], fill=RAMPS["ice"][5])
    if staff:
        d.line([p(7, 1), p(9, -22)], fill=RAMPS["ochre"][3], width=int(u))


def make_menu_background(path):
    rng = random.Random(2026)
    size = (W * S, H * S)
    ice, gold, stone = RAMPS["ice"], RAMPS["gold"], RAMPS["stone"]
    sky = vertical_gradient(size, [(0.0, OUTLINE), (0.45, ice[0]), (0.8, ice[1]), (1.0, ice[2])],
                            0, 330 * S)
    img = sky.copy()
    d = ImageDraw.Draw(img)

    # Stars, a few with small crosses.
    for _ in range(260):
        x, y = rng.randrange(W), rng.randrange(int(H * 0.58))
        bright = rng.random()
        c = ice[5] if bright > 0.8 else (ice[4] if bright > 0.4 else ice[3])
        d.rectangle((x * S, y * S, x * S + S - 1, y * S + S - 1), fill=c)
        if bright > 0.93:
            d.line([((x - 2) * S, y * S), ((x + 2) * S, y * S)], fill=ice[4], width=1)
            d.line([(x * S, (y - 2) * S), (x * S, (y + 2) * S)], fill=ice[4], width=1)

    # The new star over the village, its light falling towards the houses.
    beam = Image.new("L", size, 0)
    ImageDraw.Draw(beam).polygon([(505 * S, 90 * S), (455 * S, 350 * S), (575 * S, 350 * S)], fill=40)
    beam = beam.filter(ImageFilter.GaussianBlur(10 * S))
    img.paste(Image.new("RGB", size, gold[3]), (0, 0), beam)
    glow, rays, core = star_layers(size, 510 * S, 78 * S, 30 * S, long_ray=3.2)
    img.paste(Image.new("RGB", size, gold[3]), (0, 0), glow.point(lambda v: v * 0.7))
    img.paste(Image.new("RGB", size, ice[5]), (0, 0), rays)
    img.paste(Image.new("RGB", size, (255, 255, 255)), (0, 0), core)

    mountains(img, rng)
    d = ImageDraw.Draw(img)

    # Rolling snowy hills of the valley.
    hills = ridge_line(rng, 0, W * S, 336 * S, 8 * S, 2.2 * S, 8 * S)
    fill_below(d, hills, H * S, ice[3])
    hills2 = [(x, y + 22 * S + math.sin(x / (70.0 * S)) * 5 * S) for x, y in hills]
    fill_below(d, hills2, H * S, ice[4])

    village(img, rng)
    glow_of_windows(img)
    d = ImageDraw.Draw(img)

    # The ridge on the left, where the travellers walk towards the star; it
    # falls away below the buttons into the snowfield.
    def on_ridge(x):
        t = x / 290.0
        return 226 + 182 * t * t + math.sin(x / 11.0) * 0.8

    crest = [(x * S, on_ridge(x) * S) for x in range(-4, 300, 4)]
    d.polygon(crest + [(296 * S, 480 * S), (-4 * S, 480 * S)], fill=ice[3])
    # Moonlit snow near the crest, bluer shade down the flank.
    flank = [(x, y + (26 + (x / S) * 0.05) * S) for x, y in crest]
    d.polygon(flank + [(296 * S, 480 * S), (-4 * S, 480 * S)], fill=ice[2])
    low = [(x, y + 70 * S) for x, y in crest]
    d.polygon(low + [(296 * S, 480 * S), (-4 * S, 480 * S)], fill=ice[1])
    for x, dy, w in ((40, 40, 14), (150, 30, 10), (90, 88, 16), (210, 34, 9)):
        y = on_ridge(x) + dy
        rock = [(x * S, y * S), ((x + w * 0.4) * S, (y - w * 0.5) * S), ((x + w) * S, (y - w * 0.2) * S),
                ((x + w) * S, (y + 3) * S), (x * S, (y + 3) * S)]
        d.polygon(rock, fill=stone[0])
        d.polygon(rock[:3] + [((x + w * 0.4) * S, (y - w * 0.2) * S)], fill=ice[4])
    d.line(crest, fill=ice[4], width=3 * S)
    d.line([(x, y - S) for x, y in crest], fill=ice[5], width=S)

    # The three star-readers on the crest: Balthasar, Melchior, and Caspar in front.
    for x in range(18, 80, 8):  # footprints behind them
        y = on_ridge(x)
        d.ellipse((x * S, (y + 1) * S, (x + 3) * S, (y + 2.5) * S), fill=ice[2])
    traveller(d, 86, on_ridge(86), RAMPS["green"][1], RAMPS["purple"][2], RAMPS["ochre"][3],
              turban=RAMPS["purple"][1])
    traveller(d, 106, on_ridge(106), RAMPS["ice"][1], gold[2], RAMPS["ochre"][4],
              staff=True, beard=True)
    traveller(d, 126, on_ridge(126), RAMPS["red"][1], gold[3], RAMPS["ochre"][4])

    # Firs at both edges, away from the buttons.
    for x, y, h in ((30, 400, 76), (66, 420, 58), (200, 440, 44), (440, 448, 40),
                    (604, 420, 84), (566, 440, 56)):
        pine(d, x, y, h, rng)

    # The snowfield in front, light enough for dark text.
    field = vertical_gradient(size, [(0.0, ice[4]), (1.0, ice[5])], 400 * S, 480 * S)
    front = Image.new("L", size, 0)
    fd = ImageDraw.Draw(front)
    drift = [(x, (402 + math.sin(x / (55.0 * S)) * 6 + math.sin(x / (17.0 * S)) * 2) * S)
             for x in range(0, W * S + 8 * S, 8 * S)]
    fd.polygon(drift + [(W * S, H * S), (0, H * S)], fill=255)
    img.paste(field, (0, 0), front)
    d.line(drift, fill=ice[5], width=2 * S)

    img = img.resize((W, H), Image.LANCZOS)
    on_palette(img).save(path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_title.py <images-dir>")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    make_logo(os.path.join(out, "FMLogo.pcx"))
    make_menu_background(os.path.join(out, "tscreen.pcx"))


if __name__ == "__main__":
    main()
