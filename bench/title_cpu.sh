#!/bin/bash
# Measures the running game on the title screen under Xvfb:
#   - time from the start of the program to its window and to the first
#     visible title frame (the title fades in from black, so "visible" is the
#     first screenshot whose grey corner is no longer black);
#   - CPU used by the game over 10 s on the title screen (utime + stime from
#     /proc/<pid>/stat), as a share of one core, and the X server's share.
# Usage: bash bench/title_cpu.sh <game-dir> [seconds]
set -u
source "$(dirname "$0")/../tests/xvfb/lib.sh"
xv_init "$1" "${TMPDIR:-/tmp}/fm-title-cpu-shots"
seconds=${2:-10}
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

start=$(date +%s.%N)
xv_start_game
xv_wait_window 30
window=$(date +%s.%N)
while :; do
    xv_shot "$XV_TMP/first.png"
    [ "$(xv_pixel "$XV_TMP/first.png" 5 5)" != "0,0,0" ] && break
    kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
done
visible=$(date +%s.%N)
# The game process is the Frostmoot06 started by env in the subshell.
pid=$XV_GAME_PID
sleep 2  # past the fade-in
game0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$XV_XVFB_PID"); t0=$(date +%s.%N)
sleep "$seconds"
game1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$XV_XVFB_PID"); t1=$(date +%s.%N)
awk -v s="$start" -v w="$window" -v v="$visible" -v g0="$game0" -v g1="$game1" \
    -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
    printf "start to window:              %.2f s\n", w - s
    printf "start to first visible frame: %.2f s (screenshot polling, about 0.1 s resolution)\n", v - s
    printf "game CPU on the title screen: %.1f %% of one core over %.1f s\n", 100 * (g1 - g0) / hz / (t1 - t0), t1 - t0
    printf "Xvfb CPU meanwhile:           %.1f %% of one core\n", 100 * (x1 - x0) / hz / (t1 - t0)
}'
