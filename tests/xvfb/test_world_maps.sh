#!/bin/bash
# The world as the player first meets it, in a real window:
#  1. New starts in the village: Caspar stands on the square's road, snow
#     and paths all round;
#  2. holding Up walks him north out of the village into the hills, where
#     he stands at the foot of the hill road;
#  3. a saved game inside Tulkarm's Cavern loads the cave: dark rock and
#     grey floor, Caspar at the cave's way in.
#
#   bash test_world_maps.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_world_maps.sh <game-dir> <shots-dir>}" "${2:-}"

CRIMSON=168,32,34      # Caspar's tunic
SNOW=236,244,252
PATH_BROWN=98,64,36
ROCK=22,20,34
FLOOR=84,84,94


to_title_menu() {
    xv_wait_window 20
    xv_open_title_menu
    sleep 0.5
}

# 1. a new game
xv_start_game
to_title_menu
xv_click 320 255            # New
sleep 3.5
xv_shot "$XV_SHOTS/world_village.png"
# the leader is placed on column 24, row 16 of a 48x36 map: drawn at (320, 240)
xv_expect_share "$XV_SHOTS/world_village.png" "Caspar's crimson at the start" 3 60 320 252 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_village.png" "snow" 20 90 0 0 640 480 $SNOW
xv_expect_share "$XV_SHOTS/world_village.png" "road" 5 60 0 0 640 480 $PATH_BROWN

# 2. north up the road to the hills (15 tiles at 2 pixels a tick)
xv_hold_key Up 3
sleep 3
xv_shot "$XV_SHOTS/world_hills.png"
# the hills place him on column 27, row 37 of a 56x44 map: drawn at (320, 368)
xv_expect_share "$XV_SHOTS/world_hills.png" "Caspar's crimson at the hill road" 3 60 320 380 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_hills.png" "snow" 20 95 0 0 640 480 $SNOW
kill "$XV_GAME_PID" 2>/dev/null
wait "$XV_GAME_PID" 2>/dev/null
XV_GAME_PID=""

# 3. a saved game inside the cave, at its way in (column 9, row 37)
game=$(xv_copy_game_dir)
/usr/bin/python3 - "$game/data/tally_old.dat" <<'PY'
import sys
fields = ["./data/areas/cave1.dat", 9, 37, 1, 100, 0,
          "PLAYER", "./data/images/caspar.bmp", "Caspar", 70, 70, 12, 12, 11, 7, 0, 3, 20, 45, 1, 0, 10,
          20, 21, 0, 0, 0, "BATTLE", 0, "ITEMS", 0]
with open(sys.argv[1], "wb") as f:
    for field in fields:
        text = str(field).encode()
        f.write(bytes([1, len(text) // 255, len(text) % 255]) + text)
PY
xv_start_game "$game"
to_title_menu
xv_click 320 295            # Load
sleep 3.5
xv_shot "$XV_SHOTS/world_cave.png"
xv_expect_share "$XV_SHOTS/world_cave.png" "Caspar's crimson at the way in" 3 60 144 380 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_cave.png" "solid rock" 30 95 0 0 640 480 $ROCK
xv_expect_share "$XV_SHOTS/world_cave.png" "cave floor" 5 60 0 0 640 480 $FLOOR
xv_expect_share "$XV_SHOTS/world_cave.png" "snow" 0 2 0 0 640 480 $SNOW
xv_note "test_world_maps: passed"
