#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing bunnytap need, when missing.
# With `web`, the packages of the browser build instead. Idempotent and non-interactive; needs
# root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libcli11-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev libfontconfig-dev libdeflate-dev
  fonts-noto-cjk fonts-noto-color-emoji fonts-noto-core
  clang libclang-rt-14-dev
)
# The browser build and its tests (scripts/web.sh): `bash scripts/deps.sh web`.
web_packages=(
  cmake make emscripten nodejs chromium fonts-noto-cjk python3-fonttools python3-brotli python3-numpy webp vorbis-tools
)
if [ "${1:-}" = web ]; then
  packages=("${web_packages[@]}")
  # npm comes with some Node.js packages and separately with Debian's.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -qq
"${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
