#!/usr/bin/env bash
# Installs what is missing, builds every test of a preset (default: dev) and runs them.
# The arm64 preset cross-builds them and runs them under qemu-aarch64.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
if [ "$preset" = arm64 ]; then
  tools/install-deps.sh arm64
else
  tools/install-deps.sh
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
