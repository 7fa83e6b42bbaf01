#!/usr/bin/env bash
# Installs what is missing, builds every test of a preset (default: dev) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
