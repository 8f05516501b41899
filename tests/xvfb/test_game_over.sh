#!/bin/bash
# Losing a battle: a frail party (1 HP, no defence, no gear) walks into a
# fight in the hills and is beaten; the screen fades to the game-over box
# ("Game Over..."), Enter fades to the title menu, and New starts a fresh
# game from there.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
# Every member at 1 HP with no DEF, LUCK or worn gear; no tutorial.
xv_patch_save "$game/data/tally_old.dat" member.*.hp=1 member.*.def=0 member.*.luck=0 member.*.worn=0 tutorial=0
# The party falls while nobody answers its command boxes: time must run while
# a box is open (Active), whatever the shipped config.ini chooses.
xv_battle_settings "$game" Active

game_over_text() { xv_count_colour "$1" 255,255,255 96x8+282+110; }   # "Game Over..."

game_over_shown() { [ "$(game_over_text "$1")" -gt 60 ] && [ "$(xv_pixel "$1" 220 78)" = "255,255,255" ]; }

xv_load_from_title "$game"
xv_walk_until_battle
xv_note "battle started; the party waits for the monsters"

# The frail party falls; the screen fades to the game-over box.
xv_wait_state_any 120 PartyDead GameOver >/dev/null
xv_wait_state GameOver 60
xv_poll 20 "no 'Game Over...' box on the game-over screen" game_over_shown
cp "$XV_SHOT" "$XV_SHOTS/game_over.png"
xv_note "game over shown ($(game_over_text "$XV_SHOT") text pixels)"

# Enter fades to the title menu.
xv_press_until_new Return 0.15 "state GameOverFade" 30
xv_wait_state TitleMenu 30
new_face() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }
xv_poll 20 "no New button on the title menu after the game over" new_face
cp "$XV_SHOT" "$XV_SHOTS/title_after_game_over.png"
xv_note "back on the title menu"

# New starts a fresh game: the map with Caspar at the village's start.
xv_click_title New
xv_wait_state Walking 60
xv_poll 20 "New after the game over shows no map with Caspar" xv_has_colour 168,32,34 40
[ "$(xv_leader)" = "24 16" ] || xv_fail "New after the game over put the leader at $(xv_leader), not the start 24 16"
xv_expect_walks Down Up
echo "PASS test_game_over"
