"""Jericho's dunes at dusk: a low sun on the left behind
far ridges, warm ochre dunes lit from that side, the first stars overhead."""
from painting import *


def palm(draw, x, base, height, lean, colour):
    """A palm silhouette: a curved trunk and drooping fronds."""
    top = (x + lean, base - height)
    steps = 12
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        p0 = (x + lean * t0 ** 2, base - height * t0)
        p1 = (x + lean * t1 ** 2, base - height * t1)
        draw.line([p0, p1], fill=colour, width=max(2, int(5 - 3 * t0)))
    for angle in (-2.6, -2.0, -1.3, -0.5, 0.1, 0.7):
        reach = height * 0.42
        points = []
        for i in range(9):
            t = i / 8
            points.append((top[0] + math.cos(angle) * reach * t, top[1] + math.sin(angle) * reach * t * 0.55 + (reach * 0.5) * t * t))
        draw.line(points, fill=colour, width=3)
        for px, py in points[2::2]:
            draw.line([(px, py), (px + 3, py + 6)], fill=colour)
            draw.line([(px, py), (px - 3, py + 6)], fill=colour)


def ripples(img, rng, top, bottom, colour, count):
    draw = ImageDraw.Draw(img)
    for _ in range(count):
        x, y = rng.uniform(-40, W), rng.uniform(top, bottom)
        length = rng.uniform(30, 110) * (0.6 + (y - top) / (bottom - top))
        bend = rng.uniform(2, 5)
        points = [(x + length * t, y + bend * math.sin(math.pi * t)) for t in (i / 10 for i in range(11))]
        base = img.getpixel((int(max(0, min(W - 1, x))), int(y)))
        draw.line(points, fill=mix(base, colour, 0.35))


def draw():
    rng = new_rng('desert')
    img = vertical_gradient([(0, (30, 24, 64)), (90, (82, 52, 104)), (170, (196, 98, 84)),
                             (230, (240, 150, 84)), (270, (252, 204, 124))])
    stars(img, rng, 90, 0, 110, [(255, 240, 230), (220, 210, 255)], bright_share=0.05)
    img = twinkle(img, (470, 36), 8, (255, 246, 230))

    # A low sun on the left, half behind the far ridges, with long thin clouds.
    img = glow(img, (96, 232), 190, (120, 60, 10), 0.9)
    img = glow(img, (96, 232), 60, (150, 110, 40), 1.0)
    ImageDraw.Draw(img).ellipse([64, 200, 128, 264], fill=(255, 228, 150))
    clouds = Image.new('L', (W, H), 0)
    streaks = ImageDraw.Draw(clouds)
    for _ in range(9):
        x, y, length = rng.uniform(-60, 560), rng.uniform(120, 210), rng.uniform(120, 300)
        streaks.ellipse([x, y, x + length, y + rng.uniform(4, 9)], fill=rng.randint(120, 200))
    clouds = clouds.filter(ImageFilter.GaussianBlur(3))
    lit_cloud = vertical_gradient([(110, (170, 90, 120)), (220, (255, 170, 120))])
    img = Image.composite(lit_cloud, img, clouds)

    far = ridge(rng, 246, [(10, 420), (6, 160)], jitter=0.2)
    paint_below(img, far, (150, 84, 96))
    shade_slopes(img, far, (206, 120, 100), (112, 60, 86), 24, 0.8)

    # The walls of a distant city on the far ridge, right of centre.
    city = ImageDraw.Draw(img)
    for x, w, h in ((380, 40, 10), (420, 12, 22), (432, 50, 12), (482, 14, 18), (470, 6, 28)):
        city.rectangle([x, int(far[x]) - h, x + w, int(far[x]) + 4], fill=(128, 70, 90))
    city.ellipse([466, int(far[470]) - 34, 480, int(far[470]) - 22], fill=(128, 70, 90))

    mid = ridge(rng, 278, [(16, 300), (7, 170), (2, 60)], jitter=0.1, peaked=True)
    sand_mid = texture(vertical_gradient([(250, (200, 122, 70)), (340, (170, 96, 58))]), fractal_noise(rng), 0.06)
    paint_below(img, mid, sand_mid)
    shade_slopes(img, mid, (246, 170, 92), (120, 66, 62), 54, 1.0)
    rim_light(img, mid, (255, 214, 140))

    trees = ImageDraw.Draw(img)
    for x, height, lean in ((560, 62, 10), (586, 48, -8), (610, 70, 14)):
        palm(trees, x, int(mid[x]) + 6, height, lean, (70, 36, 46))

    near = ridge(rng, 322, [(14, 520), (7, 190), (2, 50)], jitter=0.05)
    sand_near = texture(vertical_gradient([(300, (226, 150, 80)), (480, (176, 104, 56))]),
                        fractal_noise(rng, octaves=((16, 12, 0.5), (80, 60, 0.5))), 0.06)
    paint_below(img, near, sand_near)
    shade_slopes(img, near, (255, 190, 110), (140, 80, 62), 60, 1.0)
    rim_light(img, near, (255, 226, 160))
    ripples(img, rng, 340, 476, (120, 66, 46), 140)
    ripples(img, rng, 340, 476, (255, 214, 150), 70)

    grains = ImageDraw.Draw(img)
    for _ in range(500):
        x, y = rng.randrange(W), rng.randrange(int(near[0]) - 20, H)
        if y > near[x]:
            grains.point((x, y), fill=mix(img.getpixel((x, y)), rng.choice([(255, 230, 180), (110, 60, 40)]), 0.35))
    return img


if __name__ == "__main__":
    import sys
    draw().save(sys.argv[1])
