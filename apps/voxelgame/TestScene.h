#pragma once
// A small scene the desktop build shows until the game's own scenes arrive: a few lit cubes on
// chunk-style ground, water, sky and fog.

namespace engine {
class Runtime;
}

namespace voxelgame {

void RegisterTestScene(engine::Runtime& runtime);

}  // namespace voxelgame
