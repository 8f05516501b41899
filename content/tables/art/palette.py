"""The shared palette (31 colours plus the magenta mask): cold blues and greys
for snow and stone, warm ochres for the desert, greens for herbs and slimes,
purples for shadows and wraiths, gold, and one accent red. Each ramp runs
from dark to light."""

MAGENTA = (255, 0, 255)
OUTLINE = (22, 20, 34)

RAMPS = {
    "ice": [(38, 44, 70), (58, 72, 108), (88, 108, 150), (132, 156, 196), (186, 206, 232), (236, 244, 252)],
    "stone": [(52, 52, 60), (84, 84, 94), (120, 120, 130), (164, 164, 172), (206, 206, 212)],
    "ochre": [(60, 38, 24), (98, 64, 36), (146, 98, 50), (196, 146, 72), (230, 196, 120), (246, 228, 176)],
    "green": [(34, 70, 40), (58, 118, 56), (104, 170, 78), (170, 214, 120)],
    "red": [(96, 18, 22), (168, 32, 34), (226, 70, 56)],
    "purple": [(56, 34, 80), (96, 62, 128), (150, 112, 180)],
    "gold": [(146, 98, 50), (176, 132, 30), (232, 196, 64), (252, 240, 150)],
}


def all_colours():
    colours = {OUTLINE}
    for ramp in RAMPS.values():
        colours.update(ramp)
    return colours
