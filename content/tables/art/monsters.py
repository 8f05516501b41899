"""Monster pictures, one drawing per monster type. Four-legged beasts face
left, towards the middle of the battle screen; standing figures face the
viewer. Coordinates are written for a reference size and scaled."""

import math

from art.canvas import Canvas


class Figure:
    """A canvas with drawing coordinates scaled from a reference size."""

    def __init__(self, size, ref):
        self.c = Canvas(*size)
        self.sx = size[0] / float(ref[0])
        self.sy = size[1] / float(ref[1])

    def P(self, pts):
        return [(round(x * self.sx), round(y * self.sy)) for (x, y) in pts]

    def B(self, b):
        return (round(b[0] * self.sx), round(b[1] * self.sy), round(b[2] * self.sx), round(b[3] * self.sy))

    def poly(self, pts, ramp, level=2, bevel=3, **kw):
        return self.c.shade(self.c.mask().poly(self.P(pts)), ramp, level, bevel=bevel, **kw)

    def oval(self, box, ramp, level=2, bevel=4, **kw):
        return self.c.shade(self.c.mask().ellipse(self.B(box)), ramp, level, bevel=bevel, **kw)

    def limb(self, pts, width, ramp, level=2, bevel=1.6, **kw):
        wd = max(1, round(width * (self.sx + self.sy) / 2))
        return self.c.shade(self.c.mask().line(self.P(pts), wd), ramp, level, bevel=bevel, **kw)

    def dot(self, x, y, ramp, level):
        self.c.dot(round(x * self.sx), round(y * self.sy), ramp, level)

    def ink(self, x, y):
        self.c.ink(round(x * self.sx), round(y * self.sy))

    def ink_line(self, pts):
        self.c.ink_line(self.P(pts))


def wolf(ramp="stone", size=(76, 56), belly="stone", belly_level=3, eye=("gold", 3), mane=None):
    f = Figure(size, (64, 48))
    # far legs
    f.limb([(24, 30), (22, 38), (23, 45)], 3.5, ramp, 1)
    f.limb([(46, 28), (49, 37), (46, 45)], 3.5, ramp, 1)
    # bushy tail hanging down behind
    f.poly([(50, 18), (58, 20), (62, 28), (61, 36), (57, 33), (54, 26), (49, 24)], ramp, 2, bevel=2.5)
    # body
    f.poly([(16, 16), (26, 12), (40, 13), (50, 15), (55, 21), (53, 30), (46, 33), (34, 33), (24, 33), (15, 29), (13, 22)], ramp, 2, bevel=6)
    f.poly([(20, 29), (30, 31), (42, 31), (38, 33), (24, 33)], belly, belly_level, bevel=2, seam=False)
    if mane:
        f.poly([(12, 12), (20, 8), (28, 12), (26, 24), (20, 32), (12, 28)], mane, 4, bevel=3)
    # near legs with thighs
    f.oval((38, 18, 54, 34), ramp, 2, bevel=4)
    f.limb([(44, 30), (42, 38), (44, 46)], 4, ramp, 2)
    f.limb([(18, 26), (17, 37), (15, 46)], 4, ramp, 2)
    # head and snout
    f.poly([(10, 10), (18, 6), (25, 11), (25, 20), (18, 25), (11, 24)], ramp, 3, bevel=3)
    f.poly([(2, 19), (12, 15), (18, 18), (16, 25), (9, 26), (3, 24)], ramp, 3, bevel=2, seam=False)
    # ears
    f.poly([(17, 8), (21, 0), (24, 10)], ramp, 2, bevel=1.5)
    f.poly([(12, 9), (14, 2), (17, 8)], ramp, 1, bevel=1.5, seam=False)
    # eye, nose, mouth, fang
    f.dot(14, 14, *eye)
    f.dot(15, 14, *eye)
    f.ink(14, 15)
    f.ink(2, 19)
    f.ink(3, 19)
    f.ink_line([(4, 23), (11, 23)])
    f.dot(7, 24, "ice", 5)
    return f.c


def grey_wolf():
    return wolf()


def frost_wolf():
    return wolf(ramp="ice", size=(88, 64), belly="ice", belly_level=4, eye=("red", 2), mane="ice")


