#!/bin/bash
# Esc and Q in the in-game menu: Esc opens the menu and Esc returns to the
# game (twice, held long or short, never quitting); Q asks "Quit Game?", N
# goes back to the menu, Y ends the program normally.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# press <key> <check> <what>: the key is held down until "check shot" holds
# (a busy machine's game may miss a press shorter than its late ticks).
press() {
    xdotool keydown "$1"
    xv_poll 30 "$3" "$2"
    xdotool keyup "$1"
}
menu_open() { [ "$(xv_pixel "$1" 450 460)" = "255,255,255" ]; }   # the status panel's corner
menu_closed() { ! menu_open "$1"; }
menu_state() {
    xv_shot "$XV_TMP/state.png"
    if menu_open "$XV_TMP/state.png"; then echo open; else echo closed; fi
}
expect_menu() {
    local want=$1 what=$2
    xv_poll 30 "$what: the menu is not $want" "menu_$want"
}
alive() { xv_game_alive "$1"; }
menu_openings() { grep -cx "state InMenu" "$XV_GAME_OUT"; }
# quit_question <shot>: the yellow "Quit Game?".
quit_question() { [ "$(xv_count_colour "$1" 255,255,0 80x8+285+80)" -gt 40 ]; }

xv_start_game
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
expect_menu closed "a new game"

press Escape menu_open "Esc on the map: the menu is not open"
press Escape menu_closed "Esc in the menu: the menu is not closed"
alive "Esc twice"
press Escape menu_open "Esc on the map again: the menu is not open"
# Held for a second: the Esc that opened the menu does not close it, and the
# one that closes it does not open it again.
openings=$(menu_openings)
xv_hold_key Escape 1.0
expect_menu closed "a long Esc in the menu"
# The leader walks after the Esc was let go: the game has run on past it,
# and the menu has not opened since.
xv_expect_walks Right Down
[ "$(menu_openings)" = "$openings" ] || xv_fail "a long Esc opened the menu again"
[ "$(menu_state)" = closed ] || xv_fail "a long Esc opened the menu again"
alive "a long Esc"
xv_note "Esc opens and closes the menu and never quits"

press m menu_open "M on the map: the menu is not open"
press q quit_question "no yellow 'Quit Game?' after Q"
shot="$XV_SHOTS/menu_quit_prompt.png"
cp "$XV_SHOT" "$shot"
alive "Q"
menu_open "$shot" && xv_fail "the status panel is shown under the quit question"
question=$(xv_count_colour "$shot" 255,255,0 80x8+285+80)
[ "$question" -gt 40 ] || xv_fail "no yellow 'Quit Game?' ($question pixels)"
answers=$(xv_count_colour "$shot" 0,255,0 100x8+265+140)
[ "$answers" -gt 10 ] || xv_fail "no green Y and N hotkeys ($answers pixels)"
press n menu_open "N in the quit question: the menu is not open"
alive "N"
press q quit_question "no 'Quit Game?' after the second Q"
# Y is held until the program has ended.
xdotool keydown y
xv_wait_exit 30
xdotool keyup y
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Y ended the game with status $XV_EXIT_STATUS"
echo "PASS test_menu_escape"
