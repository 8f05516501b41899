#!/bin/bash
# Recording and replaying a session: a session recorded with --record-input
# (a new game from the title menu, some walking, the menu opened with Esc and
# closed again, then M, Q and Y) is played again by --replay-input with no key
# pressed. The replay goes through the same states, leader tiles and areas,
# receives the same keys, and ends by itself with status 0 where the session
# ended; a game saved in a session is saved to the same bytes by its replay.
# A damaged or foreign recording and an unknown argument are refused with
# status 2 and a message, before any window opens.
set -u
source "$(dirname "$0")/lib.sh"
xv_init "$1" "$2"

recording="$XV_TMP/session.rec"

# with_arguments <argument>...: xv_start_game starts the game with them.
with_arguments() {
    XV_PROGRAM="$XV_TMP/game-with-arguments.sh"
    printf '#!/bin/bash\nexec ./Frostmoot06 %s\n' "$(printf '%q ' "$@")" >"$XV_PROGRAM"
    chmod +x "$XV_PROGRAM"
}

# The trace lines a replay must print again, in order: where the game went,
# and every key and mouse button change it received.
replayed_lines() { grep -E '^(state|leader|area|key|mouse) ' "$XV_GAME_OUT"; }

# refused <what> <file> <message>: the replay of the file ends at once with
# status 2, naming the file and saying the message on standard error.
refused() {
    local errors="$XV_TMP/refused.err" status
    # A window would keep it running: the time-out ends that.
    (cd "$XV_GAME_DIR" && exec timeout 60 env PATH="$XV_TMP/nobin" ./Frostmoot06 --replay-input "$2") \
        >/dev/null 2>"$errors"
    status=$?
    [ "$status" = 2 ] || xv_fail "$1: the replay ended with status $status, not 2 ($(cat "$errors"))"
    grep -qF -- "$2" "$errors" || xv_fail "$1: the message does not name the file: $(cat "$errors")"
    grep -qF -- "$3" "$errors" || xv_fail "$1: the message does not say '$3': $(cat "$errors")"
    xv_note "$1: $(head -1 "$errors")"
}

# --- The session, recorded ------------------------------------------------------
with_arguments --record-input "$recording"
xv_start_game
xv_wait_window 60
xv_open_title_menu
xv_click_title New
xv_wait_state Walking 60
xv_expect_walks Right Down
xv_expect_walks Left Up
xv_press_until_new Escape 0.15 "state InMenu" 30
xv_press_until_new Escape 0.15 "state Walking" 30
xv_wait_state Walking 30
xv_expect_walks Down Right
xv_press_until_new m 0.15 "state InMenu" 30
xv_hold_key q
# Y is held until the program has ended.
xdotool keydown y
xv_wait_exit 30
xdotool keyup y
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Y ended the recorded session with status $XV_EXIT_STATUS"
cp "$recording" "$XV_SHOTS/record_replay_session.rec"
last_line=$(tail -1 "$recording")
[[ "$last_line" =~ ^end\ [0-9]+$ ]] || xv_fail "the recording does not end with its end line: '$last_line'"
replayed_lines >"$XV_TMP/recorded.trace"
for wanted in "state InMenu" "state Walking" "area 0"; do
    grep -qxF "$wanted" "$XV_TMP/recorded.trace" || xv_fail "the recorded session never printed '$wanted'"
done
[ "$(grep -c '^leader ' "$XV_TMP/recorded.trace")" -ge 3 ] || xv_fail "the leader hardly walked in the session"
xv_note "recorded $(wc -l <"$recording") lines up to the $last_line, $(wc -l <"$XV_TMP/recorded.trace") trace lines"

# --- The same session, replayed -----------------------------------------------------
with_arguments --replay-input "$recording"
xv_start_game
xv_wait_exit 180
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "the replay ended with status $XV_EXIT_STATUS"
replayed_lines >"$XV_TMP/replayed.trace"
if ! diff "$XV_TMP/recorded.trace" "$XV_TMP/replayed.trace" >"$XV_TMP/trace.diff"; then
    cp "$XV_TMP/recorded.trace" "$XV_TMP/replayed.trace" "$XV_SHOTS/"
    xv_fail "the replay went another way than the session: $(head -20 "$XV_TMP/trace.diff")"
