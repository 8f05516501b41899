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
# In Saba (area 3: its music and its battle background), with a party strong
# enough to win the final battle quickly and the first battle's tutorial
# already seen.
xv_save_at "$game" ./data/areas/sabagate.dat 19 17 area_index=3 \
    member.*.hp=900 member.*.max_hp=900 member.*.str=300 member.*.def=200 tutorial=0

title_menu() { [ "$(xv_pixel "$1" 290 255)" = "142,3,3" ]; }
# Mean brightness (0..255) of the whole screen.
brightness() { "$XV_CONVERT" "$1" -alpha off -colorspace gray -scale 1x1\! -format "%[fx:int(255*r)]" info:; }
# page_shown <shot>: a message box stands with its page: its frame and its
# letters, the only pure white in Saba, more of it than an empty frame has.
# PAGE is the picture of that white, to tell one page from the next.
PAGE=""
page_shown() {
    [ "$(xv_count_colour "$1" 255,255,255)" -gt 700 ] || return 1
    PAGE=$("$XV_CONVERT" "$1" -alpha off -fill black +opaque "rgb(255,255,255)" -format %# info:)
}

xv_load_from_title "$game"
xv_shot "$XV_SHOTS/ending_gate.png"
[ "$(brightness "$XV_SHOTS/ending_gate.png")" -gt 60 ] || xv_fail "the Star Gate is not on the screen"

# Enter talks to the guardian; Enter pages through his lines until the battle
# (a press, then up to two seconds for the battle to begin).
xv_press_until_new Return 0.15 "state BattleIntro" 90
xv_wait_state InBattle 60
xv_poll 30 "no party panels in the final battle" xv_battle_panels
cp "$XV_SHOT" "$XV_SHOTS/ending_battle.png"
# Saba's own battle picture has the star over the gate where the desert's has dusk.
star=$(xv_pixel "$XV_SHOTS/ending_battle.png" 320 74)
xv_near "$star" 255,250,226 12 || xv_fail "the final battle is not fought under Saba's star (the pixel is $star)"
xv_note "the final battle has begun"

xv_fight_until xv_rewards_shown 150 a
xv_note "the final battle is won"

# Enter closes the reward box (pressed until the battle ends).
xv_press_until_state Return BattleOutro
# The map is back at full strength (the battle's own white is gone from the
# screen) before the scene's pages are looked for.
xv_wait_state RunningSequence 60

# The closing scene: Enter once on every page its boxes show; the screen goes
# dark once (the fade) and comes back for the closing pages; then the title
# menu. A box keeps a press made while it still opens and turns the page as
# soon as it may, so the next press waits for the next page on the screen.
deadline=$((SECONDS + 180))
pages=0
dark=""
back=""
answered=""
while [ $SECONDS -lt $deadline ]; do
    xv_game_alive "the closing scene"
    xv_shot "$XV_TMP/scene.png"
    if title_menu "$XV_TMP/scene.png"; then back=1; break; fi
    [ "$(brightness "$XV_TMP/scene.png")" -lt 20 ] && dark=1
    if page_shown "$XV_TMP/scene.png" && [ "$PAGE" != "$answered" ]; then
        answered=$PAGE
        pages=$((pages + 1))
        cp "$XV_TMP/scene.png" "$XV_SHOTS/ending_$(printf %02d $pages).png"
        xv_hold_key Return
    fi
    sleep 0.05
done
[ -n "$back" ] || xv_fail "the ending did not return to the title menu (see $XV_TMP/scene.png)"
[ -n "$dark" ] || xv_fail "the screen never faded out during the ending"
xv_wait_state TitleMenu 60
xv_shot "$XV_SHOTS/ending_title_menu.png"
title_menu "$XV_SHOTS/ending_title_menu.png" || xv_fail "the title menu does not stay after the ending"
xv_game_alive "the game ended instead of showing the title menu"
xv_note "back on the title menu after $pages pages of the closing scene"
echo "PASS: test_ending"
