#!/usr/bin/env bash
# Builds a private arm64 root (default build/arm64-sysroot) from Debian's arm64 packages: the
# libraries and headers the game links against, unpacked with dpkg-deb, never installed. Installing
# them beside the amd64 ones (multiarch) would upgrade amd64 packages whenever the machine's
# installed versions lag the archive's, so the cross build takes its own root instead. The cross
# compiler uses it as its sysroot and qemu-aarch64 as its library prefix.
# Needs the arm64 package lists (dpkg --add-architecture arm64; apt-get update). Idempotent: a root
# made from the same package versions is kept.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(realpath -m "${1:-build/arm64-sysroot}")"

packages=(
  libstdc++-12-dev libc6-dev
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev libglm-dev libstb-dev libfreetype-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev
  libvorbis-dev libogg-dev libtheora-dev libpng-dev libcpp-httplib-dev
  nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

work="$root.work"
mkdir -p "$work/debs"
# Resolve the dependency closure as if on an empty arm64 system, so nothing installed on this
# machine (amd64) takes part.
: >"$work/status"
apt_arm64=(-o Debug::NoLocking=1 -o "Dir::State::status=$work/status"
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64)
apt-get -s "${apt_arm64[@]}" install --no-install-recommends "${packages[@]}" >"$work/plan.txt"
# "Inst NAME (VERSION ARCHIVE [ARCH])" -> NAME:ARCH=VERSION
sed -n 's/^Inst \([^ ]*\) (\([^ ]*\) [^[]*\[\(arm64\|all\)\]).*$/\1:\3=\2/p' "$work/plan.txt" | sort >"$work/want.txt"
if [ ! -s "$work/want.txt" ]; then
  echo "no arm64 packages found: run dpkg --add-architecture arm64 and apt-get update" >&2
  exit 1
fi
if [ -f "$root/.packages" ] && cmp -s "$work/want.txt" "$root/.packages"; then
  exit 0
fi

echo "Making the arm64 root $root from $(wc -l <"$work/want.txt") packages"
missing=()
while IFS= read -r entry; do
  name="${entry%%:*}"
  version="${entry#*=}"
  arch="${entry#*:}"
  arch="${arch%%=*}"
  # apt-get download names files NAME_VERSION_ARCH.deb with the epoch's colon escaped.
  file="$work/debs/${name}_${version//:/%3a}_${arch}.deb"
  [ -f "$file" ] || missing+=("$name:$arch=$version")
done <"$work/want.txt"
if [ ${#missing[@]} -gt 0 ]; then
  (cd "$work/debs" && apt-get -q "${apt_arm64[@]}" download "${missing[@]}" 2>&1 | sed "/unsandboxed/d")
fi

rm -rf "$root.tmp"
mkdir -p "$root.tmp"
while IFS= read -r entry; do
  name="${entry%%:*}"
  version="${entry#*=}"
  arch="${entry#*:}"
  arch="${arch%%=*}"
  dpkg-deb -x "$work/debs/${name}_${version//:/%3a}_${arch}.deb" "$root.tmp"
done <"$work/want.txt"

# Absolute links (libfoo.so -> /lib/...) would leave the root: point them inside it.
find "$root.tmp" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  target="$(readlink "$link")"
  ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root.tmp$target")" "$link"
done

cp "$work/want.txt" "$root.tmp/.packages"
rm -rf "$root"
mv "$root.tmp" "$root"
