"""The Joradn's Valley tileset: snowy ground, grass and paths, water,
trees, rocks, fences, cottages, a well, a market stall, cliffs with the
cave mouth. Objects sit on magenta and are drawn over the ground."""
from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get
from palette import (MAGENTA, OUTLINE, SNOW, STONE, GRASS, EARTH, WOOD, ROOF,
                     GOLD, LAMP, WATER, CRIMSON, NIGHT, GREEN, OCHRE, ICE, GREY)
from interior import add_interior
from terrain import add_terrain, snow_colour
from tileset import Tileset, noise, SIZE

PINE = [GREEN[2], GREEN[1], GREEN[0], OUTLINE]
PLASTER = [OCHRE[5], OCHRE[4], OCHRE[3]]


def pine(w, h, tiers):
    """A snowy fir: stacked tiers, lit on the left, snow on each tier."""
    img = new(w, h)
    cx = w / 2
    trunk_top = h - 6
    rect(img, int(cx) - 2, trunk_top, int(cx) + 1, h - 2, WOOD[2])
    vline(img, int(cx) - 2, trunk_top, h - 2, WOOD[1])
    top = 1
    span = (trunk_top - top)
    for i in range(tiers):
        t0 = top + span * i / tiers * 0.8
        t1 = top + span * (i + 1) / tiers + 1
        half = (w / 2 - 1) * (0.45 + 0.55 * (i + 1) / tiers)
        polygon(img, [(cx, t0), (cx + half, t1), (cx - half, t1)], PINE[1])
        for y in range(int(t0), int(t1) + 1):
            for x in range(w):
                if get(img, x, y) == PINE[1]:
                    if x < cx - 1 and noise(x, y, 40) < 0.5:
                        put(img, x, y, PINE[0])
                    elif x > cx + 1 and noise(x, y, 41) < 0.6:
                        put(img, x, y, PINE[2])
        # snow lying on the tier's upper slope
        for x in range(int(cx - half) + 1, int(cx + half)):
            slope_y = t0 + (t1 - t0) * abs(x + 0.5 - cx) / half
            depth = 2 if abs(x + 0.5 - cx) < half * 0.7 else 1
            for d in range(depth):
                y = int(slope_y) + d
                if get(img, x, y) in PINE:
                    put(img, x, y, SNOW[0] if x < cx else SNOW[1])
        hline(img, int(cx - half) + 1, int(cx + half) - 1, int(t1), PINE[3])
    outline(img)
    return img


def bush():
    img = new(16, 16)
    ellipse(img, 7.5, 9.5, 6.5, 5, GRASS[2])
    ellipse(img, 6.5, 8.5, 4.5, 3.5, GRASS[1])
    ellipse(img, 5.5, 6.5, 4, 2, SNOW[1])
    ellipse(img, 5, 6, 2.5, 1, SNOW[0])
    put(img, 10, 11, CRIMSON[1])
    put(img, 4, 11, CRIMSON[1])
    put(img, 8, 12, CRIMSON[0])
    outline(img)
    return img


def rock(seed):
    img = new(16, 16)
    ellipse(img, 7.5, 10, 6.5, 4.8, STONE[2])
    ellipse(img, 6.5, 9, 5, 3.8, STONE[1])
    ellipse(img, 5, 8, 2.5, 2, STONE[0])
    for x in range(2, 14):
        for y in range(4, 8):
            if get(img, x, y) in STONE and get(img, x, y - 1) == MAGENTA:
                put(img, x, y, SNOW[1])
                if x < 9:
                    put(img, x, y + 1, SNOW[0])
    put(img, 10, 11, STONE[3])
    put(img, 11, 10, STONE[3])
    outline(img)
    return img


