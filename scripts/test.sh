#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the unit and scene tests, the
# content check of the shipped pack, the tests again (without the desktop backend) under the
# address and undefined-behaviour sanitizers, a short run of each fuzz target, and the browser
# build's tests (under Node.js and in headless Chromium).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
jobs=$(nproc)

# A fresh build tree keeps line tables only, all the debug information the tests need (a failing
# test's stack, perf) at a third less compile time than full debug information, and precompiled
# headers, which save a fifth more. A tree already configured keeps its own settings (a compiler
# cache cannot reuse results made with precompiled headers).
fresh=()
[ -f build/CMakeCache.txt ] || fresh=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DBUNNYTAP_PCH=ON)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${fresh[@]}" >/dev/null
cmake --build build -j "$jobs"
# A test that hangs fails after 10 minutes instead of holding the run up (the longest takes seconds).
(cd build && ctest --output-on-failure --timeout 600 -j "$jobs")

./build/tools/content_check/bunnytap-content check content

# One clang build under the sanitizers serves both the tests (again, without the desktop backend)
# and the fuzz targets: libFuzzer's coverage instrumentation costs the tests nothing they check.
CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only" -DBUNNYTAP_FUZZ=ON -DBUNNYTAP_WITH_SDL=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure --timeout 600 -j "$jobs")

# The readers of outside input under libFuzzer, a short run of each (scripts/fuzz.sh).
bash scripts/fuzz.sh 20 build-sanitize

# The browser build: its unit tests under Node.js, then the page end to end in headless Chromium.
bash scripts/web.sh --build
(cd build-web && ctest --output-on-failure --timeout 600 -j "$jobs")
# A browser that stops answering ends the run with a failure instead of holding it up.
(cd tests/web && npm install --no-package-lock --no-audit --no-fund --loglevel=error && timeout -k 30 900 npm test)
