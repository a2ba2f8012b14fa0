#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit and scene tests, the
# content check of the shipped pack, the tests again (without the desktop backend) under the
# address and undefined-behaviour sanitizers, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

./build/tools/content_check/bunnytap-content check content

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBUNNYTAP_SANITIZE=ON -DBUNNYTAP_WITH_SDL=OFF >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs")

# The readers of outside input under libFuzzer, a short run of each (scripts/fuzz.sh).
bash scripts/fuzz.sh 20