def jackal():
    return wolf(ramp="ochre", size=(68, 52), belly="ochre", belly_level=4, eye=("gold", 3))


def snow_crow():
    f = Figure((48, 38), (40, 32))
    # far wing raised
    f.poly([(18, 14), (24, 2), (34, 0), (30, 8), (26, 16)], "ice", 1, bevel=2)
    # tail
    f.poly([(28, 17), (38, 20), (39, 25), (30, 22)], "ice", 1, bevel=1.5)
    # body
    f.oval((11, 11, 33, 25), "ice", 1, bevel=4)
    # head
    f.oval((5, 6, 17, 17), "ice", 1, bevel=3)
    # beak
    f.poly([(0, 11), (6, 9), (7, 13)], "gold", 2, bevel=1)
    # near wing, lighter feather edge
    f.poly([(14, 14), (22, 6), (34, 4), (31, 12), (24, 18), (16, 19)], "ice", 2, bevel=2.5)
    f.c.dots(f.P([(22, 8), (25, 7), (28, 6), (31, 6)]), "ice", 4)
    # legs
    f.limb([(18, 24), (17, 29), (14, 31)], 1, "gold", 1)
    f.limb([(23, 24), (23, 29), (21, 31)], 1, "gold", 1)
    f.dot(9, 9, "red", 2)
    f.dot(10, 9, "red", 1)
    return f.c


def snow_sprite():
    f = Figure((48, 58), (40, 48))
    # trailing icy tail
    f.poly([(14, 30), (26, 30), (22, 40), (20, 47), (17, 40)], "ice", 3, bevel=2)
    # arms
    f.limb([(12, 24), (6, 28), (3, 24)], 2.5, "ice", 3)
    f.limb([(28, 24), (34, 28), (37, 24)], 2.5, "ice", 3)
    # crystal body
    f.poly([(20, 16), (29, 24), (26, 34), (14, 34), (11, 24)], "ice", 3, bevel=3)
    # head with frost crown
    f.poly([(11, 6), (14, 1), (16, 5), (20, 0), (24, 5), (26, 1), (29, 6), (26, 10), (14, 10)], "ice", 4, bevel=1.5)
    f.oval((10, 5, 30, 22), "ice", 4, bevel=5)
    # face
    for x in (15, 23):
        f.c.dots(f.P([(x, 12), (x + 1, 12), (x, 13), (x + 1, 13)]), "ice", 0)
        f.dot(x, 12, "ice", 5)
    f.ink_line([(18, 17), (21, 17)])
    f.c.dots(f.P([(13, 15), (26, 15)]), "red", 2)
    # sparkles
    for (x, y) in ((4, 10), (35, 12), (6, 38), (33, 40)):
        x, y = f.P([(x, y)])[0]
        f.c.dots([(x, y), (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)], "ice", 5)
    return f.c


def wild_boar():
    f = Figure((76, 56), (64, 48))
    f.limb([(22, 32), (22, 45)], 4.5, "ochre", 0)
    f.limb([(46, 32), (47, 45)], 4.5, "ochre", 0)
    # tail
    f.limb([(56, 20), (61, 18), (62, 22)], 1.5, "ochre", 1)
    # body
    f.poly([(14, 16), (24, 9), (40, 8), (52, 12), (58, 20), (56, 32), (44, 37), (24, 37), (14, 32), (10, 24)], "ochre", 1, bevel=7)
    # bristle ridge
    f.poly([(18, 12), (20, 6), (24, 9), (27, 4), (31, 8), (35, 4), (38, 8), (42, 5), (45, 10), (30, 12)], "ochre", 0, bevel=1.5)
    f.limb([(18, 32), (17, 46)], 5, "ochre", 1)
    f.limb([(42, 34), (41, 46)], 5, "ochre", 1)
    # hooves
    for x in (17, 41):
        f.c.dots(f.P([(x - 2, 46), (x - 1, 46), (x, 46), (x + 1, 46), (x + 2, 46)]), "stone", 0)
    # head with snout
    f.poly([(4, 22), (10, 14), (20, 13), (24, 24), (18, 32), (8, 32), (2, 28)], "ochre", 2, bevel=4)
    f.oval((0, 23, 8, 31), "ochre", 3, bevel=2)
    f.c.dots(f.P([(2, 26), (4, 26)]), "ochre", 0)
    # ear
    f.poly([(15, 14), (20, 7), (22, 16)], "ochre", 1, bevel=1.5)
    # tusk
    f.poly([(7, 29), (4, 21), (10, 28)], "ice", 5, bevel=1, seam=False)
    f.dot(12, 19, "red", 2)
    f.ink(12, 20)
    return f.c


