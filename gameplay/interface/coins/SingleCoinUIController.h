#pragma once
// One flying coin of the earn-coins effect: it moves from where it started to `end` as its
// `transition` goes from 0 to 1.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"

namespace vg {

class SingleCoinUIController : public engine::Component {
public:
    engine::Ref<engine::Entity> end;
    float transition = 0;

    void OnStart() override { _startPos = GetTransform().LocalPosition(); }
    void OnFrame() override { Apply(); }
    void Apply() {
        engine::Entity* target = end.Get();
        if (!target) return;
        const engine::Vector3 to = target->GetTransform().LocalPosition();
        GetTransform().SetLocalPosition(_startPos + (to - _startPos) * transition);
    }

private:
    engine::Vector3 _startPos{0};
};

}  // namespace vg
