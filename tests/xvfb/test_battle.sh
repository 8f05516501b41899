#!/bin/bash
# A random encounter as a player meets it: walking to and fro in the hills'
# encounter zone starts a battle; the first battle of a game opens with the
# tutorial; Enter dismisses it; held A keys fight it out; the reward box
# waits for Enter; then the map is back, with the leader on it, and walks.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# A saved game standing in the hills at the gate from the village (tile 27,
# 37, inside an encounter zone), otherwise the new game's party, tutorial
# still to come.
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
# Whoever leads after the battle (a leader who falls hands on the lead) is
# found on the map by his painted colour.
xv_paint_party "$game"

xv_load_and_walk_into_battle "$game"
cp "$XV_SHOT" "$XV_SHOTS/battle_tutorial.png"
xv_note "battle started; tutorial title $(xv_tutorial_title "$XV_SHOT") pixels"

# --- Enter dismisses the tutorial; then the party fights ------------------
xv_hold_key Return
tutorial_gone() { [ "$(xv_tutorial_title "$1")" -lt 10 ] && xv_battle_panels "$1"; }
xv_poll 20 "the tutorial is still shown after Enter, or no party panels" tutorial_gone
cp "$XV_SHOT" "$XV_SHOTS/battle_running.png"

xv_fight_until xv_rewards_shown 120 a
cp "$XV_SHOT" "$XV_SHOTS/battle_rewards.png"
xv_note "the battle was won; the reward box is shown"

# --- Enter closes the reward box and the map comes back ---------------------
xv_close_rewards_to_map
xv_shot "$XV_SHOTS/battle_after.png"
[ "$(xv_rewards_title "$XV_SHOTS/battle_after.png")" -lt 10 ] || xv_fail "the reward box is still shown"
xv_note "back on the map"
exit 0
