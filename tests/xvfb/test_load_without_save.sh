#!/bin/bash
# Load on a fresh install (no saved game) and with a damaged saved game: the
# title menu stays, with "No saved game yet." or "The saved game is damaged."
# on a dark red panel below the buttons; the file is left as it was; New
# still starts a game afterwards.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
rm -f "$game/data/tally_old.dat"

title_menu_shown() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }   # the New button's face
panel_at() { [ "$(xv_pixel "$1" "$2" 366)" = "139,0,0" ]; }           # the message panel's fill

xv_start_game "$game"
xv_wait_window 30
xv_open_title_menu

# --- No saved game ---------------------------------------------------------
xv_click 320 295   # Load
# "No saved game yet." is 18 letters: the panel spans x 240..400.
xv_wait_pixel 245 366 139,0,0 15 || xv_fail "no message panel after Load without a save"
xv_wait_pixel 290 255 142,3,3 10 || xv_fail "the title menu did not come back"
shot="$XV_SHOTS/title_no_save.png"
xv_shot "$shot"
title_menu_shown "$shot" || xv_fail "the title menu is not shown with the message"
panel_at "$shot" 212 && xv_fail "the panel is as wide as the damaged-save message"
white=$(xv_count_colour "$shot" 255,255,255 144x8+248+367)
[ "$white" -gt 150 ] || xv_fail "no white message text on the panel ($white pixels)"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "Load without a saved game ended the game"
[ -e "$game/data/tally_old.dat" ] && xv_fail "Load made a saved-game file"
xv_note "no save: message shown ($white text pixels), title menu kept"

# --- A damaged saved game (cut short) -----------------------------------------
head -c 60 "$game/data/tally_new.dat" >"$game/data/tally_old.dat"
cp "$game/data/tally_old.dat" "$XV_TMP/damaged.dat"
xv_click 320 295   # Load
# "The saved game is damaged." is 26 letters: the panel spans x 208..432.
xv_wait_pixel 212 366 139,0,0 15 || xv_fail "no damaged-save message after Load"
xv_wait_pixel 290 255 142,3,3 10 || xv_fail "the title menu did not come back"
xv_shot "$XV_SHOTS/title_damaged_save.png"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "Load of a damaged save ended the game"
cmp -s "$game/data/tally_old.dat" "$XV_TMP/damaged.dat" || xv_fail "Load changed the damaged file"
xv_note "damaged save: message shown, file untouched"

# --- New still starts a game ------------------------------------------------
xv_click 320 255   # New
deadline=$((SECONDS + 15))
while :; do
    sleep 0.5
    xv_shot "$XV_TMP/new.png"
    if ! title_menu_shown "$XV_TMP/new.png" && ! panel_at "$XV_TMP/new.png" 245; then break; fi
    [ $SECONDS -lt $deadline ] || xv_fail "New did not leave the title menu after a failed Load"
done
sleep 2
xv_shot "$XV_SHOTS/new_after_failed_load.png"
panel_at "$XV_SHOTS/new_after_failed_load.png" 245 && xv_fail "the message stays over the map"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
echo "PASS test_load_without_save"
