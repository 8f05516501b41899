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

# The x range (first and last column) of an area title's letters: the
# floating title draws them in plain greys up to white (r = g = b), which no
# map tile uses, on the rows just above its baseline at y 240.
title_span() {
    "$XV_CONVERT" "$1" -crop 640x18+0+224 +repage -alpha off txt:- |
        awk -F'[ :,()]+' 'NR > 1 && $3 == $4 && $4 == $5 && $3 >= 60 { x = $1 + 0
               if (min == "" || x < min) min = x; if (x > max) max = x; n++ }
             END { if (n > 100) print min, max; else print "none" }'
}

# title_shown <shot>: some area title's letters are on the screen.
title_shown() { [ "$(title_span "$1")" != none ]; }
# title_stands <shot> <first-x> <last-x>: the title's letters span the area's
# x range (within 4 pixels at either end).
title_stands() {
    local lo hi
    read -r lo hi <<<"$(title_span "$1")"
    [ "$lo" != none ] && [ $((lo - $2)) -ge -4 ] && [ $((lo - $2)) -le 4 ] &&
        [ $((hi - $3)) -ge -4 ] && [ $((hi - $3)) -le 4 ]
}

# arrive <area-file> <col> <row> <area-index> <title-first-x> <title-last-x> <shot>
arrive() {
    local file=$1 col=$2 row=$3 index=$4 first=$5 last=$6 shot=$7 game raw offset span
    game=$(xv_copy_game_dir)
    xv_save_at "$game" "$file" "$col" "$row" area_index="$index"
    raw="$XV_TMP/heard-$index.raw"
    xv_recording_home "$XV_TMP/home-game-$index" "$raw"
    xv_start_game "$game" HOME="$XV_TMP/home-game-$index"
    xv_wait_window 60
    xv_open_title_menu
    xv_choose_load
    # The area's title floats in as the map appears.
    xv_poll 60 "$file: no area title floated in after Load" title_shown
    offset=$(stat -c %s "$raw")
    # Its letters grow one after the other until all stand.
    xv_poll 60 "$file: the area title never spanned the area's x $first..$last" title_stands "$first" "$last"
    cp "$XV_SHOT" "$XV_SHOTS/$shot"
    span=$(title_span "$XV_SHOTS/$shot")
    xv_note "$file: the area title spans x ${span/ /..}"
    xv_wait_recorded "$raw" 5 "$offset"
    xv_stop_game
    xv_output_has "NOT FOUND" && xv_fail "$file: the game lacks a tune: $(cat "$XV_GAME_OUT")"
    tail -c +$((offset / 4 * 4 + 1)) "$raw" > "$raw.after"
    local level
    level=$(xv_sound_level "$raw.after")
    xv_audible "$level" || xv_fail "$file: silent after Load (RMS ${level:-none})"
    xv_note "$file: music after Load, RMS $level"
}

# Jericho's title "Jericho" stands after 14 blanks of the title's 40
# characters, which start at x 100: seven letters from x 212 to 265.
arrive ./data/areas/jericho.dat 3 21 2 212 265 area_jericho.png
echo "PASS: test_area_arrival"
