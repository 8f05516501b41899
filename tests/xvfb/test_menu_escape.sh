#!/bin/bash
# Esc and Q in the in-game menu: Esc opens the menu and Esc returns to the
# game (twice, held long or short, never quitting); Q asks "Quit Game?", N
# goes back to the menu, Y ends the program normally.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

press() { xv_hold_key "$1" "${2:-0.1}"; sleep 0.5; }
menu_open() { [ "$(xv_pixel "$1" 450 460)" = "255,255,255" ]; }   # the status panel's corner
menu_state() {
    xv_shot "$XV_TMP/state.png"
    if menu_open "$XV_TMP/state.png"; then echo open; else echo closed; fi
}
expect_menu() {
    local want=$1 what=$2 deadline=$((SECONDS + 5))
    until [ "$(menu_state)" = "$want" ]; do
        [ $SECONDS -lt $deadline ] || xv_fail "$what: the menu is not $want"
        sleep 0.2
    done
}
alive() { kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "$1: the game ended"; }

xv_start_game
xv_wait_window 30
xv_open_title_menu
xv_click 320 255   # New
sleep 4
expect_menu closed "a new game"

press Escape
expect_menu open "Esc on the map"
press Escape
expect_menu closed "Esc in the menu"
alive "Esc twice"
press Escape
expect_menu open "Esc on the map again"
# Held for a second: the Esc that opened the menu does not close it, and the
# one that closes it does not open it again.
press Escape 1.0
expect_menu closed "a long Esc in the menu"
sleep 1
[ "$(menu_state)" = closed ] || xv_fail "a long Esc opened the menu again"
alive "a long Esc"
xv_note "Esc opens and closes the menu and never quits"

press m
expect_menu open "M on the map"
press q
shot="$XV_SHOTS/menu_quit_prompt.png"
xv_shot "$shot"
alive "Q"
menu_open "$shot" && xv_fail "the status panel is shown under the quit question"
question=$(xv_count_colour "$shot" 255,255,0 80x8+285+80)
[ "$question" -gt 40 ] || xv_fail "no yellow 'Quit Game?' ($question pixels)"
answers=$(xv_count_colour "$shot" 0,255,0 100x8+265+140)
[ "$answers" -gt 10 ] || xv_fail "no green Y and N hotkeys ($answers pixels)"
press n
expect_menu open "N in the quit question"
alive "N"
press q
press y
xv_wait_exit 10
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Y ended the game with status $XV_EXIT_STATUS"
echo "PASS test_menu_escape"
