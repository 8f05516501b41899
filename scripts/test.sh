#!/bin/bash
# Sets everything up and runs every test: unit tests, the whole game in a real
# window under Xvfb, and the unit tests again under Address and UB sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Sanitizer build (address, undefined) =="
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFM_SANITIZE=ON -DFM_DATA=OFF -DFM_BENCHMARKS=OFF
cmake --build build-sanitize -j"$(nproc)"
ctest --test-dir build-sanitize -L unit --output-on-failure -j"$(nproc)"

echo "== All tests =="
ctest --test-dir build --output-on-failure
