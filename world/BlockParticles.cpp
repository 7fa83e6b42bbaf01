#include "world/BlockParticles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/BlockTypes.h"
#include "world/WorldHooks.h"
#include "world/models/Custom3DModel.h"

namespace vg {

namespace {

// The spawn point of a model copy, in the copy's own space; none when the model names none.
std::optional<engine::Vector3> SpawnPointOf(engine::Entity& copy) {
    for (auto* model : copy.GetComponentsInChildren<Custom3DModel>(true))
        if (engine::Entity* point = model->ParticleSpawnPoint())
            return copy.GetTransform().InverseTransformPoint(point->GetTransform().Position());
    return std::nullopt;
}

// Where a block's particles start: the block's centre raised by `yOffset`; for a model kind the
// live model's own spawn point, or, with no live model at the block, the centre moved by the
// spawn point the model's template holds (read from a pooled copy).
engine::Vector3 ParticlePosition(const BlockBase& base, const Block& block, float yOffset, DynamicObjectPool& pool,
                                 engine::Transform* worldTransform) {
    engine::Vector3 local{block.X() + 0.5f, block.Y() + 0.5f + yOffset, block.Z() + 0.5f};
    if (base.Has3DModel()) {
        if (Custom3DModel* live = Custom3DModel::At(block.X(), block.Y(), block.Z()))
            if (engine::Entity* point = live->ParticleSpawnPoint()) return point->GetTransform().Position();
        if (PoolDescription* row = pool.FindPool(base.Model()))
            for (const auto& copy : row->Pool)
                if (engine::Entity* e = copy.Get()) {
                    if (auto offset = SpawnPointOf(*e)) local += *offset;
                    break;
                }
    }
    return worldTransform ? worldTransform->TransformPoint(local) : local;
}

}  // namespace

float BlockParticles::GreyLevel(int light) {
    return std::max(float(light) / 300.f, 0.5f);
}

void BlockParticles::Install(std::string defaultCreate, std::string defaultDestroy) {
    WorldHooks::Get().spawnParticle = [defaultCreate = std::move(defaultCreate),
                                       defaultDestroy = std::move(defaultDestroy)](
                                          const BlockBase& base, const Block& block, int light, float yOffset,
                                          bool destroyed, engine::Transform* worldTransform) {
        DynamicObjectPool* pool = DynamicObjectPool::Instance();
        if (!pool) return;
        std::string name = destroyed ? base.DestroyParticle() : base.createParticle;
        if (name.empty()) name = destroyed ? defaultDestroy : defaultCreate;
        if (name.empty()) return;
        const engine::Vector3 at = ParticlePosition(base, block, yOffset, *pool, worldTransform);
        engine::Entity* copy = pool->Create(PoolTemplate{name}, at);
        if (!copy) return;
        if (worldTransform) copy->GetTransform().SetLocalScale(worldTransform->LocalScale());
        for (auto* particles : copy->GetComponentsInChildren<engine::ParticleSystem>()) {
            if (light != 0) {
                const float g = GreyLevel(light);
                // Broken blocks show pieces of the theme's atlas, darkened where it was dark.
                if (const auto& shared = BlockBase::DestroyParticleMaterial()) {
                    if (!particles->material ||
                        particles->material->name.find("3dModel") == std::string::npos)
                        particles->material = shared;
                }
                particles->startColor = {g, g, g, 1};
                particles->endColor = {g, g, g, 0};
            }
            if (destroyed && particles->sheetTilesX * particles->sheetTilesY > 1) {
                const float sheet = BlockTypes::IsFurniture(block.Type()) ? 32.f : 96.f;
                const int tiles = particles->sheetTilesX * particles->sheetTilesY;
                particles->sheetFrame =
                    std::clamp(int(base.destroyParticleFrame / sheet * tiles), 0, tiles - 1);
            }
            particles->Stop(true);
            particles->Play();
        }
    };
}

void BlockParticles::Uninstall() {
    WorldHooks::Get().spawnParticle = nullptr;
}

}  // namespace vg
