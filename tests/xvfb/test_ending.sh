#!/bin/bash
# The ending as a player meets it: a game saved at the Star Gate of Saba, the
# leader just below the Gate Guardian, loads; Enter talks to him, his lines
# lead into the final battle, which a strong party wins with held keys; then
# the closing scene (the square's people gather, the screen fades out and in,
# the closing pages) and the game is back on the title menu by itself.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/sabagate.dat 19 17
# In Saba (area 3), with a party strong enough to win the final battle
# quickly and the first battle's tutorial already seen: PLAYER records hold sprite, name, HP, max HP,
# MP, max MP, STR, DEF, ... after their tag.
/usr/bin/python3 - "$game/data/tally_old.dat" <<'PY' || xv_fail "cannot strengthen the saved party"
import sys
from records import read_fields, write_fields
path = sys.argv[1]
fields = read_fields(path)
fields[3] = b"3"   # Saba: its music and its battle background
for k, f in enumerate(fields):
    if f == b"PLAYER":
        for offset, value in ((3, 900), (4, 900), (7, 300), (8, 200)):
            fields[k + offset] = str(value).encode()
    if f == b"BATTLE":
        fields[k + 1] = b"0"
write_fields(path, fields)
PY

title_menu() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }
# Mean brightness (0..255) of the whole screen.
brightness() { "$XV_CONVERT" "$1" -alpha off -colorspace gray -scale 1x1\! -format "%[fx:int(255*r)]" info:; }

xv_start_game "$game"
xv_wait_window 30
xv_open_title_menu
xv_click 320 295   # Load
sleep 3
xv_shot "$XV_SHOTS/ending_gate.png"
[ "$(brightness "$XV_SHOTS/ending_gate.png")" -gt 60 ] || xv_fail "the Star Gate is not on the screen"

# Enter talks to the guardian; Enter pages through his lines until the battle.
battle=""
for i in $(seq 1 12); do
    xv_hold_key Return
    sleep 1.2
    xv_shot "$XV_TMP/talk.png"
    if xv_battle_panels "$XV_TMP/talk.png"; then battle=1; break; fi
done
[ -n "$battle" ] || xv_fail "no final battle after talking to the guardian (see $XV_TMP/talk.png)"
sleep 2
xv_shot "$XV_SHOTS/ending_battle.png"
xv_note "the final battle has begun"

deadline=$((SECONDS + 150))
won=""
while [ $SECONDS -lt $deadline ]; do
    xv_hold_key a 0.2
    sleep 0.1
    xv_shot "$XV_TMP/fight.png"
    if [ "$(xv_rewards_title "$XV_TMP/fight.png")" -gt 20 ]; then won=1; break; fi
done
[ -n "$won" ] || xv_fail "the final battle was not won in 150 s (see $XV_TMP/fight.png)"
xv_note "the final battle is won"
sleep 1
xv_hold_key Return

# The closing scene: Enter pages through every box; the screen goes dark once
# (the fade) and comes back for the closing pages; then the title menu.
deadline=$((SECONDS + 180))
pages=0
dark=""
back=""
tick=0
while [ $SECONDS -lt $deadline ]; do
    sleep 0.5
    tick=$((tick + 1))
    xv_shot "$XV_TMP/scene.png"
    if title_menu "$XV_TMP/scene.png"; then back=1; break; fi
    [ "$(brightness "$XV_TMP/scene.png")" -lt 20 ] && dark=1
    # Enter every third look: the boxes take their time to grow and shrink.
    if [ $((tick % 3)) -eq 0 ]; then
        pages=$((pages + 1))
        cp "$XV_TMP/scene.png" "$XV_SHOTS/ending_$(printf %02d $pages).png"
        xv_hold_key Return
    fi
done
[ -n "$back" ] || xv_fail "the ending did not return to the title menu (see $XV_TMP/scene.png)"
[ -n "$dark" ] || xv_fail "the screen never faded out during the ending"
cp "$XV_TMP/scene.png" "$XV_SHOTS/ending_title_menu.png"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended instead of showing the title menu"
xv_note "back on the title menu after $pages screens of the closing scene"
echo "PASS: test_ending"
