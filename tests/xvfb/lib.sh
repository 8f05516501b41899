# Helpers for whole-game tests in a real window under Xvfb.
# Source this file from a test script; every helper is prefixed xv_.
#
#   source "$(dirname "$0")/lib.sh"
#   xv_init "$1" "$2"          # game dir, shots dir; starts Xvfb, sets DISPLAY
#   xv_start_game              # runs ./Frostmoot06 in the game dir
#   xv_wait_window 20          # the game window has appeared: XV_WINDOW_ID
#   xv_hold_key Return
#   xv_shot "$XV_SHOTS/title.png"
#   xv_pixel "$XV_SHOTS/title.png" 10 10      # prints r,g,b
#
# Everything started here is stopped again when the script exits.

XV_TMP=""
XV_XVFB_PID=""
XV_GAME_PID=""
XV_GAME_DIR=""
XV_SHOTS=""
XV_GAME_OUT=""
XV_WINDOW_NAME='^ Frostmoot06: Ambergate$'
XV_CONVERT=/usr/bin/convert

xv_fail() {
    echo "FAIL: $*" >&2
    if [ -n "$XV_GAME_OUT" ] && [ -s "$XV_GAME_OUT" ]; then
        echo "--- game output:" >&2
        cat "$XV_GAME_OUT" >&2
    fi
    exit 1
}

xv_note() { echo "-- $*"; }

xv_cleanup() {
    if [ -n "$XV_GAME_PID" ] && kill -0 "$XV_GAME_PID" 2>/dev/null; then
        kill "$XV_GAME_PID" 2>/dev/null
        wait "$XV_GAME_PID" 2>/dev/null
    fi
    if [ -n "$XV_XVFB_PID" ] && kill -0 "$XV_XVFB_PID" 2>/dev/null; then
        kill "$XV_XVFB_PID" 2>/dev/null
        wait "$XV_XVFB_PID" 2>/dev/null
    fi
    [ -n "$XV_TMP" ] && rm -rf "$XV_TMP"
}

# xv_start_xvfb [geometry]: a fresh Xvfb (640x480x24 by default), DISPLAY set.
# Xvfb picks a free display number itself (-displayfd), so tests running side
# by side never end up talking to one another's server. -noreset: without it
# the server resets when its last client (the game just stopped) leaves, and
# a game started at that moment cannot connect.
xv_start_xvfb() {
    local geometry=${1:-640x480x24} n="" i
    : >"$XV_TMP/display"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$XV_TMP/display" >"$XV_TMP/xvfb.log" 2>&1 &
    XV_XVFB_PID=$!
    for i in $(seq 1 200); do
        n=$(tr -dc '0-9' <"$XV_TMP/display")
        [ -n "$n" ] && break
        kill -0 "$XV_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$n" ] || xv_fail "Xvfb did not start: $(cat "$XV_TMP/xvfb.log")"
    export DISPLAY=":$n"
    for i in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    xv_fail "Xvfb on $DISPLAY does not answer"
}

# xv_init <game-dir> <shots-dir> [geometry]
# The tests' Python reads and writes record files with records.py from here.
export PYTHONPATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)${PYTHONPATH:+:$PYTHONPATH}"
export PYTHONDONTWRITEBYTECODE=1

xv_init() {
    XV_GAME_DIR=$(cd "$1" 2>/dev/null && pwd) || xv_fail "no game dir '$1'"
    XV_SHOTS=${2:-$XV_GAME_DIR/../xvfb-shots}
    mkdir -p "$XV_SHOTS" || xv_fail "cannot make shots dir '$XV_SHOTS'"
    XV_SHOTS=$(cd "$XV_SHOTS" && pwd)
    [ -x "$XV_GAME_DIR/Frostmoot06" ] || xv_fail "no game program in $XV_GAME_DIR"
    XV_TMP=$(mktemp -d /tmp/fm-xvfb.XXXXXX)
    # The game's own PATH: nothing on it, so that allegro_message finds no
    # xmessage box to block on and prints to stdout instead.
    mkdir -p "$XV_TMP/nobin"
    trap xv_cleanup EXIT
    trap 'exit 130' INT TERM
    xv_start_xvfb "${3:-640x480x24}"
}

# xv_copy_game_dir: a private copy of the game folder (to break or change it);
# prints its path. The program and data are copied, so the copy may be edited.
xv_copy_game_dir() {
    local copy="$XV_TMP/game-copy.$RANDOM"
    cp -r "$XV_GAME_DIR" "$copy" || xv_fail "cannot copy the game dir"
    echo "$copy"
}

# xv_start_game [game-dir] [env arguments...]: runs the game (through env, so
# "-u DISPLAY" or "NAME=value" may be given) with the
# folder as its working directory; output goes to $XV_GAME_OUT.
# XV_PROGRAM names what is started (another program, such as an installed
# launcher, may be set) and XV_PROGRAM_PATH its PATH.
XV_PROGRAM=./Frostmoot06
XV_PROGRAM_PATH=""
xv_start_game() {
    local dir=${1:-$XV_GAME_DIR}
    shift || true
    XV_GAME_OUT="$XV_TMP/game.out"
    : >"$XV_GAME_OUT"
    (cd "$dir" && exec env "$@" FROSTMOOT_TRACE=1 PATH="${XV_PROGRAM_PATH:-$XV_TMP/nobin}" "$XV_PROGRAM") >"$XV_GAME_OUT" 2>&1 &
    XV_GAME_PID=$!
}

# xv_wait_window [timeout-seconds]: waits until the game's window exists and
# sets XV_WINDOW_ID (call it directly, not in $(...)).
XV_WINDOW_ID=""
xv_wait_window() {
    xv_window_or_exit "${1:-20}" || xv_fail "the game ended before its window appeared"
}

# xv_window_or_exit [timeout]: waits for the window (status 0) or for the
# game to end (status 1); for games that may rightly end at start-up.
xv_window_or_exit() {
    local timeout=${1:-20} deadline id
    deadline=$((SECONDS + timeout))
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --name "$XV_WINDOW_NAME" 2>/dev/null | head -1)
        if [ -n "$id" ]; then
            XV_WINDOW_ID=$id
            return 0
        fi
        if ! kill -0 "$XV_GAME_PID" 2>/dev/null; then
            return 1
        fi
        sleep 0.1
    done
    xv_fail "no window named '$XV_WINDOW_NAME' after ${timeout}s"
}

