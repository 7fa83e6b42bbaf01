#pragma once
// One pool of the scene-wide object pool: the copies of one template, looked up by its name.

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace vg {

class DynamicObjectPool;

class PoolDescription {
public:
    // Configured.
    std::string _template;  // name of the registered template
    int _poolSize = 0;
    bool _growable = false;

    // Live state.
    std::vector<engine::Ref<engine::Entity>> Pool;  // an empty slot is not filled yet
    int DenyUntilFrame = 0;
    int Iterator = 0;
    DynamicObjectPool* Owner = nullptr;

    // Makes the empty slots and starts filling them on the owner.
    void Initialize(DynamicObjectPool& owner);
    // A free copy placed at the position and activated, or null when none can be had.
    engine::Entity* Create(const engine::Vector3& position);
    // One more slot, filled at once.
    void GrowUp();
    // One inactive copy under the owner, named after the template and the slot ("... 0007").
    engine::Entity* Instantiate(int slot);

    // Number of slots that hold a copy.
    int FilledCount() const;

private:
    engine::Routine Fill();
};

}  // namespace vg
