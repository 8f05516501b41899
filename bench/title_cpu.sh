#!/bin/bash
# Measures the running game on the title screen under Xvfb, once per window
# scale asked for (config.ini's "scale", by default 1 and then 2), all in one run:
#   - time from the start of the program to its window and to the first
#     visible title frame (the title fades in from black, so "visible" is the
#     first screenshot whose grey corner is no longer black);
#   - CPU used by the game over 10 s on the title screen (utime + stime from
#     /proc/<pid>/stat), as a share of one core, and the X server's share.
# Usage: bash bench/title_cpu.sh <game-dir> [seconds] [scale...]
set -u
source "$(dirname "$0")/../tests/xvfb/lib.sh"
game_dir=$1
seconds=${2:-10}
shift 2 2>/dev/null || shift $#
scales=("$@")
[ ${#scales[@]} -gt 0 ] || scales=(1 2)
largest=1
for s in "${scales[@]}"; do [ "$s" -gt "$largest" ] && largest=$s; done
xv_init "$game_dir" "${TMPDIR:-/tmp}/fm-title-cpu-shots" "$((640 * largest + 100))x$((480 * largest + 100))x24"
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }


measure() {
    local scale=$1 start window visible pid game0 game1 x0 x1 t0 t1
    start=$(date +%s.%N)
    xv_start_game "$(xv_game_with_scale "$scale")"
    xv_wait_window 30
    window=$(date +%s.%N)
    while :; do
        xv_shot "$XV_TMP/first.png"
        [ "$(xv_pixel "$XV_TMP/first.png" 5 5)" != "0,0,0" ] && break
        kill -0 "$XV_GAME_PID" 2>/dev/null || xv_fail "the game ended"
    done
    visible=$(date +%s.%N)
    pid=$XV_GAME_PID
    xv_wait_state Title 60   # past the fade-in
    game0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$XV_XVFB_PID"); t0=$(date +%s.%N)
    sleep "$seconds"
    game1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$XV_XVFB_PID"); t1=$(date +%s.%N)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    XV_GAME_PID=""
    awk -v sc="$scale" -v s="$start" -v w="$window" -v v="$visible" -v g0="$game0" -v g1="$game1" \
        -v x0="$x0" -v x1="$x1" -v t0="$t0" -v t1="$t1" -v hz="$hz" 'BEGIN {
        printf "scale %d (%dx%d window)\n", sc, 640 * sc, 480 * sc
        printf "  start to window:              %.2f s\n", w - s
        printf "  start to first visible frame: %.2f s (screenshot polling, about 0.1 s resolution)\n", v - s
        printf "  game CPU on the title screen: %.1f %% of one core over %.1f s\n", 100 * (g1 - g0) / hz / (t1 - t0), t1 - t0
        printf "  Xvfb CPU meanwhile:           %.1f %% of one core\n", 100 * (x1 - x0) / hz / (t1 - t0)
    }'
}

for scale in "${scales[@]}"; do measure "$scale"; done
