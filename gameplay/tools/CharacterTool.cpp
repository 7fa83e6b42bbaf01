/*
 * Supplies the behaviour tools share: setup, the switch between idle and interact clips, the test
 * for starting another operation, and the routines that re-mesh and relight after a change. Setup
 * must run before enabling or disabling the tool has an effect on the buttons. World work runs as
 * routines that wait over frames, so the world is checked again before it is used.
 */
#include "gameplay/tools/CharacterTool.h"

#include <string>

#include "engine/core/Entity.h"
#include "engine/render/Shader.h"
#include "gameplay/tools/ToolTwoStepController.h"
#include "ui/pooling/RoutineQueueManager.h"
#include "world/Block.h"
#include "world/Chunk.h"
#include "world/ChunkObject.h"
#include "world/World.h"

namespace vg {

void CharacterTool::Setup(CharacterSoundController* soundController, CharacterOverlapTrigger* overlapTrigger,
                          CubeSelectionSign* cubeSelectionSign, ToolTwoStepController* twoStepController,
                          engine::Transform* cameraTransform, std::shared_ptr<engine::Texture2D>,
                          std::shared_ptr<engine::Texture2D>) {
    _soundController = soundController;
    _overlapTrigger = overlapTrigger;
    _cubeSelectionSign = cubeSelectionSign;
    _twoStepController = twoStepController;
    _characterTransform = cameraTransform;
    _isInitialized = true;
    std::string name = GetEntity().GetName();
    // Removes every copy of the seven-character suffix: "Axe(Clone)(Clone)" becomes "Axe".
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    GetEntity().SetName(name);
}

void CharacterTool::OnCreate() {
    auto* animation = _animation.Get();
    _hasIdleAnimation = animation && animation->GetClip(_idleAnimation) != nullptr;
}

void CharacterTool::OnEnable() {
    if (_isInitialized && _showToolButtons && _twoStepController)
        _twoStepController->EnableToolsButtons(true);
}

void CharacterTool::OnDisable() {
    if (_isInitialized && _showToolButtons && _twoStepController)
        _twoStepController->EnableToolsButtons(false);
}

void CharacterTool::OnFrame() {
    auto* animation = _animation.Get();
    if (animation && _hasIdleAnimation && !animation->IsPlaying()) animation->CrossFade(_idleAnimation);
}

// The base places nothing: it reports false and leaves the result block and the callback
// untouched.
bool CharacterTool::CreateBlock(World&, Block&, BlockType, std::function<void(Block&)>) {
    return false;
}

// Waits one frame and ends without calling the callback, so a tool that removes blocks has to
// override this.
engine::Routine CharacterTool::DestroyBlock(World&, Block, BlocksDestroyed, uint8_t) {
    co_await engine::NextFrame{};
}

// An enabled idle clip always permits a start. Otherwise, without the flag nothing may be playing;
// with it, a clip must be playing and the interact clip far enough along: at the default 0.4,
// progress 0.39 refuses and 0.4 permits.
bool CharacterTool::CanStartOperation(bool waitHalfAnimDuration) {
    auto* animation = _animation.Get();
    if (!animation) return true;
    if (_hasIdleAnimation && animation->IsPlaying()) {
        auto* idle = animation->GetState(_idleAnimation);
        if (idle && idle->enabled) return true;
    }
    if (!waitHalfAnimDuration) return !animation->IsPlaying();
    if (!animation->IsPlaying()) return false;
    return AnimationProgress() >= _animPercentToPlayBetweenActions;
}

void CharacterTool::Play() {
    if (auto* animation = _animation.Get()) {
        animation->Stop();
        animation->Play(_interactAnimation);
    }
    if (auto* particle = _particle.Get()) particle->Play();
}

float CharacterTool::AnimationProgress() const {
    auto* animation = _animation.Get();
    if (!animation) return 0;
    auto* state = animation->GetState(_interactAnimation);
    return state ? state->NormalizedTime() : 0;
}

void CharacterTool::UpdateLight(float light) {
    engine::Shader::SetGlobalFloat(ToolAmbientLightKey, light);
}

float CharacterTool::ToolAmbientLight() {
    // Reads as full light, 1.0, until a value has been set.
    return engine::Shader::GetGlobalFloat(ToolAmbientLightKey).value_or(1.0f);
}

engine::Routine CharacterTool::RefreshChunk(World& world, Block block) {
    World* expected = &world;
    while (World::LightningRunning() && ChunkObject::Building() > 0) co_await engine::NextFrame{};
    // The world may have been closed while waiting.
    if (World::Instance() == expected) expected->RefreshChunkMesh(block);
}

engine::Component& CharacterTool::RoutineHost() {
    engine::Component* host = RoutineQueueManager::Instance();
    return host ? *host : *this;
}

void CharacterTool::StartRefresh(World& world, const Block& block) {
    RoutineHost().StartRoutine(RefreshChunk(world, block), "refresh chunk");
}

namespace {
// The position is taken by value because the routine can outlive the caller's variable.
engine::Routine Relight(World& world, Vector3i position, int spread) {
    // Noted before any wait; if the number differs later, the routine ends without touching the
    // world reference.
    const uint64_t generation = World::Generation();
    while (World::LightningRunning()) {
        co_await engine::NextFrame{};
        if (World::Generation() != generation) co_return;  // the world went away while waiting
    }
    if (World::Generation() == generation && World::Instance() == &world)
        world.StartLightingPass(position, spread);
}
}  // namespace

void CharacterTool::StartRelight(World& world, const Vector3i& position, int spread) {
    RoutineHost().StartRoutine(Relight(world, position, spread), "relight");
}

void CharacterTool::RefreshChangedChunk(World& world, const Chunk& chunk, const Vector3i& first,
                                        const Vector3i& last) {
    // One cell inside the chunk stands for the whole chunk, as the refresh call takes a block.
    world.RefreshChunkMesh(chunk.Get(3, 3, 3));
    world.RefreshAreaNeighborChunksIfNeeded(first, last);
}

// Both conditions must hold to keep waiting: a running pass with no chunk building lets the caller
// go on, whereas Relight waits for the pass itself to end.
engine::Routine CharacterTool::WaitForChunkWork() {
    while (World::LightningRunning() && ChunkObject::Building() > 0) co_await engine::NextFrame{};
}

}  // namespace vg
