#!/bin/bash
# Draws the battle backgrounds (valley, cave, desert, Saba; 640x480, 24-bit PCX) into
# <data-dir>/images with Debian's python3 and PIL.
#
#   bash build.sh <data-dir>      (env: PYTHON)
set -euo pipefail
data=${1:?usage: bash build.sh <data-dir>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=${PYTHON:-/usr/bin/python3}
PYTHONDONTWRITEBYTECODE=1 "$python" "$here/draw_backgrounds.py" "$data/images"