# The game prints every key and mouse button it receives ("key <scancode>
# down|up", "mouse <button> down|up"). A press made as a person makes one is
# a key held a moment and let go; the next press waits until the game has
# received the release, so no two presses can merge into one, whatever the
# machine's load.

# xv_releases: how many releases the game has received so far.
xv_releases() { grep -cE '^(key|mouse) [0-9]+ up$' "$XV_GAME_OUT" 2>/dev/null; }

# xv_await_release <count-before> [what]: the game has received a release
# since the count was taken (or it has ended, which the caller checks).
xv_await_release() {
    local deadline=$((SECONDS + 30))
    while [ "$(xv_releases)" -le "$1" ]; do
        kill -0 "$XV_GAME_PID" 2>/dev/null || return 0
        [ $SECONDS -lt $deadline ] || xv_fail "the game did not receive the release of ${2:-a key} in 30s"
        sleep 0.02
    done
}

# xv_hold_key <keysym> [seconds]: the key held for a person's press (0.15 s)
# or the time given, let go, and the release received by the game.
xv_hold_key() {
    local before
    before=$(xv_releases)
    xdotool keydown "$1"
    sleep "${2:-0.15}"
    xdotool keyup "$1"
    xv_await_release "$before" "$1"
}

# xv_key_down <keysym> / xv_key_up <keysym>: a key held while the test waits
# for something, then let go (and the release received).
xv_key_down() {
    XV_RELEASES_BEFORE=$(xv_releases)
    xdotool keydown "$1"
}
xv_key_up() {
    xdotool keyup "$1"
    xv_await_release "${XV_RELEASES_BEFORE:-0}" "$1"
}

# xv_click <x> <y> [seconds]: left button held at a screen position, let go,
# and the release received.
xv_click() {
    local before
    xdotool mousemove "$1" "$2"
    sleep 0.05
    before=$(xv_releases)
    xdotool mousedown 1
    sleep "${3:-0.15}"
    xdotool mouseup 1
    xv_await_release "$before" "the mouse button"
}

# xv_shot <file.png>: the whole screen.
xv_shot() {
    xwd -root -silent -display "$DISPLAY" | "$XV_CONVERT" xwd:- "$1" 2>/dev/null ||
        xv_fail "screenshot to $1 failed"
}

