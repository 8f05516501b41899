#!/bin/bash
# Sets everything up and runs every test: unit tests, the whole game in a real
# window under Xvfb, the unit tests and the whole-game tests again in a build
# with Address and UB sanitizers, and every loader's fuzz target (its seeds
# replayed, then a short search); both of these are clang builds.
#
# The whole-game tests spend most of their time waiting for what the game's
# window shows, so each suite starts as soon as its build is done and runs
# beside the builds that follow, which run at a lower priority so that the
# game under test keeps its pace. Each suite's output is printed when it ends.
set -uo pipefail
cd "$(dirname "$0")/.."
# Each step prints when it ends, so a slow run shows where its time went.
step_done() { echo "== $1 took $((SECONDS - step_start)) s ($SECONDS s in all) =="; step_start=$SECONDS; }
step_start=$SECONDS
bash scripts/setup.sh || exit 1
step_done "Set-up and the normal build"
export CCACHE_BASEDIR="$PWD"
jobs=$(nproc)
logs=$(mktemp -d /tmp/fm-tests.XXXXXX)
trap 'rm -rf "$logs"' EXIT

suite_names=()
suite_pids=()
failed=()
# start_suite <name> <command...>: runs the command in the background, its
# output kept for the end.
start_suite() {
    local name=$1
    shift
    "$@" >"$logs/${#suite_names[@]}.log" 2>&1 &
    suite_pids+=($!)
    suite_names+=("$name")
    echo "== $name: started ($SECONDS s in all) =="
}

start_suite "Every test of the normal build" ctest --test-dir build --output-on-failure -j"$jobs"

# clang builds with the sanitizers several times faster than g++.
echo "== Sanitizer build (clang, address, undefined) =="
if nice cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DFM_SANITIZE=ON \
        -DFM_DATA=OFF -DFM_BENCHMARKS=OFF -DFM_GAME_DATA_FROM="$PWD/build/game" &&
    nice cmake --build build-sanitize -j"$jobs"; then
    step_done "Sanitizer build"
    # Its unit tests and its whole-game tests (the only tests it has).
    start_suite "Every test of the sanitizer build" ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
else
    failed+=("the sanitizer build")
fi

echo "== Fuzz build (clang, libFuzzer, address, undefined) =="
if nice cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_FUZZ=ON \
        -DFM_DATA=OFF -DFM_TESTS=OFF -DFM_BENCHMARKS=OFF &&
    nice cmake --build build-fuzz -j"$jobs" --target fuzz_targets; then
    step_done "Fuzz build"
    # Each target searches for a fixed time: at a lower priority it tries
    # fewer inputs but takes no CPU from the game's window.
    start_suite "Fuzz targets" nice ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$jobs"
else
    failed+=("the fuzz build")
fi

for i in "${!suite_pids[@]}"; do
    if wait "${suite_pids[$i]}"; then
        status=passed
    else
        status=FAILED
        failed+=("${suite_names[$i]}")
    fi
    echo "== ${suite_names[$i]}: $status ($SECONDS s in all); its output: =="
    cat "$logs/$i.log"
done

if [ ${#failed[@]} -gt 0 ]; then
    printf '== FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "== Every test passed in $SECONDS s =="
