#!/usr/bin/env bash
# Installs what is missing, builds the game and opens its window on the demo content.
# Arguments are passed on to the game (bunnytap --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target bunnytap

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing 5 seconds offscreen; the last frame goes to build/play-offscreen.png."
  echo "Run this again from a desktop session (or with DISPLAY set) to get the window."
  exec ./build/app/bunnytap --content content --offscreen --data build/play-data \
    --screenshot build/play-offscreen.png@300 "$@"
fi
exec ./build/app/bunnytap --content content "$@"
