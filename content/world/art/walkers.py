"""Walking sheets: 24x32 frames, rows up/right/down/left, columns
step-left/stand/step-right. Each figure is built from a few parts (body,
head, hair or headwear, beard, held staff) described by a Look; the dark
outline is traced around the finished figure in every frame."""
from dataclasses import dataclass, field
from typing import Optional

from canvas import new, put, rect, hline, vline, ellipse, polygon, outline, get
from palette import (MAGENTA, OUTLINE, WHITE, SNOW, STONE, EARTH, WOOD, ROOF, GOLD,
                     OCHRE, GREY, ICE, GREEN, RED, PURPLE,
                     CRIMSON, ROYAL, EMERALD, VIOLET, SKIN, DARKSKIN, HAIR_BROWN,
                     HAIR_WHITE, GRASS, NIGHT, CRYSTAL)

FRAME_W, FRAME_H = 24, 32
UP, RIGHT, DOWN, LEFT = 0, 1, 2, 3
EYE = OUTLINE
BLUSH = None
BOOT = [OCHRE[2], OCHRE[1], OCHRE[0]]
STEEL = [GREY[4], GREY[3], GREY[2]]


@dataclass
class Look:
    robe: list
    skin: list = field(default_factory=lambda: SKIN)
    hair: Optional[list] = None
    hair_style: str = "short"          # short, long, bald, spiky
    trim: Optional[list] = None
    belt: Optional[list] = None
    long_robe: bool = True             # False: tunic with legs showing
    legs: list = field(default_factory=lambda: BOOT)
    cape: Optional[list] = None
    beard: Optional[list] = None
    beard_long: bool = False
    moustache: bool = False
    headwear: Optional[str] = None     # wizard, turban, furhat, scarf, helmet, hood, bobble
    hat: Optional[list] = None
    hat_trim: Optional[list] = None
    apron: Optional[list] = None
    held: Optional[str] = None         # staff, spear
    child: bool = False
    wide: float = 0.0                  # extra body width (the shopkeeper's girth)
    scarf: Optional[list] = None


def shade(ramp, x, left, right):
    """Light from the upper left: the left edge is lit, the right in shade."""
    if x <= left + 1:
        return ramp[0]
    if x >= right - 1:
        return ramp[-1]
    return ramp[1] if len(ramp) > 2 else ramp[0]


