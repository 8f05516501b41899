"""Small painting helpers for the battle backgrounds: gradients, smooth noise,
ridge lines, slope shading, glows and stars. Everything is seeded, so every
build draws the same pictures."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

W, H = 640, 480


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def vertical_gradient(stops, width=W, height=H):
    """stops: [(y, (r, g, b)), ...] with rising y; colours between are blended."""
    column = Image.new('RGB', (1, height))
    for y in range(height):
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y0 <= y <= y1:
                column.putpixel((0, y), mix(c0, c1, (y - y0) / max(1, y1 - y0)))
                break
        else:
            column.putpixel((0, y), stops[0][1] if y < stops[0][0] else stops[-1][1])
    return column.resize((width, height))


def value_noise(rng, cells_x, cells_y, size=(W, H)):
    """Smooth grey noise: a coarse random grid enlarged with bicubic filtering."""
    grid = Image.new('L', (cells_x, cells_y))
    grid.putdata([rng.randrange(256) for _ in range(cells_x * cells_y)])
    return grid.resize(size, Image.BICUBIC)


def fractal_noise(rng, size=(W, H), octaves=((8, 6, 0.5), (24, 18, 0.3), (80, 60, 0.2))):
    """Several octaves of value noise, blended by weight; 128 is the middle."""
    result = None
    total = 0.0
    for cx, cy, weight in octaves:
        layer = value_noise(rng, cx, cy, size)
        if result is None:
            result, total = layer, weight
        else:
            total += weight
            result = Image.blend(result, layer, weight / total)
    return result


def ridge(rng, base, waves, jitter=0.0, width=W, peaked=False):
    """A crest line: y per x from a sum of sines (amplitude, wavelength) plus jitter.
    Peaked lines fold each wave into sharp tops, like mountains."""
    phases = [rng.uniform(0, 2 * math.pi) for _ in waves]
    line = []
    wobble = 0.0
    for x in range(width + 1):
        y = base
        for (amplitude, wavelength), phase in zip(waves, phases):
            wave = math.sin(math.pi * x / wavelength + phase)
            y += amplitude * (2 * abs(wave) - 1) if peaked else amplitude * math.sin(2 * math.pi * x / wavelength + phase)
        wobble = wobble * 0.85 + rng.uniform(-jitter, jitter)
        line.append(y + wobble)
    return line


def mask_below(line, height=H):
    mask = Image.new('L', (len(line) - 1, height), 0)
    points = [(0, height)] + [(x, y) for x, y in enumerate(line)] + [(len(line) - 1, height)]
    ImageDraw.Draw(mask).polygon(points, fill=255)
    return mask


def paint_below(image, line, fill):
    """Covers everything under the crest line with a colour or a picture."""
    layer = fill if isinstance(fill, Image.Image) else Image.new('RGB', image.size, fill)
    image.paste(layer, (0, 0), mask_below(line, image.size[1]))


def shade_slopes(image, line, lit, shadow, depth, strength=1.0):
    """Light from the upper left: a slope rising to the right faces the light and
    takes the lit colour, one falling to the right the shadow colour, in a band
    under the crest that fades out over `depth` pixels."""
    overlay = Image.new('RGB', image.size)
    alpha = Image.new('L', image.size, 0)
    draw_o, draw_a = ImageDraw.Draw(overlay), ImageDraw.Draw(alpha)
    for x in range(image.size[0]):
        left, right = max(0, x - 6), min(len(line) - 1, x + 6)
        slope = (line[right] - line[left]) / float(right - left)  # positive: falling to the right
        facing = max(-1.0, min(1.0, -slope * 1.2))
        colour = lit if facing > 0 else shadow
        amount = abs(facing) * strength
        top = int(line[x])
        for y in range(top, min(image.size[1], top + depth)):
            fade = 1.0 - (y - top) / depth
            draw_o.point((x, y), fill=colour)
            draw_a.point((x, y), fill=int(255 * amount * fade))
    image.paste(overlay, (0, 0), alpha.filter(ImageFilter.GaussianBlur(1.5)))


def rim_light(image, line, colour, thickness=2):
    """A bright lip along crests that face the light."""
    draw = ImageDraw.Draw(image)
    for x in range(image.size[0]):
        if line[x + 1] < line[x] + 0.2:
            y = int(line[x])
            draw.line([(x, y), (x, y + thickness - 1)], fill=colour)


def glow(image, centre, radius, colour, strength=1.0, blur=None):
    """Adds a soft light (screen blend) around a point."""
    mask = Image.new('L', image.size, 0)
    cx, cy = centre
    ImageDraw.Draw(mask).ellipse([cx - radius, cy - radius, cx + radius, cy + radius],
                                 fill=int(255 * strength))
    mask = mask.filter(ImageFilter.GaussianBlur(blur or radius * 0.6))
    light = Image.new('RGB', image.size, colour)
    lit = ImageChops.screen(image, light)
    return Image.composite(lit, image, mask)


def texture(image, noise, amount):
    """Darkens and lightens by a grey noise picture (128 leaves a pixel alone)."""
    light = noise.point(lambda v: max(0, v - 128) * 2 * amount)
    dark = noise.point(lambda v: max(0, 128 - v) * 2 * amount)
    image = Image.composite(Image.new('RGB', image.size, (255, 255, 255)), image, light)
    return Image.composite(Image.new('RGB', image.size, (0, 0, 0)), image, dark)


def stars(image, rng, count, top, bottom, colours, bright_share=0.08):
    draw = ImageDraw.Draw(image)
    for _ in range(count):
        x, y = rng.randrange(image.size[0]), int(top + (bottom - top) * rng.random() ** 1.6)
        base = image.getpixel((x, y))
        colour = mix(base, rng.choice(colours), rng.uniform(0.35, 1.0))
        draw.point((x, y), fill=colour)
        if rng.random() < bright_share:
            soft = mix(base, colour, 0.45)
            draw.point([(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], fill=soft)


def twinkle(image, centre, length, colour):
    """A bright star with four rays and a halo."""
    image = glow(image, centre, length * 0.7, mix((0, 0, 0), colour, 0.55), 0.9)
    draw = ImageDraw.Draw(image)
    cx, cy = centre
    for dx, dy, reach in ((1, 0, length), (0, 1, length), (1, 1, length * 0.35), (1, -1, length * 0.35)):
        for step in range(-int(reach), int(reach) + 1):
            fade = 1.0 - abs(step) / (reach + 1)
            x, y = cx + dx * step, cy + dy * step
            base = image.getpixel((int(x), int(y)))
            draw.point((x, y), fill=mix(base, colour, fade ** 1.5))
    draw.ellipse([cx - 1, cy - 1, cx + 1, cy + 1], fill=colour)
    return image


def new_rng(name):
    return random.Random('ambergate-' + name)


def facets(rng, size, cell, light=(-0.6, -0.8), crack=1.2):
    """Broken-stone shading: a jittered Voronoi pattern in which every facet leans a
    random way and is lit by how much it faces the light (upper left); the seams
    between facets are dark cracks. Returns a grey picture, 128 = unlit."""
    w, h = size
    cols, rows = w // cell + 2, h // cell + 2
    seeds = {}
    for cy in range(rows):
        for cx in range(cols):
            sx, sy = (cx + rng.random()) * cell, (cy + rng.random()) * cell
            nx, ny = rng.uniform(-1, 1), rng.uniform(-1, 1)
            facing = (nx * light[0] + ny * light[1]) / 1.5
            seeds[cx, cy] = (sx, sy, 128 + 70 * facing + rng.uniform(-14, 14))
    out = []
    for y in range(h):
        cy = y // cell
        for x in range(w):
            cx = x // cell
            best = second = 1e9
            value = 128
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    seed = seeds.get((cx + dx, cy + dy))
                    if seed is None:
                        continue
                    d = math.hypot(seed[0] - x, seed[1] - y)
                    if d < best:
                        best, second, value = d, best, seed[2]
                    elif d < second:
                        second = d
            if second - best < crack:
                value *= 0.45 + 0.55 * (second - best) / crack
            out.append(int(max(0, min(255, value))))
    image = Image.new('L', size)
    image.putdata(out)
    return image


def stone(rng, base, amount, scales=((160, 120, 12), (320, 240, 9)), grain=0.06):
    """A W x H picture of broken stone in the given base colour."""
    shade = None
    for w, h, cell in scales:
        layer = facets(rng, (w, h), cell).resize((W, H), Image.BICUBIC)
        shade = layer if shade is None else Image.blend(shade, layer, 0.4)
    picture = texture(Image.new('RGB', (W, H), base), shade, amount)
    return texture(picture, fractal_noise(rng, octaves=((160, 120, 0.5), (320, 240, 0.5))), grain)
