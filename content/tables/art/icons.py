"""Item icons, 24 x 24: one drawing per kind of thing (flask, blade, bow,
staff, axe, garment, headgear, shield, trinket) in the colours of each item.
Weapons lie diagonally, hilt at the lower left."""

import math

from art.canvas import Canvas

SIZE = 24


def _c():
    return Canvas(SIZE, SIZE)


def _poly(c, pts, ramp, level=2, bevel=2.0, **kw):
    return c.shade(c.mask().poly(pts), ramp, level, bevel=bevel, **kw)


def _oval(c, box, ramp, level=2, bevel=2.0, **kw):
    return c.shade(c.mask().ellipse(box), ramp, level, bevel=bevel, **kw)


def _line(c, pts, width, ramp, level=2, bevel=1.2, **kw):
    return c.shade(c.mask().line(pts, width), ramp, level, bevel=bevel, **kw)


# --- consumables and gold -------------------------------------------------

def herb(leaf="green", flower=None):
    c = _c()
    _line(c, [(6, 22), (11, 14), (13, 4)], 2, "green", 1)
    for pts in ([(11, 14), (3, 9), (2, 15), (8, 17)], [(12, 10), (20, 5), (21, 11), (14, 13)],
                [(12, 17), (20, 15), (19, 21), (12, 20)], [(13, 5), (9, 1), (15, 1)]):
        _poly(c, pts, leaf, 2, bevel=1.6)
    c.ink_line([(4, 12), (9, 15)])
    c.ink_line([(19, 8), (14, 11)])
    if flower:
        _oval(c, (15, 1, 20, 6), flower, 2, bevel=1.2)
    return c


def flask(liquid, level=2, shape="round"):
    c = _c()
    if shape == "round":
        _oval(c, (3, 7, 21, 23), "ice", 4, bevel=3)
        _oval(c, (5, 13, 19, 22), liquid, level, bevel=2.5, seam=False)
        _poly(c, [(9, 2), (15, 2), (15, 9), (9, 9)], "ice", 4, bevel=1.2)
    elif shape == "vial":
        _poly(c, [(8, 5), (16, 5), (17, 21), (12, 23), (7, 21)], "ice", 4, bevel=2.5)
        _poly(c, [(9, 11), (15, 11), (16, 20), (12, 22), (8, 20)], liquid, level, bevel=2, seam=False)
        _poly(c, [(10, 1), (14, 1), (14, 6), (10, 6)], "ice", 4, bevel=1.2)
    else:  # bottle
        _poly(c, [(5, 9), (9, 6), (15, 6), (19, 9), (19, 23), (5, 23)], "ice", 4, bevel=2.5)
        _poly(c, [(6, 13), (18, 13), (18, 22), (6, 22)], liquid, level, bevel=2, seam=False)
        _poly(c, [(6, 15), (18, 15), (18, 19), (6, 19)], "ochre", 5, bevel=1, seam=False, dither=False)
        c.dots([(9, 17), (10, 17), (12, 17), (14, 17), (15, 17)], "ochre", 2)
        _poly(c, [(10, 1), (14, 1), (14, 6), (10, 6)], "ice", 4, bevel=1.2)
    _poly(c, [(9, 0), (15, 0), (15, 3), (9, 3)], "ochre", 2, bevel=1)
    c.dots([(7, 12), (7, 13), (8, 11)], "ice", 5)
    return c


