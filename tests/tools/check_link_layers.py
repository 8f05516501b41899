#!/usr/bin/env python3
"""Checks that the game's libraries call only downwards.

Usage: check_link_layers.py LIB_BOTTOM.a ... LIB_TOP.a

The libraries are given from the bottom layer to the top. Every symbol a
library needs that another one defines (strongly: inline code and templates
are copied into every library that uses them, and are no calls between
layers) must be defined in a library below it. Each call upwards is printed
with the object files at both ends, and the check fails.
"""
import subprocess
import sys


def symbols(library, *flags):
    """(object file, symbol, type) for every symbol nm lists with the flags."""
    out = subprocess.run(["nm", "-C", *flags, library], capture_output=True, text=True, check=True).stdout
    found, member = [], None
    for line in out.splitlines():
        if not line.strip():
            continue
        if line.endswith(":"):
            member = line[:-1]
            continue
        parts = line.split(None, 2)
        if flags == ("-u",):
            found.append((member, line.split(None, 1)[1], "U"))
        elif len(parts) == 3:
            found.append((member, parts[2], parts[1]))
    return found


def main(libraries):
    if len(libraries) < 2:
        print("usage: check_link_layers.py LIB_BOTTOM.a ... LIB_TOP.a", file=sys.stderr)
        return 2
    layer_of, defined_in = {}, {}
    for layer, library in enumerate(libraries):
        layer_of[library] = layer
        for member, name, kind in symbols(library, "--defined-only", "-g"):
            if kind in "TDBR":  # strong code and data; W and V are inline copies
                defined_in.setdefault(name, (library, member))
    upward = []
    for library in libraries:
        for member, name, _ in symbols(library, "-u"):
            owner = defined_in.get(name)
            if owner and layer_of[owner[0]] > layer_of[library]:
                upward.append(f"{library}({member}) calls up into {owner[0]}({owner[1]}): {name}")
    for line in sorted(upward):
        print(line)
    names = " < ".join(library.rsplit("/", 1)[-1] for library in libraries)
    if upward:
        print(f"{len(upward)} calls go up the layers {names}")
        return 1
    print(f"every call goes down the layers {names}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
