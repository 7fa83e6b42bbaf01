#pragma once
// The playable characters as data: three blocky voxel models built in code, their movement
// assets, generated sounds, and their catalogue entries.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Material;
class Runtime;
}  // namespace engine

namespace vg {

struct CharacterContent {
    static constexpr const char* WalkerId = "initial_male_01";
    static constexpr const char* FlyerId = "initial_flyer_01";
    static constexpr const char* LimitedFlyerId = "initial_jetpack_01";
    static constexpr const char* TrailTemplate = "CharacterFlyTrail";

    // Registers the model and trail templates on the runtime and the characters in the catalogue.
    static void Register(engine::Runtime& runtime);
    // The soft round shadow every character's disc is drawn with.
    static std::shared_ptr<engine::Material> ShadowMaterial();
    // A short decaying tone (with a share of noise): the generated stand-in for a recorded effect.
    static std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float hz, float seconds,
                                                   float noise);
    static std::string ModelTemplateName(const std::string& characterId) {
        return "CharacterModel_" + characterId;
    }
};

}  // namespace vg