def bat(size, body="purple", wing="purple", eye=("red", 2), fangs=True, ears=True):
    f = Figure(size, (48, 32))
    wing_pts = [(22, 10), (14, 4), (6, 2), (0, 8), (3, 12), (1, 18), (6, 16), (8, 22), (13, 18), (16, 24), (22, 18)]
    f.poly(wing_pts, wing, 1, bevel=2.5)
    f.poly([(48 - x, y) for (x, y) in wing_pts], wing, 1, bevel=2.5)
    # wing bones
    for side in (1, -1):
        bones = [[(22, 11), (6, 3)], [(22, 12), (2, 11)], [(21, 14), (7, 17)], [(21, 16), (14, 20)]]
        for b in bones:
            pts = [(x if side == 1 else 48 - x, y) for (x, y) in b]
            f.c.ink_line(f.P(pts))
    if ears:
        f.poly([(18, 8), (18, 1), (22, 6)], body, 2, bevel=1)
        f.poly([(30, 8), (30, 1), (26, 6)], body, 2, bevel=1)
    f.oval((16, 4, 32, 26), body, 2, bevel=5)
    f.c.dots(f.P([(20, 12), (21, 12), (27, 12), (28, 12)]), *eye)
    if fangs:
        f.c.dots(f.P([(22, 18), (26, 18)]), "ice", 5)
        f.c.dots(f.P([(22, 19), (26, 19)]), "ice", 4)
    f.ink_line([(21, 17), (27, 17)])
    f.limb([(21, 25), (20, 30)], 1, "stone", 1)
    f.limb([(27, 25), (28, 30)], 1, "stone", 1)
    return f.c


def cave_bat():
    return bat((60, 40))


def vampire_bat():
    c = bat((72, 48), body="red", wing="purple", eye=("gold", 3))
    return c


def slime(palette, size=(56, 46)):
    f = Figure(size, (48, 40))
    dome = []
    for i in range(0, 181, 10):
        a = math.radians(i)
        dome.append((24 + 22 * math.cos(a), 38 - 31 * math.sin(a) ** 0.7 - (3 if 80 <= i <= 100 else 0)))
    f.poly(dome, palette, 2, bevel=9, tilt=0.7)
    # drips
    f.oval((6, 33, 14, 39), palette, 2, bevel=2, seam=False)
    f.oval((34, 34, 42, 39), palette, 1, bevel=2, seam=False)
    # eyes
    for x in (16, 28):
        f.oval((x, 17, x + 5, 24), "ice", 5, bevel=1, seam=False, dither=False)
        f.c.dots(f.P([(x + 2, 20), (x + 3, 20), (x + 2, 21), (x + 3, 21)]), "flat", (22, 20, 34))
    f.ink_line([(19, 28), (22, 30), (26, 30), (29, 28)])
    # shine
    f.c.dots(f.P([(14, 12), (15, 11), (16, 10), (13, 14)]), "ice", 5)
    return f.c


def green_slime():
    return slime("green")


def ember_slime():
    c = slime("red")
    return c


