#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with ASan and UBSan) in build/fuzz and gives each a
# short bounded run, all at once, seeded from the built content (build/dev, built if missing).
# A target names its seeds in a "// Seeds:" line of its source, as globs under:
#   content/  the content build's staging folder (every bundle's files: JSON, PNG, WAV, world)
#   bundles/  the packed bundles
#   made/     what fuzz_seeds writes (settings, skeletons, Vorbis clips, voxel models)
# Usage: tools/fuzz/run-fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD"
seconds="${1:-30}"
jobs="${VG_FUZZ_BUILD_JOBS:-$(nproc)}"

tools/install-deps.sh

# The seeds come from the ordinary build's content.
cmake --preset dev >/dev/null
cmake --build build/dev --target content_bundles -j "$jobs"
content="$root/build/dev/content/staging"
bundles="$root/build/dev/apps/voxelgame/data/EmbeddedAssetBundles/Embedded"

# Only the fuzz targets and the libraries they link are built.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVG_SANITIZE=fuzzer -DVG_BUILD_FUZZ=ON -DVG_BUILD_TESTS=OFF -DVG_BUILD_BENCH=OFF >/dev/null
targets=()
for source in tools/fuzz/*Fuzz.cpp; do
  stem="$(basename "$source" .cpp)"
  stem="${stem%Fuzz}"
  targets+=("fuzz_${stem,,}")
done
cmake --build build/fuzz --target fuzz_seeds "${targets[@]}" -j "$jobs"

work="$root/build/fuzz/run"
rm -rf "$work"
mkdir -p "$work/seeds"
ln -s "$content" "$work/seeds/content"
ln -s "$bundles" "$work/seeds/bundles"
build/fuzz/tools/fuzz/fuzz_seeds "$content" "$work/seeds/made" >/dev/null

# Every reader has a cap below these: one allocation past malloc_limit_mb, or a process past
# rss_limit_mb, fails the run.
malloc_limit_mb=96
rss_limit_mb=1536
export ASAN_OPTIONS="allocator_may_return_null=0:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export VG_FUZZ_BUNDLES_DIR="$bundles"
export TMPDIR="$work"

shopt -s globstar nullglob
pids=()
names=()
for source in tools/fuzz/*Fuzz.cpp; do
  stem="$(basename "$source" .cpp)"
  stem="${stem%Fuzz}"
  target="fuzz_${stem,,}"
  corpus="$work/corpus/$target"
  mkdir -p "$corpus"
  seeds=0
  # The globs are split here and expanded only under the seeds folder.
  read -r -a patterns <<<"$(sed -n 's|^// Seeds: *||p' "$source")"
  for pattern in "${patterns[@]}"; do
    for seed in "$work/seeds/"$pattern; do
      [ -f "$seed" ] || continue
      cp "$seed" "$corpus/seed-$seeds"
      seeds=$((seeds + 1))
    done
  done
  if [ "$seeds" -eq 0 ]; then
    echo "$target: no seeds found (its \"// Seeds:\" line names none)" >&2
    exit 1
  fi
  mkdir -p "$work/artifacts/$target"
  (cd "$work" && "$root/build/fuzz/tools/fuzz/$target" "$corpus" \
     -max_total_time="$seconds" -timeout=10 -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" \
     -artifact_prefix="$work/artifacts/$target/" -print_final_stats=1 >"$work/$target.log" 2>&1) &
  pids+=($!)
  names+=("$target ($seeds seeds)")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "passed: ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]%% *}.log" | grep -o '[0-9]*$') inputs"
  else
    failed=1
    echo "FAILED: ${names[$i]}; log: $work/${names[$i]%% *}.log" >&2
    tail -n 40 "$work/${names[$i]%% *}.log" >&2
  fi
done
exit "$failed"
