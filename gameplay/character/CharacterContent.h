#pragma once
// The playable characters as data: three blocky voxel models built in code, their movement
// assets, generated sounds, and their catalogue entries.

#include <string>

namespace engine {
class Runtime;
}

namespace vg {

struct CharacterContent {
    static constexpr const char* WalkerId = "initial_male_01";
    static constexpr const char* FlyerId = "initial_flyer_01";
    static constexpr const char* LimitedFlyerId = "initial_jetpack_01";
    static constexpr const char* TrailTemplate = "CharacterFlyTrail";

    // Registers the model and trail templates on the runtime and the characters in the catalogue.
    static void Register(engine::Runtime& runtime);
    static std::string ModelTemplateName(const std::string& characterId) {
        return "CharacterModel_" + characterId;
    }
};

}  // namespace vg
