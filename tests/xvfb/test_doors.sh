#!/bin/bash
# Doors in a real window, walked into as a player does: standing on the
# cobbles in front of a drawn door, a little to one side of its middle (the
# feet still overlap the opening), holding Up takes the party through.
#  1. Saba's outer gate at the top of the north road: into the city;
#  2. the castle door in Saba's north wall: into the Star Gate's court;
#  3. the Palm Inn's door in Jericho: into the inn;
#  4. a cottage's door in the village, drawn shut: it says so, in a box over
#     the leader, and the party stays in the village;
#  5. Saba's gate again, with the game stopped for 2 s in the fade while Up
#     is still held (a machine busy elsewhere): the time it lost is not
#     walked unseen in the city; the first tile drawn there is the gate's.
#
#   bash test_doors.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_doors.sh <game-dir> <shots-dir>}" "${2:-}"

# walk_into_door <name> <area-file> <area-index> <col> <row> <arrival "col row">:
# the saved game's leader stands on the tile (its feet a row lower, left of
# the door's middle column); holding Up must take the door and land the
# party on the arrival tile of the next area.
walk_into_door() {
    local name=$1 area=$2 index=$3 col=$4 row=$5 arrival=$6 game
    game=$(xv_copy_game_dir)
    xv_save_at "$game" "$area" "$col" "$row" area_index="$index"
    xv_load_from_title "$game"
    xv_shot "$XV_SHOTS/door_${name}_front.png"
    xv_walk_through_door Up 60
    [ "$XV_ARRIVAL" = "$arrival" ] ||
        xv_fail "$name: the door led to tile ($XV_ARRIVAL), not ($arrival)"
    xv_shot "$XV_SHOTS/door_${name}_through.png"
    xv_note "$name: Up from tile ($col, $row) went through to ($arrival)"
    xv_stop_game
}

# The outer gate's opening is column 20 of the north road; the leader on
# column 19 has its feet over the opening's left part.
walk_into_door saba_gate ./data/areas/northroad.dat 3 19 3 "23 32"
# The castle door is column 23 of Saba; the leader on column 22.
walk_into_door castle_door ./data/areas/saba.dat 3 22 3 "19 25"
# The inn's door is column 40 of Jericho; the leader on column 39.
walk_into_door inn_door ./data/areas/jericho.dat 2 39 11 "8 7"

# The cottage north-east of the village square has its door on column 32,
# row 7; the leader two rows below it.
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/village.dat 32 9 area_index=0
xv_load_from_title "$game"
xv_press_until_new Up 0.4 "state Dialogue" 20
case "$(xv_trace_state)" in *Dialogue) ;; *) xv_fail "the closed door: the game is in $(xv_trace_state), not in its message" ;; esac
read -r lc lr <<<"$(xv_leader)"
[ "$lc" = 32 ] && [ "$lr" -ge 7 ] || xv_fail "the closed door: the leader stands on ($lc, $lr), not before the door"
# The box's white frame and letters are the only pure white on the snowy
# map: once it has grown to its full size, its two lines of letters.
box_open() {
    read -r _ _ BOX_W BOX_H <<<"$(xv_figure_box "$1" 255,255,255)"
    [ "${BOX_W:-0}" -ge 150 ] && [ "${BOX_H:-0}" -ge 40 ] &&
        [ "$(xv_count_colour "$1" 255,255,255)" -gt "$((2 * (BOX_W + BOX_H) + 150))" ]
}
xv_poll 20 "the closed door: no message box with two lines of letters" box_open
cp "$XV_SHOT" "$XV_SHOTS/door_closed.png"
xv_note "closed door: walking into it says so"
xv_stop_game

# 5. The stall: SIGSTOP as the fade begins, Up held through it and a moment
# after, as a busy machine delivers the key's release late.
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/northroad.dat 19 3 area_index=3
xv_load_from_title "$game"
xv_hold_into_door Up 60
kill -STOP "$XV_GAME_PID"
sleep 2
kill -CONT "$XV_GAME_PID"
sleep 0.3
xdotool keyup Up
xv_wait_state Walking 60
first=$(xv_arrival_tile)
[ "$first" = "23 32" ] ||
    xv_fail "the stall: the first tile drawn in Saba is ($first), not the gate's (23 32): the lost time was walked unseen"
xv_note "the stall: 2 s stopped in the fade with Up held; the first tile drawn in Saba is the gate's ($first)"
xv_stop_game

xv_note "test_doors: passed"
