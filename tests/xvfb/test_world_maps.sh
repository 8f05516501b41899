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


# at_leader <shot> <x> <y>: Caspar's crimson covers part of the 24x20 box
# where the leader's sprite stands.
at_leader() { [ "$(xv_share "$1" "$2" "$3" 24 20 $CRIMSON)" -ge 3 ]; }

# 1. a new game
xv_start_game
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
# the leader is placed on column 24, row 16 of a 48x36 map: drawn at (320, 240)
xv_poll 20 "Caspar is not at the start" at_leader 320 252
cp "$XV_SHOT" "$XV_SHOTS/world_village.png"
xv_expect_share "$XV_SHOTS/world_village.png" "Caspar's crimson at the start" 3 60 320 252 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_village.png" "snow" 20 90 0 0 640 480 $SNOW
xv_expect_share "$XV_SHOTS/world_village.png" "road" 5 60 0 0 640 480 $PATH_BROWN

# 2. north up the road to the hills (15 tiles at 2 pixels a tick): Up is held
# until the fade over to the hills begins.
xv_walk_through_door Up 60
[ "$XV_ARRIVAL" = "27 37" ] || xv_fail "the hills place the leader at $XV_ARRIVAL, not 27 37"
# the hills place him on column 27, row 37 of a 56x44 map: drawn at (320, 368)
xv_poll 20 "Caspar is not at the hill road" at_leader 320 380
cp "$XV_SHOT" "$XV_SHOTS/world_hills.png"
xv_expect_share "$XV_SHOTS/world_hills.png" "Caspar's crimson at the hill road" 3 60 320 380 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_hills.png" "snow" 20 95 0 0 640 480 $SNOW
xv_stop_game

# 3. a saved game inside the cave, at its way in (column 9, row 37), Caspar
# alone
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/cave1.dat 9 37 area_index=1
/usr/bin/python3 - "$game/data/tally_old.dat" <<'PY' || xv_fail "cannot leave Caspar alone in the save"
import sys
from records import SavedGame
save = SavedGame.read(sys.argv[1])
starts = save.members()
# Every member after the first goes, from its PLAYER tag to the next tag.
first_end = starts[1] - 1 if len(starts) > 1 else None
if first_end is not None:
    end = save.fields.index(b"BATTLE", first_end)
    del save.fields[first_end:end]
save.write(sys.argv[1])
PY
xv_load_from_title "$game"
xv_poll 20 "Caspar is not at the cave's way in" at_leader 144 380
cp "$XV_SHOT" "$XV_SHOTS/world_cave.png"
xv_expect_share "$XV_SHOTS/world_cave.png" "Caspar's crimson at the way in" 3 60 144 380 24 20 $CRIMSON
xv_expect_share "$XV_SHOTS/world_cave.png" "solid rock" 30 95 0 0 640 480 $ROCK
xv_expect_share "$XV_SHOTS/world_cave.png" "cave floor" 5 60 0 0 640 480 $FLOOR
xv_expect_share "$XV_SHOTS/world_cave.png" "snow" 0 2 0 0 640 480 $SNOW
xv_note "test_world_maps: passed"
