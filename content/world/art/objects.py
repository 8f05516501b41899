"""The map's object pictures: the save point (a star crystal, three
frames of glow) and the treasure chest (closed, opened)."""
import math

from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get
from palette import (MAGENTA, OUTLINE, WHITE, SNOW, STONE, WOOD, GOLD, CRYSTAL, LAMP, CRIMSON, OCHRE)


def star(img, cx, cy, r, c, inner=0.4):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    polygon(img, pts, c)


def save_point():
    """A crystal hovering over a stone plate, holding a small star; its
    glow breathes over three frames."""
    img = new(72, 32)
    for f in range(3):
        ox = f * 24
        bob = (0, -1, 0)[f]
        frame = new(24, 32)
        # stone plate, lit from the upper left
        ellipse(frame, 11.5, 27.5, 9, 3, STONE[2])
        ellipse(frame, 11, 27, 8, 2.2, STONE[1])
        ellipse(frame, 10, 26.5, 4, 1, STONE[0])
        # glow ring on the plate
        glow = (CRYSTAL[1], CRYSTAL[0], CRYSTAL[1])[f]
        for x in range(4, 20):
            if get(frame, x, 27) in STONE[:2] and (x + f) % 3 == 0:
                put(frame, x, 27, glow)
        # the crystal: a tall diamond with facets
        top, mid, bottom = 3 + bob, 12 + bob, 22 + bob
        polygon(frame, [(11.5, top), (17, mid), (11.5, bottom), (6, mid)], CRYSTAL[2])
        polygon(frame, [(11.5, top), (11.5, bottom), (6, mid)], CRYSTAL[1])
        polygon(frame, [(11.5, top), (9, mid), (6, mid)], CRYSTAL[0])
        polygon(frame, [(11.5, bottom), (17, mid), (13, mid)], CRYSTAL[3])
        # the star inside
        star(frame, 11.5, mid, (3.2, 3.8, 3.2)[f], GOLD[1])
        star(frame, 11.5, mid, (1.8, 2.4, 1.8)[f], LAMP)
        put(frame, 11, mid, WHITE)
        outline(frame)
        # sparkles outside the outline
        sparks = [((3, 6), (20, 16)), ((20, 4), (2, 18)), ((4, 14), (19, 9))][f]
        for sx, sy in sparks:
            put(frame, sx, sy, WHITE)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if get(frame, sx + dx, sy + dy) == MAGENTA:
                    put(frame, sx + dx, sy + dy, CRYSTAL[0])
        img.paste(frame, (ox, 0))
    return img


def chest(opened):
    frame = new(24, 32)
    x0, x1 = 3, 20
    if opened:
        # lid tipped back, dark inside with a glint of what was there
        rect(frame, x0 + 1, 11, x1 - 1, 17, WOOD[2])
        hline(frame, x0 + 1, x1 - 1, 11, WOOD[1])
        rect(frame, x0 + 2, 13, x1 - 2, 17, GOLD[2])
        rect(frame, x0, 18, x1, 20, OCHRE[0])
        put(frame, 9, 19, GOLD[0])
    else:
        rect(frame, x0, 15, x1, 21, WOOD[1])
        ellipse(frame, 11.5, 17, 8.5, 3.5, WOOD[1])
        hline(frame, x0 + 2, x1 - 2, 14, WOOD[0])
        hline(frame, x0 + 1, x1 - 5, 15, WOOD[0])
        hline(frame, x0, x1, 21, WOOD[3])
        for x in (x0 + 3, x1 - 3):
            vline(frame, x, 14, 21, GOLD[2])
        hline(frame, x0 + 2, x1 - 2, 13, SNOW[1])
    rect(frame, x0, 21, x1, 29, WOOD[1])
    vline(frame, x0, 21, 29, WOOD[0])
    vline(frame, x1, 21, 29, WOOD[2])
    for x in (x0 + 3, x1 - 3):
        vline(frame, x, 21, 29, GOLD[2])
        put(frame, x, 22, GOLD[0])
    hline(frame, x0, x1, 29, WOOD[3])
    hline(frame, x0, x1, 25, WOOD[2])
    # the lock
    rect(frame, 10, 20, 13, 24, GOLD[1])
    put(frame, 10, 20, GOLD[0])
    put(frame, 11, 23, OUTLINE if not opened else GOLD[2])
    outline(frame)
    return frame


def treasure():
    img = new(48, 32)
    img.paste(chest(False), (0, 0))
    img.paste(chest(True), (24, 0))
    return img
