#!/bin/bash
# fuzz-run.sh <target> <found-dir> <seed-dir> <seconds> [libFuzzer options...]
# Replays every seed and every input found before, then searches for the given
# seconds with one job. New inputs go to <found-dir>; the seeds stay as they
# are. Fails on the first crash, leak, overrun, undefined behaviour or hang
# (an input taking over 10 s), leaving the input in <found-dir>/crashes.
set -euo pipefail
target=$1 found=$2 seeds=$3 seconds=$4
shift 4
mkdir -p "$found/crashes"
exec "$target" "$found" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$found/crashes/" "$@"
