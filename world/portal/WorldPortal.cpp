/*
 * Moves a player to a randomly chosen point shortly after it enters the volume. OnTriggerEnter
 * filters the collider and starts the Teleport routine, which waits, finds the player again, moves
 * it and then adds sound and particles. The handle _teleport holds the one pending routine.
 */
#include "world/portal/WorldPortal.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/models/ModelSounds.h"
#include "world/portal/IPlayerTrigger.h"

namespace vg {

namespace {
IPlayerTrigger* PlayerTriggerOf(engine::Entity& entity) {
    // IPlayerTrigger is not a component type, so it is found by casting each component in turn.
    for (auto* component : entity.GetComponents<engine::Component>())
        if (auto* trigger = dynamic_cast<IPlayerTrigger*>(component)) return trigger;
    return nullptr;
}
}  // namespace

void WorldPortal::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTriggerTag)) return;
    IPlayerTrigger* trigger = PlayerTriggerOf(other.GetEntity());
    // The look-ahead trigger reaches the portal before the player does and must not set it off.
    if (!trigger || trigger->IsPreTrigger()) return;
    // Entering again during the delay restarts the wait, so a single teleport is pending at a
    // time.
    StopRoutine(_teleport);
    _teleport =
        StartRoutine(Teleport(engine::Ref<engine::Entity>(&other.GetEntity())), "WorldPortal.Teleport");
}

engine::Routine WorldPortal::Teleport(engine::Ref<engine::Entity> trigger) {
    co_await engine::WaitForSeconds{_teleportDelay};
    // The reference is resolved only after the wait, as the entity may have been destroyed
    // meanwhile.
    engine::Entity* entity = trigger.Get();
    IPlayerTrigger* player = entity ? PlayerTriggerOf(*entity) : nullptr;
    if (!player) co_return;  // the player went away while the portal waited
    if (_teleportSpawnPoints.empty()) {
        engine::Log::Warning("WorldPortal " + GetEntity().GetName() + ": no spawn points");
        co_return;
    }
    const int index = engine::Random::Range(0, int(_teleportSpawnPoints.size()));
    player->TeleportPlayer(_teleportSpawnPoints[size_t(index)]);
    ModelSounds::PlayEffect(_teleportSound, kSoundVolume);
    DynamicObjectPool* pool = DynamicObjectPool::Instance();
    // The player has already moved by now, so a missing pool or template costs only the particles.
    if (!pool || _teleportFx.empty()) co_return;
    engine::Entity* fx = pool->Create(PoolTemplate{_teleportFx});
    if (!fx) co_return;
    // Parented to the trigger's entity, so the effect appears at the destination and moves along
    // with the player's trigger.
    fx->SetParent(entity);
    fx->GetTransform().SetLocalPosition({0, 0, 0});
    if (auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace vg
