"""Tulkarm's Cavern: dark rock, hanging stone and glowing crystals, a thin shaft of
daylight falling from a crack on the upper left."""
from painting import *


def crystal(draw, x, y, length, width, angle, lit, dark, edge):
    """One crystal growing from (x, y) at `angle` (radians, 0 = straight up):
    the face towards the light is lit, the other dark, the tip drawn sharp."""
    ux, uy = math.sin(angle), -math.cos(angle)      # along the crystal
    px, py = -uy, ux                                 # across it, pointing right
    body = length * 0.78

    def at(along, across):
        return (x + ux * along + px * across, y + uy * along + py * across)

    left = [at(0, -width), at(body, -width), at(length, 0), at(0, 0)]
    right = [at(0, 0), at(length, 0), at(body, width), at(0, width)]
    draw.polygon(right, fill=dark)
    draw.polygon(left, fill=lit)
    draw.line([at(0, -width), at(body, -width), at(length, 0)], fill=edge)


def cluster(img, rng, x, y, size, spread, colours):
    lit, dark, edge, halo = colours
    img = glow(img, (x, y - size * 0.5), size * 1.3, halo, 0.75)
    draw = ImageDraw.Draw(img)
    for i in range(rng.randint(4, 7)):
        angle = rng.uniform(-spread, spread)
        length = size * rng.uniform(0.45, 1.0)
        width = max(2, length * rng.uniform(0.14, 0.2))
        crystal(draw, x + rng.uniform(-size * 0.3, size * 0.3), y, length, width, angle, lit, dark, edge)
    return img


def hanging_stone(draw, x, top, length, width, lit, dark):
    draw.polygon([(x - width, top), (x + width, top), (x + width * 0.15, top + length), (x, top + length + 2)], fill=dark)
    draw.polygon([(x - width, top), (x - width * 0.1, top), (x - width * 0.05, top + length * 0.9)], fill=lit)


def rising_stone(draw, x, bottom, length, width, lit, dark):
    draw.polygon([(x - width, bottom), (x + width, bottom), (x + width * 0.12, bottom - length), (x - width * 0.1, bottom - length)], fill=dark)
    draw.polygon([(x - width, bottom), (x - width * 0.1, bottom - length), (x - width * 0.2, bottom)], fill=lit)


CYAN = ((120, 236, 250), (30, 104, 140), (210, 252, 255), (20, 90, 110))
VIOLET = ((196, 150, 255), (78, 46, 130), (236, 220, 255), (70, 30, 110))


