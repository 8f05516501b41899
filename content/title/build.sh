#!/bin/bash
# Paints the title pictures into <data-dir>/images: FMLogo.pcx (the logo,
# masked over the title screen) and tscreen.pcx (the title menu background).
set -euo pipefail
data=${1:?usage: build.sh <data-dir>}
here=$(cd "$(dirname "$0")" && pwd)
py=${PYTHON:-/usr/bin/python3}
mkdir -p "$data/images"
CONTENT_DIR=${CONTENT_DIR:-$(dirname "$here")} "$py" "$here/make_title.py" "$data/images"
