#!/bin/bash
# The elder's welcome as a player meets it: in a new game the leader walks up
# to Elder Joradn and presses Enter; the elder speaks his scripted lines (a
# box snapped to full size with his name), Enter pages through them, and the
# gift comes in the treasure box: dark green, centred on (320, 190).
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# A private game folder where the leader and the elder are each one colour
# that nothing else uses, so that both can be found on the screen.
game=$(xv_copy_game_dir)
leader_colour=0,255,255
elder_colour=255,128,0
xv_paint_sheets "$game/data/images" caspar=$leader_colour elder=$elder_colour

figure_at() { xv_figure_at "$@"; }

# leader_shown <shot>: the leader's sprite is on the screen.
leader_shown() { [ -n "$(figure_at "$1" "$leader_colour")" ]; }
# leader_still <shot>: the leader stands where the shot before showed him.
LEADER_AT=""
leader_still() {
    local at
    at=$(figure_at "$1" "$leader_colour")
    [ -n "$at" ] && [ "$at" = "$LEADER_AT" ] && return 0
    LEADER_AT=$at
    return 1
}

# The leader, standing below the elder, hides the elder's feet and body:
# the elder is found by his head, which stays in sight, at the offsets from
# his frame that the first look (elder wholly in sight) measured.
ELDER_DX="" ELDER_DY=""
head_box() {  # head_box <shot>: "left top" of the elder's top 10 rows
    local x y w h head
    read -r x y w h <<<"$(xv_figure_box "$1" "$elder_colour")"
    [ -n "${h:-}" ] || return 0
    head=$("$XV_CONVERT" "$1" -crop "640x10+0+$y" +repage -alpha off -fill black +opaque "rgb($elder_colour)" -format %@ info: 2>/dev/null)
    [[ "$head" =~ ^[0-9]+x[0-9]+\+([0-9]+)\+[0-9]+$ ]] || return 0
    echo "${BASH_REMATCH[1]} $y"
}
look() {  # look <name>: once the leader stands still, LX LY (leader) and EX EY (elder, may be empty)
    LEADER_AT=""
    xv_poll 30 "no leader standing on the screen for $1.png" leader_still
    cp "$XV_SHOT" "$XV_SHOTS/$1.png"
    read -r LX LY <<<"$(figure_at "$XV_SHOTS/$1.png" "$leader_colour")"
    local hx hy fx fy
    EX="" EY=""
    read -r hx hy <<<"$(head_box "$XV_SHOTS/$1.png")"
    if [ -n "${hy:-}" ]; then
        if [ -z "$ELDER_DY" ]; then
            read -r fx fy <<<"$(figure_at "$XV_SHOTS/$1.png" "$elder_colour")"
            [ -n "${fy:-}" ] && ELDER_DX=$((hx - fx)) ELDER_DY=$((hy - fy))
        fi
        [ -n "$ELDER_DY" ] && EX=$((hx - ELDER_DX)) EY=$((hy - ELDER_DY))
    fi
    [ -n "${LX:-}" ] || xv_fail "no leader on the screen in $1.png"
}

# Mean red, green and blue (0..255) of a region of a screenshot.
mean_rgb() {
    "$XV_CONVERT" "$1" -crop "$2" +repage -alpha off -scale 1x1\! -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:
}

xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
xv_poll 60 "no leader on the map after New" leader_shown

# Up the lane to the road below the elder's house, then onto the row just
# below him, its feet wholly below the invisible walls under his feet and
# under the chest beside him, 2 pixels a tick at 60 ticks a second.
xv_hold_key Up 0.8
look road
[ -n "${EX:-}" ] || xv_fail "the elder is not on the screen (leader at $LX,$LY)"
xv_note "on the road: leader ($LX,$LY), elder ($EX,$EY)"
# Feet on the row below the elder's: 16 to 30 pixels below his sprite.
below_elder() { look row_up; [ -n "${EY:-}" ] || xv_fail "the elder left the screen"; XV_AT=$((LY - EY)); }
xv_line_up below_elder 23 7 Up Down
[ $((LY - EY)) -ge 16 ] && [ $((LY - EY)) -le 30 ] ||
    xv_fail "the leader ($LX,$LY) is not on the row below the elder ($EX,$EY)"
