"""The cavern beast's walking sheet (24x32 frames, rows up/right/down/left,
columns step-left/stand/step-right): a hunched, horned shape of dark
violet fur with glowing eyes, big enough to fill its frame. It stands in
the beast's hall so that the party can walk up and talk to it."""
from canvas import new, put, ellipse, polygon, outline
from palette import OUTLINE, PURPLE, GREY, GOLDS, ICE

FRAME_W, FRAME_H = 24, 32
UP, RIGHT, DOWN, LEFT = 0, 1, 2, 3
FUR = [PURPLE[2], PURPLE[1], PURPLE[0]]   # lit, base, shade
HORN = [GREY[4], GREY[3], GREY[2]]
EYE = GOLDS[3]
CLAW = ICE[5]


def _fur(img, ox, oy, x, y, left, right):
    """Light from the upper left: lit left edge, shaded right edge."""
    c = FUR[1]
    if x <= left + 2:
        c = FUR[0]
    elif x >= right - 2:
        c = FUR[2]
    put(img, ox + x, oy + y, c)


def _body(img, ox, oy, lift):
    # the hunched back and belly, one ellipse shaded column by column
    tmp = new(FRAME_W, FRAME_H)
    ellipse(tmp, 11.5, 18 - lift, 10, 9, FUR[1])
    for y in range(FRAME_H):
        row = [x for x in range(FRAME_W) if tmp.getpixel((x, y)) == FUR[1]]
        if row:
            for x in row:
                _fur(img, ox, oy, x, y, row[0], row[-1])


def _legs(img, ox, oy, phase):
    # step-left, stand, step-right: the near legs swap their lengths
    left_len, right_len = ((3, 1), (2, 2), (1, 3))[phase]
    for x0, length in ((5, left_len), (15, right_len)):
        for y in range(26, 27 + length):
            for x in range(x0, x0 + 4):
                put(img, ox + x, oy + y, FUR[2])
        for x in range(x0, x0 + 4, 2):
            put(img, ox + x, oy + 27 + length, CLAW)


def _horns(img, ox, oy, lift, facing):
    top = 5 - lift
    if facing in (DOWN, UP):
        polygon(img, [(ox + 4, oy + top + 6), (ox + 2, oy + top), (ox + 7, oy + top + 5)], HORN[1])
        polygon(img, [(ox + 19, oy + top + 6), (ox + 21, oy + top), (ox + 16, oy + top + 5)], HORN[2])
    else:
        tip = 20 if facing == RIGHT else 3
        base = 13 if facing == RIGHT else 10
        polygon(img, [(ox + base - 2, oy + top + 6), (ox + tip, oy + top),
                      (ox + base + 2, oy + top + 5)], HORN[1])


def _face(img, ox, oy, lift, facing):
    y = 14 - lift
    if facing == DOWN:
        for x in (8, 15):
            put(img, ox + x, oy + y, EYE)
            put(img, ox + x + 1, oy + y, EYE)
        for x in range(9, 15):            # a grumpy mouth with two teeth
            put(img, ox + x, oy + y + 4, OUTLINE)
        put(img, ox + 10, oy + y + 5, CLAW)
        put(img, ox + 13, oy + y + 5, CLAW)
    elif facing in (LEFT, RIGHT):
        x = 18 if facing == RIGHT else 5
        put(img, ox + x, oy + y, EYE)
        put(img, ox + x + (1 if facing == RIGHT else -1), oy + y + 4, OUTLINE)


def frame(img, ox, oy, facing, phase):
    lift = 1 if phase == 1 else 0
    _legs(img, ox, oy, phase)
    _body(img, ox, oy, lift)
    _horns(img, ox, oy, lift, facing)
    _face(img, ox, oy, lift, facing)


def sheet():
    img = new(FRAME_W * 3, FRAME_H * 4)
    for row in range(4):
        for col in range(3):
            frame(img, col * FRAME_W, row * FRAME_H, row, col)
            outline(img, OUTLINE, col * FRAME_W, row * FRAME_H, FRAME_W, FRAME_H)
    return img
