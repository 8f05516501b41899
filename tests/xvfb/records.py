"""The game's record files for the whole-game tests: a field is a type byte,
its length as two bytes (length // 255, length % 255) and that many bytes.

A saved game is read into SavedGame, whose head, members and sections are
changed by name; every field the class does not know (a newer section, say)
is written back as it was read.

From the shell:
    python3 records.py patch <save> name=value ...
with names area, col, row, area_index, gold, leader, tutorial, story,
play_time (seconds played), saved_at (seconds since 1970), and
member.<i|*>.<field> for the member fields below (hp, max_hp, def, worn, ...;
"worn=0" empties all five slots).
"""
import sys

HEAD = ("area", "col", "row", "area_index", "gold", "leader")
MEMBER = ("sprite", "name", "hp", "max_hp", "mp", "max_mp", "str", "def", "reserved", "luck",
          "clutch", "speed", "level", "xp", "xp_next",
          "weapon", "armour", "helmet", "shield", "accessory")
WORN = MEMBER[-5:]
# Sections of one value each, by the name a test gives them.
SINGLE = {"tutorial": "BATTLE", "story": "STORY", "play_time": "PLAYTIME", "saved_at": "SAVED"}


def parse_typed(data):
    """(type, bytes) of every field, in order; a field cut short keeps what is there."""
    fields, i = [], 0
    while i + 3 <= len(data):
        n = data[i + 1] * 255 + data[i + 2]
        fields.append((data[i], bytes(data[i + 3:i + 3 + n])))
        i += 3 + n
    return fields


def encode_typed(fields):
    return b"".join(bytes([t, len(f) // 255, len(f) % 255]) + f for t, f in fields)


def read_fields(path):
    """Every field's bytes, in order."""
    with open(path, "rb") as f:
        return [f for _, f in parse_typed(f.read())]


def write_fields(path, fields):
    """Writes the fields as text fields (type 1), as the game's saves hold them."""
    with open(path, "wb") as out:
        out.write(encode_typed((1, f if isinstance(f, bytes) else str(f).encode()) for f in fields))


class SavedGame:
    """A saved game's fields, changed by name in place."""

    def __init__(self, fields):
        self.fields = list(fields)

    @classmethod
    def read(cls, path):
        return cls(read_fields(path))

    def write(self, path):
        write_fields(path, self.fields)

    def _tag(self, tag):
        try:
            return self.fields.index(tag.encode(), len(HEAD))
        except ValueError:
            raise KeyError(f"the saved game has no {tag} section")

    def members(self):
        """Index of the first field (sprite) of each member."""
        return [i + 1 for i, f in enumerate(self.fields) if f == b"PLAYER" and i >= len(HEAD)]

    def set(self, name, value):
        value = value if isinstance(value, bytes) else str(value).encode()
        if name in HEAD:
            self.fields[HEAD.index(name)] = value
        elif name in SINGLE:
            if SINGLE[name].encode() in self.fields[len(HEAD):]:
                self.fields[self._tag(SINGLE[name]) + 1] = value
            else:
                # A new game's file has no such section yet: it goes at the end.
                self.fields += [SINGLE[name].encode(), value]
        elif name.startswith("member."):
            _, which, field = name.split(".", 2)
            starts = self.members()
            chosen = starts if which == "*" else [starts[int(which)]]
            slots = WORN if field == "worn" else (field,)
            if any(s not in MEMBER for s in slots):
                raise KeyError(f"no member field {field}")
            for start in chosen:
                for slot in slots:
                    self.fields[start + MEMBER.index(slot)] = value
        else:
            raise KeyError(f"no saved-game field {name}")

    def get(self, name):
        if name in HEAD:
            return self.fields[HEAD.index(name)].decode()
        if name in SINGLE:
            return self.fields[self._tag(SINGLE[name]) + 1].decode()
        if name == "items":
            at = self._tag("ITEMS")
            return [int(f) for f in self.fields[at + 2:at + 2 + int(self.fields[at + 1])]]
        if name.startswith("member."):
            _, which, field = name.split(".", 2)
            return self.fields[self.members()[int(which)] + MEMBER.index(field)].decode()
        raise KeyError(f"no saved-game field {name}")


def patch(path, assignments):
    save = SavedGame.read(path)
    for assignment in assignments:
        name, sep, value = assignment.partition("=")
        if not sep:
            raise SystemExit(f"records.py: '{assignment}' is not name=value")
        save.set(name, value)
    save.write(path)


def main(argv):
    if len(argv) >= 3 and argv[1] == "patch":
        try:
            patch(argv[2], argv[3:])
        except (KeyError, IndexError, ValueError, OSError) as e:
            raise SystemExit(f"records.py: cannot patch {argv[2]}: {e}")
    elif len(argv) == 4 and argv[1] == "get":
        print(SavedGame.read(argv[2]).get(argv[3]))
    else:
        raise SystemExit("usage: records.py patch <save> name=value ... | records.py get <save> name")


if __name__ == "__main__":
    main(sys.argv)
