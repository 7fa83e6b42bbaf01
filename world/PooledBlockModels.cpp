/*
 * Fills the world's spawn and release hooks so that a block's model is a copy taken from the
 * object pool at the block's centre. Spawning wraps the copy in an adapter that passes calls on to
 * its first component implementing BlockModelInstance; releasing casts back to that adapter to
 * find the entity to return.
 */
#include "world/PooledBlockModels.h"

#include <memory>

#include "engine/core/Entity.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/BlockModelInstance.h"
#include "world/WorldHooks.h"

namespace vg {

namespace {

// Forwards to the pooled copy's model component while the copy lives.
class PooledModel : public BlockModelInstance {
public:
    PooledModel(engine::Entity* entity, engine::Component* component)
        : entity(entity), component(component), model(dynamic_cast<BlockModelInstance*>(component)) {}

    void Setup(const Block& block) override {
        // The raw model pointer is a view of the same object as component, so the reference is
        // tested before it is used. A copy without such a component ignores the call.
        if (component.Get() && model) model->Setup(block);
    }
    void SetLightFactor(const Block& block) override {
        if (component.Get() && model) model->SetLightFactor(block);
    }

    engine::Ref<engine::Entity> entity;
    engine::Ref<engine::Component> component;
    BlockModelInstance* model;
};

engine::Component* FindModelComponent(engine::Entity& e) {
    for (auto* c : e.GetComponents<engine::Component>())
        if (dynamic_cast<BlockModelInstance*>(c)) return c;
    return nullptr;
}

}  // namespace

void PooledBlockModels::Install() {
    auto& hooks = WorldHooks::Get();
    hooks.spawnModel = [](const BlockBase& base, const Block& block) -> std::shared_ptr<BlockModelInstance> {
        DynamicObjectPool* pool = DynamicObjectPool::Instance();
        if (!pool || base.Model().empty()) return nullptr;
        engine::Entity* copy = pool->Create(PoolTemplate{base.Model()}, block.Center());
        if (!copy) return nullptr;
        return std::make_shared<PooledModel>(copy, FindModelComponent(*copy));
    };
    hooks.releaseModel = [](const BlockBase&, const std::shared_ptr<BlockModelInstance>& model) {
        auto* pooled = dynamic_cast<PooledModel*>(model.get());
        DynamicObjectPool* pool = DynamicObjectPool::Instance();
        // A model that is not this adapter fails the cast and is left alone.
        if (pooled && pool && pooled->entity.Get()) pool->ReturnObject(pooled->entity.Get());
    };
}

}  // namespace vg