fi
xv_note "the replay printed the same $(wc -l <"$XV_TMP/replayed.trace") lines (states, leader tiles, areas, input)" \
    "and ended by itself"

# --- A game saved in a session is saved again, to the byte, in its replay -----------
# Slot 1 holds a game below the village's save crystal; the session loads it,
# steps onto the crystal, saves in the empty slot 2 and quits.
game=$(xv_copy_game_dir)
slot2=$(xv_slot_path "$game" 2)
rm -f "$slot2" "$(xv_slot_path "$game" 3)"
read -r crystal_col crystal_row <<<"$(xv_save_point_of "$game/data/areas/village.dat")"
xv_save_at "$game" ./data/areas/village.dat "$crystal_col" $((crystal_row + 1)) gold=11 area_index=0
with_arguments --record-input "$XV_TMP/save.rec"
xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_choose_load 1
xv_step_onto_crystal
xv_save_in_slot 2
xv_press_until_state Return Walking
xv_press_until_new m 0.15 "state InMenu" 30
xv_hold_key q
xdotool keydown y
xv_wait_exit 30
xdotool keyup y
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "Y ended the saving session with status $XV_EXIT_STATUS"
[ -f "$slot2" ] || xv_fail "the session saved nothing in slot 2"
mv "$slot2" "$XV_TMP/saved-in-session.dat"
# The replay starts from the folder as the session found it, later by the clock.
with_arguments --replay-input "$XV_TMP/save.rec"
xv_start_game "$game"
xv_wait_exit 180
[ "$XV_EXIT_STATUS" = 0 ] || xv_fail "the replay of the saving session ended with status $XV_EXIT_STATUS"
[ -f "$slot2" ] || xv_fail "the replay saved nothing in slot 2"
cmp "$XV_TMP/saved-in-session.dat" "$slot2" >/dev/null || xv_fail "the replay saved other bytes than the session"
xv_note "the replay saved the session's game to the byte ($(stat -c %s "$slot2") bytes)"

# --- Recordings and arguments refused --------------------------------------------------
head -c "$(($(stat -c %s "$recording") / 2))" "$recording" >"$XV_TMP/cut.rec"
refused "a recording cut in half" "$XV_TMP/cut.rec" "cut short"
# A session that crashed has no end line: it is replayed to its last tick.
head -n -1 "$recording" >"$XV_TMP/no-end.rec"
last_tick=$(tail -1 "$XV_TMP/no-end.rec" | cut -d' ' -f1)
(cd "$XV_GAME_DIR" && exec timeout 120 env PATH="$XV_TMP/nobin" ./Frostmoot06 --replay-input "$XV_TMP/no-end.rec") \
    >/dev/null 2>"$XV_TMP/no-end.err"
status=$?
[ "$status" = 0 ] || xv_fail "a recording without its end line ended the replay with status $status: $(cat "$XV_TMP/no-end.err")"
grep -qF "replayed up to tick $last_tick" "$XV_TMP/no-end.err" ||
    xv_fail "a recording without its end line was not said to stop at tick $last_tick: $(cat "$XV_TMP/no-end.err")"
xv_note "a recording without its end line replays to tick $last_tick"
sed '2s/.*/seed twelve/' "$recording" >"$XV_TMP/damaged.rec"
refused "a recording with a damaged seed" "$XV_TMP/damaged.rec" "line 2: the seed is not a number"
cp "$XV_GAME_DIR/config.ini" "$XV_TMP/foreign.rec"
refused "a file that is no recording" "$XV_TMP/foreign.rec" "not an input recording"
refused "a recording that does not exist" "$XV_TMP/missing.rec" "No such file"

(cd "$XV_GAME_DIR" && exec timeout 60 env PATH="$XV_TMP/nobin" ./Frostmoot06 --replay "$recording") \
    >/dev/null 2>"$XV_TMP/usage.err"
status=$?
[ "$status" = 2 ] || xv_fail "an unknown argument ended the game with status $status, not 2"
grep -qF "Usage:" "$XV_TMP/usage.err" || xv_fail "an unknown argument gave no usage: $(cat "$XV_TMP/usage.err")"
xv_note "an unknown argument: $(head -1 "$XV_TMP/usage.err")"
echo "PASS test_record_replay"
