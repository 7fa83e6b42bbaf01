#pragma once
// The anchors of a character model: the hand that holds tools in third person and the points
// where fly trails attach.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace vg {

class CharacterPropertiesHolder : public engine::Component {
public:
    engine::Ref<engine::Entity> _leftHand;
    std::vector<engine::Ref<engine::Entity>> _trailAnchor;

    engine::Entity* LeftHand() const { return _leftHand.Get(); }
    const std::vector<engine::Ref<engine::Entity>>& TrailAnchor() const { return _trailAnchor; }
};

}  // namespace vg
