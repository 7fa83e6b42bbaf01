/*
 * Links the world controller, the message bus and the fuel events to one character. Commands
 * arrive through IPlayerController, perspective changes as ChangePerspectiveMessage and an empty
 * tank through OnFuelEmpty; requests go back to the world controller through the hooks. The world
 * pointer and the hooks start out empty, so Init has to come before anything that needs them.
 * Movements and inputs are held as shared pointers and engine objects as Ref, so a change of model
 * or movement set can replace them while the component lives on.
 */
#pragma once
// Owns the player character while a world is played: puts the ground, swimming or flying
// movements on the motor, hands it the input every frame, keeps the camera in first or third
// person, follows the blocks around the character for light and footsteps, and respawns it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/character/ModelActionSound.h"
#include "gameplay/motor/MotorEvent.h"
#include "gameplay/player/ChangePerspectiveMessage.h"
#include "gameplay/player/FlyFuelConfiguration.h"
#include "gameplay/player/IFlyFuelControllerEventReceiver.h"
#include "vocabulary/Vector3i.h"
#include "vocabulary/bus/IMessageSubscriber.h"
#include "world/Block.h"
#include "world/controller/IPlayerController.h"

namespace vg {

// Forward declarations are enough here because these types appear only behind Ref, shared_ptr,
// plain pointers or references. An inline body that calls into one of them would need its full
// header.
class CharacterConfigData;
class CharacterPropertiesHolder;
class CharacterSkills;
class DualInput;
class FlyFuelController;
class FlyInput;
class FlyMovement;
class ICharacterInput;
class IHorizontalMovement;
class IVerticalMovement;
class MotorInterface;
class OrbitCamera;
class PlayerAmbientLightController;
class PlayerBaseAnimationController;
class SwimMovement;

class PlayerController : public engine::Component,
                         public IPlayerController,
                         public IMessageSubscriber<ChangePerspectiveMessage>,
                         public IFlyFuelControllerEventReceiver {
public:
    // What the player controller asks of the world controller; Init fills it from the controller.
    struct WorldControllerHooks {
        // An unset std::function throws std::bad_function_call when it is called, which matters to
        // whoever fills this struct by hand for the second Init overload.
        std::function<void(bool canFly, bool hasLimitedFlight)> SetIfCharacterCanFly;
        std::function<void()> JumpEnable;
        std::function<void()> FlyEnable;
        std::function<bool()> FinishedWorldLoad;
    };

    static constexpr const char* m_FlyEnableKey = "FlyEnable";
    static constexpr const char* m_JumpEnableKey = "JumpEnable";

    // --- configured ---
    engine::Ref<OrbitCamera> _camera;
    engine::Ref<engine::Camera> _firstPersonToolsCamera;
    engine::Ref<MotorInterface> _motorInterface;
    engine::Ref<CharacterSkills> _skills;
    // Read as a straight line from (0, 0) to (1.5, 1): an input of 0.75 gives 0.5, and full output
    // is reached at 1.5 rather than at 1.
    engine::AnimationCurve _inputCurve = engine::AnimationCurve::Linear(0, 0, 1.5f, 1);
    engine::Ref<engine::Entity> _firstPersonAnchor;
    engine::Ref<engine::Entity> _blobShadow;
    engine::Ref<engine::ParticleSystem> _jumpParticle;
    engine::Ref<engine::ParticleSystem> _speedParticle;
    std::shared_ptr<IVerticalMovement> _defaultVerticalMovement;
    std::shared_ptr<IHorizontalMovement> _defaultHorizontalMovement;
    engine::Ref<FlyFuelController> _flyFuel;
    // Starts with a default configuration instead of null. The pointee is const, so a
    // configuration shared by several owners cannot be altered through this pointer.
    std::shared_ptr<const FlyFuelConfiguration> _flyFuelConfig = std::make_shared<FlyFuelConfiguration>();
    ModelActionSound _defaultSounds;

    // --- world controller ---
    void Init(const engine::Vector3& respawnPosition, const engine::Vector3& respawnOrientation, World& world,
              VoxelWorldController& worldController) override;
    // The same with explicit hooks (tests, tools).
    void Init(const engine::Vector3& respawnPosition, const engine::Vector3& respawnOrientation, World& world,
              WorldControllerHooks hooks);
    // Stores the flag and does nothing else: camera, model and tool are not touched by this call.
    // The switch itself belongs to EnterFirstPersonMode and EnterThirdPersonMode.
    void SetIsFirstPerson(bool firstPerson) override { IsFirstPerson = firstPerson; }
    void FreezePlayer() override;
    void UnfreezePlayer() override;
    void StartPlayer() override;
    void RespawnPlayer() override;
    bool CanActivateFlight() const override;
    // Not part of IPlayerController; PlayerTrigger::TeleportPlayer forwards here.
    void TeleportPlayer(const engine::Vector3& position);

    void ChangeCharacterModel(engine::Entity* model, PlayerBaseAnimationController* animator,
                              CharacterPropertiesHolder* propertiesHolder,
                              PlayerAmbientLightController* playerAmbientLightController,
                              const CharacterConfigData& characterConfigData,
                              const std::vector<engine::Entity*>& trails,
                              const ModelActionSound& modelSounds);
    void UpdateMovementController(std::shared_ptr<IHorizontalMovement> horizontalMovement,
                                  std::shared_ptr<IVerticalMovement> verticalMovement,
                                  std::shared_ptr<FlyMovement> flyMovement,
                                  std::shared_ptr<SwimMovement> swimMovement, bool hasLimitedFlight);
    void ForceUpdateFlyingState(bool state);
    engine::Vector3 Speed() const;

    void SetGroundState(bool forceState);
    void SetSwimmingState(bool forceState);
    void SetFlyingState(bool forceState);
    void EnterFirstPersonMode();
    void EnterThirdPersonMode();
    // Takes the same arguments as the PlayInteraction callback of CharacterSkills, which passes
    // the hit point and false for an NPC, and the centre of the target cell and true when a block
    // is placed.
    void PlayInteraction(const engine::Vector3& lookPosition, bool playAnimation);
    // Matches the callback that CharacterSkills::OnFrame fires when the type of the cell at the
    // motor's position changes, so it is meant for changes and not for a call per frame.
    void PlayerKneesBlockTypeChanged(BlockType blockType);
    void BlockBelowPlayerPlayerChanged(BlockType blockType);

    void OnMessageReceived(const ChangePerspectiveMessage& message) override;
    void OnFuelUpdated(float) override {}
    // Running out of fuel asks for the ground state without forcing it. The other two fuel events
    // are deliberately empty overrides, needed because the interface declares them.
    void OnFuelEmpty() override { SetGroundState(false); }
    void OnFuelFull() override {}

    // Public, so it can be written directly as well as through SetIsFirstPerson; neither way runs
    // any further code.
    bool IsFirstPerson = false;
    bool IsFlying() const { return _isFlying; }
    bool IsSwimming() const { return _isSwimming; }
    bool HasLimitedFlight() const { return _hasLimitedFlight; }
    float CurrentLight() const { return _currentLight; }
    // Returns a reference to the member, so it shows a later replacement and may be null. Copy the
    // shared_ptr to keep the input alive on its own.
    const std::shared_ptr<DualInput>& DefaultInput() const { return _defaultInput; }
    const std::shared_ptr<FlyInput>& GetFlyInput() const { return _flyInput; }
    bool CharacterShown() const;
    bool JumpEffectOnEveryJump() const { return _isJumpFxSubscribed; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ChangeMotorInput(const std::shared_ptr<ICharacterInput>& input);
    void InstallMovements(bool isFlying, bool isSwimming);
    void CheckIfShouldFly();
    void TrackBlocks();
    void UpdateAmbientLight();
    void StartFlyEffects();
    void StopFlyEffects();
    void ShowCharacterModel();
    void HideCharacterModel();
    void ShowCharacterTool();
    void HideCharacterTool();
    void DisableCharacter();
    void EnableCharacter();
    void PlaceAt(const engine::Vector3& position);
    engine::Vector3 ModelPosition() const;

    engine::Ref<PlayerAmbientLightController> _playerAmbientLightController;
    engine::Ref<engine::Entity> _thirdPersonAnchor;
    engine::Ref<engine::Entity> _characterModel;
    // Refs rather than plain pointers, because the particle systems belong to entities outside
    // this component; test what Get returns before use.
    std::vector<engine::Ref<engine::ParticleSystem>> _trail;
    engine::Ref<PlayerBaseAnimationController> _characterAnimationController;
    engine::Vector3 _respawnRotation{0};
    engine::Vector3 _respawnPosition{0};
    std::shared_ptr<DualInput> _defaultInput;
    std::shared_ptr<FlyInput> _flyInput;
    std::shared_ptr<IVerticalMovement> _verticalMovement;
    std::shared_ptr<IHorizontalMovement> _horizontalMovement;
    std::shared_ptr<FlyMovement> _flyMovement;
    std::shared_ptr<SwimMovement> _swimMovement;
    // Empty means that no block has been recorded yet, which a default block could not tell apart
    // from a real one.
    std::optional<Block> _standingOverBlock;
    Vector3i _position{0, 0, 0};
    // Optional because {0, 0, 0} is itself a valid cell: without the empty state, a first position
    // there would look like no move at all.
    std::optional<Vector3i> _prevPosition;
    // Current and target light both start at 1, so there is no difference between them to even out
    // at the beginning.
    float _currentLight = 1;
    float _targetLight = 1;
    // Ground has no flag of its own, so code that adds a state must keep these two consistent with
    // the movements on the motor.
    bool _isFlying = false;
    bool _isSwimming = false;
    // A plain pointer that does not own the world; it is null until set and must not be used after
    // the world is gone.
    World* _world = nullptr;
    std::optional<WorldControllerHooks> _worldController;
    engine::Ref<engine::Camera> _renderCamera;
    bool _hasLimitedFlight = false;
    bool _isJumpFxSubscribed = false;
    std::optional<Block> _playerOverlappingBlock;
    MotorEvent::Token _jumpFxToken = 0, _doubleJumpFxToken = 0;
    bool _skillEventsBound = false;
};

}  // namespace vg
