#!/bin/bash
# Sets everything up and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/game
exec ./Frostmoot06
