# Helpers for the tests of the installed game. Source tests/xvfb/lib.sh first.
#
#   dist_install <build-dir> <prefix>          cmake --install into a prefix
#   dist_desktop_exec <file.desktop>           prints the entry's Exec command
#   dist_play_and_save <command> <bin-dir> <home> <name>
#       starts the installed game as the desktop entry does, with a fresh HOME,
#       and plays: title screen, title menu, New, walk to the village's save
#       point, save; checks the save lands in the user's folder.

dist_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dist_install() {
    local build=$1 prefix=$2 log
    log=$(mktemp)
    cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 || {
        cat "$log" >&2
        rm -f "$log"
        dist_fail "cmake --install into $prefix failed"
    }
    rm -f "$log"
}

dist_desktop_exec() {
    sed -n 's/^Exec=//p' "$1" | head -1
}

# dist_count_in <png> <r,g,b> <WxH+X+Y>
dist_count_in() { xv_count_colour "$1" "$2" "$3"; }

# dist_wait_count <r,g,b> <WxH+X+Y> <minimum> <timeout> <what>: polls screenshots
# until the region holds at least <minimum> pixels of the colour.
dist_wait_count() {
    local colour=$1 region=$2 minimum=$3 timeout=$4 what=$5 deadline n
    deadline=$((SECONDS + timeout))
    while :; do
        xv_shot "$XV_TMP/poll.png"
        n=$(dist_count_in "$XV_TMP/poll.png" "$colour" "$region")
        [ "$n" -ge "$minimum" ] && return 0
        [ $SECONDS -lt $deadline ] || xv_fail "$what: $n pixels of ($colour) in $region after ${timeout}s"
        sleep 0.2
    done
}

# A stand-in for xmessage, so that a message box prints instead of blocking.
dist_message_stand_in() {
    mkdir -p "$XV_TMP/fakebin"
    cat >"$XV_TMP/fakebin/xmessage" <<'EOF'
#!/bin/sh
for last; do :; done
echo "xmessage: $last"
EOF
    chmod +x "$XV_TMP/fakebin/xmessage"
}

CRIMSON=168,32,34         # Caspar's tunic
TITLE_GREY=50,50,50
NEW_BUTTON=142,3,3
PROMPT_YELLOW=255,255,0   # "Save Game?"
SAVED_GREEN=0,255,0       # "Saved!"

# dist_prompt_up: the "Save Game?" prompt is on the screen.
dist_prompt_up() {
    xv_shot "$XV_TMP/poll.png"
    [ "$(dist_count_in "$XV_TMP/poll.png" $PROMPT_YELLOW 90x10+284+79)" -ge 20 ]
}

# dist_hold_until_prompt <key> <seconds>: holds the key until the prompt shows.
dist_hold_until_prompt() {
    local deadline=$((SECONDS + $2)) found=1
    xdotool keydown "$1"
    while [ $SECONDS -lt $deadline ]; do
        if dist_prompt_up; then found=0; break; fi
    done
    xdotool keyup "$1"
    return $found
}

# The village's save point triggers on the tile two west of the leader's start
# and a row north, just below the well (two tiles wide). A step west of one or
# two tiles (the time of the hold hardly matters) puts him under the well;
# walking north the well stops him on the save point's row, if he does not
# stand on the save point already; then west finds it.
dist_walk_to_save_point() {
    xv_hold_key Left 0.15
    dist_hold_until_prompt Up 3 && return 0
    dist_hold_until_prompt Left 3 && return 0
    xv_shot "$XV_SHOTS/${1}_no_prompt.png"
    xv_fail "$1: no save prompt at the village's save point"
}

dist_play_and_save() {
    local command=$1 bin=$2 home=$3 name=$4
    local user="$home/.local/share/frostmoot06" shot save
    mkdir -p "$home"
    dist_message_stand_in
    XV_PROGRAM=$command
    XV_PROGRAM_PATH="$XV_TMP/fakebin:$bin:/usr/bin:/bin"
    xv_start_game "$home" -u XDG_DATA_HOME -u ALLEGRO HOME="$home"
    xv_wait_window 60

    # The title screen: grey under the snow and the logo.
    dist_wait_count $TITLE_GREY 640x480+0+0 150000 60 "title screen"
    shot="$XV_SHOTS/${name}_title_screen.png"
    xv_shot "$shot"
    [ -d "$user/data" ] || xv_fail "no game folder $user/data after the start"
    xv_note "$name: title screen; user folder $user"

    # The title menu; the credit line now carries the version, so it is
    # longer than before and reaches x 60 (the old text began at x 84).
    xv_open_title_menu
    xv_wait_pixel 290 255 $NEW_BUTTON 30 || xv_fail "$name: no New button after Enter"
    shot="$XV_SHOTS/${name}_title_menu.png"
    cp "$XV_TMP/poll.png" "$shot"
    [ "$(dist_count_in "$shot" 0,0,0 24x8+60+468)" -gt 10 ] ||
        xv_fail "$name: the credit line does not reach x 60: no version in it?"

    # The options write to the user's own config.ini: Right on the first
    # row turns the music up a step (180 -> 195) and the line is written at
    # once; the installed config.ini stays as it was.
    xv_click_title Options
    xv_wait_state Options 20
    xv_hold_key Right
    xv_wait_file_line "$user/config.ini" "music = 195" 20
    xv_hold_key Escape
    xv_wait_state TitleMenu 20
    xv_note "$name: the options wrote the music volume into $user/config.ini"

    # New: Caspar stands in the village (drawn at 320, 240).
    xv_click 320 255
    xv_wait_state Walking 60
    dist_wait_count $CRIMSON 24x20+320+252 15 30 "$name: Caspar in the village"
    cp "$XV_TMP/poll.png" "$XV_SHOTS/${name}_village.png"
    xv_note "$name: new game in the village"

    dist_walk_to_save_point "$name"
    xv_wait_state SavePrompt 30
    xv_save_in_slot 1
    save="$user/data/tally_old.dat"
    dist_wait_count $SAVED_GREEN 60x10+286+109 10 30 "$name: \"Saved!\""
    xv_shot "$XV_SHOTS/${name}_saved.png"
    [ -f "$save" ] && [ ! -L "$save" ] || xv_fail "$name: no saved game at $save"
    [ "$(head -c 27 "$save" | tail -c 24)" = "./data/areas/village.dat" ] ||
        xv_fail "$name: the saved game does not start with the village's area file"
    xv_note "$name: saved into $save"
    xv_stop_game
}
