#!/bin/bash
# Losing a battle: a frail party (1 HP, no defence, no gear) walks into a
# fight in the hills and is beaten; the screen fades to the game-over box
# ("Game Over..."), Enter fades to the title menu, and New starts a fresh
# game from there.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
# Every member at 1 HP with no DEF, LUCK or worn gear; no tutorial.
/usr/bin/python3 - "$game/data/tally_old.dat" <<'PY' || xv_fail "cannot make the party frail"
import sys
from records import read_fields, write_fields
path = sys.argv[1]
fields = read_fields(path)
for at, field in enumerate(fields):
    if field == b"PLAYER":
        numbers = at + 3  # after the tag, the sheet and the name
        fields[numbers + 0] = b"1"   # hp
        fields[numbers + 5] = b"0"   # def
        fields[numbers + 7] = b"0"   # luck
        for slot in range(13, 18):   # worn items
            fields[numbers + slot] = b"0"
    if field == b"BATTLE":
        fields[at + 1] = b"0"
write_fields(path, fields)
PY

game_over_text() { xv_count_colour "$1" 255,255,255 96x8+282+110; }   # "Game Over..."

xv_start_game "$game"
xv_wait_window 30
xv_open_title_menu
xv_click 320 295   # Load
sleep 2
xv_walk_until xv_battle_panels
xv_note "battle started; the party waits for the monsters"

deadline=$((SECONDS + 120))
over=""
while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    xv_shot "$XV_TMP/fight.png"
    if [ "$(game_over_text "$XV_TMP/fight.png")" -gt 60 ] &&
        [ "$(xv_pixel "$XV_TMP/fight.png" 220 78)" = "255,255,255" ]; then
        over=1
        break
    fi
done
[ -n "$over" ] || xv_fail "no game-over screen within 120 s (see $XV_TMP/fight.png)"
sleep 2   # the fade in ends
xv_shot "$XV_SHOTS/game_over.png"
n=$(game_over_text "$XV_SHOTS/game_over.png")
[ "$n" -gt 60 ] || xv_fail "no 'Game Over...' text ($n pixels)"
xv_note "game over shown ($n text pixels)"

xv_hold_key Return
xv_wait_pixel 290 255 142,3,3 15 || xv_fail "Enter on the game-over screen did not lead to the title menu"
xv_shot "$XV_SHOTS/title_after_game_over.png"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended after the game over"
xv_note "back on the title menu"

sleep 0.5
xv_click 320 255   # New
deadline=$((SECONDS + 15))
while :; do
    sleep 0.5
    xv_shot "$XV_TMP/new.png"
    [ "$(xv_pixel "$XV_TMP/new.png" 290 255)" != "142,3,3" ] && break
    [ $SECONDS -lt $deadline ] || xv_fail "New after the game over did not start a game"
done
sleep 2
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "New after the game over ended the game"
echo "PASS test_game_over"
