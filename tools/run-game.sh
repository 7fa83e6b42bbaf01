#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Without a display it runs
# headless and writes a screenshot (shot.png) of its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target voxelgame
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  exec build/dev/apps/voxelgame/voxelgame --frames 120 --screenshot shot.png "$@"
fi
exec build/dev/apps/voxelgame/voxelgame "$@"