class Painter:
    def __init__(self, img, ox, oy, look, facing, phase):
        self.img, self.ox, self.oy = img, ox, oy
        self.look, self.facing, self.phase = look, facing, phase
        self.lift = 1 if phase == 1 else 0         # a small bob on the passing step
        self.top = 4 if look.child else 0           # children stand lower and shorter

    def px(self, x, y, c):
        if 0 <= x < FRAME_W and 0 <= y < FRAME_H:
            put(self.img, self.ox + x, self.oy + y, c)

    def at(self, x, y):
        return get(self.img, self.ox + x, self.oy + y)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def ell(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x - cx) / rx, (y - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.px(x, y, c)

    def poly(self, pts, c):
        from canvas import inside
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(int(min(xs)), int(max(xs)) + 1):
                if inside(pts, x + 0.5, y + 0.5):
                    self.px(x, y, c)

    # ---- parts -------------------------------------------------------
    def feet(self):
        lk = self.look
        c = lk.legs
        side = self.facing in (LEFT, RIGHT)
        if not side:
            lifts = {0: (0, 1), 1: (0, 0), 2: (1, 0)}[self.phase]
            for (x0, x1), lift in zip(((7, 10), (13, 16)), lifts):
                self.fill(x0, 28 - lift, x1, 30 - lift, c[1])
                self.fill(x0, 28 - lift, x0, 30 - lift, c[0])
            return
        if self.phase == 1:
            spots = [((9, 14), 0)]
        else:
            spots = [((6, 9), 0), ((13, 16), 0)]
        for (x0, x1), _ in spots:
            self.fill(x0, 28, x1, 30, c[1])
            self.fill(x0, 28, x1, 28, c[0])

    def legs(self):
        """Trousers between a tunic's hem and the boots."""
        lk = self.look
        if lk.long_robe:
            return
        y0 = 24 - self.lift
        c = lk.legs
        if self.facing in (LEFT, RIGHT):
            if self.phase == 1:
                self.fill(10, y0, 13, 27, c[2])
            else:
                self.poly([(9, y0), (13, y0), (9, 28), (6, 28)], c[2])
                self.poly([(10, y0), (14, y0), (16, 28), (13, 28)], c[1])
        else:
            self.fill(8, y0, 10, 27, c[1])
            self.fill(13, y0, 15, 27, c[2])

    def body_rows(self):
        lk = self.look
        top = 15 + self.top - self.lift
        bottom = 28 if lk.long_robe else 24 - self.lift
        if lk.child:
            bottom = 28 if lk.long_robe else 25
        side = self.facing in (LEFT, RIGHT)
        for y in range(top, bottom + 1):
            t = (y - top) / max(1, bottom - top)
            hw = (3.6 if side else 4.6) + lk.wide + t * (1.6 if lk.long_robe else 0.8)
            if lk.wide and 0.2 < t < 0.8:
                hw += 0.8
            yield y, int(round(11.5 - hw)) + 0, int(round(11.5 + hw))

    def body(self):
        lk = self.look
        rows = list(self.body_rows())
        top, bottom = rows[0][0], rows[-1][0]
        for y, x0, x1 in rows:
            for x in range(x0, x1 + 1):
                self.px(x, y, shade(lk.robe, x, x0, x1))
        if lk.cape and self.facing != DOWN:
            for y, x0, x1 in rows[:-2]:
                if self.facing == UP:
                    for x in range(x0, x1 + 1):
                        self.px(x, y, shade(lk.cape, x, x0, x1))
                else:
                    back = x0 if self.facing == RIGHT else x1
                    for k in range(3):
                        self.px(back + (-k + 1 if self.facing == RIGHT else k - 1), y, lk.cape[min(k, 2)])
        if lk.trim:
            for y, x0, x1 in rows[-2:]:
                for x in range(x0, x1 + 1):
                    self.px(x, y, lk.trim[1 if x > x0 + 1 else 0])
            if self.facing == DOWN and lk.long_robe:
                for y, _, _ in rows:
                    self.px(11, y, lk.trim[0])
                    self.px(12, y, lk.trim[1])
        if lk.apron and self.facing != UP:
            for y, x0, x1 in rows[3:]:
                if self.facing == DOWN:
                    self.fill(x0 + 2, y, x1 - 2, y, lk.apron[0] if y < bottom else lk.apron[1])
                else:
                    front = x1 if self.facing == RIGHT else x0
                    self.fill(min(front, front - 2 if self.facing == RIGHT else front + 2),
                              y, max(front, front - 2 if self.facing == RIGHT else front + 2), y, lk.apron[0])
        if lk.belt:
            y = top + (7 if lk.long_robe else 6)
            x0, x1 = [r for r in rows if r[0] == y][0][1:]
            hline(self.img, self.ox + x0, self.ox + x1, self.oy + y, lk.belt[1])
            if self.facing == DOWN:
                self.px(11, y, lk.belt[0])
                self.px(12, y, lk.belt[0])
        if lk.scarf:
            y = top
            x0, x1 = rows[0][1:]
            self.fill(x0, y, x1, y + 1, lk.scarf[1])
            self.fill(x0, y, x1 - 2, y, lk.scarf[0])
            if self.facing == DOWN:
                self.fill(13, y + 2, 14, y + 5, lk.scarf[1])
            elif self.facing in (LEFT, RIGHT):
                tail = x0 - 1 if self.facing == RIGHT else x1 + 1
                self.fill(tail, y + 1, tail, y + 4 - (self.phase % 2), lk.scarf[2])

    def arms(self):
        lk = self.look
        y0 = 16 + self.top - self.lift
        skin = lk.skin
        sleeve = lk.robe
        if self.facing in (UP, DOWN):
            swing = {0: (-1, 1), 1: (0, 0), 2: (1, -1)}[self.phase]
            extra = int(lk.wide + 0.5)
            for (x0, x1), s in zip(((4 - extra, 6 - extra), (17 + extra, 19 + extra)), swing):
                self.fill(x0, y0 + s, x1, y0 + 6 + s, sleeve[1])
                self.fill(x0, y0 + s, x0, y0 + 6 + s, sleeve[0])
                self.fill(x1, y0 + s, x1, y0 + 6 + s, sleeve[-1])
                self.fill(x0, y0 + 7 + s, x1, y0 + 8 + s, skin[1])
        else:
            reach = {0: 2, 1: 0, 2: -2}[self.phase]
            if self.facing == LEFT:
                reach = -reach
            x = 11 + reach // 2
            self.poly([(x - 1, y0), (x + 2, y0), (x + 2 + reach, y0 + 6), (x - 1 + reach, y0 + 6)], sleeve[2])
            self.poly([(x, y0), (x + 2, y0), (x + 2 + reach, y0 + 6), (x + reach, y0 + 6)], sleeve[1])
            self.fill(x + reach, y0 + 7, x + 1 + reach, y0 + 8, skin[1])

    def head(self):
        lk = self.look
        cy = 9.5 + self.top - self.lift
        cx = 11.5 if self.facing in (UP, DOWN) else (12 if self.facing == RIGHT else 11)
        self.ell(cx, cy, 5.6, 5.1, lk.skin[1])
        self.ell(cx - 1, cy - 1, 3.6, 3.3, lk.skin[0])
        ey = int(cy + 1)
        if self.facing == DOWN:
            for x in (9, 14):
                self.px(x, ey, EYE)
                self.px(x, ey - 1, EYE)
            if BLUSH and not lk.beard and not lk.moustache:
                self.px(8, ey + 2, BLUSH)
                self.px(15, ey + 2, BLUSH)
        elif self.facing in (LEFT, RIGHT):
            d = 1 if self.facing == RIGHT else -1
            ex = int(cx + 3 * d)
            self.px(ex, ey, EYE)
            self.px(ex, ey - 1, EYE)
            self.px(int(cx + 5.5 * d) + (0 if d > 0 else 1), ey + 1, lk.skin[1])
            if BLUSH and not lk.beard and not lk.moustache:
                self.px(ex - d, ey + 2, BLUSH)
        return cx, cy

    def hair(self, cx, cy):
        lk = self.look
        if not lk.hair:
            return
        h = lk.hair
        top = int(cy - 5)
        if lk.hair_style == "bald":
            # a fringe of hair around the sides and back only
            if self.facing == UP:
                for y in range(int(cy), int(cy) + 6):
                    for x in range(int(cx - 6), int(cx + 7)):
                        if self.at(x, y) in lk.skin:
                            self.px(x, y, h[1] if (x + y) % 4 else h[2])
                return
            for y in range(int(cy) - 1, int(cy) + 4):
                if self.facing in (UP,):
                    self.fill(int(cx - 5), y, int(cx + 5), y, h[1])
                elif self.facing == DOWN:
                    self.px(int(cx - 5.5), y, h[1])
                    self.px(int(cx + 5.5), y, h[1])
                else:
                    back = int(cx - 4) if self.facing == RIGHT else int(cx + 4)
                    self.fill(min(back, back + (-1 if self.facing == RIGHT else 1)), y,
                              max(back, back + (-1 if self.facing == RIGHT else 1)), y, h[1])
            return
        if self.facing == UP:
            self.ell(cx, cy, 5.8, 5.3, h[1])
            self.ell(cx - 1.5, cy - 2, 3, 2, h[0])
            if lk.hair_style == "long":
                self.fill(int(cx - 5), int(cy), int(cx + 5), int(cy) + 6, h[1])
            return
        # a cap of hair over the top; fringe over the brow
        for y in range(top, int(cy) - 1):
            for x in range(int(cx - 6), int(cx + 7)):
                if self.at(x, y) in lk.skin or self.at(x, y) == MAGENTA and (x - cx) ** 2 / 36 + (y - cy) ** 2 / 30 <= 1:
                    self.px(x, y, h[1])
        self.ell(cx - 1.5, top + 1.5, 2.5, 1.2, h[0])
        if self.facing == DOWN:
            for x in range(int(cx - 5), int(cx + 6)):
                if (x * 7) % 3 == 0:
                    self.px(x, int(cy) - 1, h[1])
            for y in range(int(cy) - 1, int(cy) + (6 if lk.hair_style == "long" else 2)):
                self.px(int(cx - 5.5), y, h[1])
                self.px(int(cx + 5.5), y, h[2])
        else:
            back = -1 if self.facing == RIGHT else 1
            for y in range(int(cy) - 2, int(cy) + (6 if lk.hair_style == "long" else 3)):
                for k in range(4):
                    self.px(int(cx + back * (5 - k)), y, h[1] if k else h[2])
        if lk.hair_style == "spiky":
            for dx in (-3, 1):
                self.px(int(cx + dx), top - 1, h[1])
                self.px(int(cx + dx) + 1, top - 1, h[1])
                self.px(int(cx + dx) + 1, top - 2, h[1])

    def beard(self, cx, cy):
        lk = self.look
        if self.facing == UP:
            return
        b = lk.beard
        if b:
            length = 10 if lk.beard_long else 4
            y0 = int(cy + 2)
            if self.facing == DOWN:
                self.poly([(cx - 5, y0), (cx + 5, y0), (cx + 1, y0 + length), (cx - 1, y0 + length)], b[1])
                self.poly([(cx - 5, y0), (cx, y0), (cx - 0.5, y0 + length - 1)], b[0])
                for y in range(y0, y0 + length, 3):
                    self.px(int(cx) + 1, y, b[2])
                self.px(9, int(cy + 1), EYE)
                self.px(14, int(cy + 1), EYE)
            else:
                d = 1 if self.facing == RIGHT else -1
                xf = cx + 5 * d
                pts = [(cx - 1 * d, y0), (xf + d, y0), (xf - 1 * d, y0 + length), (cx + d, y0 + length - 3)]
                self.poly(pts, b[1])
                self.px(int(cx + 3 * d), int(cy + 1), EYE)
        if lk.moustache and self.facing != UP:
            y = int(cy + 2)
            c = (lk.beard or lk.hair)[2]
            if self.facing == DOWN:
                self.fill(9, y, 14, y, c)
                self.px(8, y + 1, c)
                self.px(15, y + 1, c)
            else:
                d = 1 if self.facing == RIGHT else -1
                self.fill(int(cx + 3 * d) - (d < 0) * 2, y, int(cx + 3 * d) + (d > 0) * 2, y, c)

    def headwear(self, cx, cy):
        lk = self.look
        kind, c, trim = lk.headwear, lk.hat, lk.hat_trim
        top = int(cy - 5)
        if kind == "wizard":
            lean = {UP: 0, DOWN: 0, RIGHT: -3, LEFT: 3}[self.facing]
            self.poly([(cx + lean - 0.5, top - 6), (cx + 6.5, top + 4), (cx - 6.5, top + 4)], c[1])
            self.poly([(cx + lean - 0.5, top - 6), (cx, top + 4), (cx - 6.5, top + 4)], c[0])
            self.fill(int(cx - 6), top + 3, int(cx + 6), top + 4, trim[1])
            self.fill(int(cx - 6), top + 3, int(cx - 1), top + 3, trim[0])
            if self.facing == DOWN:
                self.px(int(cx), top, trim[0])
                self.px(int(cx) - 1, top + 1, trim[0])
                self.px(int(cx) + 1, top + 1, trim[0])
                self.px(int(cx), top + 2, trim[1])
        elif kind == "turban":
            self.ell(cx, top + 2.5, 6.6, 4, c[1])
            self.ell(cx - 1.5, top + 1.5, 3.5, 2, c[0])
            for k in range(3):
                y = top + 2 + k * 2
                for x in range(int(cx - 6), int(cx + 7)):
                    if (x + k * 2) % 5 == 0 and self.at(x, y) in c:
                        self.px(x, y, c[2])
            if self.facing == DOWN:
                self.fill(11, top + 3, 12, top + 4, trim[1])
                self.px(11, top + 3, trim[0])
            elif self.facing in (LEFT, RIGHT):
                d = 1 if self.facing == RIGHT else -1
                self.px(int(cx + 4 * d), top + 3, trim[0])
                self.px(int(cx + 4 * d), top + 4, trim[1])
            if self.facing == UP:
                self.fill(int(cx) - 1, top + 5, int(cx) + 1, top + 8, c[2])
        elif kind == "furhat":
            self.ell(cx, top + 1.5, 6, 3.2, c[1])
            self.ell(cx - 1.5, top + 0.5, 3, 1.5, c[0])
            self.fill(int(cx - 6), top + 3, int(cx + 6), top + 5, trim[1])
            self.fill(int(cx - 6), top + 3, int(cx - 1), top + 3, trim[0])
        elif kind == "bobble":
            self.ell(cx, top + 2, 6, 3.5, c[1])
            self.ell(cx - 2, top + 1, 2.5, 1.5, c[0])
            self.fill(int(cx - 6), top + 4, int(cx + 6), top + 5, trim[1])
            self.ell(cx, top - 2, 1.8, 1.8, trim[0])
        elif kind == "scarf":
            self.ell(cx, top + 3, 6.3, 4.5, c[1])
            self.ell(cx - 1.5, top + 1.5, 3, 2, c[0])
            if self.facing == DOWN:
                self.ell(cx, cy + 0.5, 4.4, 4.2, lk.skin[1])
                self.ell(cx - 1, cy, 3, 2.8, lk.skin[0])
                for x in (9, 14):
                    self.px(x, int(cy + 1), EYE)
                    self.px(x, int(cy), EYE)
                if BLUSH:
                    self.px(8, int(cy) + 3, BLUSH)
                    self.px(15, int(cy) + 3, BLUSH)
                self.fill(int(cx) - 1, int(cy + 4), int(cx) + 1, int(cy + 6), c[2])
            elif self.facing in (LEFT, RIGHT):
                d = 1 if self.facing == RIGHT else -1
                for y in range(top + 2, int(cy) + 5):
                    for k in range(6):
                        self.px(int(cx - d * (1 + k)), y, c[1] if k < 5 else c[2])
            else:
                self.fill(int(cx - 5), int(cy), int(cx + 5), int(cy) + 5, c[1])
            if trim:
                for x in range(int(cx - 6), int(cx + 7), 3):
                    if self.at(x, top + 3) in c:
                        self.px(x, top + 3, trim[0])
        elif kind == "helmet":
            self.ell(cx, top + 3, 6, 4.5, c[1])
            self.ell(cx - 2, top + 1.5, 2.5, 1.5, c[0])
            self.fill(int(cx - 6), top + 5, int(cx + 6), top + 6, c[2])
            if self.facing == DOWN:
                self.fill(11, top + 5, 12, top + 8, c[1])
            elif self.facing in (LEFT, RIGHT):
                d = 1 if self.facing == RIGHT else -1
                self.fill(int(cx + 4 * d), top + 5, int(cx + 4 * d), top + 8, c[1])
            self.fill(int(cx), top - 2, int(cx) + (1 if self.facing in (UP, DOWN) else 0), top - 1, trim[1])
        elif kind == "hood":
            self.ell(cx, cy - 0.5, 6.6, 6, c[1])
            self.ell(cx - 2, cy - 3, 3, 2, c[0])
            if self.facing == DOWN:
                self.ell(cx, cy + 1, 4.3, 3.8, lk.skin[1])
                self.ell(cx - 1, cy + 0.5, 3, 2.5, lk.skin[0])
                for x in (9, 14):
                    self.px(x, int(cy + 1), EYE)
                    self.px(x, int(cy + 2), EYE)
            elif self.facing in (LEFT, RIGHT):
                d = 1 if self.facing == RIGHT else -1
                self.ell(cx + 2.5 * d, cy + 1, 2.8, 3.3, lk.skin[1])
                self.px(int(cx + 3.5 * d), int(cy + 1), EYE)
                self.px(int(cx + 3.5 * d), int(cy + 2), EYE)

    def held(self):
        lk = self.look
        if not lk.held:
            return
        y_hand = 24 + self.top - self.lift
        if self.facing == DOWN:
            x = 20
        elif self.facing == UP:
            x = 3
        elif self.facing == RIGHT:
            x = 14
        else:
            x = 9
        if self.facing in (LEFT, RIGHT) or self.facing == UP:
            top = 3 if lk.held == "staff" else 0
        else:
            top = 3 if lk.held == "staff" else 0
        if lk.held == "staff":
            for y in range(top + 2, 31):
                self.px(x, y, WOOD[1] if y % 5 else WOOD[2])
            self.ell(x, top + 1, 1.6, 1.6, WOOD[2])
            self.px(x, top, WOOD[0])
        else:
            for y in range(top + 4, 31):
                self.px(x, y, WOOD[2])
            self.poly([(x + 0.5, top), (x + 2, top + 4), (x - 1, top + 4)], STEEL[1])
            self.px(x, top + 1, STEEL[0])
        self.fill(x - 1, y_hand - 1, x + 1, y_hand, self.look.skin[1])

    def paint(self):
        held_behind = self.facing != DOWN
        if held_behind:
            self.held()
        self.legs()
        self.feet()
        if self.facing == UP:
            self.arms()
        self.body()
        cx, cy = self.head()
        self.hair(cx, cy)
        self.beard(cx, cy)
        if self.look.headwear:
            self.headwear(cx, cy)
        if self.facing != UP:
            self.arms()
        if not held_behind:
            self.held()


def sheet(look):
    img = new(FRAME_W * 3, FRAME_H * 4)
    for row in range(4):
        for col in range(3):
            Painter(img, col * FRAME_W, row * FRAME_H, look, row, col).paint()
            outline(img, OUTLINE, col * FRAME_W, row * FRAME_H, FRAME_W, FRAME_H)
    return img


PLAIN_BROWN = [OCHRE[3], OCHRE[2], OCHRE[1]]
GREY_ROBE = [GREY[3], GREY[2], GREY[1]]
SLATE = [ICE[3], ICE[2], ICE[1]]
MOSS = [GREEN[2], GREEN[1], GREEN[0]]
CREAM = [OCHRE[5], GREY[4], GREY[3]]
FUR = [ICE[5], GREY[4], GREY[3]]
ROSE = [RED[2], RED[1], RED[0]]

LOOKS = {
    "caspar": Look(robe=CRIMSON, hair=HAIR_BROWN, hair_style="spiky", belt=GOLD,
                   long_robe=False, legs=BOOT, cape=[ROOF[1], ROOF[2], ROOF[3]],
                   trim=[GOLD[0], GOLD[1]]),
    "melchior": Look(robe=ROYAL, hair=HAIR_WHITE, hair_style="long", trim=[GOLD[0], GOLD[1]],
                     beard=HAIR_WHITE, beard_long=True, headwear="wizard", hat=ROYAL,
                     hat_trim=GOLD, held="staff"),
    "balthasar": Look(robe=EMERALD, skin=DARKSKIN, hair=[OCHRE[1], OCHRE[0], OUTLINE],
                      belt=VIOLET, headwear="turban", hat=VIOLET, hat_trim=GOLD, wide=0.6,
                      trim=[VIOLET[0], VIOLET[1]]),
    "elder": Look(robe=PLAIN_BROWN, hair=HAIR_WHITE, hair_style="bald", beard=HAIR_WHITE,
                  moustache=True, held="staff", trim=[FUR[0], FUR[1]], belt=EARTH),
    "villager": Look(robe=MOSS, hair=HAIR_BROWN, long_robe=False, belt=WOOD,
                     headwear="furhat", hat=HAIR_BROWN, hat_trim=FUR, moustache=True,
                     beard=HAIR_BROWN),
    "woman": Look(robe=SLATE, hair=HAIR_BROWN, hair_style="long", headwear="scarf",
                  hat=ROSE, hat_trim=[CREAM[0]], apron=CREAM, trim=[SLATE[0], SLATE[2]]),
    "child": Look(robe=ROYAL, hair=[OCHRE[4], OCHRE[3], OCHRE[2]],
                  long_robe=False, child=True, headwear="bobble", hat=CRIMSON,
                  hat_trim=[WHITE, SNOW[1]], scarf=[GOLD[0], GOLD[1], GOLD[2]]),
    "shopkeeper": Look(robe=MOSS, hair=HAIR_BROWN,
                       hair_style="bald", moustache=True, apron=CREAM, wide=1.2,
                       long_robe=False, belt=WOOD),
    "guard": Look(robe=ROYAL, hair=HAIR_BROWN, long_robe=False, headwear="helmet",
                  hat=STEEL, hat_trim=CRIMSON, held="spear", belt=EARTH, legs=STONE[1:],
                  trim=[STEEL[0], STEEL[1]]),
    "hunter": Look(robe=PLAIN_BROWN, hair=HAIR_BROWN,
                   long_robe=False, headwear="hood", hat=MOSS, cape=MOSS, belt=WOOD, held="staff"),
    # Jericho
    "caravan": Look(robe=[OCHRE[4], OCHRE[3], OCHRE[2]], skin=DARKSKIN, hair=HAIR_WHITE,
                    beard=HAIR_WHITE, moustache=True, headwear="turban", hat=CRIMSON,
                    hat_trim=GOLD, belt=CRIMSON, held="staff", wide=0.6,
                    trim=[GOLD[0], GOLD[1]]),
    "townsman": Look(robe=CREAM, skin=DARKSKIN, hair=HAIR_BROWN, beard=HAIR_BROWN,
                     headwear="turban", hat=[ICE[3], ICE[2], ICE[1]], hat_trim=[CREAM[0], CREAM[1]],
                     belt=[ICE[2], ICE[1], ICE[0]]),
    "townswoman": Look(robe=[ICE[3], ICE[2], ICE[1]], skin=DARKSKIN, hair=HAIR_BROWN,
                       hair_style="long", headwear="scarf", hat=[OCHRE[5], OCHRE[4], OCHRE[3]],
                       hat_trim=[GOLD[1], GOLD[2]], trim=[GOLD[0], GOLD[1]]),
    "merchant": Look(robe=[PURPLE[2], PURPLE[1], PURPLE[0]], skin=DARKSKIN, hair=HAIR_BROWN,
                     moustache=True, beard=HAIR_BROWN, headwear="turban", hat=[OCHRE[5], OCHRE[4], OCHRE[3]],
                     hat_trim=CRIMSON, apron=[OCHRE[4], OCHRE[3]], wide=1.2, belt=GOLD),
    "raider": Look(robe=[PURPLE[1], PURPLE[0], OUTLINE], skin=DARKSKIN, hair=HAIR_BROWN,
                   long_robe=False, headwear="hood", hat=[GREY[2], GREY[1], GREY[0]],
                   cape=[RED[1], RED[0], OUTLINE], belt=CRIMSON, held="spear",
                   legs=[GREY[2], GREY[1], GREY[0]]),
    # Saba, the North City: the gate's guardian in frost-steel, and its people
    # wrapped against the cold under the star
    "guardian": Look(robe=[ICE[4], ICE[3], ICE[2]], hair=None, long_robe=False,
                     headwear="helmet", hat=[ICE[5], ICE[4], ICE[3]], hat_trim=GOLD,
                     held="spear", cape=[PURPLE[1], PURPLE[0], OUTLINE], belt=GOLD,
                     legs=[ICE[3], ICE[2], ICE[1]], wide=1.0, trim=[GOLD[0], GOLD[1]]),
    "starkeeper": Look(robe=VIOLET, hair=HAIR_WHITE, hair_style="long", beard=HAIR_WHITE,
                       beard_long=True, headwear="hood", hat=[ICE[2], ICE[1], ICE[0]],
                       trim=[GOLD[0], GOLD[1]], held="staff"),
    "sabaman": Look(robe=GREY_ROBE, hair=HAIR_WHITE, headwear="furhat",
                     hat=[ICE[2], ICE[1], ICE[0]], hat_trim=FUR, beard=[GREY[3], GREY[2], GREY[1]],
                     belt=EARTH, trim=[FUR[0], FUR[1]]),
    "sabawoman": Look(robe=VIOLET, hair=[OCHRE[1], OCHRE[0], OUTLINE], hair_style="long",
                       headwear="hood", hat=FUR, trim=[GOLD[0], GOLD[1]], scarf=ROSE),
    "sabachild": Look(robe=GREY_ROBE, hair=HAIR_BROWN, long_robe=False, child=True,
                      headwear="bobble", hat=ROYAL, hat_trim=[GOLD[0], GOLD[1]],
                      scarf=CRIMSON),
    "sabamerchant": Look(robe=ROYAL, hair=[GREY[3], GREY[2], GREY[1]], hair_style="bald",
                     moustache=True, apron=FUR, wide=1.2, long_robe=False, belt=GOLD),
}


def build_all():
    return {name: sheet(look) for name, look in LOOKS.items()}