def star_sparkle(c, x, y, ramp="ice", level=5):
    c.dots([(x, y), (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], ramp, level)


def coins():
    c = _c()
    for (x, y) in ((2, 15), (10, 16), (6, 11), (13, 9), (8, 5)):
        _oval(c, (x, y, x + 10, y + 6), "gold", 2, bevel=2)
        c.dots([(x + 3, y + 2), (x + 4, y + 2)], "gold", 3)
    return c


def sack(body="ochre", level=3, gem=None):
    c = _c()
    _poly(c, [(8, 6), (16, 6), (21, 14), (20, 22), (4, 22), (3, 14)], body, level, bevel=4)
    _poly(c, [(7, 1), (11, 4), (13, 4), (17, 1), (16, 6), (8, 6)], body, level, bevel=1.5)
    _line(c, [(7, 6), (17, 6)], 2, "red", 1)
    if gem:
        _oval(c, (8, 11, 16, 19), gem, 2, bevel=1.5)
        c.dot(10, 13, "ice", 5)
    else:
        _oval(c, (14, 16, 22, 22), "gold", 2, bevel=1.5)
        _oval(c, (1, 17, 8, 23), "gold", 2, bevel=1.5)
    return c


# --- weapons --------------------------------------------------------------

def blade(length, width=2, blade_ramp="ice", hilt="ochre", guard="gold", curve=0.0, pommel=None):
    """A straight or curved blade from the lower left to the upper right."""
    c = _c()
    hx, hy = 4, 20
    tip = (hx + length, hy - length)
    pts_l, pts_r = [], []
    for i in range(9):
        t = i / 8.0
        x = hx + 3 + (tip[0] - hx - 3) * t
        y = hy - 3 - (tip[1] - hy + 3) * -t
        y = hy - 3 - (hy - 3 - tip[1]) * t
        bend = curve * math.sin(t * math.pi * 0.9) * 4
        wdt = width * (1.0 - 0.75 * t ** 3)
        pts_l.append((x - wdt * 0.7 + bend, y - wdt * 0.7 + bend))
        pts_r.append((x + wdt * 0.7 + bend, y + wdt * 0.7 + bend))
    _poly(c, pts_l + pts_r[::-1], blade_ramp, 3, bevel=1.2)
    c.ink_line([(hx + 4, hy - 4), (hx + 3 + (length - 3) * 0.7, hy - 3 - (length - 3) * 0.7)]) if width >= 3 else None
    _line(c, [(hx - 1, hy + 1), (hx + 3, hy - 3)], 3, hilt, 2)
    _line(c, [(hx, hy - 6), (hx + 6, hy)], 2, guard, 2)
    _oval(c, (hx - 3, hy, hx + 1, hy + 4), pommel or guard, 2, bevel=1)
    return c


def bow(wood="ochre", level=2, string=("ice", 4), tips="ochre"):
    c = _c()
    pts = []
    for i in range(13):
        t = i / 12.0
        x = 2 + 19 * t
        y = 21 - 19 * t
        bend = math.sin(t * math.pi) * 6
        pts.append((x + bend, y + bend))
    c.shade(c.mask().line([(round(x), round(y)) for x, y in pts], 3), wood, level, bevel=1.2)
    c_str = [(3, 20), (21, 2)]
    img_pts = c.mask().line(c_str, 1).pixels()
    for p in img_pts:
        if p not in c.cells:
            c.cells[p] = string
    _oval(c, (1, 18, 5, 22), tips, 3, bevel=1)
    _oval(c, (19, 1, 23, 5), tips, 3, bevel=1)
    _line(c, [(10, 10), (14, 14)], 3, "red", 1)
    return c


def staff(wood="ochre", level=2, head="knob", gem="ice"):
    c = _c()
    _line(c, [(3, 22), (17, 8)], 3, wood, level)
    if head == "knob":
        _oval(c, (14, 2, 22, 10), wood, level + 1, bevel=2)
    elif head == "gem":
        _poly(c, [(14, 9), (16, 3), (21, 2), (20, 7)], "gold", 2, bevel=1)
        _oval(c, (15, 1, 23, 9), gem, 2, bevel=2)
        c.dot(17, 3, "ice", 5)
    else:
        star = []
        for i in range(10):
            r = 6 if i % 2 == 0 else 2.5
            a = math.radians(-90 + 36 * i)
            star.append((18 + r * math.cos(a), 6 + r * math.sin(a)))
        _poly(c, star, "gold", 3, bevel=1.5)
    c.dots([(7, 16), (8, 17)], wood, max(0, level - 1))
    return c


def axe(head="stone", level=3, handle="ochre", double=False, long_handle=False):
    c = _c()
    start = (2, 22) if long_handle else (4, 21)
    _line(c, [start, (17, 6)], 3, handle, 2)
    _poly(c, [(13, 4), (19, 1), (23, 7), (20, 12), (15, 9)], head, level, bevel=2)
    if double:
        _poly(c, [(10, 9), (6, 6), (3, 11), (6, 15), (11, 13)], head, level, bevel=2)
    c.dots([(20, 2), (22, 6)], head, min(level + 2, 4))
    _oval(c, (15, 4, 19, 8), "gold" if double else handle, 2, bevel=1)
    return c


# --- armour -----------------------------------------------------------------

def garment(cloth, level=2, style="tunic", trim=None, pattern=None):
    c = _c()
    if style == "robe":
        body = [(8, 2), (16, 2), (18, 8), (21, 23), (3, 23), (6, 8)]
        sleeves = ([(8, 3), (2, 10), (3, 15), (7, 11)], [(16, 3), (22, 10), (21, 15), (17, 11)])
    elif style == "vest":
        body = [(7, 2), (10, 4), (14, 4), (17, 2), (19, 6), (19, 21), (5, 21), (5, 6)]
        sleeves = ()
    else:  # tunic, coat, mail, plate
        body = [(8, 2), (16, 2), (18, 5), (19, 21), (5, 21), (6, 5)]
        sleeves = ([(8, 3), (2, 8), (3, 14), (7, 11)], [(16, 3), (22, 8), (21, 14), (17, 11)])
    for s in sleeves:
        _poly(c, s, cloth, level - 1, bevel=1.5)
    _poly(c, body, cloth, level, bevel=4)
    if style == "vest":
        c.ink_line([(12, 5), (12, 20)])
    if trim:
        _line(c, [(6, 15), (18, 15)], 2, trim, 2, seam=False)
        _line(c, [(10, 3), (12, 6), (14, 3)], 1, trim, 3, seam=False)
    if pattern == "rings":
        for y in range(6, 21, 3):
            for x in range(7 + (y % 2), 18, 3):
                if (x, y) in c.cells:
                    c.dot(x, y, cloth, 0)
    elif pattern == "scales":
        for y in range(6, 21, 3):
            for x in range(6 + (y % 2) * 2, 19, 4):
                c.dots([(x, y), (x + 1, y + 1), (x + 2, y)], cloth, 0)
    elif pattern == "plate":
        c.ink_line([(6, 10), (18, 10)])
        c.ink_line([(12, 3), (12, 10)])
        c.dots([(8, 6), (16, 6)], "ice", 5)
    elif pattern == "stars":
        for (x, y) in ((9, 9), (15, 12), (8, 18), (15, 19)):
            c.dot(x, y, "gold", 3)
    elif pattern == "quilt":
        c.ink_line([(6, 9), (18, 9)])
        c.ink_line([(6, 14), (18, 14)])
    return c


def headgear(style, ramp, level=3, accent=None):
    c = _c()
    if style == "cap":
        _poly(c, [(4, 15), (6, 7), (12, 4), (18, 7), (20, 15)], ramp, level, bevel=3)
        _line(c, [(3, 16), (21, 16)], 3, ramp, level - 1)
    elif style == "hood":
        # shoulder drape, then the cowl with its shadowed opening
        _poly(c, [(2, 23), (4, 17), (20, 17), (22, 23)], ramp, level - 1, bevel=2)
        _poly(c, [(5, 19), (5, 9), (9, 3), (13, 1), (17, 4), (20, 10), (19, 19), (12, 21)], ramp, level, bevel=3.5)
        _oval(c, (8, 8, 16, 18), "purple", 0, bevel=1, seam=False, dither=False)
        c.dots([(9, 9), (10, 8), (11, 8)], ramp, level + 1)
        if accent:
            _poly(c, [(11, 1), (16, 0), (14, 4)], accent, 2, bevel=1)
    elif style == "helm":
        _poly(c, [(4, 18), (4, 10), (8, 4), (16, 4), (20, 10), (20, 18)], ramp, level, bevel=3)
        _line(c, [(11, 9), (11, 20)], 2, ramp, level - 1)
        _line(c, [(4, 18), (20, 18)], 2, ramp, level - 1)
        if accent == "wings":
            _poly(c, [(4, 10), (0, 4), (1, 13)], "ice", 5, bevel=1)
            _poly(c, [(20, 10), (24, 4), (23, 13)], "ice", 5, bevel=1)
        elif accent == "horns":
            _poly(c, [(5, 9), (1, 6), (0, 0), (3, 2), (7, 6)], "ochre", 4, bevel=1.2)
            _poly(c, [(19, 9), (23, 6), (24, 0), (21, 2), (17, 6)], "ochre", 4, bevel=1.2)
    elif style == "turban":
        _oval(c, (2, 6, 22, 20), ramp, level, bevel=4)
        c.ink_line([(4, 10), (12, 16), (20, 10)])
        c.ink_line([(4, 14), (10, 18)])
        _oval(c, (9, 5, 15, 11), "gold", 2, bevel=1.5)
        c.dot(11, 7, "red", 2)
    elif style == "hat":
        _poly(c, [(6, 17), (11, 2), (14, 0), (18, 17)], ramp, level, bevel=2.5)
        _line(c, [(1, 19), (23, 19)], 3, ramp, level - 1)
        for (x, y) in ((12, 8), (14, 13), (10, 14)):
            c.dot(x, y, "gold", 3)
    elif style == "circlet":
        _oval(c, (2, 8, 22, 20), "gold", 2, bevel=1.5)
        c.cells = {p: v for p, v in c.cells.items() if not (5 <= p[0] <= 18 and 11 <= p[1] <= 17)}
        _oval(c, (9, 4, 15, 10), accent or "ice", 2, bevel=1.5)
        c.dot(11, 6, "ice", 5)
    return c


def shield(style, ramp, level=2, rim="ochre", emblem=None):
    c = _c()
    if style == "round":
        _oval(c, (2, 2, 22, 22), rim, 2, bevel=2)
        _oval(c, (4, 4, 20, 20), ramp, level, bevel=3, seam=False)
        _oval(c, (9, 9, 15, 15), "stone", 3, bevel=1.5)
        if ramp == "ochre":
            c.ink_line([(8, 5), (8, 19)])
            c.ink_line([(16, 5), (16, 19)])
    elif style == "buckler":
        _oval(c, (4, 4, 20, 20), rim, 2, bevel=2)
        _oval(c, (6, 6, 18, 18), ramp, level, bevel=2.5, seam=False)
        _oval(c, (10, 10, 14, 14), "gold", 3, bevel=1)
    elif style == "kite":
        _poly(c, [(3, 2), (21, 2), (21, 11), (12, 23), (3, 11)], rim, 2, bevel=2)
        _poly(c, [(5, 4), (19, 4), (19, 11), (12, 20), (5, 11)], ramp, level, bevel=3, seam=False)
    elif style == "tower":
        _poly(c, [(4, 1), (20, 1), (20, 18), (12, 23), (4, 18)], rim, 2, bevel=2)
        _poly(c, [(6, 3), (18, 3), (18, 17), (12, 21), (6, 17)], ramp, level, bevel=3, seam=False)
        c.ink_line([(12, 4), (12, 19)])
        c.ink_line([(7, 9), (17, 9)])
    elif style == "tome":
        _poly(c, [(3, 3), (19, 1), (21, 20), (5, 23)], "ice", 5, bevel=1)
        _poly(c, [(2, 2), (18, 0), (20, 19), (4, 22)], ramp, level, bevel=2.5)
        _line(c, [(3, 4), (5, 21)], 2, "gold", 2)
        star_sparkle(c, 12, 10, "gold", 3)
    if emblem:
        star_sparkle(c, 12, 11, emblem, 3 if emblem == "gold" else 2)
    return c


# --- accessories ----------------------------------------------------------

def boots(ramp="ochre", level=2):
    c = _c()
    _poly(c, [(3, 4), (9, 4), (9, 15), (13, 17), (13, 22), (2, 22)], ramp, level - 1, bevel=2)
    _poly(c, [(11, 2), (17, 2), (17, 13), (22, 15), (22, 21), (10, 21)], ramp, level, bevel=2)
    _line(c, [(11, 4), (17, 4)], 2, "ice", 4, seam=False)
    return c


def feather(ramp="ice", level=4):
    c = _c()
    _poly(c, [(3, 21), (8, 11), (14, 5), (21, 1), (19, 8), (14, 15), (7, 19)], ramp, level, bevel=2.5)
    c.ink_line([(3, 21), (19, 3)])
    for i in range(6, 18, 3):
        c.dot(i, 22 - i, ramp, level - 2)
    return c


def pendant(gem, chain="gold", shape="drop"):
    c = _c()
    c_pts = c.mask().ellipse((3, 0, 21, 16)).cut_ellipse((5, 2, 19, 14)).pixels()
    for p in c_pts:
        if p[1] < 12:
            c.cells[p] = (chain, 2 if (p[0] + p[1]) % 2 else 3)
    if shape == "drop":
        _oval(c, (7, 11, 17, 23), gem, 2, bevel=2.5)
    elif shape == "moon":
        m = c.mask().ellipse((6, 10, 18, 22)).cut_ellipse((10, 9, 21, 20))
        c.shade(m, gem, 3, bevel=2)
    elif shape == "star":
        star = []
        for i in range(10):
            r = 6.5 if i % 2 == 0 else 3
            a = math.radians(-90 + 36 * i)
            star.append((12 + r * math.cos(a), 17 + r * math.sin(a)))
        _poly(c, star, gem, 3, bevel=1.5)
    elif shape == "hawk":
        _poly(c, [(4, 14), (12, 12), (20, 14), (14, 17), (13, 22), (11, 22), (10, 17)], gem, 3, bevel=2)
    c.dot(10, 14, "ice", 5)
    return c


def ring(metal="gold", gem=None, thick=2):
    c = _c()
    m = c.mask().ellipse((4, 7, 20, 23)).cut_ellipse((4 + thick + 1, 10 + thick - 1, 20 - thick - 1, 20 - thick + 1))
    c.shade(m, metal, 2, bevel=1.5)
    if gem:
        _oval(c, (8, 1, 16, 9), gem, 2, bevel=2)
        c.dot(10, 3, "ice", 5)
    return c


def torc(metal="stone"):
    c = _c()
    m = c.mask().ellipse((2, 3, 22, 21)).cut_ellipse((6, 7, 18, 17)).cut_rect((9, 16, 15, 22))
    c.shade(m, metal, 3, bevel=2)
    for i in range(4, 20, 3):
        c.dot(i, 4 + abs(12 - i) // 3, metal, 1)
    _oval(c, (5, 16, 10, 21), metal, 3, bevel=1.2)
    _oval(c, (14, 16, 19, 21), metal, 3, bevel=1.2)
    return c


def cloak(ramp="red", level=1, fur="ice"):
    c = _c()
    _poly(c, [(8, 3), (16, 3), (21, 22), (12, 20), (3, 22)], ramp, level, bevel=3)
    _oval(c, (5, 1, 19, 7), fur, 4, bevel=2)
    _oval(c, (10, 5, 14, 9), "gold", 2, bevel=1)
    c.ink_line([(11, 9), (9, 20)])
    return c


def armband(metal="gold"):
    c = _c()
    _oval(c, (2, 6, 22, 20), metal, 2, bevel=2)
    c.cells = {p: v for p, v in c.cells.items() if not (6 <= p[0] <= 17 and 10 <= p[1] <= 16)}
    c.ink_line([(2, 11), (22, 11)])
    _oval(c, (9, 4, 15, 10), "red", 2, bevel=1.5)
    return c