def stone_golem():
    f = Figure((64, 88), (64, 88))
    # legs
    f.poly([(16, 58), (28, 58), (28, 84), (14, 86)], "stone", 1, bevel=3)
    f.poly([(36, 58), (48, 58), (50, 86), (36, 84)], "stone", 1, bevel=3)
    # torso block
    f.poly([(10, 24), (54, 22), (58, 44), (50, 62), (14, 62), (6, 44)], "stone", 2, bevel=6)
    # cracks and moss
    f.ink_line([(22, 30), (26, 38), (24, 46)])
    f.ink_line([(42, 34), (38, 42)])
    f.poly([(12, 24), (24, 23), (20, 28), (14, 30)], "green", 1, bevel=1.5, seam=False)
    # shoulders and arms
    f.oval((0, 20, 18, 38), "stone", 2, bevel=4)
    f.oval((46, 18, 64, 36), "stone", 2, bevel=4)
    f.poly([(2, 34), (14, 34), (14, 60), (2, 62)], "stone", 2, bevel=3)
    f.poly([(50, 32), (62, 32), (62, 62), (50, 60)], "stone", 2, bevel=3)
    f.oval((0, 58, 16, 72), "stone", 3, bevel=3)
    f.oval((48, 58, 64, 72), "stone", 3, bevel=3)
    # head
    f.poly([(22, 6), (42, 6), (46, 14), (42, 26), (22, 26), (18, 14)], "stone", 3, bevel=3)
    f.c.dots(f.P([(26, 14), (27, 14), (28, 14), (36, 14), (37, 14), (38, 14)]), "gold", 3)
    f.c.dots(f.P([(26, 15), (27, 15), (28, 15), (36, 15), (37, 15), (38, 15)]), "gold", 2)
    f.ink_line([(27, 21), (37, 21)])
    # glowing rune on the chest
    f.c.dots(f.P([(32, 36), (31, 37), (33, 37), (30, 38), (34, 38), (31, 39), (33, 39), (32, 40)]), "gold", 3)
    return f.c


def tulkarm_beast():
    f = Figure((96, 96), (96, 96))
    # back legs
    f.limb([(66, 60), (72, 76), (70, 92)], 10, "purple", 0, bevel=3)
    # tail
    f.limb([(76, 48), (88, 56), (92, 70), (86, 80)], 6, "purple", 0, bevel=2)
    f.poly([(84, 76), (94, 78), (90, 90), (82, 84)], "stone", 3, bevel=1.5)
    # hunched body
    f.poly([(20, 40), (34, 18), (56, 14), (76, 26), (84, 46), (78, 66), (56, 72), (30, 70), (18, 58)], "purple", 1, bevel=10)
    # spines along the back
    for (x, y) in ((38, 18), (48, 14), (58, 16), (68, 21), (76, 30)):
        f.poly([(x - 4, y + 4), (x + 2, y - 8), (x + 5, y + 4)], "stone", 3, bevel=1.5)
    # belly
    f.poly([(30, 58), (56, 62), (72, 58), (60, 70), (34, 68)], "stone", 1, bevel=2, seam=False)
    # near back leg
    f.oval((54, 46, 80, 74), "purple", 1, bevel=6)
    f.limb([(68, 70), (64, 82), (66, 93)], 10, "purple", 1, bevel=3)
    # front arms with claws
    f.limb([(34, 52), (26, 70), (22, 90)], 12, "purple", 1, bevel=4)
    for dx in (-6, -1, 4):
        f.poly([(22 + dx, 88), (19 + dx, 95), (25 + dx, 90)], "ice", 5, bevel=1, seam=False)
    # head
    f.poly([(4, 40), (12, 28), (26, 26), (36, 36), (34, 54), (22, 60), (8, 58), (2, 50)], "purple", 2, bevel=6)
    # horns
    f.poly([(24, 30), (30, 12), (40, 4), (36, 14), (31, 34)], "ochre", 3, bevel=2)
    f.poly([(12, 30), (8, 14), (2, 8), (4, 18), (8, 32)], "ochre", 2, bevel=2)
    # jaw and teeth
    f.poly([(2, 50), (20, 50), (24, 58), (8, 60)], "red", 0, bevel=1.5, seam=False)
    f.c.dots(f.P([(5, 51), (9, 51), (13, 51), (17, 51), (7, 58), (11, 58), (15, 58)]), "ice", 5)
    # glowing eyes
    f.c.dots(f.P([(12, 40), (13, 40), (14, 40), (21, 39), (22, 39), (23, 39)]), "red", 2)
    f.c.dots(f.P([(13, 41), (22, 40)]), "gold", 3)
    return f.c