def draw():
    rng = new_rng('cave')
    img = vertical_gradient([(0, (10, 10, 16)), (140, (30, 32, 46)), (250, (40, 42, 58)), (330, (26, 26, 36)), (480, (14, 14, 20))])
    # The far chamber is a little lighter in the middle, so monsters stand against depth.
    img = glow(img, (330, 210), 170, (26, 30, 40), 0.9, blur=110)
    back = stone(rng, (40, 42, 58), 0.6)
    depth = vertical_gradient([(0, (0, 0, 0)), (200, (150, 150, 150)), (330, (110, 110, 110)), (480, (0, 0, 0))]).convert('L')
    img = Image.composite(back, img, depth)
    img = texture(img, fractal_noise(rng, octaves=((160, 120, 0.5), (320, 240, 0.5))), 0.08)

    # Side walls framing the chamber.
    wall_left = [(0, 0), (150, 0), (120, 60), (96, 140), (70, 230), (58, 300), (30, 350), (0, 360)]
    wall_right = [(640, 0), (500, 0), (540, 70), (560, 150), (590, 240), (600, 320), (640, 350)]
    rock = stone(rng, (30, 30, 40), 0.7, scales=((120, 90, 10), (320, 240, 9)))
    # The right wall's face turns towards the light, the left wall's away from it.
    for wall, lip, width, light in ((wall_left, (40, 42, 56), 2, (150, 150, 160)), (wall_right, (92, 96, 120), 3, (235, 235, 240))):
        mask = Image.new('L', (W, H), 0)
        ImageDraw.Draw(mask).polygon(wall, fill=255)
        img.paste(ImageChops.multiply(rock, Image.new('RGB', (W, H), light)), (0, 0), mask)
        ImageDraw.Draw(img).line(wall[1:-1], fill=lip, width=width, joint='curve')

    # Ceiling and hanging stone.
    ceiling = ridge(rng, 26, [(12, 260), (6, 90)], jitter=0.6)
    draw_ = ImageDraw.Draw(img)
    draw_.polygon([(0, 0)] + [(x, y) for x, y in enumerate(ceiling)] + [(W, 0)], fill=(12, 12, 18))
    for _ in range(26):
        x = rng.randrange(10, W - 10)
        hanging_stone(draw_, x, ceiling[x] - 2, rng.randint(14, 70), rng.randint(4, 11), (64, 66, 84), (20, 20, 28))

    # Daylight through a crack on the upper left.
    beam = Image.new('L', (W, H), 0)
    ImageDraw.Draw(beam).polygon([(150, 0), (196, 0), (380, 340), (290, 340)], fill=70)
    beam = beam.filter(ImageFilter.GaussianBlur(14))
    img = Image.composite(ImageChops.screen(img, Image.new('RGB', (W, H), (150, 160, 170))), img, beam)
    dust = ImageDraw.Draw(img)
    for _ in range(90):
        t = rng.random()
        x = lerp(172, 335, t) + rng.uniform(-30, 30)
        y = t * 340
        dust.point((x, y), fill=mix(img.getpixel((int(x), int(y))), (230, 230, 220), 0.5))

    # Floor with stones rising from it.
    floor = ridge(rng, 338, [(8, 500), (4, 160), (2, 40)], jitter=0.3)
    ground = ImageChops.multiply(stone(rng, (52, 52, 66), 0.5, scales=((160, 60, 8), (320, 120, 7))),
                                 vertical_gradient([(320, (200, 200, 210)), (480, (90, 90, 100))]))
    paint_below(img, floor, ground)
    shade_slopes(img, floor, (88, 90, 110), (16, 16, 22), 24, 0.8)
    rim_light(img, floor, (96, 98, 120))
    draw_ = ImageDraw.Draw(img)
    for x, length, width in ((120, 46, 10), (150, 28, 7), (470, 38, 9), (505, 60, 12), (540, 24, 6), (30, 70, 14)):
        rising_stone(draw_, x, floor[x] + 4, length, width, (70, 72, 92), (24, 24, 32))

    # A still pool in the foreground catches the crystals' light.
    pool = Image.new('L', (W, H), 0)
    ImageDraw.Draw(pool).ellipse([210, 372, 470, 420], fill=255)
    water = vertical_gradient([(372, (20, 48, 62)), (420, (10, 22, 32))])
    img.paste(water, (0, 0), pool.filter(ImageFilter.GaussianBlur(2)))
    ripples = ImageDraw.Draw(img)
    for i, (x0, x1, y) in enumerate(((250, 330, 384), (300, 420, 394), (260, 380, 406))):
        ripples.line([(x0, y), (x1, y)], fill=(60, 120, 140) if i != 1 else (110, 90, 160))

    # Crystals along the walls and on the floor.
    for x, y, size, spread, colours in ((84, 250, 54, 0.7, CYAN), (60, 330, 70, 0.6, VIOLET), (566, 230, 46, 0.6, VIOLET),
                                        (590, 330, 76, 0.7, CYAN), (430, 350, 30, 0.5, CYAN), (190, 352, 26, 0.5, VIOLET),
                                        (116, 74, 26, 0.4, CYAN)):
        if y < 120:  # hanging from the ceiling: grows downward
            img = glow(img, (x, y + size * 0.5), size * 1.2, colours[3], 0.7)
            draw_ = ImageDraw.Draw(img)
            for _ in range(4):
                crystal(draw_, x + rng.uniform(-8, 8), y, size * rng.uniform(0.5, 1.0), 4, math.pi + rng.uniform(-0.4, 0.4), *colours[:3])
        else:
            img = cluster(img, rng, x, y, size, spread, colours)

    sparks = ImageDraw.Draw(img)
    for _ in range(40):
        x, y = rng.randrange(W), rng.randrange(60, 340)
        sparks.point((x, y), fill=mix(img.getpixel((x, y)), (160, 230, 255), 0.5))
    return img


if __name__ == "__main__":
    import sys
    draw().save(sys.argv[1])
