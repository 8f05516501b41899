#!/bin/bash
# The saved game under faults in the real game, and the game's end by signal:
#  - bad graphics modes and scales: the message, then a 640 x 480 window;
#  - SIGTERM, SIGINT and SIGHUP end the game through its own Quit, status 0,
#    never an abort (also the end of every other case here);
#  - a save that cannot be read, as a player who is not allowed to read it:
#    Load's slot list calls it damaged and never loads it;
#  - at a save crystal on a full disk (a 1 MB tmpfs mounted here; status 77
#    when it cannot be mounted) and on a write-protected save: "Save failed!"
#    and the old save byte for byte; with room again: "Saved!".
#
#   bash test_save_faults.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

MOUNTED=""
cleanup_mount() { [ -z "$MOUNTED" ] || umount "$MOUNTED" 2>/dev/null; }
trap 'cleanup_mount; xv_cleanup' EXIT

# A small file system to fill, and a player other than root: both need root.
full="$XV_TMP/full"
mkdir -p "$full"
mount -t tmpfs -o size=1m fm-full "$full" 2>/dev/null || { echo "SKIP: cannot mount a tmpfs (not root?)"; exit 77; }
MOUNTED=$full

# --- ending by signal --------------------------------------------------------

# quit_by <signal> [started]: once the title screen is up (or at once when the
# game has started already), the signal ends the game with status 0.
quit_by() {
    if [ -z "${2:-}" ]; then
        xv_wait_state Title 60
        xv_poll 30 "SIG$1: no title screen" xv_title_screen
    fi
    kill -s "$1" "$XV_GAME_PID"
    xv_wait_exit 60
    [ "$XV_EXIT_STATUS" = 0 ] || xv_fail "SIG$1 ended the game with status $XV_EXIT_STATUS"
    if xv_output_has "due to signal"; then xv_fail "SIG$1 went to Allegro's own handler"; fi
}

