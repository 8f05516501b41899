#!/bin/bash
# A valley battle fought as a person fights it: a second and a half between
# key presses. The first ready member opens the item list (I) and backs out
# (Q); then the party answers every command with A, and a moment later Enter
# on the first monster. A member whose HP line turns red is given a herb
# (I, Enter, Right until its panel is framed in yellow, Enter). The battle is
# won and the reward box closes with Enter.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37

pause=1.5
panels_shown() { xv_battle_panels "$1"; }
# The command box's first row: "Which item?" in yellow over a panel.
item_title() { xv_count_colour "$1" 255,255,0 540x12+50+254; }
# Member i's HP line (i = 0, 1, 2) in red: below 30 % of its hit points.
hurt() { [ "$(xv_count_colour "$1" 200,0,0 "170x8+$((55 + 180 * $2))+440")" -gt 10 ]; }
# Member i's panel framed in yellow: the one who takes the item.
framed() { [ "$(xv_pixel "$1" $((51 + 180 * $2)) 420)" = "255,255,0" ]; }
press() { xv_hold_key "$1" 0.15; sleep "$pause"; }

xv_load_and_walk_into_battle "$game"
sleep 2.5
xv_hold_key Return
sleep "$pause"

# --- The item list opens over the command box and Q closes it ---------------
opened=""
for try in 1 2 3 4 5 6; do
    press i
    xv_shot "$XV_TMP/items.png"
    if [ "$(item_title "$XV_TMP/items.png")" -gt 30 ]; then
        opened=1
        break
    fi
done
[ -n "$opened" ] || xv_fail "I opened no item list (see $XV_TMP/items.png)"
cp "$XV_TMP/items.png" "$XV_SHOTS/battle_items.png"
press q
xv_shot "$XV_TMP/closed.png"
[ "$(item_title "$XV_TMP/closed.png")" -lt 10 ] || xv_fail "Q left the item list open"
xv_note "the item list opened and closed"

# --- Fighting at a person's pace --------------------------------------------
deadline=$((SECONDS + 240))
won=""
herbs=0
while [ $SECONDS -lt $deadline ]; do
    xv_shot "$XV_TMP/fight.png"
    if [ "$(xv_rewards_title "$XV_TMP/fight.png")" -gt 20 ]; then
        won=1
        break
    fi
    patient=""
    for i in 0 1 2; do
        if hurt "$XV_TMP/fight.png" "$i"; then patient=$i; break; fi
    done
    if [ -n "$patient" ] && [ "$herbs" -lt 3 ]; then
        press i
        press Return
        for step in 1 2 3; do
            xv_shot "$XV_TMP/who.png"
            framed "$XV_TMP/who.png" "$patient" && break
            press Right
        done
        press Return
        herbs=$((herbs + 1))
        xv_note "a herb for member $patient"
        continue
    fi
    press a
    press Return
done
[ -n "$won" ] || xv_fail "no reward box after 240 s at a person's pace (see $XV_TMP/fight.png)"
cp "$XV_TMP/fight.png" "$XV_SHOTS/battle_person_rewards.png"
xv_note "won at a person's pace"
sleep 1
xv_hold_key Return
sleep 3
xv_shot "$XV_TMP/after.png"
panels_shown "$XV_TMP/after.png" && xv_fail "still on the battle screen after Enter on the reward box"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
exit 0
