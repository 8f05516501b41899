#!/bin/bash
# Sets everything up and runs every test: unit tests, the whole game in a real
# window under Xvfb, the unit tests and the whole-game tests again in a build
# with Address and UB sanitizers, and every loader's fuzz target (its seeds
# replayed, then a short search) in a clang build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR="$PWD"

echo "== Sanitizer build (address, undefined) =="
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DFM_SANITIZE=ON -DFM_DATA=OFF -DFM_BENCHMARKS=OFF \
  -DFM_GAME_DATA_FROM="$PWD/build/game"
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize -L unit --output-on-failure -j"$(nproc)"

echo "== Fuzz targets (clang, libFuzzer, address, undefined) =="
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFM_FUZZ=ON \
  -DFM_DATA=OFF -DFM_TESTS=OFF -DFM_BENCHMARKS=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

echo "== All tests =="
ctest --test-dir build --output-on-failure -j"$(nproc)"
ctest --test-dir build-sanitize -L xvfb-sanitize --output-on-failure -j"$(nproc)"
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$(nproc)"
