/*
 * Runs a throw as a coroutine. DestroyBlock marks the tool busy, waits while Trail flies to the
 * target, shows the blast, pushes characters with PushBack, then clears the cells of SphereCells
 * chunk by chunk and reports counts per block type. The busy flag and the throw number are shared
 * with Reload, which can free the tool before the throw has ended. After the flight and before
 * each chunk the world's generation is compared with the one at the start, as the world can close
 * while the routine is suspended.
 */
#include "gameplay/tools/CharacterToolTNT.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/motor/AddImpact.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/Block.h"
#include "world/Chunk.h"
#include "world/World.h"

namespace vg {

using engine::Vector3;

// The argument has no effect here: readiness depends on the busy flag alone, which DestroyBlock
// sets and the latest throw's end or reload clears.
bool CharacterToolTNT::CanStartOperation(bool) {
    return !_hasOperationStarted;
}

void CharacterToolTNT::PlayLongPressBeginAnimation() {
    if (auto* particle = _particle.Get()) particle->Play();
    if (!_interactLoopAnimation.empty())
        if (auto* animation = _animation.Get()) animation->Play(_interactAnimation);
}

// The out clip plays only if Play ran since the last stop and a loop clip is named. A press
// released before that just stops the particle.
void CharacterToolTNT::StopLongPressBeginAnimation() {
    if (auto* particle = _particle.Get()) particle->Stop();
    if (_isShooting && !_interactLoopAnimation.empty())
        if (auto* animation = _animation.Get()) {
            animation->Stop();
            animation->CrossFade(_interactOutAnimation);
        }
    _isShooting = false;
}

void CharacterToolTNT::Play() {
    _isShooting = true;
    auto* animation = _animation.Get();
    if (!animation) return;
    if (!_interactLoopAnimation.empty()) {
        // Queued behind the clip that the long press started. A tool without a loop has no such
        // clip running, so its single clip is stopped and started here.
        animation->PlayQueued(_interactLoopAnimation);
    } else {
        animation->Stop();
        animation->Play(_interactAnimation);
    }
}

// The comparison is strict, so the tips of the sphere are left out: radius 1 gives the centre cell
// alone, radius 2 gives the full 3x3x3 cube (27 cells, as 1+1+1 is below 4 but 2x2 is not). Radius
// 0 gives an empty list.
std::vector<Vector3i> CharacterToolTNT::SphereCells(const Vector3i& c, int r) {
    std::vector<Vector3i> cells;
    const int limit = r * r;
    for (int x = c.x - r; x <= c.x + r; ++x)
        for (int y = c.y - r; y <= c.y + r; ++y)
            for (int z = c.z - r; z <= c.z + r; ++z) {
                const int dx = x - c.x, dy = y - c.y, dz = z - c.z;
                if (dx * dx + dy * dy + dz * dz < limit) cells.push_back({x, y, z});
            }
    return cells;
}

int CharacterToolTNT::PushBack(const Vector3& point) const {
    std::unordered_set<AddImpact*> pushed;
    const auto colliders = engine::Physics::OverlapSphere(
        point, _explosionRadius,
        engine::QueryFilter(engine::LayerMask::AllLayers, engine::QueryTriggerInteraction::Collide));
    // Triggers are part of the query, so one character can turn up several times. The set of
    // receivers is what keeps the push single and gives the returned count.
    for (engine::Collider* collider : colliders) {
        if (!collider) continue;
        AddImpact* impact = collider->GetEntity().GetComponentInParent<AddImpact>();
        // A character's capsule and its trigger box are one character: one push.
        if (!impact || !pushed.insert(impact).second) continue;
        impact->AddExplosionForce(_explosionPower, point, _explosionRadius, 3);
    }
    return int(pushed.size());
}

engine::Routine CharacterToolTNT::Reload(uint64_t throwId) {
    co_await engine::WaitForSeconds{_reloadTime};
    // A reload can outlive its throw. If throw 1 lands before its reload time and throw 2 starts,
    // the reload of throw 1 finds 1 against 2 and leaves the busy flag alone.
    if (throwId == _throws) _hasOperationStarted = false;
}

engine::Routine CharacterToolTNT::ReturnTrail(engine::Ref<engine::Entity> trail) {
    // The trail stays out for a second after arrival so its last particles can fade. It is held as
    // a Ref, so an entity destroyed meanwhile is simply not returned.
    co_await engine::WaitForSeconds{1};
    if (auto* e = trail.Get())
        if (auto* pool = DynamicObjectPool::Instance()) pool->ReturnObject(e);
}

engine::Routine CharacterToolTNT::Trail(Vector3 target) {
    auto* pool = DynamicObjectPool::Instance();
    // Asked again on each frame, so the start of the path follows the moving hand. Without an
    // anchor the tool's own position serves.
    auto anchor = [this] {
        auto* a = _particleAnchor.Get();
        return a ? a->GetTransform().Position() : GetTransform().Position();
    };
    engine::Ref<engine::Entity> trail;
    if (pool && !_particleTray.empty()) trail = pool->Create(PoolTemplate{_particleTray}, anchor());
    if (auto* e = trail.Get())
        for (auto* particles : e->GetComponentsInChildren<engine::ParticleSystem>()) {
            // Pooled effects are reused, so each particle system is stopped before it is played
            // again.
            particles->Stop(true);
            particles->Play();
        }
    float progress = 0;
    // Flight time is 1 / _particleSpeed seconds whatever the distance: speed 20 takes 0.05 s,
    // speed 2 takes 0.5 s. The loop also runs when there is no trail entity, so the blast comes at
    // the same moment either way.
    while (progress < 1) {
        progress += _particleSpeed * engine::Time::DeltaTime();
        if (auto* e = trail.Get())
            e->GetTransform().SetPosition(
                glm::mix(anchor(), target, _particleMotionCurve.Evaluate(progress)));
        co_await engine::NextFrame{};
    }
    if (trail.Get()) RoutineHost().StartRoutine(ReturnTrail(trail), "return trail");
}

engine::Routine CharacterToolTNT::DestroyBlock(World& world, Block selectedBlock,
                                               BlocksDestroyed onBlocksDestroyed, uint8_t) {
    std::map<BlockType, int> destroyed;
    const uint64_t generation = World::Generation();
    _hasOperationStarted = true;
    const uint64_t throwId = ++_throws;
    if (_canReloadBeforeExplosion) RoutineHost().StartRoutine(Reload(throwId), "tnt reload");
    Play();
    const Vector3i cell = selectedBlock.Position();
    // Half a block is added to aim at the cell's centre: cell (3, 4, 5) gives (3.5, 4.5, 5.5).
    const Vector3 point = Vector3(cell.x, cell.y, cell.z) + Vector3(0.5f);
    co_await RoutineHost().StartRoutine(Trail(point), "tnt trail");

    if (auto* pool = DynamicObjectPool::Instance(); pool && !_particleExplosion.empty())
        if (engine::Entity* blast = pool->Create(PoolTemplate{_particleExplosion}, point))
            for (auto* particles : blast->GetComponentsInChildren<engine::ParticleSystem>()) {
                particles->Stop(true);
                particles->Play();
            }
    co_await engine::NextFrame{};
    if (World::Generation() != generation) co_return;  // the world closed mid-flight
    PushBack(point);

    const std::vector<Vector3i> sphere = SphereCells(cell, _radius);
    // A first pass only lists the distinct chunks that hold something to remove. The second pass
    // can then finish one chunk, refresh it once and wait before the next.
    std::vector<Chunk*> chunks;
    for (const Vector3i& p : sphere) {
        Block b = world.Get(p.x, p.y, p.z);
        if (!b.GetChunk() || !b.IsSolid() || b.Indestructible()) continue;
        if (std::find(chunks.begin(), chunks.end(), b.GetChunk()) == chunks.end())
            chunks.push_back(b.GetChunk());
    }
    for (Chunk* chunk : chunks) {
        if (World::Generation() != generation) co_return;  // the world closed mid-throw
        bool changed = false;
        Vector3i first{}, last{};
        for (const Vector3i& p : sphere) {
            // Read anew instead of kept from the first pass, since blocks may have changed during
            // the waits between chunks.
            Block b = world.Get(p.x, p.y, p.z);
            if (b.GetChunk() != chunk || !b.IsSolid() || b.Indestructible()) continue;
            // Taken before Destroy, so the count goes to the kind that stood there.
            const BlockType type = b.Type();
            if (type == BlockType::ModelFill) continue;
            const bool removed = b.Destroy(Block::MinLight);
            world.RefreshNeighborChunksIfNeeded(p);
            if (!removed) continue;
            ++destroyed[type];
            // Cells come in SphereCells order, so these are the first and last removed cells of
            // this chunk, and the refresh below is told of both.
            if (!changed) first = p;
            last = p;
            changed = true;
        }
        if (!changed) continue;
        RefreshChangedChunk(world, *chunk, first, last);
        co_await WaitForChunkWork();
    }
    // With an early reload a newer throw may be under way: its busy flag is its own.
    if (throwId == _throws) _hasOperationStarted = false;
    // Also called with an empty map when nothing was removed, but not when the world closed and
    // the routine returned early.
    if (onBlocksDestroyed) onBlocksDestroyed(destroyed);
}

}  // namespace vg
