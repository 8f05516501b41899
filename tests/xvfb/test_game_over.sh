#!/bin/bash
# A lost battle as a player meets it: a party on its last hit points walks
# the hills' encounter zone until a battle starts, gives no orders and falls;
# the game-over box ("Game Over...", "Press Enter to continue." on dark red)
# appears, Enter fades to the title menu, and Quit ends the game with status 0.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# The new game's three at 1 HP each, tutorial already seen, standing in the
# hills at the gate from the village (tile 27, 37, inside an encounter zone).
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/hills.dat 27 37
/usr/bin/python3 - "$game/data/tally_old.dat" <<'PY' || xv_fail "cannot change the saved game"
import sys
path = sys.argv[1]
data = open(path, "rb").read()
fields, i = [], 0
while i + 3 <= len(data):
    n = data[i + 1] * 255 + data[i + 2]
    fields.append(data[i + 3:i + 3 + n])
    i += 3 + n
for at, field in enumerate(fields):
    if field == b"PLAYER":
        fields[at + 3] = b"1"        # hp, after the sheet and the name
    if field == b"BATTLE":
        fields[at + 1] = b"0"        # the tutorial was seen
with open(path, "wb") as out:
    for f in fields:
        out.write(bytes([1, len(f) // 255, len(f) % 255]) + f)
PY

panels_shown() {
    local x
    for x in 50 230 410 590; do
        [ "$(xv_pixel "$1" "$x" 420)" = "255,255,255" ] || return 1
    done
}
# The box's texts: "Game Over..." in white, "Press Enter to continue." in yellow.
game_over_words() { xv_count_colour "$1" 255,255,255 100x10+280+110; }
continue_words() { xv_count_colour "$1" 255,255,0 200x10+224+180; }

xv_load_from_title "$game"

# Up and down in the zone until the party panels of a battle show.
walked=0
until panels_shown "$XV_TMP/walk.png" 2>/dev/null; do
    [ $walked -lt 150 ] || xv_fail "no battle after 150 s of walking in the hills' encounter zone"
    xv_hold_key Up 0.5
    xv_hold_key Down 0.5
    walked=$((walked + 1))
    xv_shot "$XV_TMP/walk.png"
done
xv_note "battle started; no orders are given"

deadline=$((SECONDS + 150))
lost=""
while [ $SECONDS -lt $deadline ]; do
    sleep 1
    xv_shot "$XV_TMP/battle.png"
    if [ "$(game_over_words "$XV_TMP/battle.png")" -gt 20 ] && [ "$(continue_words "$XV_TMP/battle.png")" -gt 40 ]; then
        lost=1
        break
    fi
done
[ -n "$lost" ] || xv_fail "no game-over box after 150 s of battle (see $XV_TMP/battle.png)"
sleep 1
xv_shot "$XV_SHOTS/game_over.png"
box=$(xv_pixel "$XV_SHOTS/game_over.png" 240 150)
IFS=, read -r r g b <<<"$box"
[ "$r" -gt $((g + 40)) ] && [ "$r" -gt $((b + 40)) ] || xv_fail "the game-over box is $box inside, not dark red"
xv_note "the party fell: the game-over box is shown ($box inside)"

xv_hold_key Return
xv_wait_pixel 290 255 142,3,3 20 || xv_fail "no title menu after Enter on the game-over box"
xv_shot "$XV_SHOTS/game_over_title.png"
xv_note "Enter faded to the title menu"

sleep 0.5
xv_click 320 335   # Quit
xv_wait_exit 30
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Quit after the game over: status $XV_EXIT_STATUS"
xv_note "Quit ended the game with status 0"
exit 0
