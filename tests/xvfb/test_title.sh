#!/bin/bash
# The title screens in a real window: the window's name, the grey title screen
# with snow, logo and description, Enter into the title menu with its four
# buttons, and Quit fading out and ending the game with status 0.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

logo="$XV_GAME_DIR/data/images/FMLogo.pcx"
background="$XV_GAME_DIR/data/images/tscreen.pcx"
[ -f "$logo" ] && [ -f "$background" ] || xv_fail "the title pictures are not in $XV_GAME_DIR/data/images"

xv_start_game
xv_wait_window 60
name=$(xdotool getwindowname "$XV_WINDOW_ID")
[ "$name" = " Frostmoot06: Ambergate" ] || xv_fail "window name is '$name'"
xv_note "window '$name'"

# Logo pixels as the picture has them (not magenta); once the fade-in is over
# the screen shows exactly these, above the snow.
logo_points=()
for point in "250 200" "120 190" "330 120" "470 60" "500 180" "320 292"; do
    set -- $point
    colour=$(xv_picture_pixel "$logo" "$1" "$2")
    [ "$colour" != "255,0,255" ] && logo_points+=("$1 $2 $colour")
done
[ ${#logo_points[@]} -ge 3 ] || xv_fail "the logo has too few solid points to check"
# The fade-in has finished once every logo point shows the picture's colour;
# the description on line y 450 has grown in letter by letter once its
# letters are the same in two looks a moment apart.
letters_before=0
title_drawn() {
    local entry letters
    for entry in "${logo_points[@]}"; do
        set -- "$1" $entry
        [ "$(xv_pixel "$1" "$2" "$3")" = "$4" ] || return 1
    done
    letters=$(xv_count_colour "$1" 255,250,250 636x8+2+442)
    [ "$letters" -gt 100 ] && [ "$letters" = "$letters_before" ] && return 0
    letters_before=$letters
    return 1
}
xv_wait_state Title 60
xv_poll 60 "the logo and the description did not come up as the pictures have them" title_drawn
shot="$XV_SHOTS/title_screen.png"
cp "$XV_SHOT" "$shot"
grey=$(xv_count_colour "$shot" 50,50,50)
[ "$grey" -gt 150000 ] || xv_fail "only $grey pixels of the grey (50,50,50) title screen"
# Snow: translucent white flakes are neutral greys lighter than the screen.
flakes=$(xv_count_greys "$shot" 640x440+0+0 60)
[ "$flakes" -gt 500 ] || xv_fail "no snow: $flakes light grey pixels"
described=$(xv_count_colour "$shot" 255,250,250 636x8+2+442)
[ "$described" -gt 100 ] || xv_fail "no description on y 450 ($described letter pixels)"
xv_note "title screen: $grey grey, $flakes snow, $described description pixels"

# Enter (held, the game polls its keys) fades over to the title menu.
xv_open_title_menu
new_face() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }
xv_poll 20 "no New button after Enter" new_face
shot="$XV_SHOTS/title_menu.png"
cp "$XV_SHOT" "$shot"
check() {  # x y r,g,b what
    local got
    got=$(xv_pixel "$shot" "$1" "$2")
    [ "$got" = "$3" ] || xv_fail "$4 at ($1,$2) is $got, wanted $3"
}
# Button faces, their raised bevels (lighter top-left, darker bottom) and labels.
check 290 255 142,3,3 "New's face"
check 290 295 3,103,3 "Load's face"
check 290 335 3,3,142 "Quit's face"
check 290 375 50,82,82 "Options's face"
check 280 240 159,20,20 "New's top edge"
check 272 255 144,5,5 "New's left edge"
check 290 269 81,0,0 "New's bottom edge"
check 300 309 0,42,0 "Load's bottom edge"
check 368 335 0,0,108 "Quit's right edge"
for x in 5 269 371 635; do
    check "$x" 5 "$(xv_picture_pixel "$background" "$x" 5)" "background"
    check "$x" 300 "$(xv_picture_pixel "$background" "$x" 300)" "background"
done
for label in 240 280 320 360; do
    tan=$(xv_count_colour "$shot" 210,180,140 100x30+270+$label)
    [ "$tan" -gt 15 ] || xv_fail "no tan label in the button at y $label"
done
credit=$(xv_count_colour "$shot" 0,0,0 640x8+0+468)
[ "$credit" -gt 150 ] || xv_fail "no black credit line at y 468 ($credit pixels)"
xv_note "title menu: buttons, labels and credit line in place"

# A press inside Quit: the menu fades out, then the program ends with status 0.
xv_click_title Quit
darkened=0
while kill -0 "$XV_GAME_PID" 2>/dev/null; do
    xv_shot "$XV_TMP/fade.png" 2>/dev/null || break
    red=$(xv_pixel "$XV_TMP/fade.png" 290 255 2>/dev/null | cut -d, -f1)
    if [ -n "$red" ] && [ "$red" -gt 5 ] && [ "$red" -lt 130 ]; then darkened=1; fi
    [ $darkened = 1 ] && break
done
xv_wait_exit 15
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "the game ended with status $XV_EXIT_STATUS after Quit"
[ $darkened = 1 ] || xv_fail "the title menu did not fade out before the end"
xv_note "Quit: faded out and ended with status 0"
echo "PASS test_title"
