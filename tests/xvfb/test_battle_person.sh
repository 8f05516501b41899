#!/bin/bash
# A valley battle fought as a person fights it: a second and a half to answer
# each command box. The first ready member opens the item list (I) and backs
# out (Q); then the party answers every command box with A, and Enter on the
# first monster. A member whose HP line turns red is given a herb
# (I, Enter, Right until its panel is framed in yellow, Enter). The battle is
# won and the reward box closes with Enter.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
# Whoever leads after the battle (a leader who falls hands on the lead) is
# found on the map by his painted colour.
xv_paint_party "$game"

pause=1.5
panels_shown() { xv_battle_panels "$1"; }
# The command box's first row: "Which item?" in yellow over a panel.
item_title() { xv_count_colour "$1" 255,255,0 540x12+50+254; }
# Member i's panel framed in yellow: the one who takes the item.
framed() { [ "$(xv_pixel "$1" $((51 + 180 * $2)) 420)" = "255,255,0" ]; }
press() { xv_hold_key "$1" 0.15; sleep "$pause"; }
# The further keys of a command follow quickly: the person has chosen.
quick() { xv_hold_key "$1" 0.15; sleep 0.25; }
# look <shot>: what the person sees, one count a field: the reward box's
# yellow title, the game-over box's white text, the green first letters of an
# open command box, and the red HP line of members 0, 1 and 2 (below 30 %).
look() {
    xv_count_colours "$1" 255,255,0@80x10+223+198 255,255,255@96x8+282+110 0,255,0@540x62+50+258 \
        200,0,0@170x8+55+440 200,0,0@170x8+235+440 200,0,0@170x8+415+440
}

# still_asking: a fresh look shows a command box and no reward box.
still_asking() {
    local rewards over box rest
    xv_shot "$XV_TMP/now.png"
    read -r rewards over box rest <<<"$(look "$XV_TMP/now.png")"
    [ "$rewards" -le 20 ] && [ "$box" -gt 20 ]
}

command_box() { [ "$(xv_count_colour "$1" 0,255,0 540x62+50+258)" -gt 20 ]; }
item_list() { [ "$(item_title "$1")" -gt 30 ]; }
no_item_list() { [ "$(item_title "$1")" -lt 10 ]; }

xv_load_and_walk_into_battle "$game"
xv_hold_key Return
tutorial_gone() { [ "$(xv_tutorial_title "$1")" -lt 10 ] && xv_battle_panels "$1"; }
xv_poll 20 "the tutorial is still shown after Enter" tutorial_gone

# --- The item list opens over the command box and Q closes it ---------------
xv_poll 60 "no member's command box opened" command_box
sleep "$pause"
xv_hold_key i
xv_poll 10 "I opened no item list" item_list
cp "$XV_SHOT" "$XV_SHOTS/battle_items.png"
xv_hold_key q
xv_poll 10 "Q left the item list open" no_item_list
xv_note "the item list opened and closed"

# --- Fighting at a person's pace --------------------------------------------
# The person watches for a member's command box and answers it 1.5 s after it
# opened (the time spent looking at the screen counts towards those 1.5 s):
# A, then Enter on the first monster; a herb for a member whose HP is red.
deadline=$((SECONDS + 240))
won=""
herbs=0
commands=0
while [ $SECONDS -lt $deadline ]; do
    xv_shot "$XV_TMP/fight.png"
    opened=$(date +%s.%N)
    read -r rewards over box hurt0 hurt1 hurt2 <<<"$(look "$XV_TMP/fight.png")"
    if [ "$rewards" -gt 20 ]; then
        won=1
        break
    fi
    # The game-over box may be closed unseen by an Enter meant for a target:
    # the game's own PartyDead tells.
    if [ "$over" -gt 60 ] || [ "$(xv_lines "state PartyDead")" -gt 0 ]; then
        cp "$XV_TMP/fight.png" "$XV_SHOTS/battle_person_lost.png"
        xv_fail "the party lost the battle after $commands commands at a person's pace"
    fi
    if [ "$box" -le 20 ]; then
        sleep 0.1
        continue
    fi
    patient=""
    for i in 0 1 2; do
        hurt="hurt$i"
        if [ "${!hurt}" -gt 10 ]; then patient=$i; break; fi
    done
    sleep "$(awk -v p="$pause" -v t0="$opened" -v t1="$(date +%s.%N)" 'BEGIN { w = p - (t1 - t0); printf "%.2f", (w > 0 ? w : 0) }')"
    # The last monster may have faded meanwhile: the reward box is not a
    # command box, and an Enter meant for a target would close it unseen.
    still_asking || continue
    commands=$((commands + 1))
    if [ -n "$patient" ] && [ "$herbs" -lt 3 ]; then
        quick i
        quick Return
        for step in 1 2 3; do
            xv_shot "$XV_TMP/who.png"
            framed "$XV_TMP/who.png" "$patient" && break
            quick Right
        done
        quick Return
        herbs=$((herbs + 1))
        xv_note "a herb for member $patient"
        continue
    fi
    quick a
    still_asking || continue
    quick Return
done
[ -n "$won" ] || cp "$XV_TMP/fight.png" "$XV_SHOTS/battle_person_timeout.png"
[ -n "$won" ] || xv_fail "no reward box after 240 s and $commands commands at a person's pace (see battle_person_timeout.png)"
cp "$XV_TMP/fight.png" "$XV_SHOTS/battle_person_rewards.png"
xv_note "won at a person's pace: $commands commands, $herbs herbs"
xv_close_rewards_to_map
exit 0
