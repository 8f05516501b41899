"""Saba, the north city, on a winter night: the new star high over the gate,
snowy peaks behind, the city's stone walls and towers across the middle, and
drifted snow in front where the party stands. Light from the upper left, and
from the star."""
from painting import *

STAR = (320, 74)


def crenellate(draw, left, right, top, merlon, gap, colour):
    """Merlons along the top of a wall, each capped with snow."""
    x = left
    while x + merlon <= right:
        draw.rectangle([x, top - 7, x + merlon - 1, top], fill=colour)
        draw.rectangle([x, top - 8, x + merlon - 1, top - 7], fill=(232, 238, 248))
        x += merlon + gap


def tower(img, rng, x, width, top, base, stone_picture):
    """A square tower of the city's stone with a snowy pointed roof and one lit window."""
    mask = Image.new('L', img.size, 0)
    ImageDraw.Draw(mask).rectangle([x, top, x + width, base], fill=255)
    img.paste(stone_picture, (0, 0), mask)
    draw = ImageDraw.Draw(img)
    # The side away from the light is darker.
    shade = Image.new('L', img.size, 0)
    ImageDraw.Draw(shade).rectangle([x + width * 2 // 3, top, x + width, base], fill=90)
    img.paste(Image.new('RGB', img.size, (24, 28, 52)), (0, 0), shade)
    draw.polygon([(x - 4, top), (x + width // 2, top - width), (x + width + 4, top)], fill=(70, 78, 112))
    draw.polygon([(x - 4, top), (x + width // 2, top - width), (x + width // 2, top)], fill=(214, 224, 240))
    crenellate(draw, x, x + width, top + 2, 5, 4, (96, 104, 132))
    wy = top + (base - top) // 3
    draw.rectangle([x + width // 2 - 3, wy, x + width // 2 + 3, wy + 9], fill=(255, 196, 110))
    draw.rectangle([x + width // 2 - 3, wy, x + width // 2 + 3, wy + 1], fill=(150, 92, 60))


def city(img, rng, top, base):
    stone_picture = stone(rng, (84, 90, 122), 0.22, scales=((160, 120, 10),), grain=0.05)
    wall = Image.new('L', img.size, 0)
    ImageDraw.Draw(wall).rectangle([0, top, W, base], fill=255)
    img.paste(stone_picture, (0, 0), wall)
    draw = ImageDraw.Draw(img)
    # Courses of stone and a darker foot where the snow meets the wall.
    for y in range(top + 8, base, 9):
        draw.line([(0, y), (W, y)], fill=(64, 68, 98))
    crenellate(draw, 0, W, top, 9, 7, (80, 86, 116))
    # The gate under the star: an arch into the lit city.
    gx, gw = STAR[0], 40
    draw.rectangle([gx - gw // 2, top + 14, gx + gw // 2, base], fill=(40, 34, 52))
    draw.ellipse([gx - gw // 2, top + 2, gx + gw // 2, top + 28], fill=(40, 34, 52))
    img = glow(img, (gx, base - 10), 26, (120, 80, 30), 0.8)
    for x, width, height in ((40, 34, 64), (150, 28, 48), (250, 30, 60), (360, 30, 60), (460, 28, 48), (560, 36, 70)):
        tower(img, rng, x, width, top - height, base, stone_picture)
    return img


def drifts(img, rng):
    line = ridge(rng, 352, [(8, 520), (4, 180), (1.5, 60)], jitter=0.05)
    snow_near = texture(vertical_gradient([(330, (214, 224, 242)), (480, (150, 166, 206))]),
                        fractal_noise(rng, octaves=((16, 12, 0.5), (80, 60, 0.5))), 0.05)
    paint_below(img, line, snow_near)
    shade_slopes(img, line, (250, 252, 255), (110, 124, 176), 40, 1.0)
    rim_light(img, line, (255, 255, 255))
    sparkle = ImageDraw.Draw(img)
    for _ in range(260):
        x, y = rng.randrange(W), rng.randrange(int(min(line)), H)
        if y > line[x] + 2:
            sparkle.point((x, y), fill=rng.choice([(255, 255, 255), (190, 204, 240), (255, 236, 200)]))
    return line


def falling_snow(img, rng):
    draw = ImageDraw.Draw(img)
    for _ in range(180):
        x, y = rng.randrange(W), rng.randrange(H)
        colour = mix(img.getpixel((x, y)), (250, 252, 255), rng.uniform(0.5, 0.9))
        draw.point((x, y), fill=colour)
        if rng.random() < 0.25:
            draw.point([(x + 1, y), (x, y + 1)], fill=mix(img.getpixel((x, y)), colour, 0.5))


def draw():
    rng = new_rng('saba')
    img = vertical_gradient([(0, (8, 10, 34)), (120, (22, 30, 74)), (220, (52, 66, 118)),
                             (270, (104, 118, 164))])
    stars(img, rng, 140, 0, 200, [(255, 255, 255), (200, 214, 255), (255, 240, 210)], bright_share=0.06)

    # The new star: a wide cold halo, a warm heart and long rays.
    img = glow(img, STAR, 150, (30, 40, 90), 0.9)
    img = glow(img, STAR, 46, (120, 110, 70), 1.0)
    img = twinkle(img, STAR, 34, (255, 250, 226))
    rays = ImageDraw.Draw(img)
    for dx, dy in ((-1, 1), (1, 1)):
        for step in range(1, 70):
            x, y = STAR[0] + dx * step * 0.5, STAR[1] + dy * step
            rays.point((x, y), fill=mix(img.getpixel((int(x), int(y))), (255, 240, 200), 0.5 * (1 - step / 70)))

    peaks = ridge(rng, 206, [(30, 260), (12, 110), (3, 40)], jitter=0.2, peaked=True)
    rock = texture(vertical_gradient([(180, (82, 92, 128)), (280, (60, 68, 104))]), fractal_noise(rng), 0.08)
    paint_below(img, peaks, rock)
    shade_slopes(img, peaks, (236, 242, 252), (46, 52, 90), 18, 1.0)
    rim_light(img, peaks, (250, 252, 255))

    img = city(img, rng, 262, 330)
    drifts(img, rng)
    falling_snow(img, rng)
    return img


if __name__ == "__main__":
    import sys
    draw().save(sys.argv[1])
