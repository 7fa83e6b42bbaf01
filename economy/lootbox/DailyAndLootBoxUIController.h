#pragma once
// The two looks of a reward button (loot box, daily reward): the available objects with the
// animation running, or the unavailable ones with it stopped.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"

namespace vg {

class DailyAndLootBoxUIController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Entity>> _availableObjectList;
    std::vector<engine::Ref<engine::Entity>> _unavailableObjectList;
    engine::Ref<engine::Animator> _animator;

    void ChangeStatus(bool turnOn);
    void TurnOn() { ChangeStatus(true); }
    void TurnOff() { ChangeStatus(false); }
};

}  // namespace vg