def scorpion():
    f = Figure((76, 56), (64, 48))
    # legs
    for i, x in enumerate((22, 30, 38, 46)):
        f.limb([(x, 34), (x - 4 + i, 40), (x - 6 + 2 * i, 46)], 2, "ochre", 1)
    # tail arching over the back
    f.limb([(50, 32), (58, 26), (60, 16), (56, 8), (48, 6)], 5, "ochre", 2, bevel=2)
    f.poly([(48, 2), (40, 6), (46, 10), (50, 8)], "red", 1, bevel=1.5)
    # body segments
    f.oval((18, 24, 54, 40), "ochre", 2, bevel=5)
    f.ink_line([(30, 26), (30, 38)])
    f.ink_line([(40, 26), (40, 38)])
    # head and claws
    f.oval((10, 26, 24, 38), "ochre", 3, bevel=3)
    f.limb([(14, 30), (8, 24), (4, 20)], 3, "ochre", 2)
    f.limb([(14, 36), (8, 40), (4, 40)], 3, "ochre", 2)
    f.poly([(0, 14), (8, 16), (9, 22), (3, 24), (0, 20)], "ochre", 3, bevel=2)
    f.poly([(0, 38), (6, 34), (10, 40), (4, 44), (0, 42)], "ochre", 3, bevel=2)
    f.c.dots(f.P([(14, 29), (17, 29)]), "red", 2)
    return f.c


def humanoid(size, cloth, cloth_level, skin, head, weapon, cape=None, trim="gold", shield=None, big=False):
    """A standing figure facing the viewer. `head` is 'turban', 'helm' or
    'great_helm'; `weapon` 'scimitar', 'spear', 'sword' or 'halberd'."""
    f = Figure(size, (48, 80))
    if cape:
        f.poly([(12, 20), (36, 20), (44, 74), (4, 74)], cape, 1, bevel=3)
    # legs and boots
    f.poly([(15, 50), (23, 50), (22, 72), (14, 72)], cloth, cloth_level - 1, bevel=2)
    f.poly([(25, 50), (33, 50), (34, 72), (26, 72)], cloth, cloth_level - 1, bevel=2)
    f.poly([(12, 71), (23, 71), (23, 78), (11, 78)], "stone", 0, bevel=1.5)
    f.poly([(25, 71), (36, 71), (37, 78), (25, 78)], "stone", 0, bevel=1.5)
    # torso
    f.poly([(13, 22), (35, 22), (37, 40), (34, 54), (14, 54), (11, 40)], cloth, cloth_level, bevel=5)
    f.poly([(13, 44), (35, 44), (35, 48), (13, 48)], trim, 2, bevel=1, seam=False)
    # arms
    f.limb([(13, 25), (8, 38), (8, 48)], 5, cloth, cloth_level)
    f.limb([(35, 25), (40, 38), (40, 48)], 5, cloth, cloth_level)
    f.oval((5, 46, 11, 52), skin, 2, bevel=1.5)
    f.oval((37, 46, 43, 52), skin, 2, bevel=1.5)
    # head
    f.oval((16, 6, 32, 24), skin, 2, bevel=4)
    if head == "turban":
        f.poly([(14, 12), (18, 4), (24, 1), (31, 4), (34, 12), (30, 14), (18, 14)], "ochre", 4, bevel=2.5)
        f.poly([(17, 19), (31, 19), (30, 24), (18, 24)], "red", 1, bevel=1.5)
        f.c.dots(f.P([(20, 15), (21, 15), (27, 15), (28, 15)]), "flat", (22, 20, 34))
        f.c.dots(f.P([(20, 16), (28, 16)]), "ochre", 1)
    else:
        metal = "ice"
        f.poly([(14, 16), (15, 6), (24, 1), (33, 6), (34, 16), (32, 24), (16, 24)], metal, 3, bevel=3)
        f.poly([(17, 13), (31, 13), (31, 16), (17, 16)], "flat", 0, bevel=1) if False else None
        f.c.dots([(x, y) for x in range(round(18 * f.sx), round(31 * f.sx)) for y in range(round(13 * f.sy), round(15 * f.sy) + 1)], "flat", (22, 20, 34))
        f.c.dots(f.P([(21, 14), (27, 14)]), "ice", 5)
        if head == "great_helm":
            f.poly([(22, 2), (26, 2), (30, -8), (24, -4), (18, -8)], "red", 1, bevel=1)
            f.poly([(14, 8), (6, 0), (10, 10)], "gold", 2, bevel=1)
            f.poly([(34, 8), (42, 0), (38, 10)], "gold", 2, bevel=1)
        else:
            f.poly([(23, 1), (25, 1), (29, -6), (20, -6)], "red", 1, bevel=1)
    # weapon in the right hand (viewer's left)
    if weapon == "scimitar":
        f.poly([(7, 48), (4, 34), (6, 22), (10, 16), (9, 28), (10, 46)], "ice", 4, bevel=1.5, seam=False)
        f.limb([(4, 49), (11, 49)], 2, "gold", 2)
    elif weapon == "spear":
        f.limb([(8, 78), (8, 4)], 2, "ochre", 2)
        f.poly([(8, 0), (5, 8), (8, 12), (11, 8)], "ice", 4, bevel=1.5, seam=False)
    elif weapon == "sword":
        f.poly([(6, 46), (6, 14), (8, 10), (10, 14), (10, 46)], "ice", 4, bevel=1.5, seam=False)
        f.limb([(3, 47), (13, 47)], 2, "gold", 2)
    elif weapon == "halberd":
        f.limb([(7, 79), (7, 2)], 2.5, "ochre", 1)
        f.poly([(7, 6), (0, 2), (0, 16), (7, 14)], "ice", 3, bevel=1.5, seam=False)
        f.poly([(7, -2), (5, 6), (9, 6)], "ice", 4, bevel=1, seam=False)
    f.oval((5, 46, 11, 52), skin, 2, bevel=1.5)
    if shield:
        f.poly([(34, 30), (46, 30), (46, 46), (40, 54), (34, 46)], shield, 2, bevel=3)
        f.c.dots(f.P([(40, 36), (39, 38), (40, 38), (41, 38), (40, 40)]), "gold", 3)
    return f.c


