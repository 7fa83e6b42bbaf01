#!/usr/bin/env bash
# Checks that the arm64 build (build/arm64, run under qemu-aarch64) makes and does what the native
# build (build/dev) does. Both must be built first (tools/run-tests.sh, tools/run-tests.sh arm64).
#  1. The packed bundles are the same bytes.
#  2. The cross-built content tools, run under the emulator, make the same generated files and the
#     same bundles as the native ones.
#  3. Both games, headless, enter the meadow with the same edited world file: they save the same
#     bytes, the edits survive, and their screenshots show the same world within a small tolerance
#     (the software rasteriser rounds a few edges differently; particles are random).
#  4. Each game loads the world file the other saved and saves it again unchanged.
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/dev
arm=build/arm64
root="$(realpath -m "${VG_ARM64_SYSROOT:-build/arm64-sysroot}")"
qemu=(qemu-aarch64 -L "$root")
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
out="$arm/compare"
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() {
  echo "compare-arm64: FAILED: $*"
  failures=$((failures + 1))
}

echo "compare-arm64: packed bundles"
if diff -r "$native/apps/voxelgame/data" "$arm/apps/voxelgame/data"; then
  echo "compare-arm64: the bundles are the same bytes"
else
  fail "the arm64 build packed other bundles than the native build"
fi

echo "compare-arm64: content tools under the emulator"
"${qemu[@]}" "$arm/tools/content_gen/content_gen" "$out/generated"
"${qemu[@]}" "$arm/tools/world_maker/world_maker" "$out/generated/map-meadow/MeadowWorld.bytes" \
  "$out/generated/map-starhunt/StarHuntWorld.bytes"
# The store's demo clips are encoded by the system's video codec library, whose encoder takes other
# (processor-specific) paths on each processor, so their bytes differ; the clips the game ships come
# from the build machine's tools and are compared with the packed bundles above.
if ! diff -r -x Videos "$native/content/generated/bundles" "$out/generated"; then
  fail "the arm64 content tools generate other files than the native ones"
fi
mkdir -p "$out/bundles"
for staged in "$arm"/content/staging/*/; do
  staged="${staged%/}"
  name="$(basename "$staged")"
  "${qemu[@]}" "$arm/tools/bundle_packer/bundle_packer" "$staged" "$name" "$out/bundles/$name" >/dev/null
  cmp "$out/bundles/$name" "$native/apps/voxelgame/data/EmbeddedAssetBundles/Embedded/$name" ||
    fail "the arm64 bundle packer packs $name differently"
done

# The built-in meadow with scripted edits: two blocks placed in the air, one dug out of the ground.
# The world file: three little-endian int32 sizes, then (kind, light) per block, x fastest.
world="$out/edited.dat"
cp "$native/content/generated/bundles/map-meadow/MeadowWorld.bytes" "$world"
read -r sx sy sz < <(od -A n -t d4 -N 12 "$world")
edits=("24 28 24 1" "10 30 12 15" "30 3 30 252")
offset() { echo $((12 + 2 * ($1 + sx * ($2 + sy * $3)))); }
for e in "${edits[@]}"; do
  read -r x y z kind <<<"$e"
  printf "\\$(printf '%03o' "$kind")" | dd of="$world" bs=1 seek="$(offset "$x" "$y" "$z")" conv=notrunc status=none
done
check_edits() {
  local file="$1" e x y z kind got
  for e in "${edits[@]}"; do
    read -r x y z kind <<<"$e"
    got=$(od -A n -t u1 -j "$(offset "$x" "$y" "$z")" -N 1 "$file" | tr -d ' ')
    [ "$got" = "$kind" ] || fail "$file: block ($x, $y, $z) is kind $got, not the edited $kind"
  done
}

# run_game NAME COMMAND... : the game in data folder $out/NAME, entering the meadow.
run_game() {
  local name="$1" frames="$2"
  shift 2
  "$@" --world meadow --frames "$frames" --screenshot "$out/$name.png" --data-dir "$out/$name" \
    >"$out/$name.log" 2>&1 || fail "the $name game exited with $? (log: $out/$name.log)"
}
saved() { echo "$out/$1/Games/VoxelGame/meadow.dat"; }
for name in native arm64; do
  mkdir -p "$out/$name/Games/VoxelGame"
  cp "$world" "$(saved "$name")"
done

echo "compare-arm64: both games play the edited meadow (the arm64 one under the emulator)"
run_game native 120 "$native/apps/voxelgame/voxelgame"
run_game arm64 120 "${qemu[@]}" "$arm/apps/voxelgame/voxelgame"
if cmp "$(saved native)" "$(saved arm64)"; then
  echo "compare-arm64: the saved world files are the same bytes"
else
  fail "the arm64 game saved another world file than the native game"
fi
check_edits "$(saved native)"
check_edits "$(saved arm64)"
# The meadow's NPCs walk on their own random sources and the frames' real durations (the emulated
# game's frames are longer), so they stand elsewhere in the two pictures: up to 5 % of the pixels
# may differ; another world, camera or lighting differs in far more.
"$native/tools/image_compare/image_compare" "$out/native.png" "$out/arm64.png" --max-fraction 0.05 \
  --diff "$out/screenshot-diff.png" ||
  fail "the arm64 screenshot shows another world (see $out/screenshot-diff.png)"

echo "compare-arm64: each game loads the world file the other saved"
for pair in "native-loads-arm64 arm64" "arm64-loads-native native"; do
  read -r name from <<<"$pair"
  mkdir -p "$out/$name"
  cp -r "$out/$from/." "$out/$name/"
done
run_game native-loads-arm64 10 "$native/apps/voxelgame/voxelgame"
run_game arm64-loads-native 10 "${qemu[@]}" "$arm/apps/voxelgame/voxelgame"
for name in native-loads-arm64 arm64-loads-native; do
  cmp "$(saved "$name")" "$(saved native)" || fail "$name: the world saved again differs"
  check_edits "$(saved "$name")"
done

if [ "$failures" -gt 0 ]; then
  echo "compare-arm64: $failures check(s) failed"
  exit 1
fi
echo "compare-arm64: the arm64 build matches the native build"
