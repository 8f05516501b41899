#!/bin/bash
# Arriving in a later area from a saved game, in a real window: a save in
# Jericho loads with the area's own floating title ("Jericho", its letters
# where the title's blanks centre them) and with music: the game finds the
# area's tune (no "MUSIC ... NOT FOUND") and what it plays after the load,
# recorded through an ALSA file device, is audible.
#
#   bash test_area_arrival.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_area_arrival.sh <game-dir> <shots-dir>}" "${2:-}"

# A home whose ALSA default device writes everything played into <raw>.
recording_home() {
    mkdir -p "$1"
    printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$2" > "$1/.asoundrc"
}

# The x range (first and last column) of an area title's letters: the
# floating title draws them in plain greys up to white (r = g = b), which no
# map tile uses, on the rows just above its baseline at y 240.
title_span() {
    "$XV_CONVERT" "$1" -crop 640x18+0+224 +repage -alpha off txt:- |
        awk -F'[ :,()]+' 'NR > 1 && $3 == $4 && $4 == $5 && $3 >= 60 { x = $1 + 0
               if (min == "" || x < min) min = x; if (x > max) max = x; n++ }
             END { if (n > 100) print min, max; else print "none" }'
}

# arrive <area-file> <col> <row> <area-index> <title-first-x> <title-last-x> <shot>
arrive() {
    local file=$1 col=$2 row=$3 index=$4 first=$5 last=$6 shot=$7 game raw offset span
    game=$(xv_copy_game_dir)
    xv_save_at "$game" "$file" "$col" "$row"
    /usr/bin/python3 - "$game/data/tally_old.dat" "$index" <<'PY' || xv_fail "cannot set the saved area"
import sys
from records import read_fields, write_fields
fields = read_fields(sys.argv[1])
fields[3] = sys.argv[2].encode()
write_fields(sys.argv[1], fields)
PY
    raw="$XV_TMP/heard-$index.raw"
    recording_home "$XV_TMP/home-game-$index" "$raw"
    xv_start_game "$game" HOME="$XV_TMP/home-game-$index"
    xv_wait_window 30
    sleep 0.5
    xv_hold_key Return
    xv_wait_pixel 290 255 142,3,3 15 || xv_fail "no title menu after Enter"
    sleep 0.3
    xv_click 320 295   # Load
    # The area's title floats in as the map appears.
    local i
    span=none
    for i in $(seq 1 100); do
        xv_shot "$XV_TMP/poll.png"
        span=$(title_span "$XV_TMP/poll.png")
        [ "$span" != none ] && break
        sleep 0.1
    done
    [ "$span" != none ] || { cp "$XV_TMP/poll.png" "$XV_SHOTS/area_no_title.png"; xv_fail "$file: no area title floated in after Load (area_no_title.png)"; }
    offset=$(stat -c %s "$raw")
    # Its letters grow one after the other: a second later all stand.
    sleep 1
    xv_shot "$XV_SHOTS/$shot"
    read -r lo hi <<<"$(title_span "$XV_SHOTS/$shot")"
    [ $((lo - first)) -ge -4 ] && [ $((lo - first)) -le 4 ] && [ $((hi - last)) -ge -4 ] && [ $((hi - last)) -le 4 ] ||
        xv_fail "$file: the title spans x $lo..$hi, not the area's $first..$last"
    xv_note "$file: the area title spans x $lo..$hi"
    sleep 4
    kill "$XV_GAME_PID" 2>/dev/null
    wait "$XV_GAME_PID" 2>/dev/null
    xv_output_has "NOT FOUND" && xv_fail "$file: the game lacks a tune: $(cat "$XV_GAME_OUT")"
    XV_GAME_PID=""
    tail -c +$((offset / 4 * 4 + 1)) "$raw" > "$raw.after"
    local level
    level=$(sox -t raw -e unsigned-integer -b 16 -c 2 -r 44100 "$raw.after" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
    awk -v level="${level:-0}" 'BEGIN { exit !(level > 0.005) }' || xv_fail "$file: silent after Load (RMS ${level:-none})"
    xv_note "$file: music after Load, RMS $level"
}

# Jericho's title "Jericho" stands after 14 blanks of the title's 40
# characters, which start at x 100: seven letters from x 212 to 265.
arrive ./data/areas/jericho.dat 3 21 2 212 265 area_jericho.png
echo "PASS: test_area_arrival"
