#!/bin/bash
# Start-up and its failures in a real window: every case runs a private copy
# of the game folder, changed to provoke one failure, and reads what the game
# printed (allegro_message prints to stdout when no xmessage is on the PATH).
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

expect_output() {  # text what
    xv_output_has "$1" || xv_fail "$2: the game did not print '$1'"
}
expect_count() {  # text count what
    local n
    n=$(grep -cF -- "$1" "$XV_GAME_OUT")
    [ "$n" = "$2" ] || xv_fail "$3: '$1' printed $n times, wanted $2"
}

# A missing title menu picture ends the program with its path, status 1.
dir=$(xv_copy_game_dir)
rm "$dir/data/images/tscreen.pcx"
xv_start_game "$dir"
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 1 ] || xv_fail "missing picture: status $XV_EXIT_STATUS"
expect_output "ERROR:  Could not find/open './data/images/tscreen.pcx'" "missing picture"
xv_note "missing tscreen.pcx: the message and status 1"

# A missing logo likewise.
dir=$(xv_copy_game_dir)
rm "$dir/data/images/FMLogo.pcx"
xv_start_game "$dir"
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 1 ] || xv_fail "missing logo: status $XV_EXIT_STATUS"
expect_output "ERROR:  Could not find/open './data/images/FMLogo.pcx'" "missing logo"
xv_note "missing FMLogo.pcx: the message"

# A colour depth Allegro cannot draw in: the message, then the 640 x 480
# window of 32 bits.
dir=$(xv_copy_game_dir)
printf '[graphics]\nwindowed = TRUE\nmode = 800 600 12\n[time]\nclock_speed = 60\n' >"$dir/config.ini"
xv_start_game "$dir"
xv_wait_window 60
size=$(xdotool getwindowgeometry "$XV_WINDOW_ID" | awk '/Geometry/ { print $2 }')
[ "$size" = "640x480" ] || xv_fail "bad depth: window is $size, wanted 640x480"
xv_wait_state Title 60
xv_poll 30 "bad depth: no title screen" xv_title_screen
xv_close_window
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "bad depth: status $XV_EXIT_STATUS"
expect_count "ERROR:  Incorrect colour depth in graphics.mode in config.ini" 1 "bad depth"
xv_note "bad colour depth: the message, then a 640x480 window"

# No display at all: Allegro itself cannot start (F1).
dir=$(xv_copy_game_dir)
xv_start_game "$dir" -u DISPLAY
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 1 ] || xv_fail "no display: status $XV_EXIT_STATUS"
expect_output "ERROR:  Failed to initialize allegro library.  Terminating program." "no display"
expect_output "REPORT:  " "no display"
xv_note "no display: F1 with its report"

frame_counter() { [ "$(xv_count_colour "$1" 255,255,255 160x8+0+0)" -gt 150 ]; }

# A graphics.mode of two words: the message, then a 640 x 480 window anyway;
# a sound device that cannot be opened: one warning pair, then silence.
# "framerate = 1" shows the frame counter in the top-left corner.
# The window's close button ends the game cleanly.
dir=$(xv_copy_game_dir)
printf '[graphics]\nwindowed = TRUE\nmode = 800 600\n[time]\nclock_speed = 60\nframerate = 1\n' >"$dir/config.ini"
printf '[sound]\ndigi_card = ALSA\nmidi_card = DIGI\nalsa_device = fm_no_such_device\n' >"$dir/allegro.cfg"
xv_start_game "$dir"
xv_wait_window 60
size=$(xdotool getwindowgeometry "$XV_WINDOW_ID" | awk '/Geometry/ { print $2 }')
[ "$size" = "640x480" ] || xv_fail "two-word mode: window is $size, wanted 640x480"
xv_wait_state Title 60
xv_poll 60 "the title screen did not come up without sound" xv_title_screen
xv_poll 60 "no frame counter at the top left" frame_counter
xv_note "frame counter: $(xv_count_colour "$XV_SHOT" 255,255,255 160x8+0+0) white pixels"
xv_close_window
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "close button: status $XV_EXIT_STATUS"
# The game's stdout is a file, so its messages are complete only once it ended.
expect_count "ERROR:  Incorrect amount of arguments in graphics.mode in config.ini" 1 "two-word mode"
expect_count "ERROR:  Failure to install sound.  Attempting to run without sound." 1 "no sound device"
expect_count "REPORT:  " 1 "no sound device"
if xv_output_has "Failed to install sound"; then xv_fail "silent sound did not start"; fi
xv_note "two-word mode and no sound device: one message each, the game runs with its frame counter; closed with status 0"
echo "PASS test_startup"
