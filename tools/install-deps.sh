#!/usr/bin/env bash
# Installs the Debian packages the game builds against; skips what is already present.
# "tools/install-deps.sh arm64" also installs the arm64 cross compiler and qemu-aarch64 and makes
# the arm64 root the cross build links against (tools/make-arm64-sysroot.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-}"
if [ -n "$target" ] && [ "$target" != arm64 ]; then
  echo "usage: tools/install-deps.sh [arm64]" >&2
  exit 2
fi

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev libglm-dev libstb-dev libfreetype-dev fonts-dejavu-core
  libvorbis-dev libogg-dev libtheora-dev libpng-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev
  nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  libcpp-httplib-dev
  openjdk-17-jdk-headless
)
if [ "$target" = arm64 ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$target" = arm64 ]; then
  # The arm64 package lists, for the arm64 root; no arm64 package is installed on the system.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
  fi
  if ! ls /var/lib/apt/lists/*_binary-arm64_Packages* >/dev/null 2>&1; then
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  tools/make-arm64-sysroot.sh
fi
