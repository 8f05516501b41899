#!/bin/bash
# Wait mode in a real battle: with [battle] mode = Wait, the first member's
# command box is left open for 20 seconds of the game's own time (its trace's
# clock). No member loses a hit point and none falls meanwhile; the box stays
# with him. Then A and Enter attack, the box closes, and the fight goes on
# to the reward box.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
xv_battle_settings "$game" Wait normal
xv_paint_party "$game"
ticks_per_second=$(sed -n 's/^clock_speed *= *\([0-9]*\).*/\1/p' "$game/config.ini")
[ -n "$ticks_per_second" ] || xv_fail "no clock_speed in the game's config.ini"

xv_load_and_walk_into_battle "$game"
xv_hold_key Return
tutorial_gone() { [ "$(xv_tutorial_title "$1")" -lt 10 ] && xv_battle_panels "$1"; }
xv_poll 20 "the tutorial is still shown after Enter" tutorial_gone

# --- The first command box opens; nobody answers it for 20 s -----------------
xv_wait_box_open 60
owner=$XV_BOX
opened_at=$XV_BOX_LINE
declare -a hp_at_open
for member in 0 1 2; do hp_at_open[member]=$(xv_member_hp "$member" "$opened_at"); done
xv_note "member $owner's box opened; HP ${hp_at_open[*]}"
# The first clock line after the box opened; 20 s of the game's time from it.
clock_after_open() { tail -n +"$opened_at" "$XV_GAME_OUT" | sed -n 's/^clock \([0-9]*\)$/\1/p' | head -1; }
deadline=$((SECONDS + 30))
until start=$(clock_after_open) && [ -n "$start" ]; do
    xv_game_alive "waiting for the game's clock"
    [ $SECONDS -lt $deadline ] || xv_fail "the game printed no clock in battle"
    sleep 0.1
done
xv_wait_clock $((start + 20 * ticks_per_second)) 120
xv_shot "$XV_SHOTS/battle_wait_box.png"
xv_note "the game's clock went from $start to $(xv_clock) with the box open"

[ "$(xv_lines "state PartyDead")" -eq 0 ] || xv_fail "the party fell while the box was open"
[ "$(xv_trace_state)" = "settled InBattle" ] || xv_fail "the battle did not stay on the screen ($(xv_trace_state))"
[ "$(grep '^box ' "$XV_GAME_OUT" | tail -1)" = "box $owner" ] || xv_fail "member $owner's box did not stay open"
for member in 0 1 2; do
    while read -r points; do
        [ "$points" -ge "${hp_at_open[member]}" ] && [ "$points" -gt 0 ] ||
            xv_fail "member $member went from ${hp_at_open[member]} to $points HP while the box was open"
    done < <(tail -n +"$opened_at" "$XV_GAME_OUT" | sed -n "s/^hp $member \([0-9-]*\)$/\1/p")
done
command_box() { [ "$(xv_count_colour "$1" 0,255,0 540x62+50+258)" -gt 20 ]; }
command_box "$XV_SHOTS/battle_wait_box.png" || xv_fail "no command box on the screen after 20 s (battle_wait_box.png)"
xv_note "no member lost a hit point in 20 s of open box"

# --- A and Enter attack; the box closes and the fight goes on ---------------
boxes=$(grep -c '^box ' "$XV_GAME_OUT")
# A picks a target: a yellow frame around a monster, above the panels, where
# the open box's screen had no yellow. Enter once the frame stands strikes.
monster_yellow() { xv_count_colour "$1" 255,255,0 640x345+0+0; }
yellow_before=$(monster_yellow "$XV_SHOTS/battle_wait_box.png")
target_frame() { [ "$(monster_yellow "$1")" -gt $((yellow_before + 40)) ]; }
xv_hold_key a
xv_poll 20 "A did not put the target's yellow frame around a monster" target_frame
xv_hold_key Return
deadline=$((SECONDS + 20))
until [ "$(grep -c '^box ' "$XV_GAME_OUT")" -gt "$boxes" ]; do
    xv_game_alive "waiting for the box to close"
    [ $SECONDS -lt $deadline ] || xv_fail "A and Enter did not close member $owner's box"
    sleep 0.05
done
xv_note "the attack closed the box ($(grep '^box ' "$XV_GAME_OUT" | tail -1))"
xv_fight_until xv_rewards_shown 180 a
xv_note "the fight went on to the reward box"
xv_close_rewards_to_map
echo "PASS test_battle_wait"
