/*
 * Lends out reusable copies, with one pool per template name and a static reference to the current
 * pool object. After start, a routine waits one frame, builds the configured pools and opens
 * lending; until then both Create overloads return null. A borrow finds its pool by name and lets
 * it pick an inactive copy. Returning a copy deactivates it, which is what makes its slot free
 * again.
 */
#include "ui/pooling/DynamicObjectPool.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace vg {
namespace {
engine::Ref<DynamicObjectPool>& InstanceRef() {
    static engine::Ref<DynamicObjectPool> instance;
    return instance;
}
}  // namespace

DynamicObjectPool* DynamicObjectPool::Instance() {
    return InstanceRef().Get();
}

void DynamicObjectPool::OnCreate() {
    InstanceRef() = this;
}

void DynamicObjectPool::OnDestroy() {
    // A newer pool may have registered since, and its registration must survive this one's
    // destruction.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

void DynamicObjectPool::OnStart() {
    StartRoutine(SetUpPools(), "DynamicObjectPool.SetUp");
}

void DynamicObjectPool::OnFrame() {
    // Pools time refusals by this counter: a fixed pool found full at frame 100 refuses until
    // frame 130.
    ++frame;
}

engine::Routine DynamicObjectPool::SetUpPools() {
    co_await engine::NextFrame{};
    // Configured pools come first, before any added on demand in the meantime.
    std::vector<std::unique_ptr<PoolDescription>> configured;
    for (const PoolDescription& config : pools)
        configured.push_back(std::make_unique<PoolDescription>(config));
    size_t at = 0;
    for (auto& pool : configured) {
        PoolDescription* raw = pool.get();
        // The list owns pools by pointer, so raw stays valid after the move and later inserts
        // don't shift a pool that is still filling.
        _poolList.insert(_poolList.begin() + static_cast<long>(at++), std::move(pool));
        raw->Initialize(*this);
    }
    _setUp = true;
}

PoolDescription* DynamicObjectPool::FindPool(const std::string& templateName) const {
    for (auto& pool : _poolList)
        if (pool->_template == templateName) return pool.get();
    return nullptr;
}

engine::Entity* DynamicObjectPool::Create(const PoolTemplate& objectTemplate,
                                          const engine::Vector3& position) {
    // Before the first-frame set-up there is nothing to lend yet.
    if (!_setUp) return nullptr;
    PoolDescription* pool = FindPool(objectTemplate.name);
    // Size 1 is not a multiple of five, so the fill runs without waiting for a frame and the copy
    // can be lent at once.
    if (!pool) pool = &AddPoolElement(objectTemplate, 1);
    return pool->Create(position);
}

engine::Entity* DynamicObjectPool::Create(const std::string& templateName, const engine::Vector3& position) {
    if (!_setUp) return nullptr;
    PoolDescription* pool = FindPool(templateName);
    if (!pool) {
        engine::Log::Error("Prefab not found: " + templateName);
        return nullptr;
    }
    return pool->Create(position);
}

PoolDescription& DynamicObjectPool::AddPoolElement(const PoolTemplate& objectTemplate, int size) {
    auto pool = std::make_unique<PoolDescription>();
    pool->_template = objectTemplate.name;
    pool->_poolSize = size;
    pool->_growable = true;
    PoolDescription& ref = *pool;
    _poolList.push_back(std::move(pool));
    ref.Initialize(*this);
    return ref;
}

void DynamicObjectPool::ReturnObject(engine::Entity* object) {
    if (!object) return;
    object->SetActive(false);
    object->SetParent(&GetEntity(), true);
}

}  // namespace vg
