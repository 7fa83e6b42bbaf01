#pragma once
// The game scene ("BrimvalePlayer") and its chunk template ("Chunk"): the world controller
// with the scene's terrain generator, the camera, sky and fog, the loading screen, the player
// (character, orbit camera, skills) and the HUD's movement controls.

#include <optional>

#include "world/controller/WorldSelection.h"

namespace engine {
class Runtime;
}

namespace vg {

struct PlayerScene {
    static constexpr const char* SceneName = "BrimvalePlayer";
    static constexpr const char* ChunkTemplate = "Chunk";
    static constexpr int CharacterLayer = 9;
    static constexpr int ToolsLayer = 10;
    // The world's invisible walls (the force field's): the camera and block picking look through them.
    static constexpr int IgnoreWorldLayer = 12;
    // The number of the what's-new notice this build shows.
    static constexpr int WhatsNewVersion = 1;

    // Also registers the player's content (characters, pickaxe, HUD templates, the maps' world
    // objects) and names the "Character", "Tools" and "IgnoreWorld" layers.
    static void Register(engine::Runtime& runtime);
    // The selection of the player-scene intent on the navigation stack; none without one. Takes
    // the intent's open-store request, so it is honoured once.
    static std::optional<WorldSelection> SelectionFromNavigation();
};

}  // namespace vg
