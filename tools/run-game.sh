#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it from the title screen. "--world ID"
# (meadow, flatland, isles, highlands) enters that world straight after start-up instead, a
# development shortcut. Without a display it runs headless and writes a screenshot (shot.png)
# of its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target voxelgame
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  exec build/dev/apps/voxelgame/voxelgame --frames 240 --screenshot shot.png ${args[@]+"${args[@]}"}
fi
exec build/dev/apps/voxelgame/voxelgame ${args[@]+"${args[@]}"}