beside_elder() { look line_up; [ -n "${EX:-}" ] || xv_fail "the elder left the screen"; XV_AT=$((LX - EX)); }
xv_line_up beside_elder 0 6 Left Right
# Up is held until the invisible wall under the elder's feet has stopped the
# leader on the screen (a game that missed a short hold on a busy machine
# still walks while the key is down).
xdotool keydown Up
deadline=$((SECONDS + 20))
while :; do
    look below_elder
    [ $((LY - EY)) -le 24 ] || [ $SECONDS -ge $deadline ] && break
done
xdotool keyup Up
look below_elder
[ "$(( (LX - EX) < 0 ? EX - LX : LX - EX ))" -le 8 ] && [ $((LY - EY)) -ge 16 ] && [ $((LY - EY)) -le 24 ] ||
    xv_fail "the leader ($LX,$LY) did not reach the spot just below the elder ($EX,$EY)"
xv_note "below the elder: leader ($LX,$LY), elder ($EX,$EY)"

# Enter: the elder's scene starts; his first scripted line shows in a box
# at full size around (EX, EY - 50), its title where a full-size box has it.
bx=$((EX < 100 ? 100 : (EX > 490 ? 490 : EX)))
by=$((EY - 50 < 50 ? 50 : EY - 50))
region="120x10+$((bx - 94))+$((by - 47))"
box_title() { [ "$(xv_count_colour "$1" 255,255,0 "$region")" -gt 40 ]; }
xv_hold_key Return
xv_wait_state_any 30 Dialogue RunningSequence
xv_poll 30 "no elder's name in a full-size box at ($bx,$by)" box_title
cp "$XV_SHOT" "$XV_SHOTS/elder_speaks.png"
yellow=$(xv_count_colour "$XV_SHOTS/elder_speaks.png" 255,255,0 "$region")
[ "$yellow" -gt 40 ] || xv_fail "no elder's name in a full-size box at ($bx,$by) ($yellow yellow pixels)"
# "Elder Joradn": twelve letters, wider than eleven.
width=$(xv_text_width "$XV_SHOTS/elder_speaks.png" 255,255,0 "$region")
[ "$width" -gt 88 ] && [ "$width" -le 96 ] || xv_fail "the title is $width pixels wide, not Elder Joradn's twelve letters"
xv_note "the elder speaks: box around ($bx,$by), title $width pixels wide"

# Enter through his three lines; then the gift's box, centred on (320, 190):
# its fill is dark green at half strength over the map, so green leads.
# Enter once on every page of his box (his name over it, and the white of
# its frame and letters a picture not answered yet): the box keeps a press
# made before it takes keys again and turns the page when it may.
gift_shown() {
    read -r r g b <<<"$(mean_rgb "$1" 16x16+400+220)"
    yellow=$(xv_count_colour "$1" 255,255,0 120x10+225+145)
    [ "$yellow" -gt 20 ] && [ "$g" -gt $((r + 20)) ] && [ "$g" -gt $((b + 20)) ]
}
elder_page() {  # elder_page <shot>: the white of the elder's box, as a picture
    "$XV_CONVERT" "$1" -crop "202x102+$((bx - 100))+$((by - 50))" +repage -alpha off \
        -fill black +opaque "rgb(255,255,255)" -format %# info:
}
gift=""
answered=""
deadline=$((SECONDS + 90))
while [ $SECONDS -lt $deadline ]; do
    xv_game_alive "paging through the elder's lines"
    xv_shot "$XV_TMP/gift.png"
    if gift_shown "$XV_TMP/gift.png"; then gift=yes; break; fi
    if box_title "$XV_TMP/gift.png"; then
        page=$(elder_page "$XV_TMP/gift.png")
        if [ "$page" != "$answered" ]; then
            answered=$page
            xv_hold_key Return
        fi
    fi
    sleep 0.05
done
cp "$XV_TMP/gift.png" "$XV_SHOTS/gift.png"
[ -n "$gift" ] || xv_fail "no green treasure box at (320,190) after the elder's lines (rgb $r,$g,$b, $yellow title pixels)"
# "Treasure!": nine letters.
width=$(xv_text_width "$XV_SHOTS/gift.png" 255,255,0 120x10+225+145)
[ "$width" -gt 64 ] && [ "$width" -le 72 ] || xv_fail "the gift's title is $width pixels wide, not Treasure!'s nine letters"
xv_note "the gift: a green box (rgb $r,$g,$b) titled with nine letters"
echo "PASS: test_story"