def stump():
    img = new(16, 16)
    rect(img, 4, 7, 11, 13, WOOD[1])
    vline(img, 4, 7, 13, WOOD[0])
    vline(img, 11, 7, 13, WOOD[2])
    ellipse(img, 7.5, 6.5, 4, 2, EARTH[0])
    ellipse(img, 7.5, 6.5, 2, 1, EARTH[1])
    put(img, 7, 6, WOOD[2])
    hline(img, 3, 5, 13, WOOD[2])
    hline(img, 10, 12, 13, WOOD[2])
    outline(img)
    return img


def fence(kind):
    img = new(16, 16)
    if kind in ("h", "post"):
        for y in (6, 10):
            if kind == "h":
                hline(img, 0, 15, y, WOOD[1])
                hline(img, 0, 15, y + 1, WOOD[2])
    if kind in ("h", "post"):
        for x in ((7,) if kind == "post" else (2, 12)):
            rect(img, x, 3, x + 1, 14, WOOD[1])
            vline(img, x, 3, 14, WOOD[0])
            put(img, x, 3, SNOW[0])
            put(img, x + 1, 3, SNOW[1])
    if kind == "v":
        rect(img, 6, 0, 9, 15, WOOD[2])
        rect(img, 7, 0, 8, 15, WOOD[1])
        vline(img, 7, 0, 15, WOOD[0])
        for y in (2, 10):
            rect(img, 5, y, 10, y + 2, WOOD[1])
            hline(img, 5, 10, y, SNOW[0])
    outline(img)
    return img