# game_with_config <lines>: a game folder whose config.ini is the given text.
game_with_config() {
    local dir="$XV_TMP/config.$RANDOM" entry
    mkdir -p "$dir"
    for entry in "$XV_GAME_DIR"/*; do
        [ "$(basename "$entry")" = config.ini ] || ln -sfn "$entry" "$dir/"
    done
    printf '%b' "$1" >"$dir/config.ini"
    echo "$dir"
}

# --- bad modes and scales: a message, then the default window -----------------
mode_cases=(
    "0 0 32|1|Incorrect screen size"
    "99999 99999 32|1|Incorrect screen size"
    "-640 -480 32|1|Incorrect screen size"
    "640 480 12|1|Incorrect colour depth"
    "640 480 32|99999|"
)
for entry in "${mode_cases[@]}"; do
    IFS='|' read -r mode scale message <<<"$entry"
    xv_start_game "$(game_with_config "[graphics]\nwindowed = TRUE\nmode = $mode\nscale = $scale\n[time]\nclock_speed = 60\n")"
    xv_wait_window 60
    size=$(xdotool getwindowgeometry "$XV_WINDOW_ID" | awk '/Geometry/ { print $2 }')
    [ "$size" = 640x480 ] || xv_fail "mode $mode, scale $scale: a $size window, wanted 640x480"
    quit_by TERM
    [ -z "$message" ] || xv_output_has "ERROR:  $message in graphics.mode in config.ini" ||
        xv_fail "mode $mode: no message '$message'"
    xv_note "mode $mode, scale $scale: a 640x480 window${message:+ after '$message'}; SIGTERM ended it with status 0"
done

# --- the three signals, again and again -----------------------------------------
for signal in HUP INT TERM; do
    xv_start_game
    xv_wait_window 60
    quit_by "$signal"
done
xv_note "SIGTERM, SIGINT and SIGHUP: status 0 each time, never an abort"

# --- a save that cannot be read, as a player without the right to read it ---------
game=$(xv_copy_game_dir)
xv_save_at "$game" ./data/areas/village.dat 10 10
chmod 000 "$game/data/tally_old.dat"
# The game runs as nobody, who can reach the game folder but not the save.
chmod 755 "$XV_TMP"
chmod -R a+rX "$game"
chmod 000 "$game/data/tally_old.dat"
printf '#!/bin/sh\nexec /usr/bin/setpriv --reuid=nobody --regid=nogroup --clear-groups ./Frostmoot06\n' >"$XV_TMP/as-nobody"
chmod 755 "$XV_TMP/as-nobody"
XV_PROGRAM="$XV_TMP/as-nobody"
xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title Load
xv_wait_state LoadSlots 60
slot_one_damaged() { xv_slot_damaged "$1" 1; }
xv_poll 30 "the slot list does not call the unreadable save damaged" slot_one_damaged
cp "$XV_SHOT" "$XV_SHOTS/slots_unreadable_save.png"
xv_hold_key Return
xv_poll 30 "no notice after Enter on the unreadable save" xv_slot_notice
[ "$(xv_trace_state | cut -d' ' -f2)" = LoadSlots ] || xv_fail "Enter on an unreadable save left the slot list"
quit_by TERM started
XV_PROGRAM=./Frostmoot06
xv_note "an unreadable save: 'Damaged' in the slot list, and Enter does not load it"

# --- at a save crystal: a full disk, a write-protected save ------------------------
# The data folder lies on the full tmpfs, its files links to the game's; the
# saved game stands at the new game's start in the village, beside its save
# point.
mkdir "$full/data"
for entry in "$XV_GAME_DIR"/data/*; do ln -s "$entry" "$full/data/"; done
rm -f "$full/data/tally_old.dat"
game="$XV_TMP/on-full-disk"
mkdir -p "$game"
for entry in "$XV_GAME_DIR"/*; do
    [ "$(basename "$entry")" = data ] || ln -sfn "$entry" "$game/"
done
ln -sfn "$full/data" "$game/data"
records="$(dirname "$0")/records.py"
col=$(/usr/bin/python3 "$records" get "$XV_GAME_DIR/data/tally_new.dat" col) &&
    row=$(/usr/bin/python3 "$records" get "$XV_GAME_DIR/data/tally_new.dat" row) ||
    xv_fail "cannot read the new game's start"
xv_save_at "$full" ./data/areas/village.dat "$col" "$row"
cp "$full/data/tally_old.dat" "$XV_TMP/old_save.dat"
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null
[ "$(df --output=avail "$full" | tail -1 | tr -d " ")" = 0 ] || xv_fail "the tmpfs is not full"

PROMPT_YELLOW=255,255,0
prompt_up() { [ "$(xv_count_colour "$1" $PROMPT_YELLOW 90x10+284+79)" -ge 20 ]; }
# hold_until_prompt <key>: holds the key until the game asks at the save
# point; status 1 when the leader has walked on for 8 s without it.
hold_until_prompt() {
    local deadline=$((SECONDS + 8)) found=1 before
    if [ "$(xv_trace_state | cut -d' ' -f2)" = SavePrompt ]; then
        xv_poll 30 "no \"Save Game?\" at the save point" prompt_up
        return 0
    fi
    before=$(xv_lines "state SavePrompt")
    xdotool keydown "$1"
    while [ $SECONDS -lt $deadline ]; do
        if [ "$(xv_lines "state SavePrompt")" -gt "$before" ]; then found=0; break; fi
        sleep 0.05
    done
    xdotool keyup "$1"
    [ $found = 0 ] && xv_poll 30 "no \"Save Game?\" at the save point" prompt_up
    return $found
}
# From the start, a step west puts the leader under the well; walking north
# the well stops him on the save point's row, if he does not stand on it
# already; then west finds it.
walk_to_crystal() {
    xv_hold_key Left 0.15
    hold_until_prompt Up || hold_until_prompt Left || xv_fail "no save prompt at the save point"
}
step_onto_crystal() { hold_until_prompt Up || hold_until_prompt Left || xv_fail "no save prompt again"; }
# answer_yes_and_wait <what> <r,g,b> <WxH+X+Y>: Y, then the notice's colour.
answer_yes_and_wait() {
    notice() { [ "$(xv_count_colour "$1" "$2" "$3")" -ge 20 ]; }
    xv_save_in_slot 1
    xv_poll 30 "no \"$1\" after saving in slot 1" notice "$2" "$3"
    cp "$XV_SHOT" "$XV_SHOTS/save_$4.png"
}
FAILED_RED=200,0,0 FAILED_AREA=100x10+270+109
SAVED_GREEN=0,255,0 SAVED_AREA=60x10+286+109
old_save_kept() { cmp -s "$full/data/tally_old.dat" "$XV_TMP/old_save.dat" || xv_fail "$1: the old save changed"; }
no_temporary_left() {
    local stray
    stray=$(ls -A "$full/data" | grep '^tally_old\.dat\..' | grep -v '\.lock$')
    [ -z "$stray" ] || xv_fail "$1: left behind: $stray"
}
# off_and_on: Enter closes the notice; a step down and back asks again.
off_and_on() {
    xv_press_until_state Return Walking
    xv_hold_key Down 0.3
    step_onto_crystal
}

xv_load_from_title "$game"
walk_to_crystal
answer_yes_and_wait "Save failed!" $FAILED_RED $FAILED_AREA full_disk
old_save_kept "a full disk"
no_temporary_left "a full disk"
xv_note "a full disk: \"Save failed!\", the old save whole"

rm -f "$full/filler"
chmod 444 "$full/data/tally_old.dat"
off_and_on
answer_yes_and_wait "Save failed!" $FAILED_RED $FAILED_AREA write_protected
old_save_kept "a write-protected save"
xv_note "a write-protected save: \"Save failed!\", the save untouched"

chmod 644 "$full/data/tally_old.dat"
off_and_on
answer_yes_and_wait "Saved!" $SAVED_GREEN $SAVED_AREA saved
[ "$(head -c 27 "$full/data/tally_old.dat" | tail -c 24)" = ./data/areas/village.dat ] ||
    xv_fail "the new save does not begin with the village's area"
no_temporary_left "a good save"
kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
xv_press_until_state Return Walking
kill -s TERM "$XV_GAME_PID"
xv_wait_exit 60
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "SIGTERM after saving: status $XV_EXIT_STATUS"
xv_note "with room again: \"Saved!\""
echo "PASS test_save_faults"
