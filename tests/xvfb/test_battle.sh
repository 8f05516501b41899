#!/bin/bash
# A random encounter as a player meets it: walking to and fro in the hills'
# encounter zone starts a battle; the first battle of a game opens with the
# tutorial; Enter dismisses it; held A keys fight it out; the reward box
# waits for Enter; then the game is back on the map.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# A saved game standing in the hills at the gate from the village (tile 27,
# 37, inside an encounter zone), otherwise the new game's party, tutorial
# still to come.
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37

panels_shown() { xv_battle_panels "$1"; }
tutorial_title() { xv_count_colour "$1" 255,255,0 150x10+224+78; }   # "Your first battle!"
rewards_title() { xv_rewards_title "$1"; }

xv_load_from_title "$game"

# --- Walking in the zone until the battle starts ----------------------------
deadline=$((SECONDS + 150))
found=""
while [ $SECONDS -lt $deadline ]; do
    xv_hold_key Up 0.5
    xv_hold_key Down 0.5
    xv_shot "$XV_TMP/walk.png"
    if [ "$(tutorial_title "$XV_TMP/walk.png")" -gt 40 ]; then
        found=1
        break
    fi
done
[ -n "$found" ] || xv_fail "no battle after 150 s of walking in the hills' encounter zone"
sleep 2.5   # the cross-fade ends
xv_shot "$XV_SHOTS/battle_tutorial.png"
n=$(tutorial_title "$XV_SHOTS/battle_tutorial.png")
[ "$n" -gt 40 ] || xv_fail "the first battle shows no tutorial ($n yellow title pixels)"
xv_note "battle started; tutorial title $n pixels"

# --- Enter dismisses the tutorial; then the party fights ------------------
xv_hold_key Return
sleep 1.5
xv_shot "$XV_SHOTS/battle_running.png"
n=$(tutorial_title "$XV_SHOTS/battle_running.png")
[ "$n" -lt 10 ] || xv_fail "the tutorial is still shown after Enter ($n pixels)"
panels_shown "$XV_SHOTS/battle_running.png" || xv_fail "no party panels on the battle screen"

deadline=$((SECONDS + 120))
won=""
while [ $SECONDS -lt $deadline ]; do
    xv_hold_key a 0.2
    sleep 0.1
    xv_shot "$XV_TMP/fight.png"
    if [ "$(rewards_title "$XV_TMP/fight.png")" -gt 20 ]; then
        won=1
        break
    fi
done
[ -n "$won" ] || xv_fail "no reward box after 120 s of attacking (see $XV_TMP/fight.png)"
cp "$XV_TMP/fight.png" "$XV_SHOTS/battle_rewards.png"
xv_note "the battle was won; the reward box is shown"

# --- Enter closes the reward box and the map comes back ---------------------
sleep 1
xv_hold_key Return
sleep 3
xv_shot "$XV_SHOTS/battle_after.png"
panels_shown "$XV_SHOTS/battle_after.png" && xv_fail "still on the battle screen after Enter on the reward box"
n=$(rewards_title "$XV_SHOTS/battle_after.png")
[ "$n" -lt 10 ] || xv_fail "the reward box is still shown"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
xv_note "back on the map"
exit 0
