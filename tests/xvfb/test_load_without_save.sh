#!/bin/bash
# Load on a fresh install (no saved game): the title menu stays, with "No
# saved game yet." on a dark red panel below the buttons. With a damaged
# saved game: the slot list calls slot 1 "Damaged", Enter does not load it, R
# returns to the title menu; the file is left as it was. New still starts a
# game afterwards.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
rm -f "$game/data/tally_old.dat"

title_menu_shown() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }   # the New button's face
panel_at() { [ "$(xv_pixel "$1" "$2" 406)" = "139,0,0" ]; }           # the message panel's fill
# menu_with_panel <shot> <x>: the title menu with the message panel reaching x.
menu_with_panel() { title_menu_shown "$1" && panel_at "$1" "$2"; }
# map_shown <shot>: neither the title menu nor the panel; Caspar's crimson.
map_shown() {
    ! title_menu_shown "$1" && ! panel_at "$1" 245 && xv_has_colour "$1" 168,32,34 40
}

xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu

# --- No saved game ---------------------------------------------------------
xv_click_title Load
# "No saved game yet." is 18 letters: the panel spans x 240..400.
xv_poll 60 "no message panel on the title menu after Load without a save" menu_with_panel 245
xv_wait_state TitleMenu 60
shot="$XV_SHOTS/title_no_save.png"
xv_shot "$shot"
title_menu_shown "$shot" || xv_fail "the title menu is not shown with the message"
panel_at "$shot" 245 || xv_fail "the message panel is gone"
panel_at "$shot" 212 && xv_fail "the panel is as wide as the damaged-save message"
xv_title_message_is "$shot" "No saved game yet." || xv_fail "the panel does not hold 'No saved game yet.'"
white=$(xv_count_colour "$shot" 255,255,255 144x8+248+407)
[ "$white" -gt 150 ] || xv_fail "no white message text on the panel ($white pixels)"
xv_game_alive "Load without a saved game"
[ -e "$game/data/tally_old.dat" ] && xv_fail "Load made a saved-game file"
xv_note "no save: message shown ($white text pixels), title menu kept"

# --- A damaged saved game (cut short) -----------------------------------------
head -c 60 "$game/data/tally_new.dat" >"$game/data/tally_old.dat"
cp "$game/data/tally_old.dat" "$XV_TMP/damaged.dat"
xv_click_title Load
xv_wait_state LoadSlots 60
slot_one_damaged() { xv_slot_damaged "$1" 1; }
xv_poll 60 "the slot list does not call the cut save damaged" slot_one_damaged
cp "$XV_SHOT" "$XV_SHOTS/slots_damaged_save.png"
xv_hold_key Return
xv_poll 30 "no notice after Enter on the damaged save" xv_slot_notice
[ "$(xv_trace_state | cut -d' ' -f2)" = LoadSlots ] || xv_fail "Enter on a damaged save left the slot list"
xv_press_until_state r TitleMenu 30
xv_poll 30 "R did not bring the title menu back" title_menu_shown
xv_game_alive "Load of a damaged save"
cmp -s "$game/data/tally_old.dat" "$XV_TMP/damaged.dat" || xv_fail "Load changed the damaged file"
xv_note "damaged save: 'Damaged' in the slot list, not loaded, file untouched"

# --- New still starts a game ------------------------------------------------
xv_click_title New
xv_wait_state Walking 60
xv_poll 60 "New did not show the map after a failed Load" map_shown
cp "$XV_SHOT" "$XV_SHOTS/new_after_failed_load.png"
panel_at "$XV_SHOTS/new_after_failed_load.png" 245 && xv_fail "the message stays over the map"
xv_expect_walks Right Down   # (the save point lies up and left of the start)
xv_game_alive "New after a failed Load"
echo "PASS test_load_without_save"
