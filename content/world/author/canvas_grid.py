"""A character grid to compose larger maps with a few drawing operations
(rectangles, thick lines, stamps, seeded scattering) before handing the
rows to MapGrid. Stamps only go where every covered cell is free ground."""
import random


class CharGrid:
    def __init__(self, width, height, fill="."):
        self.width, self.height = width, height
        self.cells = [[fill] * width for _ in range(height)]
        self.locked = set()          # cells scattering must leave alone

    def inside(self, c, r):
        return 0 <= c < self.width and 0 <= r < self.height

    def set(self, c, r, ch, lock=False):
        if self.inside(c, r):
            self.cells[r][c] = ch
            if lock:
                self.locked.add((c, r))

    def get(self, c, r):
        return self.cells[r][c] if self.inside(c, r) else None

    def rect(self, c0, r0, c1, r1, ch, lock=False):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.set(c, r, ch, lock)

    def line(self, points, ch, width=2, lock=True, keep=()):
        """A thick polyline through the given cells (width cells wide)."""
        for (c0, r0), (c1, r1) in zip(points, points[1:]):
            steps = max(abs(c1 - c0), abs(r1 - r0), 1)
            for i in range(steps + 1):
                c = round(c0 + (c1 - c0) * i / steps)
                r = round(r0 + (r1 - r0) * i / steps)
                for dc in range(width):
                    for dr in range(width):
                        cc, rr = c + dc - width // 2, r + dr - width // 2
                        if self.inside(cc, rr) and self.get(cc, rr) not in keep:
                            self.set(cc, rr, ch, lock)
                        elif self.inside(cc, rr) and lock:
                            self.locked.add((cc, rr))

    def free(self, c, r, w, h, ground=".", force=False):
        for rr in range(r, r + h):
            for cc in range(c, c + w):
                if not self.inside(cc, rr) or (cc, rr) in self.locked and not force:
                    return False
                if self.get(cc, rr) not in ground:
                    return False
        return True

    def stamp(self, ch, c, r, w=1, h=1, ground=".", lock=True, must=True, force=False):
        if not self.free(c, r, w, h, ground, force):
            if must:
                raise ValueError(f"no room for '{ch}' at ({c},{r})")
            return False
        for rr in range(r, r + h):
            for cc in range(c, c + w):
                self.set(cc, rr, ":", lock)
        self.set(c, r, ch, lock)
        return True

    def mark(self, ch, c, r):
        """An object marker; the cell must be open ground."""
        if self.get(c, r) not in ".,=lp" or (c, r) in self.locked and self.get(c, r) == ":":
            raise ValueError(f"marker '{ch}' at ({c},{r}) is not on open ground")
        self.set(c, r, ch, lock=True)

    def lock_area(self, c0, r0, c1, r1):
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                self.locked.add((c, r))

    def scatter(self, seed, area, items, density, ground=".,"):
        """Places stamps at seeded random free spots inside area."""
        rng = random.Random(seed)
        c0, r0, c1, r1 = area
        for r in range(r0, r1 + 1):
            for c in range(c0, c1 + 1):
                roll = rng.random()
                if roll >= density(c, r):
                    continue
                ch, w, h = items[rng.randrange(len(items))]
                if self.free(c, r, w, h, ground) and self._clear_around(c, r, w, h):
                    self.stamp(ch, c, r, w, h, ground)

    def _clear_around(self, c, r, w, h):
        """Keeps a one-cell margin from locked cells (paths, markers), so
        that trees never pinch a path shut."""
        for rr in range(r - 1, r + h + 1):
            for cc in range(c - 1, c + w + 1):
                if (cc, rr) in self.locked and self.get(cc, rr) != ":":
                    return False
        return True

    def rows(self):
        return ["".join(row) for row in self.cells]
