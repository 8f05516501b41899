#!/bin/bash
# Every press reaches the game, however it is made. In the title's slot list
# (each cursor move prints "slot <n>"): presses made while the game is
# stopped, taps whose press and release arrive together, and a key pressed
# again the moment it was let go each move the cursor exactly once. The
# cursor walks between slots 1 and 2 (Down, then Up), so every press moves it.
#
#   bash test_presses.sh <game-dir> <shots-dir>
set -u
source "$(dirname "$0")/lib.sh"
xv_init "${1:?usage: bash test_presses.sh <game-dir> <shots-dir>}" "${2:-}"

game=$(xv_copy_game_dir)
read -r crystal_col crystal_row <<<"$(xv_save_point_of "$game/data/areas/village.dat")"
xv_save_at "$game" ./data/areas/village.dat "$crystal_col" "$((crystal_row + 1))" area_index=0

xv_start_game "$game"
xv_wait_window 60
xv_open_title_menu
xv_click_title Load
xv_wait_state LoadSlots 60
[ "$(xv_last_slot)" = 1 ] || xv_fail "the list opened on slot $(xv_last_slot), not 1"

moves() { grep -c '^slot ' "$XV_GAME_OUT"; }
# expect_moves <count-before> <moves> <what>: the game has printed that many
# more cursor moves (it may still be running the ticks it was stopped for),
# and no more: a press counted twice shows as one move too many, here or at
# the next press's check.
expect_moves() {
    local deadline=$((SECONDS + 30))
    while [ "$(moves)" -lt $(($1 + $2)) ]; do
        xv_game_alive "$3"
        [ $SECONDS -lt $deadline ] || xv_fail "$3: $(($(moves) - $1)) of $2 presses moved the cursor"
        sleep 0.05
    done
    [ "$(moves)" = $(($1 + $2)) ] || xv_fail "$3: $(($(moves) - $1)) moves for $2 presses"
}
# the_other_way: Down from slot 1, Up from slot 2.
the_other_way() { [ "$(xv_last_slot)" = 1 ] && echo Down || echo Up; }

# Ten presses, each made and let go while the game is stopped for 0.2 s (a
# slow frame, a load, a busy machine).
before=$(moves)
for i in $(seq 1 10); do
    key=$(the_other_way)
    kill -STOP "$XV_GAME_PID"
    xdotool keydown "$key" keyup "$key"
    sleep 0.2
    kill -CONT "$XV_GAME_PID"
    expect_moves "$before" "$i" "presses made while the game was stopped"
done
xv_note "10 of 10 presses made while the game was stopped moved the cursor"

# Ten taps whose press and release reach the game together.
before=$(moves)
for i in $(seq 1 10); do
    key=$(the_other_way)
    xdotool keydown "$key" keyup "$key"
    expect_moves "$before" "$i" "instant taps"
done
xv_note "10 of 10 instant taps moved the cursor"

# A key let go and pressed again at once, twice each way: four presses.
before=$(moves)
for pair in Down Up; do
    xdotool keydown "$pair"
    sleep 0.1
    xdotool keyup "$pair" keydown "$pair"
    sleep 0.1
    xdotool keyup "$pair"
    done_pairs=$([ "$pair" = Down ] && echo 2 || echo 4)
    expect_moves "$before" "$done_pairs" "a key pressed again right after its release"
done
xv_note "4 of 4 presses right after a release moved the cursor"
[ "$(xv_last_slot)" = 1 ] || xv_fail "the cursor ended on slot $(xv_last_slot), not 1"
echo "PASS test_presses"