def cottage(width, chimney_at, door_at, windows, door_open=False):
    """A cottage picture width tiles wide and four tall: two rows of snowy
    roof, then a plastered, timbered wall with lit windows and a door. An
    open door (one the leader can walk through) stands ajar on a lit room
    under a lamp, with light spilling onto the step, so it reads as a way in."""
    w, h = width * 16, 64
    img = new(w, h)
    # roof: shingle rows under a thick snow blanket, eave overhangs walls
    roof_top, roof_bottom = 6, 33
    polygon(img, [(3, roof_top), (w - 3, roof_top), (w, roof_bottom), (0, roof_bottom)], ROOF[1])
    for y in range(roof_top, roof_bottom + 1):
        for x in range(w):
            if get(img, x, y) != ROOF[1]:
                continue
            row = (y - roof_top) // 4
            if (y - roof_top) % 4 == 3:
                put(img, x, y, ROOF[2])
            elif (x + row * 4) % 8 == 0:
                put(img, x, y, ROOF[3])
            elif x < w // 3 and (y - roof_top) % 4 == 0:
                put(img, x, y, ROOF[0])
    if chimney_at is not None:
        cx = chimney_at * 16 + 4
        rect(img, cx, 0, cx + 7, 12, STONE[1])
        vline(img, cx, 0, 12, STONE[0])
        vline(img, cx + 7, 0, 12, STONE[2])
        for y in (3, 7, 11):
            hline(img, cx, cx + 7, y, STONE[2])
        rect(img, cx - 1, 0, cx + 8, 1, SNOW[0])
    # snow blanket on the roof with a wavy lower edge
    for x in range(1, w - 1):
        depth = 6 + int(2 * noise(x // 3, 0, 70))
        for y in range(roof_top - 1, roof_top + depth):
            if get(img, x, y) in ROOF or (y == roof_top - 1 and 3 < x < w - 3):
                put(img, x, y, SNOW[0] if y < roof_top + 2 or x < w // 3 else SNOW[1])
        put(img, x, roof_top + depth, SNOW[2] if get(img, x, roof_top + depth) in ROOF else get(img, x, roof_top + depth))
    hline(img, 0, w - 1, roof_bottom, ROOF[3])
    # wall
    wall_top, wall_bottom = roof_bottom + 1, 62
    rect(img, 2, wall_top, w - 3, wall_bottom, PLASTER[1])
    rect(img, 2, wall_top, w - 3, wall_top + 2, PLASTER[2])  # eave shadow
    for x in range(2, w - 2, 16):
        vline(img, x, wall_top, wall_bottom, WOOD[2])
        vline(img, x + 1, wall_top, wall_bottom, WOOD[1])
    vline(img, w - 3, wall_top, wall_bottom, WOOD[2])
    hline(img, 2, w - 3, wall_bottom - 1, WOOD[2])
    hline(img, 2, w - 3, wall_bottom, WOOD[3])
    # icicles under the eave
    for x in range(4, w - 4, 5):
        length = 2 + int(3 * noise(x, 1, 71))
        vline(img, x, wall_top, wall_top + length, SNOW[0])
    for col in windows:
        x0 = col * 16 + 4
        rect(img, x0, 39, x0 + 8, 47, WOOD[2])
        rect(img, x0 + 1, 40, x0 + 7, 46, LAMP)
        rect(img, x0 + 1, 40, x0 + 3, 42, GOLD[0])
        vline(img, x0 + 4, 40, 46, WOOD[1])
        hline(img, x0 + 1, x0 + 7, 43, WOOD[1])
        hline(img, x0 - 1, x0 + 9, 48, WOOD[1])
        hline(img, x0, x0 + 8, 38, SNOW[1])
    if door_at is not None and door_open:
        x0 = door_at * 16 + 3
        rect(img, x0, 44, x0 + 10, 62, WOOD[3])       # frame
        rect(img, x0 + 1, 45, x0 + 9, 62, LAMP)       # the lit room
        rect(img, x0 + 1, 45, x0 + 9, 47, GOLD[1])    # under the lintel
        rect(img, x0 + 1, 45, x0 + 3, 62, WOOD[1])    # the leaf, swung in
        vline(img, x0 + 3, 45, 62, WOOD[2])
        hline(img, x0 + 4, x0 + 9, 61, GOLD[0])      # light on the sill
        hline(img, x0 + 2, x0 + 10, 62, GOLD[1])
        hline(img, x0 - 1, x0 + 11, 43, WOOD[2])
        # a lamp on the wall beside the door
        lx = x0 + 13
        rect(img, lx, 40, lx + 2, 43, GOLD[1])
        put(img, lx + 1, 41, LAMP)
        put(img, lx + 1, 39, WOOD[2])
    elif door_at is not None:
        x0 = door_at * 16 + 3
        rect(img, x0, 44, x0 + 10, 62, WOOD[3])
        rect(img, x0 + 1, 45, x0 + 9, 62, WOOD[1])
        for x in range(x0 + 3, x0 + 9, 3):
            vline(img, x, 45, 62, WOOD[2])
        vline(img, x0 + 1, 45, 62, WOOD[0])
        put(img, x0 + 7, 54, GOLD[0])
        put(img, x0 + 7, 55, GOLD[2])
        hline(img, x0 - 1, x0 + 11, 43, WOOD[2])
    outline(img)
    return img


def well():
    img = new(32, 32)
    # posts and a small roof
    for x in (5, 25):
        rect(img, x, 6, x + 1, 22, WOOD[1])
        vline(img, x, 6, 22, WOOD[0])
    polygon(img, [(16, 0), (30, 8), (2, 8)], ROOF[1])
    hline(img, 2, 29, 8, ROOF[3])
    polygon(img, [(16, 0), (22, 4), (9, 4)], SNOW[0])
    hline(img, 9, 16, 5, SNOW[1])
    # rope and bucket
    hline(img, 7, 24, 10, WOOD[2])
    vline(img, 16, 11, 16, EARTH[1])
    rect(img, 14, 16, 18, 19, WOOD[1])
    hline(img, 14, 18, 16, STONE[1])
    # stone ring
    ellipse(img, 15.5, 24, 13, 6, STONE[2])
    ellipse(img, 15.5, 23, 12, 5, STONE[1])
    ellipse(img, 15.5, 22, 9, 3, NIGHT[3])
    for x in range(3, 29, 5):
        for y in range(24, 29):
            if get(img, x, y) in STONE[1:3]:
                put(img, x, y, STONE[3])
    for x in range(4, 14):
        if get(img, x, 19) == STONE[1]:
            put(img, x, 19, SNOW[0])
    rect(img, 14, 16, 18, 19, WOOD[1])
    outline(img)
    return img


def stall():
    """A market stall: a striped awning on posts over a counter of goods."""
    img = new(48, 32)
    for x in (3, 43):
        rect(img, x, 8, x + 1, 30, WOOD[1])
        vline(img, x, 8, 30, WOOD[0])
    # awning, red and cream stripes, scalloped edge
    rect(img, 1, 2, 46, 10, PLASTER[0])
    for x in range(1, 47):
        if (x // 6) % 2 == 0:
            vline(img, x, 2, 10, ROOF[1])
    hline(img, 1, 46, 2, SNOW[0])
    hline(img, 1, 46, 1, SNOW[1])
    for x in range(1, 47):
        if x % 6 in (2, 3):
            put(img, x, 11, ROOF[1] if (x // 6) % 2 == 0 else PLASTER[0])
    # counter
    rect(img, 2, 20, 45, 30, WOOD[1])
    hline(img, 2, 45, 20, WOOD[0])
    for x in range(8, 45, 8):
        vline(img, x, 22, 30, WOOD[2])
    hline(img, 2, 45, 30, WOOD[3])
    # goods: loaves, a jar of herbs, red apples, a potion
    for x in (6, 11):
        ellipse(img, x, 18, 2.5, 1.5, EARTH[0])
        put(img, x - 1, 17, GOLD[0])
    rect(img, 17, 14, 20, 19, GRASS[1])
    hline(img, 17, 20, 14, GRASS[0])
    hline(img, 16, 21, 13, WOOD[2])
    for x in (25, 27, 29, 26, 28):
        put(img, x, 18 if x % 2 else 17, CRIMSON[1])
        put(img, x, 19, CRIMSON[2])
    rect(img, 34, 15, 36, 19, NIGHT[0])
    put(img, 35, 14, WOOD[1])
    put(img, 34, 16, ICE[5])
    rect(img, 39, 16, 42, 19, GOLD[1])
    put(img, 39, 16, GOLD[0])
    outline(img)
    return img


def signpost():
    img = new(16, 16)
    rect(img, 7, 6, 8, 15, WOOD[2])
    vline(img, 7, 6, 15, WOOD[1])
    rect(img, 2, 2, 13, 7, WOOD[1])
    hline(img, 2, 13, 2, WOOD[0])
    hline(img, 2, 13, 7, WOOD[2])
    hline(img, 4, 11, 4, WOOD[3])
    hline(img, 4, 9, 6, WOOD[3])
    hline(img, 2, 13, 1, SNOW[0])
    outline(img)
    return img


def lantern():
    img = new(16, 32)
    rect(img, 7, 10, 8, 31, STONE[2])
    vline(img, 7, 10, 31, STONE[1])
    rect(img, 5, 29, 10, 31, STONE[2])
    rect(img, 4, 2, 11, 10, STONE[3])
    rect(img, 5, 3, 10, 9, LAMP)
    rect(img, 5, 3, 7, 5, GOLD[0])
    polygon(img, [(8, -1), (13, 3), (2, 3)], STONE[2])
    hline(img, 5, 10, 1, SNOW[0])
    outline(img)
    return img


def barrel():
    img = new(16, 16)
    rect(img, 3, 3, 12, 15, WOOD[1])
    vline(img, 3, 3, 15, WOOD[0])
    vline(img, 12, 3, 15, WOOD[2])
    for y in (5, 12):
        hline(img, 3, 12, y, STONE[2])
    ellipse(img, 7.5, 3, 4.5, 1.5, SNOW[0])
    outline(img)
    return img


def crate(snowy=True):
    img = new(16, 16)
    rect(img, 2, 4, 13, 15, WOOD[1])
    rect(img, 2, 4, 13, 5, WOOD[0])
    for i in range(10):
        put(img, 3 + i, 14 - i, WOOD[2])
    hline(img, 2, 13, 15, WOOD[3])
    vline(img, 13, 4, 15, WOOD[2])
    if snowy:
        hline(img, 2, 13, 3, SNOW[0])
    outline(img)
    return img


def woodpile():
    img = new(32, 16)
    for row, y in enumerate((12, 8, 4)):
        count = 5 - row
        for i in range(count):
            x = 4 + row * 3 + i * 5
            ellipse(img, x + 2, y + 1, 2.5, 2.5, WOOD[2])
            ellipse(img, x + 2, y + 1, 1.6, 1.6, EARTH[0])
            put(img, x + 2, y + 1, WOOD[1])
    hline(img, 8, 22, 2, SNOW[0])
    hline(img, 7, 23, 3, SNOW[1])
    outline(img)
    return img


def snowman():
    img = new(16, 32)
    ellipse(img, 7.5, 24, 6, 6, SNOW[1])
    ellipse(img, 6, 22, 4, 4, SNOW[0])
    ellipse(img, 7.5, 14, 4.5, 4.5, SNOW[1])
    ellipse(img, 6.5, 13, 3, 3, SNOW[0])
    ellipse(img, 7.5, 7, 3.5, 3.5, SNOW[0])
    put(img, 6, 6, OUTLINE)
    put(img, 9, 6, OUTLINE)
    put(img, 8, 8, GOLD[1])
    put(img, 9, 8, GOLD[2])
    hline(img, 4, 11, 10, CRIMSON[1])
    rect(img, 10, 10, 11, 13, CRIMSON[1])
    rect(img, 4, 1, 11, 3, NIGHT[3])
    hline(img, 3, 12, 4, NIGHT[3])
    put(img, 7, 15, OUTLINE)
    put(img, 7, 18, OUTLINE)
    for i in range(4):
        put(img, 2 - i // 2, 13 - i, WOOD[2])
        put(img, 13 + i // 2, 13 - i, WOOD[2])
    outline(img)
    return img


def cliff(kind, seed=0):
    """Cliff tiles drawn on layer 0 (opaque): a snow-capped top row and a
    rock face below, with strata and cracks lit from the upper left."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            n = noise(x, y, 90 + seed)
            c = STONE[2]
            if (y + (x // 5)) % 6 == 0:
                c = STONE[3]
            elif n < 0.15:
                c = STONE[1]
            elif n > 0.92:
                c = STONE[3]
            put(img, x, y, c)
    for x in range(16):
        if (x + seed * 5) % 7 == 3:
            for y in range(16):
                if noise(x, y, 95) < 0.6:
                    put(img, x, y, STONE[3])
                    put(img, x - 1, y, STONE[1])
    if kind == "top":
        for x in range(16):
            depth = 5 + int(2 * noise(x // 2, 0, 91 + seed))
            for y in range(depth):
                put(img, x, y, SNOW[0] if y < 2 else SNOW[1])
            put(img, x, depth, SNOW[2])
            if noise(x, 3, 92) < 0.25:
                put(img, x, depth + 1, SNOW[2])
                put(img, x, depth + 2, SNOW[1])
    if kind == "base":
        for x in range(16):
            put(img, x, 15, STONE[3])
            if noise(x, 15, 93) < 0.5:
                put(img, x, 14, STONE[3])
    return img


def cave_mouth():
    """Two tiles wide, two tall: an arch of rock opening into darkness."""
    img = new(32, 32)
    for y in range(32):
        for x in range(32):
            put(img, x, y, get(cliff("face" if y < 16 else "base", x // 16), x % 16, y % 16))
    polygon(img, [(4, 32), (4, 14), (8, 7), (16, 4), (24, 7), (28, 14), (28, 32)], STONE[3])
    polygon(img, [(6, 32), (6, 15), (9, 9), (16, 6), (23, 9), (26, 15), (26, 32)], OUTLINE)
    for x in range(8, 24):
        put(img, x, 31, ICE[0])
    # a frosty glint of the cave within, and icicles on the arch
    for x, y in ((10, 9), (21, 9), (15, 6), (18, 7)):
        vline(img, x, y, y + 2, SNOW[0])
    put(img, 14, 24, ICE[1])
    put(img, 18, 22, ICE[1])
    return img


def bridge(across, rails=(True, True)):
    """Planks laid across the way of walking, rails along the outer sides
    (rails: first and second side); across=True for a bridge walked
    east-west."""
    img = new(16, 16)
    for y in range(16):
        for x in range(16):
            along = x if across else y
            c = WOOD[2] if along % 4 == 0 else WOOD[0] if along % 4 == 1 else WOOD[1]
            put(img, x, y, c)
    if across:
        for y, rail in zip((0, 15), rails):
            if rail:
                hline(img, 0, 15, y, WOOD[3])
                hline(img, 0, 15, y + (1 if y == 0 else -1), WOOD[2])
        if rails[0]:
            hline(img, 0, 15, 1, SNOW[1])
    else:
        for x, rail in zip((0, 15), rails):
            if rail:
                vline(img, x, 0, 15, WOOD[3])
                vline(img, x + (1 if x == 0 else -1), 0, 15, WOOD[2])
        if rails[0]:
            vline(img, 1, 0, 15, SNOW[1])
    return img


def invisible_block():
    return new(16, 16)


def build():
    ts = Tileset("valley")
    add_terrain(ts)
    for across, name in ((True, "bridge"), (False, "bridge_v")):
        for rails, suffix in (((True, True), ""), ((True, False), "_a"),
                              ((False, False), "_m"), ((False, True), "_b")):
            ts.add(name + suffix, bridge(across, rails))
    for kind in ("top", "face", "base"):
        ts.add(f"cliff_{kind}", cliff(kind), solid=True)
    ts.add("cliff_top_b", cliff("top", 1), solid=True)
    ts.add("cliff_face_b", cliff("face", 1), solid=True)
    ts.add_sliced("mouth", cave_mouth(), transparent=False,
                  solid=lambda c, r: r == 0)
    ts.add_sliced("pine", pine(32, 32, 3), solid=True)
    ts.add_sliced("fir", pine(16, 32, 3), solid=True)
    ts.add("bush", bush(), solid=True, transparent=True)
    ts.add("rock", rock(0), solid=True, transparent=True)
    ts.add("stump", stump(), solid=True, transparent=True)
    ts.add("fence_h", fence("h"), solid=True, transparent=True)
    ts.add("fence_v", fence("v"), solid=True, transparent=True)
    ts.add("fence_post", fence("post"), solid=True, transparent=True)
    ts.add_sliced("house", cottage(5, 3, 2, (0, 1, 4)), solid=True, door=(2, 3))
    # the hall's door opens: its tile lets the leader step in
    ts.add_sliced("hall", cottage(7, 1, 3, (1, 5), door_open=True), solid=lambda c, r: (c, r) != (3, 3))
    ts.add_sliced("well", well(), solid=True)
    ts.add_sliced("stall", stall(), solid=True)
    ts.add("sign", signpost(), solid=True, transparent=True)
    ts.add_sliced("lantern", lantern(), solid=True)
    ts.add("barrel", barrel(), solid=True, transparent=True)
    ts.add("crate", crate(), solid=True, transparent=True)
    ts.add_sliced("woodpile", woodpile(), solid=True)
    ts.add_sliced("snowman", snowman(), solid=True)
    ts.add("block", invisible_block(), solid=True, transparent=True)
    add_interior(ts)
    return ts
