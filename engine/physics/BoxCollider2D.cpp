/*
 * Tests world points against rectangles by bringing each point into the entity's local space, so
 * the rectangle itself stays axis-aligned there.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint(Vector3(worldPoint, GetTransform().Position().z));
    // Edges count as inside, and a negative size acts like its absolute value: size.x 2 with
    // offset.x 1 accepts local x from 0 to 2.
    return std::abs(local.x - offset.x) <= std::abs(size.x) * 0.5f &&
           std::abs(local.y - offset.y) <= std::abs(size.y) * 0.5f;
}

std::vector<BoxCollider2D*> BoxCollider2D::OverlapPointAll(Vector2 worldPoint) {
    std::vector<BoxCollider2D*> hits;
    Runtime* runtime = Runtime::Current();
    if (!runtime) return hits;
    for (BoxCollider2D* collider : runtime->FindObjectsOfType<BoxCollider2D>())
        if (collider->IsActiveAndEnabled() && collider->OverlapPoint(worldPoint)) hits.push_back(collider);
    return hits;
}

}  // namespace engine
