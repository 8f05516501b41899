#!/bin/bash
# Makes the README's picture of the slot list: the title's Load with a game in
# Jericho in slot 1, one in Tulkarm's Cavern in slot 2 and slot 3 empty. The
# two saves are the new game's file with their place, gold, levels, play time
# and date set by name.
#
#   bash docs/screenshots/slot_list.sh <game-dir> [out.png]
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/xvfb/lib.sh"
xv_init "${1:?usage: bash slot_list.sh <game-dir> [out.png]}" ""
out=${2:-$here/slot_list.png}

game=$(xv_copy_game_dir)
saved_at() { date -u -d "$1" +%s; }
xv_save_at "$game" ./data/areas/cave1.dat 9 37 area_index=1 gold=352 'member.*.level=3' \
    play_time=2820 saved_at="$(saved_at '2026-12-15 18:40')"
mv "$game/data/tally_old.dat" "$(xv_slot_path "$game" 2)"
xv_save_at "$game" ./data/areas/jericho.dat 40 12 area_index=2 gold=1480 'member.*.level=6' \
    play_time=8040 saved_at="$(saved_at '2026-12-14 21:12')"
rm -f "$(xv_slot_path "$game" 3)"

xv_start_game "$game" TZ=UTC
xv_wait_window 60
xv_open_title_menu
xv_click_title Load
xv_wait_state LoadSlots 60
# Slots 1 and 2 show their lines of figures in white, slot 3 only "Empty".
listed() {
    local one two three
    read -r one two three <<<"$(xv_count_colours "$1" "255,255,255@420x10+110+133" \
        "255,255,255@420x10+110+225" "255,255,255@420x10+110+317")"
    [ "$one" -gt 100 ] && [ "$two" -gt 100 ] && [ "$three" = 0 ]
}
xv_poll 30 "the slot list does not show two games and an empty slot" listed
cp "$XV_SHOT" "$out"
xv_stop_game
echo "wrote $out"
