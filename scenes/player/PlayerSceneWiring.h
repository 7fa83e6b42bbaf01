#pragma once
// The pieces of the player scene around the world, the camera and the player that the scene's
// main builder places through these helpers: the world's services (routine queue, object pool,
// flowing water, block particles and models, invisible walls, sound effects, interface
// sounds), the camera's underwater tint, wider culling and bloom, the block-work markers and sounds,
// and the fuel gauge.

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Camera;
class Entity;
class Runtime;
}  // namespace engine

namespace vg {

class CharacterSkills;
class LimitedFlightIndicator;
class PlayerController;
class VoxelWorldController;

struct PlayerSceneWiring {
    static constexpr const char* BlockCreateParticle = "BlockCreateParticle";
    static constexpr const char* BlockDestroyParticle = "BlockDestroyParticle";
    // The door model template a theme's door kinds name.
    static constexpr const char* DoorModelTemplate = "Door";
    static constexpr const char* UiSoundsAsset = "UISounds.json";
    static constexpr const char* UiSoundsBundle = "windows";
    static constexpr const char* BlockSoundsAsset = "BlockSounds.json";
    static constexpr const char* BlockSoundsBundle = "theme-0-common";

    // The block particle templates and the block model templates.
    static void Register(engine::Runtime& runtime);

    static void BuildWorldServices(VoxelWorldController& controller);
    static void BuildCameraEffects(engine::Entity& cameraEntity, engine::Camera& camera,
                                   VoxelWorldController& controller);
    static void BuildBlockWork(CharacterSkills& skills, engine::Entity& hudRoot);
    // The blob shadow, the jump and speed effects and the fuel gauge; gives the gauge's indicator.
    static LimitedFlightIndicator* BuildPlayerEffects(PlayerController& controller, engine::Entity& player,
                                                      engine::Entity& hudRoot);
    // A collection of the interface sounds of the "windows" bundle, registered with the audio
    // manager while the scene is open, or for the rest of the run when `keptAcrossScenes` (the
    // start-up scene's). While a kept one exists a scene builds none of its own.
    static void BuildInterfaceSounds(bool keptAcrossScenes = false);
    // The clip of one interface sound of the "windows" bundle (the ids of its sound list); null
    // when the bundle or the id is missing.
    static std::shared_ptr<engine::AudioClip> InterfaceSound(const std::string& id);
};

}  // namespace vg