def dune_raider():
    return humanoid((56, 84), "ice", 2, "ochre", "turban", "scimitar")


def raider_chief():
    return humanoid((64, 92), "purple", 2, "ochre", "turban", "scimitar", cape="red", shield="gold")


def frost_knight():
    return humanoid((60, 88), "ice", 2, "ochre", "helm", "spear", shield="ice")


def knight_captain():
    return humanoid((72, 96), "ice", 2, "ochre", "great_helm", "sword", cape="purple", shield="red")


def wraith(size, robe, glow):
    f = Figure(size, (48, 64))
    # tattered robe
    f.poly([(14, 16), (34, 16), (42, 40), (46, 60), (40, 54), (36, 62), (30, 54), (24, 63), (18, 54), (12, 62), (8, 54), (2, 60), (6, 40)], robe, 2, bevel=6, tilt=0.8)
    # reaching arms (sleeves)
    f.poly([(12, 24), (2, 34), (0, 42), (8, 40), (16, 32)], robe, 2, bevel=2.5)
    f.poly([(36, 24), (46, 34), (48, 42), (40, 40), (32, 32)], robe, 2, bevel=2.5)
    for x in (1, 43):
        f.c.dots(f.P([(x, 42), (x + 2, 44), (x + 4, 42)]), "ice", 4)
    # hood with dark face
    f.poly([(12, 18), (16, 4), (24, 0), (32, 4), (36, 18), (32, 28), (16, 28)], robe, 3, bevel=4)
    f.oval((17, 10, 31, 26), "ice", 0, bevel=2, seam=False, dither=False)
    f.c.dots(f.P([(20, 17), (21, 17), (27, 17), (28, 17)]), *glow)
    f.c.dots(f.P([(20, 18), (28, 18)]), glow[0], max(0, glow[1] - 1))
    return f.c


def pale_wraith():
    return wraith((56, 74), "ice", ("gold", 3))


def storm_wraith():
    c = wraith((56, 74), "purple", ("ice", 5))
    f = Figure((56, 74), (48, 64))
    f.c = c
    # lightning in its hand
    for pts in ([(44, 30), (40, 36), (45, 37), (41, 45)], [(4, 30), (8, 36), (3, 37), (7, 45)]):
        f.c.ink_line(f.P(pts))
        for (x, y) in f.P(pts):
            f.c.dot(x, y, "gold", 3)
    return c


