#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) and
# runs each one for a short time, as many at once as there are cores, seeded from the content pack
# and fuzz/seeds/.
# Usage: bash scripts/fuzz.sh [SECONDS_PER_TARGET] [BUILD_DIR]   (defaults 20, build-fuzz)
# A BUILD_DIR already configured is built as it is configured.
# Prints one line per target with the number of inputs it ran; a crash or a sanitizer report
# fails the script with the input that caused it kept in BUILD_DIR/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
build=${2:-build-fuzz}
jobs=$(nproc)
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUNNYTAP_FUZZ=ON \
    -DBUNNYTAP_WITH_SDL=OFF >/dev/null
fi
targets=(fuzz_story fuzz_picture_list fuzz_diary fuzz_settings fuzz_record fuzz_script fuzz_png fuzz_ogg_length)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# Every reader of JSON also starts from files nested past the readers' depth limit.
nesting="fuzz/seeds/nesting"
declare -A seeds=(
  [fuzz_story]="content/TextAsset/Story/Main $nesting"
  [fuzz_picture_list]="content/TextAsset/PictureTitle_Story.json content/TextAsset/PictureTitle_Anim.json $nesting"
  [fuzz_diary]="content/TextAsset/Diary.json $nesting"
  [fuzz_settings]="content/settings.json $nesting"
  [fuzz_record]="fuzz/seeds/record $nesting"
  [fuzz_script]="fuzz/seeds/script"
  [fuzz_png]="content/Image/Intro"
  [fuzz_ogg_length]="content/Audio/SE"
)

# One target's run; its outcome is its exit status and its log.
fuzz() {
  local target=$1 corpus="$build/corpus/$1"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  cp -r ${seeds[$target]} "$corpus/" 2>/dev/null || true
  find "$corpus" -mindepth 1 -type d -exec sh -c 'cp "$1"/* "$2"/ && rm -r "$1"' _ {} "$corpus" \; 2>/dev/null || true
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -artifact_prefix="$build/findings/$target-" "$corpus" >"$build/$target.log" 2>&1
}

mkdir -p "$build/findings"
# Every target runs for the same time, so they go in batches of one per core.
failed=0
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  batch=("${targets[@]:first:jobs}")
  pids=()
  for target in "${batch[@]}"; do
    fuzz "$target" &
    pids+=($!)
  done
  for i in "${!batch[@]}"; do
    target=${batch[$i]}
    if wait "${pids[$i]}"; then
      runs=$(grep -o 'Done [0-9]* runs' "$build/$target.log" | tail -n 1 | grep -o '[0-9]*')
      echo "$target: ${runs:-0} inputs in ${seconds} s, no crash, no sanitizer report"
    else
      tail -n 40 "$build/$target.log"
      echo "$target: FAILED (input kept in $build/findings/)" >&2
      failed=1
    fi
  done
done
exit "$failed"
