"""A tileset under construction: named 16x16 tiles with their Tiled
properties, laid out eight to a row in one image."""
import hashlib

from PIL import Image

from palette import MAGENTA

SIZE = 16
COLUMNS = 8
ALL_WALLS = ("wallDown", "wallLeft", "wallRight", "wallUp")


def noise(x, y, seed):
    """Deterministic value in [0, 1) for a pixel and a seed."""
    h = hashlib.md5(f"{x},{y},{seed}".encode()).digest()
    return h[0] / 256.0


class Tileset:
    def __init__(self, name):
        self.name = name
        self.tiles = []      # (name, image, props)
        self.index = {}

    def add(self, name, img, solid=False, transparent=False, walls=(), closed_door=False):
        if name in self.index:
            raise ValueError(f"tile {name} defined twice")
        props = {}
        for flag in (ALL_WALLS if solid else walls):
            props[flag] = True
        if transparent:
            props["transparent"] = True
        if closed_door:
            props["closedDoor"] = True
        self.index[name] = len(self.tiles)
        self.tiles.append((name, img, props))

    def add_sliced(self, prefix, img, solid=False, transparent=True, names=None, door=None):
        """Cuts a multi-tile picture into tiles named prefix_<col>_<row>;
        door names the (col, row) of a drawn door that does not open."""
        cols, rows = img.width // SIZE, img.height // SIZE
        for r in range(rows):
            for c in range(cols):
                tile = img.crop((c * SIZE, r * SIZE, (c + 1) * SIZE, (r + 1) * SIZE))
                name = names[r][c] if names else f"{prefix}_{c}_{r}"
                is_solid = solid(c, r) if callable(solid) else solid
                self.add(name, tile, solid=is_solid, transparent=transparent, closed_door=(c, r) == door)

    def image(self):
        rows = (len(self.tiles) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (COLUMNS * SIZE, rows * SIZE), MAGENTA)
        for i, (_, img, _) in enumerate(self.tiles):
            sheet.paste(img, ((i % COLUMNS) * SIZE, (i // COLUMNS) * SIZE))
        return sheet

    def gid(self, name):
        """Tile id inside this tileset (Tiled's local id)."""
        return self.index[name]

    def tsj(self, image_name):
        sheet_rows = (len(self.tiles) + COLUMNS - 1) // COLUMNS
        tiles = []
        for i, (name, _, props) in enumerate(self.tiles):
            entry = {"id": i, "properties": [{"name": "name", "type": "string", "value": name}]}
            for key in sorted(props):
                entry["properties"].append({"name": key, "type": "bool", "value": True})
            tiles.append(entry)
        return {
            "columns": COLUMNS,
            "image": image_name,
            "imageheight": sheet_rows * SIZE,
            "imagewidth": COLUMNS * SIZE,
            "margin": 0,
            "name": self.name,
            "spacing": 0,
            "tilecount": len(self.tiles),
            "tiledversion": "1.8.2",
            "tileheight": SIZE,
            "tilewidth": SIZE,
            "transparentcolor": "#ff00ff",
            "type": "tileset",
            "version": "1.8",
            "tiles": tiles,
        }
