#!/bin/bash
# Builds the game tables and their pictures into <data-dir>:
#   tally_ml.dat, tally_mg.dat, tally_inventory.dat and images/mon_*.bmp, images/item_*.bmp,
# then checks that the tables and the pictures fit together.
set -euo pipefail
data=${1:?usage: build.sh <data-dir>}
here=$(cd "$(dirname "$0")" && pwd)
py=${PYTHON:-/usr/bin/python3}
convert=${TALLYCONVERT:?TALLYCONVERT must name the table converter}

mkdir -p "$data/images"
"$py" "$here/check.py" --self-test
"$py" "$here/art/make_images.py" "$data"
for table in ml mg inventory; do
  "$convert" "$here/$table.csv" "$data/tally_$table.dat"
done
if ! "$py" "$here/check.py" "$here" "$data"; then
  echo "tables: the content check failed (see the lines above); fix content/tables" >&2
  exit 1
fi
