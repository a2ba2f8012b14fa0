#!/usr/bin/env bash
# Builds the browser version into build-web/site and serves it on this machine:
#   bash scripts/web.sh [PORT]     build, then serve at http://localhost:PORT/ (default 8080)
#   bash scripts/web.sh --build    build only
# Installs emscripten and what else it needs when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh web
# Debian's emscripten finds its JavaScript tools in Debian's shared Node.js modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBUNNYTAP_PCH=ON >/dev/null
cmake --build build-web -j "$(nproc)"
echo "The browser version is in build-web/site"
[ "${1:-}" = --build ] && exit 0

port=${1:-8080}
echo "Serving it at http://localhost:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
