#!/bin/bash
# Jericho in a real window:
#  1. a saved game in the oasis city loads it: the area's title floats in
#     over warm sand and paving, no snow, Caspar on the street before the
#     inn;
#  2. holding Up walks him through the inn's open door: the inn's tiled
#     floor and the crystal's room, no sand;
#  3. holding Down walks him out again onto the street.
#
#   bash test_jericho.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_jericho.sh <game-dir> <shots-dir>}" "${2:-}"

CRIMSON=168,32,34      # Caspar's tunic
SAND=230,196,120       # the desert's sand and the inn's floor tiles (ochre ramp)
LIGHT_SAND=246,228,176
SNOW=236,244,252
OUTLINE=22,20,34       # the inn's dark wall tops


# share_at_least <shot> <min%> <x> <y> <w> <h> <rgb>: the colour covers at
# least min% of the region.
share_at_least() { [ "$(xv_share "$1" "$3" "$4" "$5" "$6" "$7")" -ge "$2" ]; }

# wait_share <png> <what> <min%> <x> <y> <w> <h> <rgb> <seconds>: screenshots
# until the colour covers at least min% of the region; the shot is kept as png.
wait_share() {
    xv_poll "$9" "$(basename "$1"): $2 below $3%" share_at_least "$3" "$4" "$5" "$6" "$7" "$8"
    cp "$XV_SHOT" "$1"
    xv_note "$(basename "$1"): $2 $(xv_share "$1" "$4" "$5" "$6" "$7" "$8")%"
}

# title_underlined <shot>: an area title floats with its blue underline.
title_underlined() { [ "$(xv_title_underline "$1")" -gt 150 ]; }
# title_gone <shot>: no area title is left.
title_gone() { [ "$(xv_title_underline "$1")" -lt 20 ]; }

game=$(xv_copy_game_dir)
# on the street below the inn's door (head 40,12, feet 40,13)
xv_save_at "$game" ./data/areas/jericho.dat 40 12 area_index=2
xv_load_from_title "$game"

# the title of Jericho floats in with its blue underline
xv_poll 60 "no area title floating in" title_underlined
cp "$XV_SHOT" "$XV_SHOTS/jericho_title.png"
xv_note "jericho: title underline $(xv_title_underline "$XV_SHOTS/jericho_title.png") pixels"

# 1. the city; the camera stops at the map's right part, so the leader on
#    column 40 is drawn right of the middle, at (384, 192)
wait_share "$XV_SHOTS/jericho_city.png" "sand and paving" 15 0 0 640 480 $SAND 60
xv_expect_share "$XV_SHOTS/jericho_city.png" "snow" 0 1 0 0 640 480 $SNOW
xv_expect_share "$XV_SHOTS/jericho_city.png" "Caspar's crimson before the inn" 2 60 380 190 32 40 $CRIMSON

# 2. up through the open door into the inn (the door is one tile up), once
#    the title has gone
xv_poll 60 "the area title does not go" title_gone
xv_walk_through_door Up 60
# the room is smaller than the screen: shown centred on black (the fade
# between the maps is black too, so the room's own wall tops are waited for)
wait_share "$XV_SHOTS/jericho_inn.png" "the inn's dark wall tops" 2 0 0 640 480 $OUTLINE 60
xv_expect_share "$XV_SHOTS/jericho_inn.png" "the inn's dark wall tops" 2 20 0 0 640 480 $OUTLINE
xv_expect_share "$XV_SHOTS/jericho_inn.png" "black around the small room" 40 95 0 0 640 480 0,0,0
xv_expect_share "$XV_SHOTS/jericho_inn.png" "tiled floor" 2 60 0 0 640 480 $LIGHT_SAND
xv_expect_share "$XV_SHOTS/jericho_inn.png" "Caspar's crimson inside the door" 2 60 300 256 32 36 $CRIMSON

# 3. down the door mat and out onto the street again
xv_walk_through_door Down 60
wait_share "$XV_SHOTS/jericho_street.png" "sand and paving" 15 0 0 640 480 $SAND 60
xv_note "test_jericho: passed"
