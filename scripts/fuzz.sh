#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# build-fuzz and runs each one for a short time, seeded from the content pack and fuzz/seeds/.
# Usage: bash scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 20)
# Prints one line per target with the number of inputs it ran; a crash or a sanitizer report
# stops the script with the input that caused it kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUNNYTAP_FUZZ=ON \
  -DBUNNYTAP_WITH_SDL=OFF >/dev/null
targets=(fuzz_story fuzz_picture_list fuzz_diary fuzz_settings fuzz_record fuzz_script)
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

# Every reader of JSON also starts from files nested past the readers' depth limit.
nesting="fuzz/seeds/nesting"
declare -A seeds=(
  [fuzz_story]="content/TextAsset/Story/Main $nesting"
  [fuzz_picture_list]="content/TextAsset/PictureTitle_Story.json content/TextAsset/PictureTitle_Anim.json $nesting"
  [fuzz_diary]="content/TextAsset/Diary.json $nesting"
  [fuzz_settings]="content/settings.json $nesting"
  [fuzz_record]="fuzz/seeds/record $nesting"
  [fuzz_script]="fuzz/seeds/script"
)
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  cp -r ${seeds[$target]} "$corpus/" 2>/dev/null || true
  find "$corpus" -mindepth 1 -type d -exec sh -c 'cp "$1"/* "$2"/ && rm -r "$1"' _ {} "$corpus" \; 2>/dev/null || true
  log="build-fuzz/$target.log"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "./build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -artifact_prefix="build-fuzz/findings/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: FAILED (input kept in build-fuzz/findings/)" >&2
    exit 1
  fi
  runs=$(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 | grep -o '[0-9]*')
  echo "$target: ${runs:-0} inputs in ${seconds} s, no crash, no sanitizer report"
done
