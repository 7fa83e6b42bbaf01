#pragma once
// The game scene ("BrimvalePlayer") and its chunk template ("Chunk"): the world controller
// with the scene's terrain generator, the camera, sky and fog, and the loading screen. Until
// the character arrives a camera fixed at the spawn point stands in for the player.

#include <optional>

#include "world/controller/WorldSelection.h"

namespace engine {
class Runtime;
}

namespace vg {

struct PlayerScene {
    static constexpr const char* SceneName = "BrimvalePlayer";
    static constexpr const char* ChunkTemplate = "Chunk";

    static void Register(engine::Runtime& runtime);
    // The selection of the player-scene intent on the navigation stack; none without one. Takes
    // the intent's open-store request, so it is honoured once.
    static std::optional<WorldSelection> SelectionFromNavigation();
};

}  // namespace vg