def gate_guardian():
    f = Figure((96, 96), (96, 96))
    # great wings of stone behind
    f.poly([(30, 24), (8, 10), (0, 30), (6, 52), (20, 44), (28, 50)], "stone", 2, bevel=4)
    f.poly([(66, 24), (88, 10), (96, 30), (90, 52), (76, 44), (68, 50)], "stone", 2, bevel=4)
    # legs
    f.poly([(30, 66), (44, 66), (44, 92), (28, 94)], "ice", 1, bevel=3)
    f.poly([(52, 66), (66, 66), (68, 94), (52, 92)], "ice", 1, bevel=3)
    # armoured body
    f.poly([(26, 26), (70, 26), (74, 48), (66, 72), (30, 72), (22, 48)], "ice", 2, bevel=8)
    f.poly([(30, 58), (66, 58), (66, 62), (30, 62)], "gold", 2, bevel=1, seam=False)
    # star gem
    star = []
    for i in range(10):
        r = 8 if i % 2 == 0 else 3.5
        a = math.radians(-90 + 36 * i)
        star.append((48 + r * math.cos(a), 42 + r * math.sin(a)))
    f.poly(star, "gold", 3, bevel=2, seam=False)
    # shoulders and arms
    f.oval((14, 22, 34, 40), "ice", 3, bevel=4)
    f.oval((62, 22, 82, 40), "ice", 3, bevel=4)
    f.limb([(20, 36), (16, 54), (18, 64)], 9, "ice", 2, bevel=3)
    f.limb([(76, 36), (80, 54), (78, 64)], 9, "ice", 2, bevel=3)
    # halberd
    f.limb([(14, 95), (14, 2)], 3, "ochre", 1)
    f.poly([(14, 8), (2, 2), (2, 22), (14, 18)], "ice", 4, bevel=1.5, seam=False)
    f.poly([(14, -2), (11, 8), (17, 8)], "ice", 4, bevel=1, seam=False)
    f.oval((12, 60, 24, 70), "stone", 3, bevel=2)
    f.oval((72, 60, 84, 70), "stone", 3, bevel=2)
    # crowned helm
    f.poly([(36, 10), (40, 2), (44, 7), (48, 0), (52, 7), (56, 2), (60, 10)], "gold", 2, bevel=1.5)
    f.poly([(36, 10), (60, 10), (62, 22), (56, 30), (40, 30), (34, 22)], "ice", 3, bevel=4)
    f.c.dots([(x, y) for x in range(40, 57) for y in (18, 19)], "flat", (22, 20, 34))
    f.c.dots([(43, 18), (44, 18), (52, 18), (53, 18)], "red", 2)
    return f.c


def sand_wyrm():
    f = Figure((92, 74), (80, 64))
    # sand mound it rises from
    f.poly([(20, 56), (34, 50), (60, 50), (78, 58), (78, 63), (18, 63)], "ochre", 4, bevel=3, tilt=0.2)
    # body curve, drawn as overlapping segments from the tail end to the head
    segs = [(64, 52, 9), (60, 44, 10), (52, 38, 10), (42, 36, 10), (32, 34, 10), (25, 28, 9), (21, 20, 9)]
    for (x, y, r) in segs:
        f.oval((x - r, y - r, x + r, y + r), "ochre", 2, bevel=4)
        f.ink_line([(x - r + 3, y + r - 3), (x - r + 6, y + r - 1)])
    # head with open jaws, facing left
    f.poly([(2, 6), (16, 2), (28, 8), (30, 18), (20, 24), (8, 20), (4, 14)], "ochre", 3, bevel=4)
    f.poly([(2, 14), (12, 16), (20, 24), (8, 26), (0, 20)], "ochre", 2, bevel=2)
    f.poly([(2, 12), (14, 12), (12, 17), (3, 16)], "red", 0, bevel=1, seam=False, dither=False)
    f.c.dots(f.P([(4, 12), (7, 12), (10, 12), (5, 16), (8, 16), (11, 16)]), "ice", 5)
    # frill and eye
    f.poly([(22, 4), (30, 0), (34, 8), (28, 12)], "red", 1, bevel=1.5)
    f.c.dots(f.P([(15, 7), (16, 7)]), "gold", 3)
    f.ink(15, 8)
    return f.c
