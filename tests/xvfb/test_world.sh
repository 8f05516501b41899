#!/bin/bash
# The world as a player meets it: New shows the valley with its title floating
# in; held arrow keys walk the leader and walls stop it; Enter beside a person
# opens the message box with the person's name; a teleport fades over to the
# hills; a saved game at the cavern's mouth walks into the cave, which shows
# its own title.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

# A private game folder where the leader's sheet (and Hanna's, the village's
# only woman.bmp) is one colour that no map or person uses, so that each can
# be found on the screen.
game=$(xv_copy_game_dir)
leader_colour=0,255,255
hanna_colour=20,240,90
xv_paint_sheets "$game/data/images" caspar=$leader_colour woman=$hanna_colour

# A saved game standing in the hills just below the cavern's mouth
# (tile 27, 6), otherwise the new game's party.
xv_save_at "$game" ./data/areas/hills.dat 27 6

# leader_at <shot>: prints "x y", the leader sprite's top-left corner on the
# screen (the sheet's frames are filled from (4, 2) to (19, 31)); nothing
# when the leader is not on the screen.
leader_at() { xv_figure_at "$1" "$leader_colour"; }

# shot_leader <name>: LX LY of the leader once it stands still (the same
# place in two screenshots one after the other); the last one is kept.
shot_leader() {
    local deadline=$((SECONDS + 20)) before="" now
    while :; do
        xv_shot "$XV_SHOTS/$1.png"
        now=$(leader_at "$XV_SHOTS/$1.png")
        [ -n "$now" ] && [ "$now" = "$before" ] && break
        before=$now
        [ $SECONDS -lt $deadline ] || xv_fail "no leader standing still on the screen in $1.png"
    done
    read -r LX LY <<<"$now"
}

brightness() { "$XV_CONVERT" "$1" -colorspace Gray -format "%[fx:int(1000*mean)]" info:; }

# start_from <New|Load>: the title screen, Enter, then the title menu's button
# (Load takes slot 1 from the slot list).
start_from() {
    xv_start_game "$game"
    xv_wait_window 60
    xv_open_title_menu
    if [ "$1" = Load ]; then xv_choose_load 1; else xv_click_title New; fi
    xv_wait_state Walking 60
    xv_poll 20 "the party never appeared on a map" has_leader
}
has_leader() { [ -n "$(leader_at "$1")" ]; }

# --- New: the valley, its title, walking and a wall -----------------------
start_from New
title_floats() { [ "$(xv_title_underline "$1")" -gt 150 ]; }
xv_poll 20 "no area title floating in" title_floats
shot_leader valley_start
[ "$LX $LY" = "320 240" ] || xv_fail "the new game's leader is at ($LX,$LY), not (320,240)"
underline=$(xv_title_underline "$XV_SHOTS/valley_start.png")
[ "$underline" -gt 150 ] || xv_fail "no area title floating in ($underline underline pixels)"
xv_note "valley: leader at ($LX,$LY), title underline $underline pixels"

xv_hold_key Down 0.3
shot_leader valley_down
# (how far depends on how long the key was really held on a busy machine)
[ "$LX" -eq 320 ] && [ "$LY" -gt 250 ] ||
    xv_fail "holding Down for 0.3 s left the leader at ($LX,$LY)"
xv_note "after Down: ($LX,$LY)"
# On down to the wall at the valley's bottom edge, past the bridge.
xv_hold_key Down 4
shot_leader valley_wall1
first="$LX $LY"
xv_hold_key Down 1
shot_leader valley_wall2
[ "$LX $LY" = "$first" ] || xv_fail "the wall did not stop the leader: ($first) then ($LX,$LY)"
[ "$LY" -gt 380 ] && [ "$LY" -lt 448 ] || xv_fail "the leader stopped at ($LX,$LY), not at the bottom wall"
xv_note "the bottom wall stops the leader at ($LX,$LY)"
xv_stop_game

