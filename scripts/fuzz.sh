#!/bin/bash
# fuzz.sh [seconds] [target...]: the long fuzzing campaign. Builds the fuzz
# targets with clang (build-fuzz/) and runs each loader's target for the given
# seconds (default 600), one after another with one job, continuing past any
# fault it finds. Inputs that reach new code collect in
# build-fuzz/fuzz-found/<target>; faults in build-fuzz/fuzz-found/<target>/crashes;
# the log of each run in build-fuzz/fuzz-logs. Ends with a table of executions,
# speed, coverage and faults per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
all=(tilemap maparea savedgame inputrecording mapc tallyforge itemcatalogue monsterlist monstergroups)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFM_FUZZ=ON -DFM_DATA=OFF -DFM_TESTS=OFF -DFM_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

# The campaign runs copies, so that the targets may be rebuilt meanwhile.
mkdir -p build-fuzz/fuzz-logs build-fuzz/campaign
for name in "${targets[@]}"; do cp "build-fuzz/fuzz/fuzz_$name" build-fuzz/campaign/; done
for name in "${targets[@]}"; do
  echo "== $name: $seconds s =="
  dict=()
  [ -f "tests/fuzz/dict/$name.dict" ] && dict=(-dict="$PWD/tests/fuzz/dict/$name.dict")
  # Fork mode keeps searching after a fault; each fault's input is kept.
  # Paths are absolute: a target may change its working folder.
  bash scripts/fuzz-run.sh "$PWD/build-fuzz/campaign/fuzz_$name" "$PWD/build-fuzz/fuzz-found/$name" \
    "$PWD/tests/fuzz/corpus/$name" "$seconds" -fork=1 -ignore_crashes=1 -ignore_ooms=1 \
    -ignore_timeouts=1 "${dict[@]}" >"build-fuzz/fuzz-logs/$name.log" 2>&1 || true
done

printf '%-15s %12s %8s %8s %8s %7s\n' target executions exec/s cov features faults
for name in "${targets[@]}"; do
  log=build-fuzz/fuzz-logs/$name.log
  [ -f "$log" ] || continue
  last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$last")
  cov=$(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$last")
  ft=$(sed -E 's/.*ft: ([0-9]+).*/\1/' <<<"$last")
  speed=$(sed -E 's/.*exec\/s:? ([0-9]+).*/\1/' <<<"$last")
  faults=$(find "build-fuzz/fuzz-found/$name/crashes" -type f | wc -l)
  printf '%-15s %12s %8s %8s %8s %7s\n' "$name" "${runs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "$faults"
done
