#!/bin/bash
# The options in a real window: the title menu's fourth button opens them
# with the mouse; the walk keys are rebound in the key list (W X Z C), which
# writes them into config.ini beside the game's other settings and keeps its
# comments; a key another action of the map already has is refused; after a
# restart the leader walks with the new keys.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
config="$game/config.ini"
printf '# a comment of the player\n' >>"$config"
cp "$config" "$XV_TMP/config.before"

xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
options_face() { [ "$(xv_pixel "$1" 290 375)" = "50,82,82" ]; }
xv_poll 20 "no Options button below Quit" options_face

# --- The fourth button, with the mouse ----------------------------------------
xv_click_title Options
xv_wait_state Options 20
# The box's yellow title "Options" over the dimmed title menu.
options_box() { [ "$(xv_count_colour "$1" 255,255,0 60x8+105+155)" -gt 40 ]; }
xv_poll 20 "no options box after the Options button" options_box
cp "$XV_SHOT" "$XV_SHOTS/options.png"
xv_note "the Options button opened the options"

# --- The key list: Keys is the last row -------------------------------------------
for i in 1 2 3 4 5 6; do xv_hold_key Down 0.1; done
xv_hold_key Return
key_list() { [ "$(xv_options_cursor_row "$1")" -ge 0 ]; }
xv_poll 20 "Enter on Keys did not open the key list" key_list

# S walks down only if Special (a battle key, and the directions choose
# targets in battle) gives it up: refused, nothing written.
xv_options_key_row 1
xv_hold_key Return
xv_poll 20 "the Down row does not wait for a key" xv_options_waiting_on 1
xv_hold_key s
refused() { [ "$(xv_count_colour "$1" 255,255,0 300x8+78+402)" -gt 100 ] && ! xv_options_waiting_on "$1" 1; }
xv_poll 20 "S for Down was not refused with a note" refused
cp "$XV_SHOT" "$XV_SHOTS/options_keys.png"
grep -q '^down *= *S' "$config" && xv_fail "the refused S was written"

xv_options_rebind 0 w "$config" "up = W"
xv_options_rebind 1 x "$config" "down = X"
xv_options_rebind 2 z "$config" "left = Z"
xv_options_rebind 3 c "$config" "right = C"
xv_note "the walk keys were rebound to W X Z C"
# Every line of the file as it was is still there, in its order.
grep -vxF -f "$config" "$XV_TMP/config.before" && xv_fail "config.ini lost the lines above"
diff <(grep -xF -f "$XV_TMP/config.before" "$config" | grep -v '^$') <(grep -v '^$' "$XV_TMP/config.before") >/dev/null ||
    xv_fail "config.ini's old lines changed their order"

# Esc steps back to the settings, then out to the title menu; Quit.
xv_hold_key Escape
xv_poll 20 "Esc did not leave the key list" options_box
xv_hold_key Escape
xv_wait_state TitleMenu 20
xv_click_title Quit
xv_wait_exit 20

# --- A new start walks with the new keys ---------------------------------------------
xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
row() { xv_leader | cut -d' ' -f2; }
col() { xv_leader | cut -d' ' -f1; }
# walked <key> <what>: holding the key moved the leader; prints nothing.
walked() {
    local before lines deadline=$((SECONDS + 20))
    before=$(xv_leader)
    lines=$(xv_leader_lines)
    until [ "$(xv_leader_lines)" -gt "$lines" ] && [ "$(xv_leader)" != "$before" ]; do
        [ $SECONDS -lt $deadline ] || xv_fail "$1 ($2) did not walk the leader from ($before)"
        xv_hold_key "$1" 0.3
        xv_await_walked_still
    done
}
# Down first: straight left or up from the new game's start crosses the
# save crystal, whose question would stop the walk.
start_row=$(row)
walked x down
[ "$(row)" -gt "$start_row" ] || xv_fail "X walked the leader from row $start_row to row $(row), not down"
start_col=$(col)
walked z left
[ "$(col)" -lt "$start_col" ] || xv_fail "Z walked the leader from column $start_col to $(col), not left"
left_col=$(col)
walked c right
[ "$(col)" -gt "$left_col" ] || xv_fail "C walked the leader from column $left_col to $(col), not right"
below=$(row)
walked w up
[ "$(row)" -lt "$below" ] || xv_fail "W walked the leader from row $below to row $(row), not up"
xv_note "after a restart X, W, Z and C walked the leader down, up, left and right (now at $(xv_leader))"
echo "PASS: test_options"
