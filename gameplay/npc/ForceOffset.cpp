/*
 * Rewrites the local position each frame from the one stored at creation, so offsets never
 * accumulate.
 */
#include "gameplay/npc/ForceOffset.h"

#include "engine/core/Transform.h"

namespace vg {

void ForceOffset::OnCreate() {
    _initialPosition = GetTransform().LocalPosition();
}

void ForceOffset::OnAfterFrame() {
    GetTransform().SetLocalPosition(_initialPosition + _offset);
}

}  // namespace vg
