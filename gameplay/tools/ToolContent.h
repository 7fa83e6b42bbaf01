#pragma once
// Template builders of the tools in the player's hand (empty hands, pickaxe, robot hand, drill,
// TNT, the futuristic TNT and the multi-block builder, first and third person) and of the throws'
// effects.

#include <array>
#include <memory>
#include <string>

#include "vocabulary/ToolKind.h"

namespace engine {
class AudioClip;
class Runtime;
}  // namespace engine

namespace vg {

struct ToolContent {
    static constexpr const char* PickaxeFirstPerson = "PickaxeFirstPerson";
    static constexpr const char* PickaxeThirdPerson = "PickaxeThirdPerson";
    static constexpr const char* DrillFirstPerson = "DrillFirstPerson";
    static constexpr const char* DrillThirdPerson = "DrillThirdPerson";
    static constexpr const char* TntFirstPerson = "TntFirstPerson";
    static constexpr const char* TntThirdPerson = "TntThirdPerson";
    static constexpr const char* MultiBlockFirstPerson = "MultiBlockFirstPerson";
    static constexpr const char* MultiBlockThirdPerson = "MultiBlockThirdPerson";
    static constexpr const char* TntFuturisticFirstPerson = "TntFuturisticFirstPerson";
    static constexpr const char* TntFuturisticThirdPerson = "TntFuturisticThirdPerson";
    static constexpr const char* RobotHandFirstPerson = "RobotHandFirstPerson";
    static constexpr const char* RobotHandThirdPerson = "RobotHandThirdPerson";
    static constexpr const char* EmptyHandsFirstPerson = "EmptyHandsFirstPerson";
    static constexpr const char* EmptyHandsThirdPerson = "EmptyHandsThirdPerson";
    static constexpr const char* TntTrail = "TntTrail";
    static constexpr const char* TntExplosion = "TntExplosion";
    static constexpr const char* TntFuturisticTrail = "TntFuturisticTrail";
    static constexpr const char* TntFuturisticExplosion = "TntFuturisticExplosion";
    static constexpr const char* ImpactSparks = "ImpactSparks";
    // The tools' sounds, in the common theme's block sound list.
    static constexpr const char* SoundsAsset = "BlockSounds.json";
    static constexpr const char* SoundsBundle = "theme-0-common";
    static constexpr const char* DrillStartSound = "DrillStart";
    static constexpr const char* DrillLoopSound = "DrillLoop";
    // Played through the audio manager when the multi-block builder refuses.
    static constexpr const char* MultiBlockErrorSound = "ErrorPopupOpen";
    static constexpr float MultiBlockMaxBuildSize = 300;

    // The tools the store sells: item id, kind, and the stem of their text keys.
    struct Product {
        const char* id;
        ToolKind kind;
        const char* textKey;
    };
    static const std::array<Product, 6>& Products();
    // The model of a kind of tool in a third-person hand; empty for none.
    static std::string ThirdPersonModel(ToolKind kind);

    static void Register(engine::Runtime& runtime);
    // A clip of the tools' sound list; null when the bundle is not loaded.
    static std::shared_ptr<engine::AudioClip> Sound(const std::string& id);
};

}  // namespace vg
