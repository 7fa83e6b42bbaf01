/*
 * Each call sets every object in both lists, so the two groups stay opposite whatever was shown
 * before; empty references are skipped.
 */
#include "economy/lootbox/DailyAndLootBoxUIController.h"

namespace vg {

void DailyAndLootBoxUIController::ChangeStatus(bool turnOn) {
    if (auto* animator = _animator.Get()) animator->SetEnabled(turnOn);
    for (auto& object : _availableObjectList)
        if (auto* entity = object.Get()) entity->SetActive(turnOn);
    for (auto& object : _unavailableObjectList)
        if (auto* entity = object.Get()) entity->SetActive(!turnOn);
}

}  // namespace vg
