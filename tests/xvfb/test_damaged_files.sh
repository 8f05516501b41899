#!/bin/bash
# Damaged data files in the real game: a saved game cut short at many places,
# with bytes changed, or with absurd numbers and counts, is loaded from the
# title menu; the slot list calls it "Damaged" and Enter does not load it, or
# Enter shows the map, or the title menu again with "The saved game is
# damaged."; the file never changes. Damaged tables at
# start-up: the game runs on, or ends with status 1 after printing its message.
#
#   bash test_damaged_files.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_damaged_files.sh <game-dir> <shots-dir>}" "${2:-}"

game=$(xv_copy_game_dir)
data=$game/data
xv_save_at "$game" ./data/areas/village.dat 24 16
cp "$data/tally_old.dat" "$XV_TMP/good_save.dat"
for table in tally_ml tally_mg tally_inventory; do cp "$data/$table.dat" "$XV_TMP/$table.dat"; done

# damage <in> <out> <how>: writes a damaged copy of a record file.
#   cut:N           the first N bytes
#   flip:FROM:STEP  every STEP-th byte inverted, from byte FROM on
#   field:I=TEXT    field I (counted from 0) replaced by TEXT
#   length:I        field I's length bytes claim 65279 bytes
damage() {
    /usr/bin/python3 - "$@" <<'PY'
import sys
from records import encode_typed, parse_typed
src, dst, how = sys.argv[1:4]
data = bytearray(open(src, "rb").read())
kind, _, arg = how.partition(":")
if kind == "cut":
    data = data[:int(arg)]
elif kind == "flip":
    start, _, step = arg.partition(":")
    for i in range(int(start), len(data), int(step)):
        data[i] ^= 0xFF
elif kind == "field":
    index, _, text = arg.partition("=")
    fs = parse_typed(data)
    fs[int(index)] = (1, text.encode())
    data = bytearray(encode_typed(fs))
elif kind == "length":
    fs = parse_typed(data)
    at = sum(3 + len(f) for _, f in fs[:int(arg)])
    data[at + 1:at + 3] = bytes([255, 254])
open(dst, "wb").write(data)
PY
}

# A screen of the map: the game walks and the screen is not dark.
lit() { [ "$("$XV_CONVERT" "$1" -alpha off -colorspace gray -scale 1x1\! -format "%[fx:int(255*r)]" info:)" -gt 30 ]; }
damaged_message() { xv_title_message_is "$1" "The saved game is damaged."; }
title_menus() { grep -cx "settled TitleMenu" "$XV_GAME_OUT"; }

# load_damaged <what> <damaged-copy>: Load on the standing title menu, then
# Enter on slot 1: the slot list calls it damaged and stays (R then returns
# to the title menu), or the game shows the title menu again with "The saved
# game is damaged.", or the map. Sets LOADED=1 when the map came (the game
# must then be started anew).
load_damaged() {
    local menus deadline=$((SECONDS + 60))
    xv_click_title Load
    xv_wait_state LoadSlots 60
    xv_shot "$XV_TMP/slots.png"
    XV_SHOT="$XV_TMP/slots.png"
    if xv_slot_damaged "$XV_TMP/slots.png" 1; then
        xv_hold_key Return
        xv_poll 20 "$1: no notice after Enter on the damaged slot" xv_slot_notice
        [ "$(xv_trace_state | cut -d' ' -f2)" = LoadSlots ] || xv_fail "$1: Enter on a damaged slot left the list"
        xv_press_until_state r TitleMenu 30
        xv_wait_state TitleMenu 30
        LOADED=0
        cmp -s "$data/tally_old.dat" "$2" || xv_fail "$1: Load changed the saved game's bytes"
        return
    fi
    menus=$(title_menus)
    xv_hold_key Return
    until [ "$(xv_trace_state)" = "settled Walking" ] || [ "$(title_menus)" -gt "$menus" ]; do
        xv_game_alive "$1"
        [ $SECONDS -lt $deadline ] || xv_fail "$1: neither the map nor the title menu came back"
        sleep 0.05
    done
    if [ "$(xv_trace_state)" = "settled Walking" ]; then
        xv_poll 20 "$1: the map is dark" lit
        LOADED=1
    else
        xv_poll 20 "$1: no 'The saved game is damaged.' on the title menu" damaged_message
        LOADED=0
    fi
    cmp -s "$data/tally_old.dat" "$2" || xv_fail "$1: Load changed the saved game's bytes"
}

