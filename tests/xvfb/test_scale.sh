#!/bin/bash
# The enlarged window: config.ini's "scale" under [graphics]. Scale 2 gives a
# 1280 x 960 window where every pixel of the picture is a 2 x 2 block and the
# title menu's buttons answer the mouse where they appear; scale 0 picks the
# largest scale whose window fits the X screen; the shipped config.ini asks for 0.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2" 1400x1100x24

grep -Eq '^scale *= *0$' "$XV_GAME_DIR/config.ini" || xv_fail "the shipped config.ini does not say scale = 0"

# window_size: prints "WIDTHxHEIGHT" of the game's window.
window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$XV_WINDOW_ID")"
    echo "${WIDTH}x${HEIGHT}"
}

# The close button ends the game cleanly (a SIGTERM can catch Allegro's
# signal handler inside malloc and hang it).
stop_game() {
    xv_wait_output "state Title" 60
    xv_close_window
    xv_wait_exit 60
}

# expect_window <scale-in-config> <WIDTHxHEIGHT> [game-dir]
expect_window() {
    xv_start_game "${3:-$(xv_game_with_scale "$1")}"
    xv_wait_window 60
    local size
    size=$(window_size)
    [ "$size" = "$2" ] || xv_fail "scale $1 on a $(xdpyinfo | awk '/dimensions:/ { print $2 }') screen gave a ${size} window, wanted $2"
    xv_note "scale $1: window $size"
}

# --- Scale 2: the picture in 2 x 2 blocks, the mouse scaled back ------------
# Its data folder holds no saved game, so that Load answers with a message.
scaled=$(xv_game_with_scale 2)
rm "$scaled/data"
mkdir "$scaled/data"
for entry in "$XV_GAME_DIR"/data/*; do
    [ "$(basename "$entry")" = tally_old.dat ] || ln -s "$entry" "$scaled/data/"
done
expect_window 2 1280x960 "$scaled"
xv_open_title_menu
shot="$XV_SHOTS/scale2_title_menu.png"
xv_shot "$shot"
background="$XV_GAME_DIR/data/images/tscreen.pcx"
# Each checked picture pixel (x, y) fills the block (2x..2x+1, 2y..2y+1).
check_block() {  # x y r,g,b what
    local dx dy got
    for dx in 0 1; do
        for dy in 0 1; do
            got=$(xv_pixel "$shot" $((2 * $1 + dx)) $((2 * $2 + dy)))
            [ "$got" = "$3" ] || xv_fail "$4: screen ($((2 * $1 + dx)),$((2 * $2 + dy))) is $got, wanted $3"
        done
    done
}
check_block 290 255 142,3,3 "New's face"
check_block 280 240 159,20,20 "New's top edge"
check_block 272 255 144,5,5 "New's left edge"
check_block 290 269 81,0,0 "New's bottom edge"
check_block 368 335 0,0,108 "Quit's right edge"
for point in "5 5" "635 5" "5 300" "635 475"; do
    set -- $point
    check_block "$1" "$2" "$(xv_picture_pixel "$background" "$1" "$2")" "background"
done
# The edges of New in screen pixels: the face starts 20 pixels (ten picture
# pixels) inside the button's left border at x 540.
tan=$(xv_count_colour "$shot" 210,180,140 200x60+540+480)
[ "$tan" -gt 60 ] || xv_fail "no tan label in the enlarged New button ($tan pixels)"
credit=$(xv_count_colour "$shot" 0,0,0 1280x16+0+936)
[ "$credit" -gt 600 ] || xv_fail "no enlarged credit line at the bottom ($credit pixels)"
xv_note "scale 2: buttons, background and credit line in 2 x 2 blocks"

# A press where Quit lies in a picture-sized window is on the background here.
# Then a press on Load where it appears: its message ("No saved game yet.",
# its panel from picture x 240) shows that the game has taken the presses in
# turn and that the first one chose nothing (a choice ignores later presses).
xv_click 320 335
xv_click 640 590
load_message() { [ "$(xv_pixel "$1" 490 812)" = "139,0,0" ]; }
xv_poll 60 "no message after a press on the enlarged Load (the press before it chose something?)" load_message
cp "$XV_SHOT" "$XV_TMP/after_miss.png"
got=$(xv_pixel "$XV_TMP/after_miss.png" 580 510)
[ "$got" = "142,3,3" ] || xv_fail "a press outside every enlarged button changed the menu (New's face is $got)"
xv_game_alive "a press outside the buttons"
xv_wait_state TitleMenu 60
# A press on Quit where it appears fades out and ends the game; the button
# is held down until then, so that no tick can miss it.
xdotool mousemove 640 670
xdotool mousedown 1
xv_wait_exit 60
xdotool mouseup 1
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "the game ended with status $XV_EXIT_STATUS after Quit"
xv_note "scale 2: a press on the enlarged Quit button quits; one at its unscaled place does not"

# --- Scale 0: the largest scale whose window fits the screen -----------------
expect_window 0 1280x960   # 1400 x 1100: 3 x 640 = 1920 is too wide
stop_game

restart_xvfb() {
    kill "$XV_XVFB_PID" 2>/dev/null
    wait "$XV_XVFB_PID" 2>/dev/null
    xv_start_xvfb "$1"
}
restart_xvfb 2000x1600x24
expect_window 0 1920x1440
stop_game
restart_xvfb 640x480x24
expect_window 0 640x480
stop_game
echo "PASS test_scale"
