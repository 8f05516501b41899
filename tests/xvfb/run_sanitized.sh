#!/bin/bash
# run_sanitized.sh <test-script> <game-dir> <shots-dir>: runs one whole-game
# test against programs built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every report (memory error, undefined behaviour, leak at exit) is written to
# a file; the test fails when one appears, even if the screens looked right.
# Leaks inside the X and ALSA libraries are suppressed (sanitizer.supp).
set -uo pipefail
script=$1 game=$2 shots=$3
here=$(cd "$(dirname "$0")" && pwd)
reports=$(mktemp -d /tmp/fm-sanitize.XXXXXX)
trap 'rm -rf "$reports"' EXIT
# Allegro loads its ALSA drivers as modules and unloads them (and with them the
# ALSA library) at exit, before the leak check: ALSA's leaks would then come
# from an unknown module that no suppression can name. Loading the library
# first keeps it, and its name, to the end (and the sanitizer must allow that).
export LD_PRELOAD=libasound.so.2
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:verify_asan_link_order=0:fast_unwind_on_malloc=0"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/sanitizer.supp:print_suppressions=0"
bash "$script" "$game" "$shots"
status=$?
found=0
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  found=1
  echo "--- sanitizer report $(basename "$report"):" >&2
  cat "$report" >&2
done
[ $found = 0 ] || { echo "FAIL: the sanitizers reported the faults above" >&2; exit 1; }
exit $status
