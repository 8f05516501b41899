#!/bin/bash
# Runs the whole-game suite N times in a row while two CPU-bound processes
# run beside it (a busy machine), then prints each test's passes and its
# slowest time. Needs a finished `bash scripts/test.sh` (both builds).
# Everything runs on the first two cores only (taskset -c 0,1), the suite and
# the busy processes alike, as on a 2-core machine; on a larger machine the
# other cores stay free for other work (FM_STRESS_CORES picks two others, so
# that two stress runs can go side by side).
#
#   bash scripts/stress-tests.sh [N] [normal|sanitize|both]   # default 5, both
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
which=${2:-both}
jobs=2
pin=(taskset -c "${FM_STRESS_CORES:-0,1}")
logs=$(mktemp -d /tmp/fm-stress.XXXXXX)

busy=()
for _ in 1 2; do
    "${pin[@]}" bash -c 'while :; do :; done' &
    busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null; rm -rf "$logs"' EXIT

suites=()
case $which in
    normal) suites=("build xvfb") ;;
    sanitize) suites=("build-sanitize xvfb-sanitize") ;;
    both) suites=("build xvfb" "build-sanitize xvfb-sanitize") ;;
    *) echo "usage: stress-tests.sh [N] [normal|sanitize|both]" >&2; exit 2 ;;
esac

for ((run = 1; run <= runs; run++)); do
    for suite in "${suites[@]}"; do
        read -r dir label <<<"$suite"
        [ -d "$dir" ] || { echo "no $dir: run scripts/test.sh first" >&2; exit 2; }
        echo "== run $run of $runs: $label (two busy processes beside it)"
        "${pin[@]}" ctest --test-dir "$dir" -L "^$label\$" -j"$jobs" --output-on-failure >"$logs/$label.$run.log" 2>&1
        grep -E "Test +#[0-9]+: " "$logs/$label.$run.log" | sed 's/^ *[0-9]*\/[0-9]* //'
    done
done

echo
echo "== each test: passes of $runs, slowest seconds"
cat "$logs"/*.log | grep -E "Test +#[0-9]+: " | sed 's/^ *[0-9]*\/[0-9]* //' |
    awk '{ name = $3; passed = ($0 ~ / Passed /); t = $(NF - 1) + 0
           runs[name]++; if (passed) ok[name]++; if (t > slow[name]) slow[name] = t }
         END { for (n in runs) printf "%-40s %d/%d  %7.1f\n", n, ok[n], runs[n], slow[n]; }' | sort
failed=$(cat "$logs"/*.log | grep -cE "Test +#[0-9]+: .*(Failed|Timeout|Exception)")
[ "$failed" = 0 ] || { echo "$failed failed runs"; exit 1; }
