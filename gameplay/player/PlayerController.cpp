/*
 * Drives the player character: each frame it feeds input to the motor interface, tracks the blocks
 * and light around the model and decides between walking, swimming and flying. The three
 * Set...State methods are where a state change happens; each sets the flags, fuel, movements,
 * input, buttons and effects together, so they have to agree. Button releases, block changes
 * reported by the skills and character changes all lead into them. World access goes through hooks
 * given to Init, and until Init has run OnFrame does nothing. First and third person differ mainly
 * in camera masks, tool anchors and look mode.
 */
#include "gameplay/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/character/BlobShadow.h"
#include "gameplay/character/CharacterConfigData.h"
#include "gameplay/character/CharacterPropertiesHolder.h"
#include "gameplay/character/PlayerBaseAnimationController.h"
#include "gameplay/character/PlayerModelRendersHolder.h"
#include "gameplay/input/DualInput.h"
#include "gameplay/input/FlyInput.h"
#include "gameplay/motor/MotorInterface.h"
#include "gameplay/movement/FlyMovement.h"
#include "gameplay/movement/SwimMovement.h"
#include "gameplay/movement/VectorOps.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"

namespace vg {

using engine::Vector3;
using engine::VirtualInput;

namespace {
// Picks the footstep sound from the block under the feet. A Height block keeps the current sound,
// and a block not named here counts as stone.
FootstepTypes FootstepFor(BlockType below, FootstepTypes current) {
    if (below == BlockType::Block_001) return FootstepTypes::Grass;
    if (below == BlockType::Block_013) return FootstepTypes::Sand;
    if (Block::IsWater(below)) return FootstepTypes::Water;
    if (below == BlockType::Air) return FootstepTypes::Air;
    if (below == BlockType::Height) return current;
    return FootstepTypes::Stone;
}
}  // namespace

void PlayerController::OnCreate() {
    if (auto* camera = _camera.Get()) _renderCamera = camera->GetEntity().GetComponent<engine::Camera>();
    _verticalMovement = _defaultVerticalMovement;
    _horizontalMovement = _defaultHorizontalMovement;
    MotorInterface* motorInterface = _motorInterface.Get();
    engine::KinematicCharacterMotor* motor = motorInterface ? motorInterface->Motor() : nullptr;
    engine::Transform* character = motorInterface ? &motorInterface->GetTransform() : nullptr;
    _flyInput = std::make_shared<FlyInput>();
    _flyInput->Init(motor, _camera.Get(), character, &_inputCurve);
    _defaultInput = std::make_shared<DualInput>();
    if (motorInterface) {
        // Motor() is asked again after this Init, and both inputs are wired to that later answer.
        // Without a motor interface the inputs keep a null motor and character.
        motorInterface->Init(_horizontalMovement, _verticalMovement, nullptr, nullptr, _defaultInput);
        motor = motorInterface->Motor();
        _flyInput->Init(motor, _camera.Get(), character, &_inputCurve);
    }
    _defaultInput->Init(motor, _camera.Get(), character, &_inputCurve);
    if (motorInterface)
        _doubleJumpFxToken = motorInterface->DoubleJumpCallback.Add([this] {
            if (auto* p = _jumpParticle.Get()) p->Play();
        });
}

// The handlers given to the skills capture this, so OnDestroy has to clear them; _skillEventsBound
// makes sure it only does so when they were set here. The player ends up frozen and stays so until
// UnfreezePlayer is called.
void PlayerController::OnStart() {
    if (auto* skills = _skills.Get()) {
        _skillEventsBound = true;
        skills->PlayInteraction = [this](Vector3 p, bool play) { PlayInteraction(p, play); };
        skills->OnPlayerKneesBlockTypeChanged = [this](BlockType t) { PlayerKneesBlockTypeChanged(t); };
        skills->OnBlockBelowPlayerChanged = [this](BlockType t) { BlockBelowPlayerPlayerChanged(t); };
    }
    MessageBroadcaster::Instance().Subscribe<ChangePerspectiveMessage>(this);
    FreezePlayer();
    if (auto* fuel = _flyFuel.Get()) fuel->Setup(_flyFuelConfig, this);
}

// Takes back each callback that captured this, as a later jump or block change would otherwise
// call into a destroyed controller. The jump effect token is used only while _isJumpFxSubscribed
// says that it is valid.
void PlayerController::OnDestroy() {
    if (auto* anim = _characterAnimationController.Get()) anim->ResetCurrentState();
    if (auto* skills = _skills.Get(); skills && _skillEventsBound) {
        skills->PlayInteraction = nullptr;
        skills->OnPlayerKneesBlockTypeChanged = nullptr;
        skills->OnBlockBelowPlayerChanged = nullptr;
    }
    if (auto* motorInterface = _motorInterface.Get()) {
        motorInterface->DoubleJumpCallback.Remove(_doubleJumpFxToken);
        if (_isJumpFxSubscribed) motorInterface->JumpCallback.Remove(_jumpFxToken);
    }
    MessageBroadcaster::Instance().Unsubscribe<ChangePerspectiveMessage>(this);
}

void PlayerController::Init(const Vector3& respawnPosition, const Vector3& respawnOrientation, World& world,
                            VoxelWorldController& worldController) {
    // The hooks keep a Ref and resolve it on every call instead of holding a plain reference. When
    // it resolves to nothing the actions do nothing and FinishedWorldLoad answers false, which
    // also stops block and light tracking.
    engine::Ref<VoxelWorldController> wc = &worldController;
    WorldControllerHooks hooks;
    hooks.SetIfCharacterCanFly = [wc](bool canFly, bool limited) {
        if (auto* c = wc.Get()) c->SetIfCharacterCanFly(canFly, limited);
    };
    hooks.JumpEnable = [wc] {
        if (auto* c = wc.Get()) c->JumpEnable();
    };
    hooks.FlyEnable = [wc] {
        if (auto* c = wc.Get()) c->FlyEnable();
    };
    hooks.FinishedWorldLoad = [wc] {
        auto* c = wc.Get();
        return c && c->FinishedWorldLoad();
    };
    Init(respawnPosition, respawnOrientation, world, std::move(hooks));
}

// Stores the respawn pose, the world and the hooks without moving the player; RespawnPlayer does
// the placing. Each hook may be left empty, since callers in this class test it before use.
void PlayerController::Init(const Vector3& respawnPosition, const Vector3& respawnOrientation, World& world,
                            WorldControllerHooks hooks) {
    _respawnPosition = respawnPosition;
    _respawnRotation = respawnOrientation;
    _world = &world;
    _worldController = std::move(hooks);
}

// Only the motor is switched off. OnFrame goes on preparing input and updating the camera masks
// while the player is frozen.
void PlayerController::FreezePlayer() {
    if (auto* mi = _motorInterface.Get())
        if (auto* motor = mi->Motor()) motor->SetEnabled(false);
}

void PlayerController::UnfreezePlayer() {
    if (auto* mi = _motorInterface.Get())
        if (auto* motor = mi->Motor()) motor->SetEnabled(true);
}

// Applies the perspective already held in IsFirstPerson, so the flag has to be set before this
// call.
void PlayerController::StartPlayer() {
    if (IsFirstPerson)
        EnterFirstPersonMode();
    else
        EnterThirdPersonMode();
}

void PlayerController::PlaceAt(const Vector3& position) {
    if (auto* mi = _motorInterface.Get()) {
        // Movement is reset before the new position is set, so that the player does not carry its
        // old motion to the new place.
        mi->ResetCharacterMovement();
        if (auto* motor = mi->Motor()) motor->SetPosition(position, true);
    }
    // The camera takes the respawn rotation after a teleport as well as after a respawn.
    if (auto* camera = _camera.Get()) camera->SetCameraRotation(_respawnRotation);
}

void PlayerController::RespawnPlayer() {
    // A flyer is left where it is, unless it has dropped out of the world.
    if (_isFlying) {
        auto* mi = _motorInterface.Get();
        auto* motor = mi ? mi->Motor() : nullptr;
        // A height of 12 leaves the flyer alone, while 0 or -3 sends it to the respawn point.
        // Without a motor the height is unknown and nothing is moved.
        if (!motor || motor->TransientPosition().y > 0) return;
    }
    PlaceAt(_respawnPosition);
}

void PlayerController::TeleportPlayer(const Vector3& position) {
    PlaceAt(position);
}

// A missing or disabled fuel component means unlimited flight, so only an enabled one can refuse.
bool PlayerController::CanActivateFlight() const {
    auto* fuel = _flyFuel.Get();
    return !fuel || !fuel->Enabled() || fuel->CanActivateFly();
}

Vector3 PlayerController::Speed() const {
    auto* mi = _motorInterface.Get();
    auto* motor = mi ? mi->Motor() : nullptr;
    return motor ? motor->Velocity() : Vector3(0);
}

// Prefers the visible model, then the motor's transform, then this entity, so a position is
// available before a model has been assigned.
Vector3 PlayerController::ModelPosition() const {
    if (auto* model = _characterModel.Get()) return model->GetTransform().Position();
    if (auto* mi = _motorInterface.Get()) return mi->GetTransform().Position();
    return GetTransform().Position();
}

void PlayerController::OnFrame() {
    if (!_worldController) return;
    if (auto* anim = _characterAnimationController.Get()) anim->UpdateSpeed(Speed());
    if (auto* mi = _motorInterface.Get()) {
        // Camera and player input are prepared before SetInputs, so that the motor interface works
        // with this frame's values rather than the last frame's.
        if (auto& input = mi->PlayerInput()) {
            input->PrepareCameraInput();
            input->PreparePlayerInput();
        }
        mi->SetInputs();
    }
    bool ready = _worldController->FinishedWorldLoad && _worldController->FinishedWorldLoad();
    // Blocks and light are read only once the world has loaded and no lighting pass is running.
    if (ready && !World::LightningRunning()) {
        TrackBlocks();
        UpdateAmbientLight();
        if (auto* anim = _characterAnimationController.Get()) anim->SetOnWaterState(_isSwimming);
    }
    if (!IsFirstPerson) {
        auto* camera = _camera.Get();
        // With the camera closer than 2 units the model and its tools are hidden, so they do not
        // fill the view. This is decided anew each frame, which overrides mask changes made
        // elsewhere in third person. First person is left out because its mode sets the masks
        // itself.
        if (camera && glm::distance(ModelPosition(), camera->GetTransform().Position()) < 2)
            DisableCharacter();
        else
            EnableCharacter();
    }
    // Runs after TrackBlocks, so the water test uses the block found in this frame when tracking
    // was possible.
    CheckIfShouldFly();
}

void PlayerController::TrackBlocks() {
    // The world may already be gone while the scene is torn down.
    if (!_world || World::Instance() != _world) return;
    Vector3 p = ModelPosition();
    // The fraction is dropped: a model at (3.7, 10.2, 5.9) is in cell (3, 10, 5). The overlapping
    // block is then read at height 11 and the footstep block at height 9.
    Vector3i cell(int(std::trunc(p.x)), int(std::trunc(p.y)), int(std::trunc(p.z)));
    _position = cell;
    // The world is queried only on entering another cell; in between, the stored blocks keep
    // serving the light and water tests.
    if (!_prevPosition || *_prevPosition != cell) {
        Block over = _world->Get(cell.x, cell.y + 1, cell.z);
        _standingOverBlock = over;
        _playerOverlappingBlock = over;
        if (auto* anim = _characterAnimationController.Get())
            anim->SetCurrentFootstepType(
                FootstepFor(_world->Get(cell.x, cell.y - 1, cell.z).Type(), anim->CurrentFootstepType()));
    }
    _prevPosition = cell;
}

void PlayerController::UpdateAmbientLight() {
    if (!_standingOverBlock) return;
    // Block light runs from 0 to 255 and is scaled to 0 to 1, so 51 becomes 0.2.
    _targetLight = _standingOverBlock->Light() / 255.0f;
    // A WorldBound block gives no usable light, so the brightness shown stays where it was.
    if (_standingOverBlock->Type() == BlockType::WorldBound) return;
    // Closes part of the gap each frame. At 0.02 s the share is 0.2, so light 1 with target 0.5
    // becomes 0.9. The cap of 1 makes frames of 0.1 s or longer land on the target instead of
    // passing it.
    _currentLight += (_targetLight - _currentLight) * std::min(1.0f, 10 * engine::Time::DeltaTime());
    if (auto* ambient = _playerAmbientLightController.Get()) ambient->UpdateAmbientLight(_currentLight);
    if (auto* shadow = _blobShadow.Get())
        if (auto* blob = shadow->GetComponent<BlobShadow>()) blob->SetAmbientLight(_currentLight);
}

void PlayerController::CheckIfShouldFly() {
    // A character without fly movement is checked every frame, one with it only when the jump
    // button is released, which is how flight is ended by hand. The repeated calls are cheap
    // because the state methods return early when nothing changes.
    if (VirtualInput::GetButtonUp(m_JumpEnableKey) || !_flyMovement) {
        // No block tracked yet counts as dry.
        bool water = _playerOverlappingBlock && _playerOverlappingBlock->IsWater();
        if (_swimMovement && water)
            SetSwimmingState(false);
        else
            SetGroundState(false);
    }
    if (VirtualInput::GetButtonUp(m_FlyEnableKey) && _flyMovement) SetFlyingState(false);
}

void PlayerController::InstallMovements(bool isFlying, bool isSwimming) {
    // Reinstalling (rather than swapping the movements in use) keeps the motor's jump listener on
    // the vertical movement that runs, so jumps keep their sound, animation and effect.
    if (auto* mi = _motorInterface.Get())
        mi->InitMovementControllers(_horizontalMovement, _verticalMovement, _flyMovement, _swimMovement,
                                    isFlying, isSwimming);
}

void PlayerController::ChangeMotorInput(const std::shared_ptr<ICharacterInput>& input) {
    if (auto* mi = _motorInterface.Get()) mi->SetPlayerInput(input);
    // The Enter...PersonMode methods set the look mode only on the input in use at that time, so
    // an input swapped in later needs it set here.
    if (input) input->SetLookWhereCameraIsLooking(IsFirstPerson);
}

// Does nothing for a player who is already walking, unless forced. Force is needed when the
// movements themselves have been replaced, because then the state is the same but the motor still
// has to be set up again.
void PlayerController::SetGroundState(bool forceState) {
    if (!_isFlying && !_isSwimming && !forceState) return;
    if (_worldController && _worldController->SetIfCharacterCanFly)
        _worldController->SetIfCharacterCanFly(_flyMovement != nullptr, _hasLimitedFlight);
    _isFlying = _isSwimming = false;
    if (auto* fuel = _flyFuel.Get()) fuel->Deactivate();
    InstallMovements(false, false);
    ChangeMotorInput(_defaultInput);
    if (_worldController && _worldController->JumpEnable) _worldController->JumpEnable();
    StopFlyEffects();
}

// Flying is withdrawn while swimming, and SetGroundState offers it again later.
void PlayerController::SetSwimmingState(bool forceState) {
    if (_isSwimming && !forceState) return;
    if (_worldController && _worldController->SetIfCharacterCanFly)
        _worldController->SetIfCharacterCanFly(false, false);
    _isFlying = false;
    _isSwimming = true;
    if (auto* fuel = _flyFuel.Get()) fuel->Deactivate();
    // Without a swim movement the player still counts as swimming, but the motor is not put into
    // its swimming mode.
    InstallMovements(false, _swimMovement != nullptr);
    ChangeMotorInput(_defaultInput);
    if (_worldController && _worldController->JumpEnable) _worldController->JumpEnable();
    StopFlyEffects();
    if (auto* anim = _characterAnimationController.Get()) anim->SetOverWater(true);
}

void PlayerController::SetFlyingState(bool forceState) {
    if (!_flyMovement) return;
    // An unlimited flyer already in the air needs no further work. A limited one passes this test
    // so that its fuel is checked again below.
    if (_isFlying && !_hasLimitedFlight && !forceState) return;
    if (_worldController && _worldController->SetIfCharacterCanFly)
        _worldController->SetIfCharacterCanFly(true, _hasLimitedFlight);
    _flyMovement->ResetParameters(true);
    auto* fuel = _flyFuel.Get();
    // With the tank locked the request turns into walking: a flyer is brought down, and a player
    // already on the ground stays unchanged. This has to come before Activate, or fuel would be
    // marked as in use without flight.
    if (_hasLimitedFlight && fuel && !fuel->CanActivateFly()) {
        SetGroundState(false);
        return;
    }
    if (fuel) fuel->Activate();
    _isFlying = true;
    _isSwimming = false;
    if (!forceState) _flyMovement->ResetParameters(true);
    InstallMovements(true, false);
    // Flying uses its own input object, whereas walking and swimming share the default one.
    ChangeMotorInput(_flyInput);
    if (_worldController && _worldController->FlyEnable) _worldController->FlyEnable();
    StartFlyEffects();
}

// Applies a state again even if it is already active, so that newly installed movements take
// effect. Flight wins over swimming here, and swimming over walking.
void PlayerController::ForceUpdateFlyingState(bool state) {
    if (state)
        SetFlyingState(true);
    else if (_isSwimming)
        SetSwimmingState(true);
    else
        SetGroundState(true);
}

void PlayerController::PlayerKneesBlockTypeChanged(BlockType blockType) {
    bool water = Block::IsWater(blockType);
    // Water wins over flight, so a flyer whose knees enter water becomes a swimmer.
    if (water)
        SetSwimmingState(false);
    else if (_isFlying)
        SetFlyingState(false);
    else
        SetGroundState(false);
    if (auto* anim = _characterAnimationController.Get()) anim->SetOverWater(water);
}

void PlayerController::BlockBelowPlayerPlayerChanged(BlockType blockType) {
    // Fuel may refill only above solid ground. The permission holds until the next change of the
    // block below, so it is not tested per frame.
    if (auto* fuel = _flyFuel.Get()) {
        if (Block::IsSolid(blockType))
            fuel->AllowRefill();
        else
            fuel->DisallowRefill();
    }
}

// Swaps the visible character together with everything that depends on it. Animator, trails and
// _hasLimitedFlight are stored before UpdateMovementController runs, because the state methods it
// calls read those fields and start effects on them.
void PlayerController::ChangeCharacterModel(engine::Entity* model, PlayerBaseAnimationController* animator,
                                            CharacterPropertiesHolder* propertiesHolder,
                                            PlayerAmbientLightController* playerAmbientLightController,
                                            const CharacterConfigData& config,
                                            const std::vector<engine::Entity*>& trails,
                                            const ModelActionSound& modelSounds) {
    _characterModel = model;
    _characterAnimationController = animator;
    if (animator) animator->Setup(_motorInterface.Get());
    _thirdPersonAnchor = propertiesHolder ? propertiesHolder->LeftHand() : nullptr;
    _hasLimitedFlight = config.HasLimitedFlight();
    _trail.clear();
    // Null trails and trails without a particle system are skipped, so _trail may be shorter than
    // the list passed in.
    for (auto* t : trails)
        if (t)
            if (auto* p = t->GetComponentInChildren<engine::ParticleSystem>(true)) _trail.emplace_back(p);
    if (auto* skills = _skills.Get()) {
        skills->UpdateThirdPersonToolsAnchor(_thirdPersonAnchor.Get());
        if (IsFirstPerson) {
            skills->EnterFirstPerson(_firstPersonAnchor.Get());
        } else {
            skills->EnterThirdPerson(_thirdPersonAnchor.Get());
            if (_isFlying) StartFlyEffects();
        }
    }
    _playerAmbientLightController = playerAmbientLightController;
    UpdateMovementController(config.HorizontalMovement(), config.VerticalMovement(), config.GetFlyMovement(),
                             config.GetSwimMovement(), config.HasLimitedFlight());
    // A character that cannot fly leaves the fuel component's enabled flag as it was.
    if (config.GetFlyMovement())
        if (auto* fuel = _flyFuel.Get()) fuel->SetEnabled(config.HasLimitedFlight());
    // Works on a copy of the default sounds, so the model's own sounds replace defaults for this
    // character only and gaps stay filled.
    ModelActionSound sounds(_defaultSounds);
    sounds.CopyNonNullModelSounds(modelSounds);
    if (animator) animator->ConfigureCharacterSounds(sounds);
}

void PlayerController::UpdateMovementController(std::shared_ptr<IHorizontalMovement> horizontalMovement,
                                                std::shared_ptr<IVerticalMovement> verticalMovement,
                                                std::shared_ptr<FlyMovement> flyMovement,
                                                std::shared_ptr<SwimMovement> swimMovement,
                                                bool hasLimitedFlight) {
    _horizontalMovement = std::move(horizontalMovement);
    _verticalMovement = std::move(verticalMovement);
    _flyMovement = std::move(flyMovement);
    _swimMovement = std::move(swimMovement);
    if (_worldController && _worldController->SetIfCharacterCanFly)
        _worldController->SetIfCharacterCanFly(_flyMovement != nullptr, hasLimitedFlight);
    // Losing the fly movement ends flight at once; otherwise the player would stay marked as
    // flying with nothing to fly with.
    if (!_flyMovement) _isFlying = false;
    InstallMovements(_isFlying, false);
    auto* mi = _motorInterface.Get();
    // The old listener goes before a new one may be added, so that changing characters does not
    // make one jump start the effect several times.
    if (mi && _isJumpFxSubscribed) mi->JumpCallback.Remove(_jumpFxToken);
    _isJumpFxSubscribed = false;
    // Only strong jumpers get the effect on a normal jump: a multiplier of 1.75 is enough, 1.5 is
    // not.
    if (mi && _verticalMovement && _verticalMovement->GetJumpSpeedMultiplier() >= 1.75f) {
        _jumpFxToken = mi->JumpCallback.Add([this] {
            if (auto* p = _jumpParticle.Get()) p->Play();
        });
        _isJumpFxSubscribed = true;
    }
    if (auto* speed = _speedParticle.Get()) {
        // A walker with a ground speed of 12 shows the speed effect; a flyer with the same speed
        // does not.
        bool show = !_flyMovement && _horizontalMovement && _horizontalMovement->GetGroundMaxSpeed() >= 10;
        speed->GetEntity().SetActive(show);
        if (show)
            speed->Play();
        else
            speed->Stop();
    }
    // The movements were installed above as not swimming, so this forced call is what puts a
    // swimmer back into the swimming state with the new movements.
    ForceUpdateFlyingState(_flyMovement && _isFlying);
}

void PlayerController::StartFlyEffects() {
    if (auto* anim = _characterAnimationController.Get()) anim->StartFlying();
    for (auto& t : _trail)
        if (auto* p = t.Get()) p->Play();
}

void PlayerController::StopFlyEffects() {
    if (auto* anim = _characterAnimationController.Get()) anim->StopFlying();
    for (auto& t : _trail)
        if (auto* p = t.Get()) p->Stop();
}

// Expects IsFirstPerson to be true already, because ShowCharacterTool reads it to choose the
// camera that draws the tools. The blob shadow goes too, as the body that casts it is hidden.
void PlayerController::EnterFirstPersonMode() {
    if (auto* skills = _skills.Get()) skills->EnterFirstPerson(_firstPersonAnchor.Get());
    if (auto* mi = _motorInterface.Get()) {
        if (auto& input = mi->PlayerInput()) input->SetLookWhereCameraIsLooking(true);
        if (auto* motor = mi->Motor()) motor->MaxStepHeight = 1;
    }
    HideCharacterModel();
    if (auto* camera = _camera.Get()) camera->EnterCameraFirstPerson();
    if (auto* shadow = _blobShadow.Get()) shadow->SetActive(false);
    ShowCharacterTool();
}

// Undoes the first person set-up: the model and shadow return and the main camera draws the tools
// again. IsFirstPerson has to be false by now.
void PlayerController::EnterThirdPersonMode() {
    if (auto* skills = _skills.Get()) skills->EnterThirdPerson(_thirdPersonAnchor.Get());
    if (auto* mi = _motorInterface.Get()) {
        if (auto& input = mi->PlayerInput()) input->SetLookWhereCameraIsLooking(false);
        if (auto* motor = mi->Motor()) motor->MaxStepHeight = 1;
    }
    ShowCharacterModel();
    ShowCharacterTool();
    if (auto* camera = _camera.Get()) camera->LeaveCameraFirstPerson();
    if (auto* shadow = _blobShadow.Get()) shadow->SetActive(true);
}

void PlayerController::OnMessageReceived(const ChangePerspectiveMessage&) {
    // The flag flips before the mode is entered, since the mode methods rely on it.
    IsFirstPerson = !IsFirstPerson;
    if (IsFirstPerson)
        EnterFirstPersonMode();
    else
        EnterThirdPersonMode();
}

namespace {
uint32_t LayerBit(const char* name) {
    int layer = engine::LayerMask::NameToLayer(name);
    // Layer 9 gives 512. A layer outside 0 to 31 gives 0, which leaves a culling mask unchanged
    // when it is added or removed, and avoids an invalid shift.
    return layer >= 0 && layer < 32 ? (1u << unsigned(layer)) : 0u;
}
}  // namespace

void PlayerController::ShowCharacterModel() {
    if (auto* c = _renderCamera.Get()) c->cullingMask |= LayerBit("Character");
}
void PlayerController::HideCharacterModel() {
    if (auto* c = _renderCamera.Get()) c->cullingMask &= ~LayerBit("Character");
}
// Keeps the tools on one camera at a time: the separate tools camera in first person, the main
// camera in third. Changing only one side would draw them twice or not at all.
void PlayerController::ShowCharacterTool() {
    auto* tools = _firstPersonToolsCamera.Get();
    auto* c = _renderCamera.Get();
    if (IsFirstPerson) {
        if (tools) tools->SetEnabled(true);
        if (c) c->cullingMask &= ~LayerBit("Tools");
    } else {
        if (tools) tools->SetEnabled(false);
        if (c) c->cullingMask |= LayerBit("Tools");
    }
}
void PlayerController::HideCharacterTool() {
    // In first person the tools stay visible, as they are all that is seen of the character.
    if (IsFirstPerson) return;
    if (auto* tools = _firstPersonToolsCamera.Get()) tools->SetEnabled(false);
    if (auto* c = _renderCamera.Get()) c->cullingMask &= ~LayerBit("Tools");
}
void PlayerController::DisableCharacter() {
    HideCharacterModel();
    HideCharacterTool();
}
void PlayerController::EnableCharacter() {
    ShowCharacterModel();
    ShowCharacterTool();
}

// Reads the camera mask instead of a flag of its own, so it answers false without a camera or when
// the layer does not exist.
bool PlayerController::CharacterShown() const {
    auto* c = _renderCamera.Get();
    uint32_t bit = LayerBit("Character");
    return c && bit && (c->cullingMask & bit);
}

void PlayerController::PlayInteraction(const Vector3& lookPosition, bool playAnimation) {
    if (playAnimation)
        if (auto* anim = _characterAnimationController.Get()) anim->PlayInteraction();
    auto* mi = _motorInterface.Get();
    if (!mi) return;
    Vector3 direction = lookPosition - mi->GetTransform().Position();
    // Height is dropped so the character turns without tilting. From the origin, a target at (4,
    // 7, 3) becomes (4, 0, 3) and then the direction (0.8, 0, 0.6). The turn happens even when no
    // animation is asked for.
    direction.y = 0;
    mi->SetLookInputVector(VectorOps::SafeNormalize(direction));
}

}  // namespace vg
