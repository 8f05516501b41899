#!/bin/bash
# Builds the world of Joradn's Valley and Tulkarm's Cavern into <data-dir>:
# walking sheets, save point and chest pictures (images/), the maps and
# their area files (maps/, areas/) from the Tiled sources in maps/, and
# the new-game file tally_new.dat from newgame.csv. Then checks the maps.
set -euo pipefail
if [ $# -ne 1 ]; then echo "usage: bash build.sh <data-dir>" >&2; exit 1; fi
data=$1
here=$(cd "$(dirname "$0")" && pwd)
py=${PYTHON:-/usr/bin/python3}
export PYTHONDONTWRITEBYTECODE=1   # keep the source folder clean
mkdir -p "$data/images" "$data/maps" "$data/areas"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# pictures; tileset images go to the work folder for the map compiler
"$py" "$here/art/make_art.py" "$data" "$work" "$here/maps"

# maps: one .fmp and one area .dat per Tiled map
mapc=${TOOLS_BIN:?TOOLS_BIN must name the build tools folder}/mapc
[ -x "$mapc" ] || { echo "world: the map compiler '$mapc' is not built" >&2; exit 1; }
for map in "$here"/maps/*.tmj; do
  "$mapc" "$map" "$data" --image-dir "$work"
done

# the new game: the saved-game format, converted from its text source
if [ -n "${TALLYCONVERT:-}" ] && [ -x "$TALLYCONVERT" ]; then
  "$TALLYCONVERT" "$here/newgame.csv" "$data/tally_new.dat"
else
  echo "world: TALLYCONVERT not set or not built" >&2
  exit 1
fi

"$py" "$here/check/check_world.py" "$here/maps" "$data" "$here/newgame.csv" "$here/../tables"
