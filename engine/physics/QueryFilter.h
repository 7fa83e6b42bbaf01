#pragma once
// Which colliders a query may report: a layer mask, the trigger rule and an optional validity
// callback (the character motor uses it for its ignored colliders).

#include <functional>

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace engine {

class Collider;

struct QueryFilter {
    int layerMask = LayerMask::DefaultRaycastLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    // Null accepts every collider; false rejects one before it can become a hit.
    std::function<bool(const Collider&)> isValid;

    QueryFilter() = default;
    QueryFilter(int mask, QueryTriggerInteraction t = QueryTriggerInteraction::UseGlobal,  // NOLINT
                std::function<bool(const Collider&)> valid = {})
        : layerMask(mask), triggers(t), isValid(std::move(valid)) {}
};

}  // namespace engine
