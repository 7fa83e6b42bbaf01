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
cmake --preset dev >/dev/null
if [ "$preset" != dev ]; then
  # The other builds pack their content with the native build's tools (the same bytes, made once).
  cmake --build --preset dev -j "$(nproc)" --target content_gen world_maker bundle_packer
  cmake --preset "$preset" -DVG_HOST_TOOLS_DIR="$PWD/build/dev" >/dev/null
fi
cmake --build --preset "$preset" -j "$(nproc)"
if ! ctest --preset "$preset"; then
  # The failed assertions again, last, so that the end of the output shows what went wrong.
  echo "run-tests ($preset): what failed:"
  grep -h -A6 -E ": Failure$|^\[  FAILED  \] [A-Za-z]|ERROR: (Address|Thread|Leak)Sanitizer|runtime error:" \
    build/"$preset"/Testing/Temporary/LastTest.log | grep -v "^\[  FAILED  \] [0-9]* tests\?, listed below" | head -n 60 || true
  exit 8
fi