# xv_pixel <file.png> <x> <y>: prints "r,g,b".
xv_pixel() {
    "$XV_CONVERT" "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# xv_near <r,g,b> <r,g,b> [tolerance]: true when every component is within tolerance.
xv_near() {
    local tol=${3:-0} a b
    IFS=, read -r -a a <<<"$1"
    IFS=, read -r -a b <<<"$2"
    local i d
    for i in 0 1 2; do
        d=$((a[i] - b[i]))
        [ ${d#-} -le "$tol" ] || return 1
    done
    return 0
}

# xv_wait_pixel <x> <y> <r,g,b> [timeout] [tolerance]: polls screenshots until
# the pixel has the colour; leaves the last one in $XV_TMP/poll.png.
xv_wait_pixel() {
    local x=$1 y=$2 want=$3 timeout=${4:-10} tol=${5:-0} deadline got
    deadline=$((SECONDS + timeout))
    while :; do
        xv_shot "$XV_TMP/poll.png"
        got=$(xv_pixel "$XV_TMP/poll.png" "$x" "$y")
        if xv_near "$got" "$want" "$tol"; then return 0; fi
        [ $SECONDS -lt $deadline ] || { echo "pixel ($x,$y) is $got, wanted $want" >&2; return 1; }
        sleep 0.1
    done
}

# xv_wait_exit [timeout]: waits for the game to end and sets XV_EXIT_STATUS to
# its exit status. Fails when it still runs after the timeout. Call it
# directly, not in $(...): only this shell can collect the game's status.
XV_EXIT_STATUS=""
xv_wait_exit() {
    local timeout=${1:-10} deadline
    deadline=$((SECONDS + timeout))
    while kill -0 "$XV_GAME_PID" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || xv_fail "the game still runs after ${timeout}s"
        sleep 0.1
    done
    wait "$XV_GAME_PID"
    XV_EXIT_STATUS=$?
    XV_GAME_PID=""
}

# xv_output_has <text>: the game's output contains the exact text.
xv_output_has() { grep -qF -- "$1" "$XV_GAME_OUT"; }

# xv_close_window [window-id]: the window manager's close button (the
# WM_DELETE_WINDOW message; there is no window manager under Xvfb).
xv_close_window() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "${1:-$XV_WINDOW_ID}" ||
        xv_fail "could not send the close message"
}

# xv_count_colour <file.png> <r,g,b> [geometry WxH+X+Y]: pixels of exactly that colour.
xv_count_colour() {
    local region=()
    [ -n "${3:-}" ] && region=(-crop "$3" +repage)
    "$XV_CONVERT" "$1" "${region[@]}" -alpha off -format %c histogram:info:- |
        awk -v want="($2)" '{
            key = substr($0, index($0, "("), index($0, ")") - index($0, "(") + 1)
            gsub(/ /, "", key)
            count = $1
            sub(":", "", count)
            if (key == want) n += count
        } END { print n + 0 }'
}

# xv_count_colours <shot> <r,g,b@WxH+X+Y>...: xv_count_colour for several
# regions at once (one reading of the picture), counts on one line.
xv_count_colours() {
    /usr/bin/python3 - "$@" <<'PY'
import re, sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB")
counts = []
for region in sys.argv[2:]:
    rgb, w, h, x, y = re.fullmatch(r"(\d+,\d+,\d+)@(\d+)x(\d+)\+(\d+)\+(\d+)", region).groups()
    colour = tuple(int(c) for c in rgb.split(","))
    w, h, x, y = int(w), int(h), int(x), int(y)
    counts.append(sum(1 for p in shot.crop((x, y, x + w, y + h)).getdata() if p == colour))
print(*counts)
PY
}

# xv_rewards_title <shot>: yellow pixels of the reward box's "Rewards:" title.
xv_rewards_title() { xv_count_colour "$1" 255,255,0 80x10+223+198; }

# xv_tutorial_title <shot>: yellow pixels of the tutorial's "Your first battle!".
xv_tutorial_title() { xv_count_colour "$1" 255,255,0 150x10+224+78; }

# xv_picture_pixel <picture> <x> <y>: "r,g,b" of a picture file (PCX, BMP, PNG).
xv_picture_pixel() { xv_pixel "$1" "$2" "$3"; }

# xv_share <png> <x> <y> <w> <h> <r,g,b>: the share of the region's pixels in
# exactly that colour, as a whole percentage.
xv_share() {
    /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
png, x, y, w, h, rgb = sys.argv[1:]
x, y, w, h = int(x), int(y), int(w), int(h)
want = tuple(int(v) for v in rgb.split(","))
region = Image.open(png).convert("RGB").crop((x, y, x + w, y + h))
pixels = list(region.getdata())
print(100 * sum(1 for p in pixels if p == want) // len(pixels))
PY
}

# xv_expect_share <png> <what> <min%> <max%> <x> <y> <w> <h> <rgb>: fails
# unless the colour covers min..max % of the region.
xv_expect_share() {
    local png=$1 what=$2 low=$3 high=$4 got
    got=$(xv_share "$png" "$5" "$6" "$7" "$8" "$9")
    [ "$got" -ge "$low" ] && [ "$got" -le "$high" ] ||
        xv_fail "$(basename "$png"): $what covers $got% (expected $low..$high%)"
    xv_note "$(basename "$png"): $what $got%"
}

# xv_battle_panels <file.png>: the party panels' white frames at the bottom
# of the battle screen (the tutorial darkens them while it is shown).
xv_battle_panels() {
    local x
    for x in 50 230 410 590; do
        [ "$(xv_pixel "$1" "$x" 420)" = "255,255,255" ] || return 1
    done
}

# xv_title_underline <file.png>: blue underline pixels of an area title (the
# rows just below its baseline).
xv_title_underline() {
    "$XV_CONVERT" "$1" -crop 320x2+100+242 +repage -alpha off -format %c histogram:info:- |
        awk '{ key = substr($0, index($0, "(") + 1); key = substr(key, 1, index(key, ")") - 1)
               gsub(/ /, "", key); split(key, c, ","); count = $1; sub(":", "", count)
               if (c[1] < 20 && c[2] < 20 && c[3] > 60) n += count } END { print n + 0 }'
}

# xv_game_with_scale <scale>: prints a game folder whose config.ini is the
# game's own with [graphics] scale set to the value; everything else in it
# links to the game folder.
xv_game_with_scale() {
    local dir="$XV_TMP/scale$1" entry
    mkdir -p "$dir"
    for entry in "$XV_GAME_DIR"/*; do
        [ "$(basename "$entry")" = config.ini ] || ln -sfn "$entry" "$dir/"
    done
    grep -v '^scale *=' "$XV_GAME_DIR/config.ini" | sed "s/^\[graphics\]$/[graphics]\nscale = $1/" >"$dir/config.ini"
    echo "$dir"
}

# --- Waiting for what the game shows ----------------------------------------
# Every wait below is for a condition with a deadline that only fails the
# test; none stands in for "the screen has changed". The game started by
# xv_start_game prints its state changes (FROSTMOOT_TRACE=1):
#   state <Name>       the game state changed (Title, TitleMenu, Walking,
#                      InMenu, BattleIntro, InBattle, BattleOutro, SavePrompt,
#                      PartyDead, GameOver, GameOverFade, MapTransition,
#                      Dialogue, RunningSequence, LoadSlots, SaveSlots)
#   settled <Name>     its fade has finished (the picture is at full strength)
#   leader <col> <row> the leader stands on another tile of the map
#   slot <n>           a slot list opened, or its cursor moved, on slot n
#   overwrite <n>      the slot list asks "Overwrite?" for slot n

# xv_game_alive <what>: fails the test when the game has ended.
xv_game_alive() {
    [ -n "$XV_GAME_PID" ] && kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "$1: the game has ended"
}

# xv_poll <timeout> <what> <check> [args...]: screenshots until
# "check <shot> args..." succeeds; the last shot stays in $XV_SHOT. Fails with
# <what> (and keeps the last shot in the shots folder) once the deadline has
# passed or the game has ended.
XV_SHOT=""
xv_poll() {
    local timeout=$1 what=$2 deadline
    shift 2
    deadline=$((SECONDS + timeout))
    XV_SHOT="$XV_TMP/poll.png"
    while :; do
        xv_shot "$XV_SHOT"
        "$1" "$XV_SHOT" "${@:2}" && return 0
        if [ $SECONDS -ge $deadline ] || ! kill -0 "$XV_GAME_PID" 2>/dev/null; then
            cp "$XV_SHOT" "$XV_SHOTS/failed_$(basename "$0" .sh).png" 2>/dev/null
            kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "$what (the game has ended)"
            xv_fail "$what (after ${timeout}s; last screen failed_$(basename "$0" .sh).png)"
        fi
        sleep 0.05
    done
}

# xv_trace_state: the last "state"/"settled" line the game printed.
xv_trace_state() { grep -E '^(state|settled) ' "$XV_GAME_OUT" | tail -1; }

# xv_wait_output <text> [timeout]: a whole line of the game's output is the text.
xv_wait_output() {
    local deadline=$((SECONDS + ${2:-30}))
    until grep -qxF -- "$1" "$XV_GAME_OUT"; do
        xv_game_alive "waiting for '$1'"
        [ $SECONDS -lt $deadline ] || xv_fail "no '$1' in the game's output after ${2:-30}s"
        sleep 0.05
    done
}

# xv_wait_state <Name> [timeout]: the game is in that state with its fade
# finished ("settled <Name>" is its latest state line).
xv_wait_state() {
    local deadline=$((SECONDS + ${2:-30}))
    until [ "$(xv_trace_state)" = "settled $1" ]; do
        xv_game_alive "waiting for state $1"
        [ $SECONDS -lt $deadline ] ||
            xv_fail "not in state $1 after ${2:-30}s (last: $(xv_trace_state))"
        sleep 0.05
    done
}

# xv_await_state <timeout> <Name>...: true once the latest state line names
# one of the states (settled or not), false after the timeout; never fails
# the test by itself. XV_STATE is the state found.
XV_STATE=""
xv_await_state() {
    local deadline=$((SECONDS + $1)) line name
    shift
    while :; do
        line=$(xv_trace_state)
        for name in "$@"; do
            [ "${line#* }" = "$name" ] && { XV_STATE=$name; return 0; }
        done
        kill -0 "$XV_GAME_PID" 2>/dev/null || return 1
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# xv_wait_state_any <timeout> <Name>...: as xv_await_state, but fails the test.
xv_wait_state_any() {
    local timeout=$1
    shift
    xv_await_state "$timeout" "$@" && return 0
    xv_game_alive "waiting for one of the states $*"
    xv_fail "none of the states $* after ${timeout}s (last: $(xv_trace_state))"
}

# xv_leader: the leader's tile as the game last printed it ("col row").
xv_leader() { grep '^leader ' "$XV_GAME_OUT" | tail -1 | cut -d' ' -f2-; }

# xv_leader_lines: how many leader lines the game has printed.
xv_leader_lines() { grep -c '^leader ' "$XV_GAME_OUT"; }

# xv_expect_walks <key>...: holding the keys in turn moves the leader to
# another tile (the map is live and answers), within a deadline.
xv_expect_walks() {
    local before lines deadline key
    before=$(xv_leader)
    lines=$(xv_leader_lines)
    deadline=$((SECONDS + 20))
    while [ "$(xv_leader_lines)" -le "$lines" ]; do
        [ $SECONDS -lt $deadline ] || xv_fail "holding $* did not move the leader from ($before)"
        for key in "$@"; do
            xv_hold_key "$key" 0.4
            [ "$(xv_leader_lines)" -gt "$lines" ] && break
        done
    done
    xv_note "the leader walked from ($before) to ($(xv_leader))"
}

# xv_press_until_state <key> <Name> [timeout]: presses the key until the game
# enters the state (for screens that ignore keys while they animate).
xv_press_until_state() {
    local deadline=$((SECONDS + ${3:-30}))
    until [ "$(xv_trace_state | cut -d' ' -f2)" = "$2" ]; do
        xv_game_alive "pressing $1 for state $2"
        [ $SECONDS -lt $deadline ] || xv_fail "$1 did not lead to state $2 (last: $(xv_trace_state))"
        xv_hold_key "$1"
        xv_await_state 2 "$2" || true
    done
}

# xv_lines <line>: how many whole lines of the game's output are the line.
xv_lines() { grep -cxF -- "$1" "$XV_GAME_OUT"; }

# xv_press_until_new <key> <hold-seconds> <line> [timeout]: presses the key
# (held that long) until the game prints the line once more than before the
# first press; a state it passes through quickly is seen too.
xv_press_until_new() {
    local before deadline=$((SECONDS + ${4:-60})) wait_until
    before=$(xv_lines "$3")
    until [ "$(xv_lines "$3")" -gt "$before" ]; do
        xv_game_alive "pressing $1 for '$3'"
        [ $SECONDS -lt $deadline ] || xv_fail "$1 never led to '$3' (last: $(xv_trace_state), leader at $(xv_leader))"
        xv_hold_key "$1" "$2"
        wait_until=$((SECONDS + 2))
        while [ "$(xv_lines "$3")" -le "$before" ] && [ $SECONDS -lt $wait_until ]; do sleep 0.05; done
    done
}

# xv_press_for <key> <line> [timeout]: one press of the key, after which the
# game prints the line once more than before. The game receives every press,
# so one is enough; a second could act on the screen that comes after.
xv_press_for() {
    local before deadline=$((SECONDS + ${3:-30}))
    before=$(xv_lines "$2")
    xv_hold_key "$1"
    until [ "$(xv_lines "$2")" -gt "$before" ]; do
        xv_game_alive "pressing $1 for '$2'"
        [ $SECONDS -lt $deadline ] || xv_fail "a press of $1 did not lead to '$2' in ${3:-30}s (last: $(xv_trace_state))"
        sleep 0.05
    done
}

# xv_hold_into_door <key> [timeout]: holds the key down until the game starts
# the fade to another map; the key stays held.
xv_hold_into_door() {
    local before deadline=$((SECONDS + ${2:-60}))
    before=$(xv_lines "state MapTransition")
    xdotool keydown "$1"
    until [ "$(xv_lines "state MapTransition")" -gt "$before" ]; do
        if ! kill -0 "$XV_GAME_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            xdotool keyup "$1"
            xv_game_alive "holding $1 for a door"
            xv_fail "holding $1 never led through a door (last: $(xv_trace_state), leader at $(xv_leader))"
        fi
        sleep 0.02
    done
}

# xv_walk_through_door <key> [timeout]: holds the key into a door, lets go as
# the fade begins (so that the party does not walk on in the new map), and
# waits for the new map to stand. XV_ARRIVAL is the first tile the leader
# stood on there ("col row").
XV_ARRIVAL=""
xv_walk_through_door() {
    xv_hold_into_door "$1" "${2:-60}"
    xdotool keyup "$1"
    xv_wait_state Walking "${2:-60}"
    XV_ARRIVAL=$(xv_arrival_tile)
}

# xv_arrival_tile: the first tile the leader stood on after the latest change
# of map ("col row"), however far a held key has walked him since.
xv_arrival_tile() {
    awk '$0 == "state MapTransition" { seen = 1; tile = "" }
         seen && tile == "" && $1 == "leader" { tile = $2 " " $3 }
         END { print tile }' "$XV_GAME_OUT"
}

# xv_stop_game: ends the running game (it may already have ended).
xv_stop_game() {
    [ -n "$XV_GAME_PID" ] || return 0
    kill "$XV_GAME_PID" 2>/dev/null
    wait "$XV_GAME_PID" 2>/dev/null
    XV_GAME_PID=""
}

# --- Gestures ----------------------------------------------------------------

# xv_open_title_menu: after the game started, Enter leaves the title screen
# and the title menu stands (fade finished). A key pressed before the title
# screen runs is not seen, so Enter is pressed until the menu state comes.
xv_open_title_menu() {
    xv_wait_output "state Title" 60
    xv_press_for Return "state TitleMenu" 60
    xv_wait_state TitleMenu 30
}

# xv_click_title <New|Load|Quit|Options>: a press on a title-menu button.
xv_click_title() {
    case $1 in
        New) xv_click 320 255 ;;
        Load) xv_click 320 295 ;;
        Quit) xv_click 320 335 ;;
        Options) xv_click 320 375 ;;
        *) xv_fail "no title button $1" ;;
    esac
}

# --- The save slots ------------------------------------------------------------
# Slot 1 is data/tally_old.dat, slots 2 and 3 data/tally_slot2.dat and
# data/tally_slot3.dat. The slot list's boxes: x 100..540, slot n from
# y 84 + 92 (n - 1), 70 high; its hint line y 362..384.

# xv_slot_path <game-dir> <n>: the file of slot n.
xv_slot_path() {
    case $2 in
        1) echo "$1/data/tally_old.dat" ;;
        2 | 3) echo "$1/data/tally_slot$2.dat" ;;
        *) xv_fail "no save slot $2" ;;
    esac
}

# xv_last_slot: the slot the open slot list's cursor is on, as last traced.
xv_last_slot() { grep '^slot ' "$XV_GAME_OUT" | tail -1 | cut -d' ' -f2; }

# xv_slot_cursor_to <n>: Up or Down in the open slot list until its cursor
# stands on slot n.
xv_slot_cursor_to() {
    local deadline=$((SECONDS + 30)) at moves
    while :; do
        at=$(xv_last_slot)
        [ "$at" = "$1" ] && return 0
        xv_game_alive "moving the slot list's cursor to slot $1"
        [ $SECONDS -lt $deadline ] || xv_fail "the slot list's cursor stays on slot ${at:-none}, not $1"
        moves=$(grep -c '^slot ' "$XV_GAME_OUT")
        if [ "${at:-1}" -lt "$1" ]; then xv_hold_key Down; else xv_hold_key Up; fi
        # Each press moves the cursor once: wait for that move before the next.
        while [ "$(grep -c '^slot ' "$XV_GAME_OUT")" -le "$moves" ]; do
            xv_game_alive "moving the slot list's cursor to slot $1"
            [ $SECONDS -lt $deadline ] || xv_fail "a press did not move the slot list's cursor from slot ${at:-none}"
            sleep 0.05
        done
    done
}

# xv_slot_damaged <shot> <n>: slot n of the slot list on the screen says "Damaged" (in red).
xv_slot_damaged() { [ "$(xv_count_colour "$1" 200,0,0 "60x10+110+$((84 + 92 * ($2 - 1) + 29))")" -gt 30 ]; }

# xv_slot_notice <shot>: the slot list's hint line shows a notice (white
# letters: why a slot cannot be loaded) instead of its yellow keys.
xv_slot_notice() { [ "$(xv_count_colour "$1" 255,255,255 "420x10+108+368")" -gt 100 ]; }

# xv_choose_load [n]: Load on the standing title menu, then slot n (1 by
# default) in the slot list: returns once the game has started to load
# (state Walking, the map still fading in).
xv_choose_load() {
    xv_click_title Load
    xv_wait_state_any 60 LoadSlots
    xv_slot_cursor_to "${1:-1}"
    # One Enter: another, after the load, would talk to whoever stands
    # beside the party.
    xv_press_for Return "load ${1:-1}" 60
    xv_wait_state Walking 60
}

# xv_save_in_slot <n>: at the save point's "Save Game?" (state SavePrompt), Y
# opens the slot list, its cursor goes to slot n, Enter chooses it and Y
# answers "Overwrite?" when the slot holds a file. Returns once the list has
# closed and the notice ("Saved!" or "Save failed!") stands.
xv_save_in_slot() {
    local deadline=$((SECONDS + 60)) asked
    xv_press_until_state y SaveSlots 30
    xv_slot_cursor_to "$1"
    asked=$(xv_lines "overwrite $1")
    while [ "$(xv_trace_state | cut -d' ' -f2)" = SaveSlots ]; do
        xv_game_alive "saving in slot $1"
        [ $SECONDS -lt $deadline ] || xv_fail "slot $1 was never written (last: $(xv_trace_state))"
        if [ "$(xv_lines "overwrite $1")" -gt "$asked" ]; then xv_hold_key y; else xv_hold_key Return; fi
        xv_await_state 2 SavePrompt || true
    done
}

# xv_save_point_of <area-file>: "col row" of the area's save crystal.
xv_save_point_of() {
    /usr/bin/python3 - "$1" <<'PY' || xv_fail "no save point in $1"
import sys
from records import read_fields
fields = read_fields(sys.argv[1])
at = fields.index(b"SAVE")
print(int(fields[at + 1]), int(fields[at + 2]))
PY
}

# xv_step_onto_crystal: holds Up, Left, Right, then Down (each for up to 3 s)
# until the save point asks (state SavePrompt); for a leader standing beside
# a crystal.
xv_step_onto_crystal() {
    local key before deadline
    before=$(xv_lines "state SavePrompt")
    for key in Up Left Right Down; do
        deadline=$((SECONDS + 3))
        xdotool keydown "$key"
        while [ "$(xv_lines "state SavePrompt")" -le "$before" ] && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
        xdotool keyup "$key"
        [ "$(xv_lines "state SavePrompt")" -gt "$before" ] && { xv_wait_state SavePrompt 30; return 0; }
        xv_game_alive "stepping onto the save crystal"
    done
    xv_fail "no save prompt beside the crystal (leader at $(xv_leader))"
}

# xv_load_from_title [game-dir] [slot]: starts the game, opens the title menu
# and loads the game of the slot (1 by default); returns once the map stands
# at full strength.
xv_load_from_title() {
    xv_start_game "${1:-$XV_GAME_DIR}"
    xv_wait_window 60
    xv_open_title_menu
    xv_choose_load "${2:-1}"
    xv_wait_state Walking 60
}

# xv_walk_until_battle [timeout]: walks up and down (in an encounter zone)
# until a battle begins; returns once the battle screen stands.
xv_walk_until_battle() {
    local before deadline=$((SECONDS + ${1:-150}))
    before=$(xv_lines "state BattleIntro")
    until [ "$(xv_lines "state BattleIntro")" -gt "$before" ]; do
        [ $SECONDS -lt $deadline ] || xv_fail "no battle after ${1:-150} s of walking in the encounter zone"
        xv_game_alive "walking into a battle"
        xv_hold_key Up 0.5
        xv_hold_key Down 0.5
    done
    xv_wait_state InBattle 60
}

# xv_load_and_walk_into_battle <game-dir>: loads the saved game (standing in
# an encounter zone) and walks until the first battle's tutorial stands.
xv_load_and_walk_into_battle() {
    xv_load_from_title "$1"
    xv_walk_until_battle
    xv_poll 30 "the first battle shows no tutorial" xv_tutorial_shown
}

# xv_tutorial_shown <shot>: the tutorial's yellow title is on the screen.
xv_tutorial_shown() { [ "$(xv_tutorial_title "$1")" -gt 40 ]; }
# xv_rewards_shown <shot>: the reward box's yellow title is on the screen.
xv_rewards_shown() { [ "$(xv_rewards_title "$1")" -gt 20 ]; }

# xv_fight_until <check> <timeout> <key>: holds the key (A attacks) again and
# again until "check shot" succeeds.
xv_fight_until() {
    local check=$1 deadline=$((SECONDS + $2))
    XV_SHOT="$XV_TMP/fight.png"
    while :; do
        xv_hold_key "$3" 0.2
        xv_shot "$XV_SHOT"
        "$check" "$XV_SHOT" && return 0
        xv_game_alive "fighting"
        [ $SECONDS -lt $deadline ] || {
            cp "$XV_SHOT" "$XV_SHOTS/failed_$(basename "$0" .sh).png"
            xv_fail "the battle did not end in $2 s (last screen failed_$(basename "$0" .sh).png)"
        }
    done
}

# xv_close_rewards_to_map [r,g,b ...]: Enter on the reward box (pressed until
# the battle ends); the map comes back, shows the leader in one of the given
# colours and walking moves him. Without colours: the party's painted colours
# when xv_paint_party was used, else Caspar's crimson. A leader who fell in
# the battle hands the lead to the next member standing, so a test that may
# lose a member names every member's colour.
xv_close_rewards_to_map() {
    local colours=("$@")
    [ ${#colours[@]} -gt 0 ] || colours=(${XV_PARTY_COLOURS:-168,32,34})
    xv_press_until_state Return BattleOutro
    xv_wait_state Walking 30
    xv_poll 20 "no leader on the map after the battle (looked for ${colours[*]})" xv_has_any_colour 40 "${colours[@]}"
    xv_battle_panels "$XV_SHOT" && xv_fail "the battle panels stay on the map"
    xv_expect_walks Left Up Right Down
}

# xv_paint_party <game-dir>: paints the three members' sprite sheets in
# colours nothing else uses (Caspar, Melchior, Balthasar in XV_PARTY_COLOURS).
XV_PARTY_COLOURS=""
xv_paint_party() {
    xv_paint_sheets "$1/data/images" caspar=250,10,200 melchior=10,200,250 balthasar=250,160,10
    XV_PARTY_COLOURS="250,10,200 10,200,250 250,160,10"
}

# xv_has_any_colour <shot> <min-pixels> <r,g,b>...: at least that many pixels
# of one of the colours.
xv_has_any_colour() {
    local shot=$1 least=$2 colour
    shift 2
    for colour in "$@"; do
        xv_has_colour "$shot" "$colour" "$least" && return 0
    done
    return 1
}

# xv_has_colour <shot> <r,g,b> <min-pixels> [geometry]: at least that many pixels.
xv_has_colour() { [ "$(xv_count_colour "$1" "$2" "${4:-}")" -ge "$3" ]; }

# xv_figure_box <shot> <r,g,b>: "x y w h" of the box around every pixel of
# exactly that colour; nothing when there is none.
xv_figure_box() {
    local box
    box=$("$XV_CONVERT" "$1" -alpha off -fill black +opaque "rgb($2)" -format %@ info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    [ "${BASH_REMATCH[1]}" -lt 640 ] || [ "${BASH_REMATCH[2]}" -lt 480 ] || return 0
    echo "${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# --- Saved games -------------------------------------------------------------

# xv_patch_save <save-file> name=value ...: changes named fields of a saved
# game (records.py: area, col, row, area_index, gold, leader, tutorial,
# story, member.<i|*>.<field>).
xv_patch_save() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/records.py" patch "$@" || xv_fail "cannot patch the saved game $1"
}

# xv_save_at <game-dir> <area-file> <col> <row> [name=value ...]: the game
# folder's saved game becomes the new game's party standing at that tile of
# that area, with any further named fields changed.
xv_save_at() {
    local dir=$1 area=$2 col=$3 row=$4
    shift 4
    cp "$dir/data/tally_new.dat" "$dir/data/tally_old.dat" || xv_fail "cannot write the saved game"
    xv_patch_save "$dir/data/tally_old.dat" area="$area" col="$col" row="$row" "$@"
}

# --- The title menu's message --------------------------------------------------

# xv_title_message_width <shot>: the width of the title menu's message panel
# (dark red, white frame, one line of 8-pixel letters centred below the
# buttons), or 0 when none is shown. A message of n letters gives 8 n + 15.
xv_title_message_width() { xv_count_colour "$1" 139,0,0 640x1+0+403; }

# xv_title_message_is <shot> <text>: the panel has the width of that text and
# white letters in it.
xv_title_message_is() {
    local want=$((8 * ${#2} + 15)) got
    got=$(xv_title_message_width "$1")
    [ $((got - want)) -ge -2 ] && [ $((got - want)) -le 2 ] &&
        [ "$(xv_count_colour "$1" 255,255,255 "$((8 * ${#2}))x8+$((320 - 4 * ${#2}))+407")" -gt $((3 * ${#2})) ]
}

# --- The options ---------------------------------------------------------------
# The key list's box on 640 x 480: rows of 11 pixels from y 80, the key
# column at x 270, the cursor's blue bar from x 71 to 569.

# xv_options_key_row_y <row>: the top of a key list row's letters.
xv_options_key_row_y() { echo $((80 + 11 * $1)); }

# xv_options_cursor_row <shot>: the key list's row under the cursor's bar
# (its blue top edge), or -1.
xv_options_cursor_row() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
from PIL import Image
shot = Image.open(sys.argv[1]).convert("RGB")
rows = [y for y in range(480) if shot.getpixel((100, y)) == (0, 0, 255)]
print((rows[0] + 2 - 80) // 11 if rows else -1)
PY
}

# xv_options_waiting_on <shot> <row>: the row says "press a key or button...".
xv_options_waiting_on() {
    [ "$(xv_count_colour "$1" 255,255,0 "192x8+270+$(xv_options_key_row_y "$2")")" -gt 150 ]
}

# xv_options_key_row <row>: Down or Up until the key list's cursor is on the row.
xv_options_key_row() {
    local deadline=$((SECONDS + 30)) shot="$XV_TMP/options.png" at
    while :; do
        xv_shot "$shot"
        at=$(xv_options_cursor_row "$shot")
        [ "$at" = "$1" ] && return 0
        [ "$at" -ge 0 ] || xv_fail "no key list on the screen"
        [ $SECONDS -lt $deadline ] || xv_fail "the key list's cursor did not reach row $1 (it is on $at)"
        if [ "$at" -gt "$1" ]; then xv_hold_key Up 0.1; else xv_hold_key Down 0.1; fi
        # The press moves the cursor one row: the screen shows it before the next.
        xv_poll 30 "a press did not move the key list's cursor from row $at" xv_options_cursor_left_row "$at"
    done
}

# xv_options_cursor_left_row <shot> <row>: the key list's cursor is on another row.
xv_options_cursor_left_row() { [ "$(xv_options_cursor_row "$1")" != "$2" ]; }

# xv_wait_file_line <file> <line> [timeout]: a whole line of the file is the text.
xv_wait_file_line() {
    local deadline=$((SECONDS + ${3:-20}))
    until grep -qxF -- "$2" "$1" 2>/dev/null; do
        xv_game_alive "waiting for '$2' in $(basename "$1")"
        [ $SECONDS -lt $deadline ] || xv_fail "no line '$2' in $1 after ${3:-20}s"
        sleep 0.05
    done
}

# xv_options_rebind <row> <keysym> <config.ini> <line>: Enter on the key
# list's row, the key once the row waits for it, and the line in the file.
xv_options_rebind() {
    xv_options_key_row "$1"
    xv_hold_key Return
    xv_poll 20 "row $1 of the key list does not wait for a key" xv_options_waiting_on "$1"
    xv_hold_key "$2"
    xv_wait_file_line "$3" "$4"
}

# --- Sound -------------------------------------------------------------------

# xv_recording_home <home> <raw>: a home whose ALSA default device writes
# everything played into <raw> (unsigned 16-bit stereo at 44100 Hz).
xv_recording_home() {
    mkdir -p "$1"
    printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$2" >"$1/.asoundrc"
}

# xv_wait_recorded <raw> <seconds> [from-bytes]: the recording holds that many
# seconds of sound (after the first from-bytes).
xv_wait_recorded() {
    local bytes=$((${3:-0} + $2 * 44100 * 4)) deadline=$((SECONDS + 60))
    until [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$bytes" ]; do
        xv_game_alive "recording what the game plays"
        [ $SECONDS -lt $deadline ] ||
            xv_fail "the recording holds $(stat -c %s "$1" 2>/dev/null || echo 0) bytes, short of $bytes"
        sleep 0.1
    done
}

# xv_sound_level <raw>: RMS level of a recording as a fraction of full scale
# (0 when nothing was written).
xv_sound_level() {
    [ -s "$1" ] || { echo 0; return; }
    sox -t raw -e unsigned-integer -b 16 -c 2 -r 44100 "$1" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# xv_audible <level>: louder than the silence of a null device.
xv_audible() { awk -v level="${1:-0}" 'BEGIN { exit !(level > 0.005) }'; }

# xv_title_screen <shot>: the title screen's grey corner.
xv_title_screen() { [ "$(xv_pixel "$1" 5 5)" = 50,50,50 ]; }

# --- Figures and text on the screen -----------------------------------------------

# xv_paint_sheets <images-dir> <name>=<r,g,b>...: replaces each figure's sprite
# sheet (<name>.bmp, 3 x 4 frames of 24 x 32) by one filled in that colour
# from (4, 2) to (19, 31) of every frame, so that the figure can be found on
# the screen by a colour nothing else uses.
xv_paint_sheets() {
    /usr/bin/python3 - "$@" <<'PY' || xv_fail "cannot write the sprite sheets"
import sys
from PIL import Image
folder = sys.argv[1]
for figure in sys.argv[2:]:
    name, colour = figure.split("=")
    colour = tuple(int(c) for c in colour.split(","))
    sheet = Image.new("RGB", (72, 128), (255, 0, 255))
    for row in range(4):
        for col in range(3):
            for y in range(row * 32 + 2, row * 32 + 32):
                for x in range(col * 24 + 4, col * 24 + 20):
                    sheet.putpixel((x, y), colour)
    sheet.save(f"{folder}/{name}.bmp")
PY
}

# xv_figure_at <shot> <r,g,b>: "x y" of a sheet painted by xv_paint_sheets
# (the frame's top-left corner, measured from the bottom edge, which no title
# underline crosses); nothing when it is not on the screen.
xv_figure_at() {
    local x y w h
    read -r x y w h <<<"$(xv_figure_box "$1" "$2")"
    [ -n "${h:-}" ] && [ "$w" -ge 10 ] && [ "$h" -ge 10 ] || return 0
    echo "$((x - 4)) $((y + h - 32))"
}

# xv_text_width <shot> <r,g,b> <geometry WxH+X+Y>: the width of the letters of
# that colour in the region (0 when there are none).
xv_text_width() {
    local box
    box=$("$XV_CONVERT" "$1" -crop "$3" +repage -alpha off -fill black +opaque "rgb($2)" -format %@ info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x ]] && [ "$(xv_count_colour "$1" "$2" "$3")" -gt 0 ] && { echo "${BASH_REMATCH[1]}"; return; }
    echo 0
}

# xv_count_greys <shot> <geometry> <lightest-excluded>: pixels of a neutral
# grey (r = g = b) lighter than the given level: snowflakes, title letters.
xv_count_greys() {
    "$XV_CONVERT" "$1" -crop "$2" +repage -alpha off -format %c histogram:info:- |
        awk -v low="$3" '{ key = substr($0, index($0, "(") + 1); key = substr(key, 1, index(key, ")") - 1)
               gsub(/ /, "", key); split(key, c, ","); count = $1; sub(":", "", count)
               if (c[1] == c[2] && c[2] == c[3] && c[1] > low) n += count } END { print n + 0 }'
}

# xv_walk_to_column <col>: short taps of Left or Right until the game says
# the leader's feet stand in that map column (its own trace, so neither the
# camera nor a key held longer than asked on a busy machine can mislead it).
xv_walk_to_column() {
    local deadline=$((SECONDS + 90)) col
    while :; do
        col=$(xv_leader | cut -d' ' -f1)
        [ "$col" = "$1" ] && return 0
        [ $SECONDS -lt $deadline ] || xv_fail "could not walk the leader to column $1 (he stands at $(xv_leader))"
        if [ "$col" -gt "$1" ]; then xv_hold_key Left 0.05; else xv_hold_key Right 0.05; fi
        xv_await_walked_still
    done
}

# xv_await_walked_still: the leader's trace has stopped changing for a moment
# (the last tap has been walked out).
xv_await_walked_still() {
    local lines=-1 now deadline=$((SECONDS + 10))
    while now=$(xv_leader_lines) && [ "$now" != "$lines" ] && [ $SECONDS -lt $deadline ]; do
        lines=$now
        sleep 0.15
    done
}

# xv_line_up <measure> <target> <tolerance> <minus-key> <plus-key>: taps the
# keys until "measure" (a command that sets XV_AT to the leader's coordinate
# once he stands still) is within the tolerance of the target. On a busy
# machine the game may run a tap's ticks in one go and overshoot: each
# overshoot halves the taps that follow.
XV_AT=""
xv_line_up() {
    local measure=$1 target=$2 tolerance=$3 deadline=$((SECONDS + 90)) gain=120 error side last=""
    while :; do
        "$measure"
        error=$((XV_AT - target))
        [ "${error#-}" -le "$tolerance" ] && return 0
        [ $SECONDS -lt $deadline ] || xv_fail "could not line the leader up at $target (he stands at $XV_AT)"
        side=$([ "$error" -gt 0 ] && echo "$4" || echo "$5")
        [ -n "$last" ] && [ "$side" != "$last" ] && gain=$((gain * 2))
        last=$side
        xv_hold_key "$side" "$(awk -v e="${error#-}" -v g="$gain" 'BEGIN { h = e / g; if (h < 0.02) h = 0.02; if (h > 0.4) h = 0.4; printf "%.3f", h }')"
    done
}

# --- Battle settings and what the battle's trace says ------------------------
# In battle the game also prints "box <member>" when a member's command box
# opens ("box -1": none is open), "hp <member> <points>" when a member's hit
# points change, and "clock <tick>" once a second of its own time.

# xv_battle_settings <game-dir> <Active|Wait> [slow|normal|fast]: the folder's
# config.ini gets a [battle] section with that mode (and speed) in place of
# the one it had; its other lines stay. The file is replaced, never written
# through, so a linked config.ini stays as it was.
xv_battle_settings() {
    local config="$1/config.ini"
    [ -f "$config" ] || xv_fail "no config.ini in $1"
    {
        awk '/^\[/ { skip = ($0 == "[battle]") } !skip' "$config"
        printf '\n[battle]\nmode = %s\n' "$2"
        [ -z "${3:-}" ] || printf 'speed = %s\n' "$3"
    } >"$config.new" && mv -f "$config.new" "$config" || xv_fail "cannot write the battle settings in $config"
}

# xv_clock: the game's tick as its trace last printed it in battle.
xv_clock() { sed -n 's/^clock \([0-9]*\)$/\1/p' "$XV_GAME_OUT" | tail -1; }

# xv_wait_clock <tick> [timeout]: the game's own clock has reached the tick.
xv_wait_clock() {
    local deadline=$((SECONDS + ${2:-60})) now
    while now=$(xv_clock) && [ "${now:-0}" -lt "$1" ]; do
        xv_game_alive "waiting for the game's clock to reach $1"
        [ $SECONDS -lt $deadline ] || xv_fail "the game's clock stands at ${now:-nothing}, short of $1, after ${2:-60}s"
        sleep 0.1
    done
}

# xv_wait_box_open [timeout]: a member's command box is open (the latest box
# line names a member); XV_BOX is the member, XV_BOX_LINE the line's number
# in the game's output.
XV_BOX=""
XV_BOX_LINE=""
xv_wait_box_open() {
    local deadline=$((SECONDS + ${1:-60})) found
    while :; do
        found=$(grep -n '^box ' "$XV_GAME_OUT" | tail -1)
        if [[ "$found" =~ ^([0-9]+):box\ ([0-9]+)$ ]]; then
            XV_BOX_LINE=${BASH_REMATCH[1]}
            XV_BOX=${BASH_REMATCH[2]}
            return 0
        fi
        xv_game_alive "waiting for a command box"
        [ $SECONDS -lt $deadline ] || xv_fail "no member's command box opened in ${1:-60}s"
        sleep 0.05
    done
}

# xv_member_hp <member> [line]: the member's hit points as the trace last
# printed them (up to that line of the game's output).
xv_member_hp() {
    awk -v m="$1" -v stop="${2:-0}" 'stop && NR > stop { exit } $1 == "hp" && $2 == m { v = $3 } END { print v }' \
        "$XV_GAME_OUT"
}
