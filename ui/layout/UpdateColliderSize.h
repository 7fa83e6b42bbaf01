#pragma once
// Fits its entity's flat collider to the entity's rectangle once the first frame has laid the
// interface out: the rectangle's size, and its local position as the offset.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"

namespace vg {

class UpdateColliderSize : public engine::Component {
public:
    // Configured: the collider to fit; its entity's own when none is set.
    engine::Ref<engine::BoxCollider2D> _collider;

    void OnStart() override;

private:
    engine::Routine FitAtEndOfFrame();
};

}  // namespace vg
