"""The game's record files for the whole-game tests: a field is a type byte,
its length as two bytes (length // 255, length % 255) and that many bytes."""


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
    return [f for _, f in parse_typed(open(path, "rb").read())]


def write_fields(path, fields):
    """Writes the fields as text fields (type 1), as the game's saves hold them."""
    with open(path, "wb") as out:
        out.write(encode_typed((1, f) for f in fields))
