/*
 * Bores through the world step by step while a long press lasts. A step runs as the DestroyBlock
 * routine: it asks SlabCells which cells lie across the view, destroys the solid ones, then has
 * neighbour chunks refreshed and the light recomputed. The flag _hasOperationStarted is raised for
 * the whole step and its pause, and CanStartOperation reads it to keep steps from overlapping. The
 * arm animation runs in a separate routine whose handle the begin and stop methods share.
 */
#include "gameplay/tools/CharacterToolDrill.h"

#include <cmath>
#include <map>

#include "assets/audio/SoundManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "gameplay/tools/CharacterSoundController.h"
#include "world/Block.h"
#include "world/World.h"

namespace vg {

using engine::Vector3;

bool CharacterToolDrill::CanStartOperation(bool) {
    return !_hasOperationStarted;
}

void CharacterToolDrill::PlayLongPressBeginAnimation() {
    if (_animationRoutine.IsRunning()) StopRoutine(_animationRoutine);
    _animationRoutine = StartRoutine(AnimationRoutine(), "drill animation");
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySoundEffect(_drillStartingSound, 0.5f);
}

void CharacterToolDrill::StopLongPressBeginAnimation() {
    // A routine left running would later cross-fade to the loop clip and override the idle clip
    // set below.
    if (_animationRoutine.IsRunning()) StopRoutine(_animationRoutine);
    _animationRoutine = {};
    if (auto* sounds = SoundManager::Instance()) sounds->StopSFX(_drillingSound);
    if (auto* animation = _animation.Get()) animation->CrossFade(_idleAnimation);
}

engine::Routine CharacterToolDrill::AnimationRoutine() {
    if (auto* animation = _animation.Get()) {
        animation->Stop();
        animation->Play(_interactAnimation);
    }
    while (_animation.Get() && AnimationProgress() < 0.9f) co_await engine::NextFrame{};
    if (auto* animation = _animation.Get()) animation->CrossFade(_interactLoopAnimation, 0.2f);
}

std::vector<Vector3i> CharacterToolDrill::SlabCells(const Vector3i& t, const Vector3& forward) {
    // A zero vector can't be normalized, so it falls back to +Z.
    const Vector3 f = glm::length(forward) > 0 ? glm::normalize(forward) : Vector3(0, 0, 1);
    const float ax = std::fabs(f.x), ay = std::fabs(f.y), az = std::fabs(f.z);
    std::vector<Vector3i> cells;
    // The dominant axis picks the slab, with ties going to x, then z. Forward (0.8, 0, 0.6) at
    // target (10, 5, 10) keeps x = 10 and takes z 9 to 11 and y 4 to 7, 12 cells.
    if (ax >= ay && ax >= az) {
        for (int z = t.z - 1; z <= t.z + 1; ++z)
            for (int y = t.y - 1; y <= t.y + 2; ++y) cells.push_back({t.x, y, z});
    } else if (az >= ax && az >= ay) {
        for (int x = t.x - 1; x <= t.x + 1; ++x)
            for (int y = t.y - 1; y <= t.y + 2; ++y) cells.push_back({x, y, t.z});
    } else {
        for (int x = t.x - 1; x <= t.x + 1; ++x)
            for (int z = t.z - 1; z <= t.z + 1; ++z) cells.push_back({x, t.y, z});
    }
    return cells;
}

engine::Routine CharacterToolDrill::DestroyBlock(World& world, Block selectedBlock,
                                                 BlocksDestroyed onBlocksDestroyed, uint8_t) {
    _hasOperationStarted = true;
    const Vector3 forward = _characterTransform ? _characterTransform->Forward() : Vector3(0, 0, 1);
    std::map<BlockType, int> destroyed;
    bool removed = false;
    for (const Vector3i& p : SlabCells(selectedBlock.Position(), forward)) {
        Block cell = world.Get(p.x, p.y, p.z);
        if (!cell.IsSolid() || cell.Indestructible()) continue;
        // Read before Destroy, since the tally needs the kind that stood here.
        const BlockType type = cell.Type();
        if (!cell.Destroy(Block::MinLight)) continue;
        world.RefreshNeighborChunksIfNeeded(p);
        ++destroyed[type];
        removed = true;
    }
    if (removed) {
        if (auto* particle = _particle.Get()) particle->Play();
        if (auto* sounds = SoundManager::Instance()) sounds->PlaySoundEffect(_drillingSound, 0.05f);
        // Through the world's own lighting worker, once any pass still running has finished,
        // rather than a flood on this thread while the worker may be writing the same cells.
        StartRelight(world, selectedBlock.Position(), RelightSpread);
        if (_soundController) _soundController->PlayDestroyBlock();
        if (onBlocksDestroyed) onBlocksDestroyed(destroyed);
    }
    // The pause applies even when nothing was removed, which caps the rate at one step per
    // StepInterval.
    co_await engine::WaitForSeconds{StepInterval};
    _hasOperationStarted = false;
}

}  // namespace vg
