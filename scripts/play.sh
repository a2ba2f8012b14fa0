#!/usr/bin/env bash
# Installs what is missing, builds the game and opens its window on the demo content.
# Arguments are passed on to the game (bunnytap --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target bunnytap

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing in a virtual X display (xvfb-run). Set DISPLAY to see the window."
  exec xvfb-run -a -s "-screen 0 800x1400x24" ./build/app/bunnytap --content content "$@"
fi
exec ./build/app/bunnytap --content content "$@"
