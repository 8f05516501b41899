#!/bin/bash
# Damaged data files in the real game, as a player meets them: a saved game
# whose area is no map area shows the title menu again with "The saved game
# is damaged." and stays as it was; a monster list naming a missing picture
# ends the game with status 1 after its message. The other damage (saves and
# tables cut short, with bytes changed, or with absurd numbers and counts) is
# played through the game's own code in the headless tests: DamagedSave
# (tests/game/shell) and DamagedTables (tests/game/data).
#
#   bash test_damaged_files.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_damaged_files.sh <game-dir> <shots-dir>}" "${2:-}"

game=$(xv_copy_game_dir)
data=$game/data
xv_save_at "$game" ./data/areas/village.dat 24 16
cp "$data/tally_ml.dat" "$XV_TMP/tally_ml.dat"

# damage <in> <out> <field> <text>: a copy of a record file with that field
# (counted from 0) replaced by the text.
damage() {
    /usr/bin/python3 - "$@" <<'PY'
import sys
from records import encode_typed, parse_typed
src, dst, index, text = sys.argv[1:5]
fs = parse_typed(open(src, "rb").read())
fs[int(index)] = (1, text.encode())
open(dst, "wb").write(encode_typed(fs))
PY
}

damaged_message() { xv_title_message_is "$1" "The saved game is damaged."; }
title_menus() { grep -cx "settled TitleMenu" "$XV_GAME_OUT"; }

# --- A saved game whose area is the monster list --------------------------------
damage "$data/tally_old.dat" "$XV_TMP/damaged.dat" 0 ./data/tally_ml.dat
cp "$XV_TMP/damaged.dat" "$data/tally_old.dat"
xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title Load
xv_wait_state LoadSlots 60
xv_shot "$XV_TMP/slots.png"
xv_slot_damaged "$XV_TMP/slots.png" 1 && xv_fail "the slot list calls a whole save damaged before loading it"
menus=$(title_menus)
xv_hold_key Return
deadline=$((SECONDS + 60))
until [ "$(title_menus)" -gt "$menus" ]; do
    xv_game_alive "the save naming the monster list as its area"
    [ "$(xv_trace_state)" != "settled Walking" ] || xv_fail "a save naming the monster list as its area showed a map"
    [ $SECONDS -lt $deadline ] || xv_fail "the title menu did not come back after loading a save with no area"
    sleep 0.05
done
xv_poll 20 "no 'The saved game is damaged.' on the title menu" damaged_message
cp "$XV_SHOT" "$XV_SHOTS/damaged_save.png"
cmp -s "$data/tally_old.dat" "$XV_TMP/damaged.dat" || xv_fail "Load changed the saved game's bytes"
xv_stop_game
xv_note "a save naming the monster list as its area: the title menu says the save is damaged"

# --- A monster list naming a missing picture ------------------------------------
damage "$XV_TMP/tally_ml.dat" "$data/tally_ml.dat" 1 ./data/images/none.bmp
xv_start_game "$game"
# The tables are read once the window is open, before the title's first
# frame: the game may be gone before its window is seen.
if xv_window_or_exit 60 && xv_await_state 60 Title; then
    xv_fail "a monster list naming a missing picture: the game did not end"
fi
xv_wait_exit 30
[ "$XV_EXIT_STATUS" = 1 ] || xv_fail "a monster list naming a missing picture: status $XV_EXIT_STATUS"
# Without a sound card the game also prints a sound warning; that is not it.
message=$(grep "^ERROR:" "$XV_GAME_OUT" | grep -v "install sound" | head -1)
[ "$message" = "ERROR:  Could not find/open './data/images/none.bmp'" ] ||
    xv_fail "a monster list naming a missing picture: ended with '$message'"
cp "$XV_TMP/tally_ml.dat" "$data/tally_ml.dat"
xv_note "a monster list naming a missing picture: ended with status 1 after: $message"
xv_note "test_damaged_files: passed"
