#pragma once
// The scene-wide pool of reusable objects (effects, block models): one pool per template name.
// Callers borrow a copy with Create and give it back with ReturnObject instead of destroying it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "ui/pooling/PoolDescription.h"

namespace vg {

// A template to borrow by; unlike a bare name it may create its pool on first use.
struct PoolTemplate {
    std::string name;
};

class DynamicObjectPool : public engine::Component {
public:
    static constexpr int kDenyFrames = 30;

    // Configured pools.
    std::vector<PoolDescription> pools;
    // +1 every frame.
    int frame = 0;

    // The registered pool; null when none.
    static DynamicObjectPool* Instance();

    // Borrows a copy of the template, adding a growable pool of one slot when none has its name.
    // Null before the pool's first-frame set-up or when the pool is exhausted.
    engine::Entity* Create(const PoolTemplate& objectTemplate, const engine::Vector3& position = {0, 0, 0});
    // The same by name; never adds a pool ("Prefab not found: <name>" and null when none).
    engine::Entity* Create(const std::string& templateName, const engine::Vector3& position = {0, 0, 0});

    PoolDescription& AddPoolElement(const PoolTemplate& objectTemplate, int size);
    // Deactivates the copy and puts it back under the pool's object (world position kept).
    void ReturnObject(engine::Entity* object);

    bool IsSetUp() const { return _setUp; }
    PoolDescription* FindPool(const std::string& templateName) const;
    size_t PoolCount() const { return _poolList.size(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    engine::Routine SetUpPools();

    std::vector<std::unique_ptr<PoolDescription>> _poolList;
    bool _setUp = false;
};

}  // namespace vg
