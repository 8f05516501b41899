#!/bin/bash
# Keys given in config.ini stand for their actions in the real game: with
# "up = W" and "menu = TAB", W walks the leader up and the Up arrow no longer
# does; Tab opens the menu and M no longer does; an unknown key name keeps
# the default (Down stays the down arrow).
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
printf '\n[keys]\nup = W\nmenu = TAB\ndown = NOSUCHKEY\n' >>"$game/config.ini"

xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60

row() { xv_leader | cut -d' ' -f2; }
# hold_until_moved <key> <seconds>: true when holding the key changed the row.
moved_by() {
    local before lines
    before=$(xv_leader)
    lines=$(xv_leader_lines)
    xv_hold_key "$1" "$2"
    xv_await_walked_still
    [ "$(xv_leader_lines)" -gt "$lines" ] && [ "$(xv_leader)" != "$before" ]
}

# Down first (the new game's leader stands with a wall close above), then up.
moved_by Down 0.5 || xv_fail "the down arrow (an unknown name keeps the default) did not walk"
below=$(row)
moved_by w 0.3 || xv_fail "W (bound to up) did not walk the leader"
[ "$(row)" -lt "$below" ] || xv_fail "W walked the leader from row $below to row $(row), not up"
xv_note "W walked up from row $below to row $(row)"
# Keys that do nothing are shown to have been read by a key after them that
# does something: a later step down, and no line of the trace between says
# the leader went up or the menu opened.
start=$(row)
lines=$(xv_leader_lines)
xv_hold_key Up 0.3
xv_hold_key m 0.3
moved_by Down 0.3 || xv_fail "Down did not walk after Up and M"
grep '^leader ' "$XV_GAME_OUT" | tail -n +"$((lines + 1))" | cut -d' ' -f3 | while read -r r; do
    [ "$r" -ge "$start" ] || { echo "up to row $r"; break; }
done | grep -q . && xv_fail "the Up arrow still walks after up was bound to W"
[ "$(xv_lines "state InMenu")" = 0 ] || xv_fail "M still opens the menu after menu was bound to Tab"
xv_note "the Up arrow and M do nothing; Down still walks"
xv_press_until_state Tab InMenu 20
xv_note "Tab opens the menu"
echo "PASS: test_key_bindings"
