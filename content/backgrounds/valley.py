"""Joradn's Valley by night: snowy hills under a starry sky, the new star high
on the upper left lighting the snow from that side."""
from painting import *


def pine(draw, x, base, height, colour, snow):
    """A fir seen against the snow: stacked tiers, snow on their left shoulders."""
    tiers = 5
    for i in range(tiers):
        t = i / tiers
        top = base - height + height * t * 0.8
        half = height * (0.12 + 0.28 * (t + 0.2))
        bottom = top + height * 0.32
        draw.polygon([(x, top), (x - half, bottom), (x + half, bottom)], fill=colour)
        draw.line([(x, top + 1), (x - half * 0.8, bottom - 1)], fill=snow, width=2)
    draw.rectangle([x - 1, base - height * 0.12, x + 1, base], fill=colour)


def draw():
    rng = new_rng('valley')
    img = vertical_gradient([(0, (6, 9, 30)), (150, (20, 30, 70)), (260, (52, 68, 112)), (330, (80, 96, 134))])
    img = glow(img, (110, 64), 140, (34, 44, 90), 0.8)
    stars(img, rng, 420, 0, 250, [(255, 255, 255), (200, 215, 255), (255, 240, 210)])
    img = twinkle(img, (108, 62), 22, (255, 252, 235))
    for centre in ((470, 40), (560, 96), (300, 30), (38, 150)):
        img = twinkle(img, centre, 5, (235, 240, 255))

    band = Image.new('L', (W, H), 0)
    ImageDraw.Draw(band).polygon([(180, 0), (330, 0), (640, 150), (640, 260), (520, 250)], fill=90)
    band = ImageChops.multiply(band.filter(ImageFilter.GaussianBlur(40)), fractal_noise(rng).point(lambda v: min(255, v * 2)))
    img = Image.composite(ImageChops.screen(img, Image.new('RGB', (W, H), (70, 80, 120))), img, band)
    stars(img, rng, 260, 0, 250, [(220, 228, 255)], bright_share=0.0)

    far = ridge(rng, 210, [(30, 300), (16, 130), (5, 47)], jitter=0.7, peaked=True)
    rock = texture(vertical_gradient([(150, (70, 84, 124)), (270, (48, 60, 98))]),
                   fractal_noise(rng, octaves=((20, 15, 0.5), (90, 60, 0.5))), 0.16)
    paint_below(img, far, rock)
    caps = [y + 16 + 6 * math.sin(x / 9.0) for x, y in enumerate(far)]
    cap_mask = ImageChops.subtract(mask_below(far), mask_below(caps))
    img.paste(Image.new('RGB', (W, H), (120, 136, 178)), (0, 0), cap_mask.point(lambda v: v * 3 // 4))
    shade_slopes(img, far, (150, 166, 204), (34, 44, 78), 46, 0.9)
    rim_light(img, far, (196, 208, 236))

    mid = ridge(rng, 272, [(22, 520), (12, 230), (4, 80)], jitter=0.3)
    snow_mid = texture(vertical_gradient([(240, (150, 164, 196)), (360, (116, 130, 168))]),
                       fractal_noise(rng), 0.10)
    paint_below(img, mid, snow_mid)
    shade_slopes(img, mid, (206, 216, 238), (70, 84, 126), 60, 1.0)
    rim_light(img, mid, (232, 238, 252))

    village = ImageDraw.Draw(img)
    for x, w, h in ((150, 26, 14), (184, 20, 12), (212, 30, 16)):
        base = int(mid[x + w // 2]) + 6
        village.rectangle([x, base - h, x + w, base], fill=(44, 40, 52))
        village.polygon([(x - 4, base - h), (x + w // 2, base - h - 12), (x + w + 4, base - h)], fill=(190, 200, 226))
        village.rectangle([x + 5, base - h + 4, x + 9, base - h + 8], fill=(255, 196, 92))
        img = glow(img, (x + 7, base - h + 6), 7, (120, 70, 10), 0.7)
        smoke = Image.new('L', (W, H), 0)
        puffs = ImageDraw.Draw(smoke)
        for puff in range(7):
            px, py = x + w - 6 + puff * 3, base - h - 12 - puff * 7
            puffs.ellipse([px - 2 - puff, py - 2 - puff // 2, px + 2 + puff, py + 2 + puff // 2], fill=110 - puff * 12)
        img = Image.composite(Image.new('RGB', (W, H), (170, 178, 206)), img, smoke.filter(ImageFilter.GaussianBlur(2.5)))
        village = ImageDraw.Draw(img)

    trees = ImageDraw.Draw(img)
    for x, base, height in ((22, 300, 70), (52, 308, 54), (86, 296, 40), (548, 302, 46), (584, 312, 72), (620, 300, 58)):
        pine(trees, x, base, height, (22, 32, 50), (150, 166, 200))

    near = ridge(rng, 318, [(10, 600), (6, 210), (2, 70)], jitter=0.15)
    snow_near = texture(vertical_gradient([(300, (196, 206, 228)), (480, (150, 162, 194))]),
                        fractal_noise(rng, octaves=((16, 12, 0.5), (64, 48, 0.5))), 0.07)
    paint_below(img, near, snow_near)
    shade_slopes(img, near, (238, 242, 252), (126, 140, 178), 50, 0.9)
    rim_light(img, near, (250, 252, 255))
    for x, base, height in ((8, 372, 96), (626, 380, 104)):
        pine(trees, x, base, height, (16, 24, 40), (170, 184, 214))

    sparkle = ImageDraw.Draw(img)
    for _ in range(260):
        x, y = rng.randrange(W), rng.randrange(330, H)
        sparkle.point((x, y), fill=mix(img.getpixel((x, y)), (255, 255, 255), 0.6))
    return img


if __name__ == "__main__":
    import sys
    draw().save(sys.argv[1])