size=$(stat -c %s "$XV_TMP/good_save.dat")
save_cases=(
    "cut:0" "cut:2" "cut:12" "cut:30" "cut:$((size / 3))" "cut:$((size / 2))" "cut:$((size - 1))"
    "flip:3:7" "flip:30:7" "flip:40:41"
    "field:0=./data/areas/none.dat" "field:0=./data/tally_ml.dat" "field:7=./data/images/none.bmp"
    "field:1=200000000" "field:2=-2147483648" "field:3=-7" "field:4=2147483647" "field:5=99"
    "field:9=-2147483648" "field:18=2147483647" "field:20=2147483647"
    "field:$(($(/usr/bin/python3 -c "
import sys
from records import read_fields
print(read_fields(sys.argv[1]).index(b'ITEMS'))" "$XV_TMP/good_save.dat") + 1))=2000000000"
    "length:1"
)
# One game serves every case that leaves it on the title menu.
n=0
LOADED=1
for how in "${save_cases[@]}"; do
    n=$((n + 1))
    damage "$XV_TMP/good_save.dat" "$XV_TMP/damaged.dat" "$how"
    cp "$XV_TMP/damaged.dat" "$data/tally_old.dat"
    if [ "$LOADED" = 1 ]; then
        xv_stop_game
        xv_start_game "$game"
        xv_wait_window 60
        xv_open_title_menu
    fi
    load_damaged "save damaged by $how" "$XV_TMP/damaged.dat"
    cp "$XV_SHOT" "$XV_SHOTS/damaged_save_$n.png"
    if [ "$LOADED" = 1 ]; then
        xv_note "save damaged by $how: the map"
    else
        xv_note "save damaged by $how: the slot list or the title menu says the save is damaged"
    fi
done
xv_stop_game
cp "$XV_TMP/good_save.dat" "$data/tally_old.dat"

# Tables damaged at start-up. Each case names what must happen: run (the game
# starts a new game and shows the map), end (status 1 after a message), or
# either (the damage decides).
table_cases=(
    "tally_ml cut:100 run" "tally_ml cut:1 run" "tally_ml flip:2:5 either"
    "tally_ml field:1=./data/images/none.bmp end" "tally_ml field:14=2000000000 run"
    "tally_mg cut:50 run" "tally_mg field:2=2000000000 run" "tally_mg flip:1:3 either"
    "tally_inventory cut:200 run" "tally_inventory field:7=2000000000 run" "tally_inventory length:4 run"
)
for entry in "${table_cases[@]}"; do
    read -r table how expect <<<"$entry"
    damage "$XV_TMP/$table.dat" "$data/$table.dat" "$how"
    xv_start_game "$game"
    # The tables are read once the window is open, before the title's first
    # frame: a game that ends on them may be gone before its window is seen.
    if xv_window_or_exit 60 && xv_await_state 60 Title; then
        [ "$expect" != end ] || xv_fail "$table damaged by $how: the game did not end"
        xv_open_title_menu
        xv_click_title New
        xv_wait_state Walking 60
        xv_poll 20 "$table damaged by $how: the new game's map is dark" lit
        xv_stop_game
        xv_note "$table damaged by $how: a new game runs"
    else
        [ "$expect" != run ] || xv_fail "$table damaged by $how: the game ended"
        xv_wait_exit 30
        [ "$XV_EXIT_STATUS" = 1 ] || xv_fail "$table damaged by $how: status $XV_EXIT_STATUS"
        # Without a sound card the game also prints a sound warning; that is not it.
        message=$(grep "^ERROR:" "$XV_GAME_OUT" | grep -v "install sound" | head -1)
        [ -n "$message" ] || xv_fail "$table damaged by $how: ended without a message"
        xv_note "$table damaged by $how: ended with status 1 after: $message"
    fi
    cp "$XV_TMP/$table.dat" "$data/$table.dat"
done
xv_note "test_damaged_files: passed"
