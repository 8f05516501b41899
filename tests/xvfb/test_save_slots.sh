#!/bin/bash
# Three save slots in the real game. Slot 1 holds an older game (the party
# below the village's save crystal, 11 gold). Loaded, the party steps onto
# the crystal and saves in slot 2, an empty slot, at once; slot 1 keeps its
# bytes. After a restart the title's Load lists both games and slot 3 as
# "Empty" (the README's screenshot); slot 2 loads the party on the crystal,
# and after another restart slot 1 still loads the older game below it.
#
#   bash test_save_slots.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_save_slots.sh <game-dir> <shots-dir>}" "${2:-}"

game=$(xv_copy_game_dir)
slot1=$(xv_slot_path "$game" 1)
slot2=$(xv_slot_path "$game" 2)
slot3=$(xv_slot_path "$game" 3)
rm -f "$slot2" "$slot3"
read -r crystal_col crystal_row <<<"$(xv_save_point_of "$game/data/areas/village.dat")"
below="$crystal_col $((crystal_row + 1))"
xv_save_at "$game" ./data/areas/village.dat $below gold=11 area_index=0
cp "$slot1" "$XV_TMP/older.dat"

# first_leader_after <line-count>: the first "leader" line printed after that many lines.
first_leader_after() { tail -n +"$(($1 + 1))" "$XV_GAME_OUT" | grep -m1 '^leader ' | cut -d' ' -f2-; }
# load_slot_and_find_leader <slot>: a new start, Load, the slot; prints nothing,
# sets LEADER to the tile the game put the leader on.
LEADER=""
load_slot_and_find_leader() {
    local lines
    xv_start_game "$game"
    xv_wait_window 60
    xv_open_title_menu
    lines=$(wc -l <"$XV_GAME_OUT")
    xv_choose_load "$1"
    xv_wait_state Walking 60
    xv_wait_output "area 0" 30
    LEADER=$(first_leader_after "$lines")
}
caspar_shown() { xv_has_colour "$1" 168,32,34 40; }

# --- the older game, saved again in slot 2 ---------------------------------------
load_slot_and_find_leader 1
[ "$LEADER" = "$below" ] || xv_fail "slot 1 put the leader on ($LEADER), not below the crystal ($below)"
xv_step_onto_crystal
xv_save_in_slot 2
saved_green() { [ "$(xv_count_colour "$1" 0,255,0 60x10+286+109)" -ge 20 ]; }
xv_poll 30 "no \"Saved!\" after saving in the empty slot 2" saved_green
[ -f "$slot2" ] || xv_fail "no file for slot 2 at $slot2"
cmp -s "$slot1" "$XV_TMP/older.dat" || xv_fail "saving in slot 2 changed slot 1"
[ ! -e "$slot3" ] || xv_fail "saving in slot 2 wrote slot 3"
# The tile the leader stood on when saving: the crystal's, not the one below.
records="$(dirname "$0")/records.py"
on_crystal="$(/usr/bin/python3 "$records" get "$slot2" col) $(/usr/bin/python3 "$records" get "$slot2" row)" ||
    xv_fail "cannot read slot 2's tile"
[ "$on_crystal" != "$below" ] || xv_fail "slot 2 was saved below the crystal, where slot 1's game stands"
xv_press_until_state Return Walking
xv_stop_game
xv_note "saved in slot 2 on the crystal at ($on_crystal); slot 1 unchanged"

# --- a restart: the list, then slot 2 ------------------------------------------
xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title Load
xv_wait_state LoadSlots 60
# Slot 1's and slot 2's lines of figures are white, slot 3 has only "Empty".
figures() { xv_count_colours "$1" "255,255,255@420x10+110+133" "255,255,255@420x10+110+225" "255,255,255@420x10+110+317"; }
listed() {
    local one two three
    read -r one two three <<<"$(figures "$1")"
    [ "$one" -gt 100 ] && [ "$two" -gt 100 ] && [ "$three" = 0 ] &&
        [ "$(xv_count_colour "$1" 255,255,255 60x10+110+297)" -gt 40 ]
}
xv_poll 30 "the slot list does not show two games and an empty slot" listed
cp "$XV_SHOT" "$XV_SHOTS/slot_list.png"
xv_slot_damaged "$XV_SHOT" 1 && xv_fail "slot 1 is called damaged"
lines=$(wc -l <"$XV_GAME_OUT")
xv_slot_cursor_to 2
xv_press_for Return "load 2" 60
xv_wait_state Walking 60
xv_wait_output "area 0" 30
LEADER=$(first_leader_after "$lines")
[ "$LEADER" = "$on_crystal" ] || xv_fail "slot 2 put the leader on ($LEADER), not on the crystal ($on_crystal)"
xv_poll 30 "no Caspar on the map after loading slot 2" caspar_shown
cp "$XV_SHOT" "$XV_SHOTS/slot2_loaded.png"
xv_stop_game
xv_note "after a restart slot 2 loads the party on the crystal at ($LEADER)"

# --- another restart: slot 1 still holds the older game ------------------------------
load_slot_and_find_leader 1
[ "$LEADER" = "$below" ] || xv_fail "slot 1 now puts the leader on ($LEADER), not below the crystal ($below)"
xv_poll 30 "no Caspar on the map after loading slot 1" caspar_shown
xv_stop_game
cmp -s "$slot1" "$XV_TMP/older.dat" || xv_fail "loading changed slot 1"
xv_note "slot 1 still loads the older game below the crystal at ($LEADER)"
echo "PASS test_save_slots"
