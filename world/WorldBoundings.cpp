/*
 * Stretches four unit-thick wall entities around the block volume and raises the ceiling entity to
 * their top; a limit whose reference is empty is skipped.
 */
#include "world/WorldBoundings.h"

#include "engine/core/Transform.h"

namespace vg {

namespace {
void Place(engine::Entity* e, engine::Vector3 scale, engine::Vector3 position) {
    if (!e) return;
    e->GetTransform().SetLocalScale(scale);
    e->GetTransform().SetPosition(position);
}
}  // namespace

void WorldBoundings::Setup(const Vector3i& worldSize) {
    // Eight blocks per chunk: 24 x 8 x 24 chunks give a = 192, h = 74, d = 192, ten units above
    // the top block.
    const float a = 8.0f * worldSize.x, h = 8.0f * worldSize.y + 10.0f, d = 8.0f * worldSize.z;
    Place(worldLimitX0.Get(), {a, h, 1}, {a / 2, h / 2, -0.5f});
    Place(worldLimitX1.Get(), {a, h, 1}, {a / 2, h / 2, d + 0.5f});
    Place(worldLimitZ0.Get(), {1, h, d}, {-0.5f, h / 2, d / 2});
    Place(worldLimitZ1.Get(), {1, h, d}, {a + 0.5f, h / 2, d / 2});
    if (engine::Entity* top = worldLimitY1.Get()) {
        engine::Vector3 p = top->GetTransform().Position();
        top->GetTransform().SetPosition({p.x, h, p.z});
    }
}

}  // namespace vg