# --- New again: Hanna by the well ------------------------------------------
# Hanna stands on tile (19, 14) with a wall below her. The leader walks left
# until the game says his feet stand in column 19, then up until the wall
# stops him. He first steps down a row: straight left from the start crosses
# the save crystal, whose question would stop the walk. Where the camera
# stands depends on the way walked, so the screen is read relative to Hanna,
# whose sprite stands at map (304, 224): the camera is at (304 - HX, 224 - HY).
start_from 255
xv_hold_key Down 0.3
xv_hold_key Left 0.7
xv_walk_to_column 19
hanna_at() { xv_figure_at "$1" "$hanna_colour"; }
# The feet in the middle of the column (its probe 6 to 10 pixels in): feet
# hanging over the next column would slide the leader past the wall.
probe_in_column() {
    shot_leader hanna_line
    read -r HX HY <<<"$(hanna_at "$XV_SHOTS/hanna_line.png")"
    [ -n "${HY:-}" ] || xv_fail "Hanna is not on the screen"
    XV_AT=$((LX + 304 - HX + 12 - 19 * 16))
}
xv_line_up probe_in_column 8 2 Left Right
xv_hold_key Up 1
shot_leader hanna_wall
read -r HX HY <<<"$(hanna_at "$XV_SHOTS/hanna_wall.png")"
[ -n "${HY:-}" ] || xv_fail "Hanna is not on the screen"
CX=$((304 - HX)) CY=$((224 - HY))
[ $(((LX + CX + 12) / 16)) -eq 19 ] || xv_fail "the leader under Hanna is drawn at map x $((LX + CX)), not in column 19"
[ $((LY + CY)) -eq 240 ] || xv_fail "the wall below Hanna should stop the leader at map y 240, not $((LY + CY))"
xv_note "below Hanna: leader at map ($((LX + CX)),$((LY + CY))), camera at ($CX,$CY)"
xv_hold_key Return
xv_wait_state_any 20 Dialogue >/dev/null
# The box stands 50 pixels above Hanna: 200 x 100 around map (304, 174), her
# name in yellow at its top left.
name_region="120x10+$((206 - CX))+$((127 - CY))"
text_region="190x70+$((206 - CX))+$((140 - CY))"
corner_x=$((204 - CX)) corner_y=$((124 - CY))
box_stands() {
    [ "$(xv_count_colour "$1" 255,255,0 "$name_region")" -gt 20 ] &&
        [ "$(xv_count_colour "$1" 255,255,255 "$text_region")" -gt 50 ] &&
        [ "$(xv_pixel "$1" "$corner_x" "$corner_y")" = "255,255,255" ]
}
xv_poll 20 "no message box with Hanna's name, text and white frame" box_stands
shot="$XV_SHOTS/hanna_talks.png"
cp "$XV_SHOT" "$shot"
yellow=$(xv_count_colour "$shot" 255,255,0 "$name_region")
white=$(xv_count_colour "$shot" 255,255,255 "$text_region")
# "Hanna": five letters, wider than four and narrower than six.
width=$(xv_text_width "$shot" 255,255,0 "$name_region")
[ "$width" -gt 32 ] && [ "$width" -le 40 ] || xv_fail "the title is $width pixels wide, not the five letters of Hanna"
xv_note "Hanna talks: $yellow name pixels ($width wide), $white text pixels"
# Enter pages on to the end and closes the box (text shows only while the
# box stands still, so the name goes as soon as it starts to shrink).
xv_press_until_state Return Walking
box_gone() { [ "$(xv_pixel "$1" "$corner_x" "$corner_y")" != "255,255,255" ] && [ "$(xv_count_colour "$1" 255,255,0 "$name_region")" -eq 0 ]; }
xv_poll 20 "the box is still there after Enter closed the talk" box_gone
cp "$XV_SHOT" "$XV_SHOTS/hanna_closed.png"
xv_stop_game

# --- New again: north through the village gate to the hills ----------------
start_from 255
shot_leader gate_start
areas_before=$(grep -c '^area ' "$XV_GAME_OUT")
before=$(brightness "$XV_SHOTS/gate_start.png")
# Up is held until the game starts the teleport, so that no step is taken in
# the hills; the screen is then watched for the fade until the hills settle.
xdotool keydown Up
xv_await_state 30 MapTransition || { xdotool keyup Up; xv_fail "walking up to the gate started no teleport (last: $(xv_trace_state))"; }
xdotool keyup Up
darkest=$before
deadline=$((SECONDS + 30))
while [ $SECONDS -lt $deadline ]; do
    xv_shot "$XV_TMP/gate.png"
    level=$(brightness "$XV_TMP/gate.png")
    [ "$level" -lt "$darkest" ] && darkest=$level
    [ "$level" -lt $((before / 2)) ] && break
    [ "$(xv_trace_state)" = "settled Walking" ] && break
done
[ "$darkest" -lt $((before / 2)) ] || xv_fail "no fade at the gate (brightness $before, darkest $darkest)"
cp "$XV_TMP/gate.png" "$XV_SHOTS/gate_fading.png"
xv_wait_state Walking 60
shot_leader hills
# The hills' teleport target is tile (27, 37), in the middle of the screen's
# width (the camera stands at the map's bottom). The hills are the valley's
# too: no title floats in.
[ "$(xv_leader)" = "27 37" ] || xv_fail "the leader arrived in the hills at tile ($(xv_leader)), not (27 37)"
[ "$LX" -eq 320 ] && [ "$LY" -ge 300 ] && [ "$LY" -le 368 ] ||
    xv_fail "in the hills the leader is drawn at ($LX,$LY), not near (320,368)"
changed=$("$XV_CONVERT" "$XV_SHOTS/gate_start.png" "$XV_SHOTS/hills.png" -compose difference -composite \
    -colorspace Gray -threshold 5% -format "%[fx:int(100*mean)]" info:)
[ "$changed" -gt 40 ] || xv_fail "the hills look like the village ($changed % of the screen changed)"
# (the valley's own title, floated in at New, may still be fading out).
[ "$(grep -c '^area ' "$XV_GAME_OUT")" = "$areas_before" ] || xv_fail "a title floats in over the hills"
xv_note "the gate faded (brightness $before down to $darkest) into the hills"
xv_stop_game

# --- Load: the saved game at the cavern's mouth, into the cave --------------
start_from Load
xv_hold_key Up 0.8
# Letter 25 of the cavern's title ('n' of Cavern) is a blank in the valley's.
cavern_title() {
    [ -n "$(leader_at "$1")" ] || return 1
    local letters
    letters=$(xv_count_greys "$1" 8x8+300+232 120)
    [ "$letters" -ge 4 ] && [ "$(xv_title_underline "$1")" -gt 150 ]
}
xv_poll 30 "no cavern title after walking into the cave" cavern_title
cp "$XV_SHOT" "$XV_TMP/cave.png"
cp "$XV_TMP/cave.png" "$XV_SHOTS/cave.png"
cave=$(brightness "$XV_SHOTS/cave.png")
[ "$cave" -lt "$before" ] || xv_fail "the cave ($cave) is not darker than the valley ($before)"
xv_note "the cave shows Tulkarm's Cavern (brightness $cave)"
echo "PASS: test_world"
