#!/bin/bash
# The in-game menu in a real window: a new game, M on the map opens the menu
# over the dimmed map (list box and status panel in place), I shows the item
# list, E folds the tabs into the five equipment tabs, R steps back each time
# and finally returns to the map.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# A press is held long enough (0.15 s) that a game running late on a busy
# machine still sees the key down for a tick or more.
press() { xv_hold_key "$1" "${2:-0.15}"; sleep 0.4; }
yellow_in() { xv_count_colour "$1" 255,255,0 "$2"; }

xv_start_game
xv_wait_window 30
xv_open_title_menu
sleep 0.5
xv_click 320 255
sleep 4  # the fade out of the title menu and in to the map
shot="$XV_SHOTS/menu_map.png"
xv_shot "$shot"
[ "$(xv_pixel "$shot" 450 460)" != "255,255,255" ] || xv_fail "the status panel shows before M"

press m
shot="$XV_SHOTS/menu_main.png"
xv_shot "$shot"
for point in "220 78" "420 78" "220 190" "420 190" "190 298" "450 298" "190 460" "450 460"; do
    set -- $point
    [ "$(xv_pixel "$shot" "$1" "$2")" = "255,255,255" ] || xv_fail "no white box corner at ($1,$2) in the menu"
done
title=$(yellow_in "$shot" 72x8+225+80)
[ "$title" -gt 40 ] || xv_fail "no yellow 'Main Menu' title ($title pixels)"
keys=$(xv_count_colour "$shot" 0,255,0 8x50+225+95)
[ "$keys" -gt 60 ] || xv_fail "no green hotkey letters in the main menu ($keys pixels)"
stats=$(yellow_in "$shot" 60x80+195+375)
[ "$stats" -gt 100 ] || xv_fail "no statistics labels in the status panel ($stats pixels)"
xv_note "main menu: boxes, title, hotkeys and statistics ($title, $keys, $stats pixels)"

press i
shot="$XV_SHOTS/menu_items.png"
xv_shot "$shot"
items=$(yellow_in "$shot" 176x8+225+80)
[ "$items" -gt "$((title + 60))" ] || xv_fail "no 'Press 'R' to return...' title in the item list ($items pixels)"
press r
shot="$XV_SHOTS/menu_back.png"
xv_shot "$shot"
back=$(yellow_in "$shot" 176x8+225+80)
[ "$back" -lt "$items" ] || xv_fail "R did not leave the item list"
[ "$(xv_pixel "$shot" 450 460)" = "255,255,255" ] || xv_fail "R in the item list left the menu"
xv_note "item list opened and closed"

press e
sleep 2.5  # three tabs fold, five rise
shot="$XV_SHOTS/menu_equip.png"
xv_shot "$shot"
labels=$(yellow_in "$shot" 260x8+192+285)
[ "$labels" -gt 60 ] || xv_fail "no equipment tab labels Wpn. ... Acc. ($labels pixels)"
fifth=$(xv_pixel "$shot" 450 297)
[ "$(xv_pixel "$shot" 398 280)" = "255,255,255" ] || xv_fail "no fifth tab outline at (398,280)"
press r
sleep 2.5
shot="$XV_SHOTS/menu_after_equip.png"
xv_shot "$shot"
[ "$(yellow_in "$shot" 260x8+192+285)" -lt "$labels" ] || xv_fail "the equipment labels stay after R"
xv_note "equipment tabs rose and folded back ($labels label pixels, $fifth)"

press r
sleep 0.5
shot="$XV_SHOTS/menu_returned.png"
xv_shot "$shot"
[ "$(xv_pixel "$shot" 450 460)" != "255,255,255" ] || xv_fail "R in the main menu did not return to the map"
[ "$(yellow_in "$shot" 72x8+225+80)" -lt 10 ] || xv_fail "the menu title is still shown on the map"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
xv_note "back on the map"
echo "PASS test_menu"
