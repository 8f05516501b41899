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


# wait_share <png> <what> <min%> <x> <y> <w> <h> <rgb> <seconds>: screenshots
# until the colour covers at least min% of the region.
wait_share() {
    local png=$1 what=$2 low=$3 deadline=$((SECONDS + $9)) got=0
    while [ $SECONDS -lt $deadline ]; do
        xv_shot "$png"
        got=$(xv_share "$png" "$4" "$5" "$6" "$7" "$8")
        [ "$got" -ge "$low" ] && { xv_note "$(basename "$png"): $what $got%"; return 0; }
        sleep 0.5
    done
    xv_fail "$(basename "$png"): $what only $got% (expected at least $low%)"
}

game=$(xv_copy_game_dir)
# on the street below the inn's door (head 40,12, feet 40,13)
xv_save_at "$game" ./data/areas/jericho.dat 40 12 2
xv_start_game "$game"
xv_wait_window 20
xv_open_title_menu
sleep 0.5
xv_click 320 295            # Load

# the title of Jericho floats in with its blue underline
deadline=$((SECONDS + 10)) underline=0
while [ $SECONDS -lt $deadline ] && [ "$underline" -le 150 ]; do
    xv_shot "$XV_SHOTS/jericho_title.png"
    underline=$(xv_title_underline "$XV_SHOTS/jericho_title.png")
    sleep 0.3
done
[ "$underline" -gt 150 ] || xv_fail "no area title floating in ($underline underline pixels)"
xv_note "jericho: title underline $underline pixels"

# 1. the city; the camera stops at the map's right part, so the leader on
#    column 40 is drawn right of the middle, at (384, 192)
wait_share "$XV_SHOTS/jericho_city.png" "sand and paving" 15 0 0 640 480 $SAND 10
xv_expect_share "$XV_SHOTS/jericho_city.png" "snow" 0 1 0 0 640 480 $SNOW
xv_expect_share "$XV_SHOTS/jericho_city.png" "Caspar's crimson before the inn" 2 60 380 190 32 40 $CRIMSON

# 2. up through the open door into the inn (the door is one tile up)
sleep 3                     # let the title finish
xv_hold_key Up 0.6
# the room is smaller than the screen: shown centred on black (the fade
# between the maps is black too, so the room's own wall tops are waited for)
wait_share "$XV_SHOTS/jericho_inn.png" "the inn's dark wall tops" 2 0 0 640 480 $OUTLINE 15
sleep 1
xv_shot "$XV_SHOTS/jericho_inn.png"
xv_expect_share "$XV_SHOTS/jericho_inn.png" "the inn's dark wall tops" 2 20 0 0 640 480 $OUTLINE
xv_expect_share "$XV_SHOTS/jericho_inn.png" "black around the small room" 40 95 0 0 640 480 0,0,0
xv_expect_share "$XV_SHOTS/jericho_inn.png" "tiled floor" 2 60 0 0 640 480 $LIGHT_SAND
xv_expect_share "$XV_SHOTS/jericho_inn.png" "Caspar's crimson inside the door" 2 60 300 256 32 36 $CRIMSON

# 3. down the door mat and out onto the street again
xv_hold_key Down 1.5
wait_share "$XV_SHOTS/jericho_street.png" "sand and paving" 15 0 0 640 480 $SAND 10
xv_note "test_jericho: passed"
