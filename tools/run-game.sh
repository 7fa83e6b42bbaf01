#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. The game has no world selection screen
# yet, so it enters a world after start-up (default "meadow"; also "flatland" and "isles").
# Without a display it runs headless and writes a screenshot (shot.png) of its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target voxelgame
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=(--world meadow)
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  exec build/dev/apps/voxelgame/voxelgame --frames 240 --screenshot shot.png "${args[@]}"
fi
exec build/dev/apps/voxelgame/voxelgame "${args[@]}"
