#!/bin/bash
# The in-game menu in a real window: a new game, M on the map opens the menu
# over the dimmed map (list box and status panel in place), I shows the item
# list, E folds the tabs into the five equipment tabs, R steps back each time
# and finally returns to the map.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

yellow_in() { xv_count_colour "$1" 255,255,0 "$2"; }
white_at() { [ "$(xv_pixel "$1" "$2" "$3")" = "255,255,255" ]; }
not_white_at() { ! white_at "$@"; }
# more_yellow <shot> <geometry> <than>: more yellow pixels in the region.
more_yellow() { [ "$(yellow_in "$1" "$2")" -gt "$3" ]; }
fewer_yellow() { [ "$(yellow_in "$1" "$2")" -lt "$3" ]; }

xv_start_game
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
xv_poll 20 "the map does not show Caspar" xv_has_colour 168,32,34 40
cp "$XV_SHOT" "$XV_SHOTS/menu_map.png"
not_white_at "$XV_SHOT" 450 460 || xv_fail "the status panel shows before M"

xv_hold_key m
xv_wait_state InMenu 20
# The main menu: every box corner, the title, the hotkeys and the statistics.
main_menu_drawn() {
    local point
    for point in "220 78" "420 78" "220 190" "420 190" "190 298" "450 298" "190 460" "450 460"; do
        white_at "$1" $point || return 1
    done
    more_yellow "$1" 72x8+225+80 40 && [ "$(xv_count_colour "$1" 0,255,0 8x50+225+95)" -gt 60 ] &&
        more_yellow "$1" 60x80+195+375 100
}
xv_poll 20 "the main menu lacks a box corner, its title, hotkeys or statistics" main_menu_drawn
shot="$XV_SHOTS/menu_main.png"
cp "$XV_SHOT" "$shot"
title=$(yellow_in "$shot" 72x8+225+80)
xv_note "main menu: boxes, title ($title), hotkeys and statistics"

xv_hold_key i
xv_poll 20 "no 'Press 'R' to return...' title in the item list" more_yellow 176x8+225+80 $((title + 60))
cp "$XV_SHOT" "$XV_SHOTS/menu_items.png"
items=$(yellow_in "$XV_SHOT" 176x8+225+80)
xv_hold_key r
xv_poll 20 "R did not leave the item list" fewer_yellow 176x8+225+80 "$items"
cp "$XV_SHOT" "$XV_SHOTS/menu_back.png"
white_at "$XV_SHOT" 450 460 || xv_fail "R in the item list left the menu"
xv_note "item list opened and closed"

# E: three tabs fold and five rise, labelled Wpn. ... Acc., the fifth outlined.
equipment_tabs() { more_yellow "$1" 260x8+192+285 60 && white_at "$1" 398 280; }
xv_hold_key e
xv_poll 20 "no five equipment tabs with their labels after E" equipment_tabs
cp "$XV_SHOT" "$XV_SHOTS/menu_equip.png"
labels=$(yellow_in "$XV_SHOT" 260x8+192+285)
# The fifth tab's lower right corner closes the row of tabs.
fifth=$(xv_pixel "$XV_SHOT" 450 297)
[ "$fifth" = "255,255,255" ] || xv_fail "the fifth tab's lower right corner at (450,297) is $fifth"
xv_hold_key r
xv_poll 20 "the equipment labels stay after R" fewer_yellow 260x8+192+285 "$labels"
cp "$XV_SHOT" "$XV_SHOTS/menu_after_equip.png"
xv_note "equipment tabs rose and folded back ($labels label pixels, corner $fifth)"

# The tabs rise again first; R answers once they stand.
xv_press_until_state r Walking
xv_wait_state Walking 20
back_on_map() { not_white_at "$1" 450 460 && fewer_yellow "$1" 72x8+225+80 10; }
xv_poll 20 "R in the main menu did not return to the map" back_on_map
cp "$XV_SHOT" "$XV_SHOTS/menu_returned.png"
xv_expect_walks Down Up
xv_note "back on the map"
echo "PASS test_menu"
