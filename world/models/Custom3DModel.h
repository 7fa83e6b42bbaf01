#pragma once
// A block drawn as a 3D model (furniture, props). Borrowed from the object pool when its block
// appears, placed at the block's centre and lit from the cells around its bounds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "vocabulary/BlockType.h"
#include "world/BlockModelInstance.h"

namespace engine {
class Entity;
}

namespace vg {

class Block;

class Custom3DModel : public engine::Component, public BlockModelInstance {
public:
    static constexpr const char* kDefaultTag = "Custom3DModel";

    // Configured.
    engine::Ref<engine::Entity> _model;
    engine::Ref<engine::Entity> _particleSpawnPoint;
    std::string _tag = kDefaultTag;

    uint16_t X = 0, Y = 0, Z = 0;
    BlockType Type = BlockType::Air;

    engine::Entity* ParticleSpawnPoint() const { return _particleSpawnPoint.Get(); }

    void Setup(const Block& block) override;
    virtual void PlayInteraction() {}
    virtual void Reset() {}
    void SetLightFactor(const Block& block) override;

    // The enabled model standing at a block position, or null (block taps find their model here).
    static Custom3DModel* At(int x, int y, int z);
    // The light value last given to the materials (0..1), or -1 before the first.
    float LightFactor() const { return _lightFactor; }
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }

    void OnEnable() override;
    void OnStart() override;

protected:
    // The material of every renderer under the model, each this model's own copy.
    void CollectMaterials();

private:
    std::vector<std::shared_ptr<engine::Material>> _materials;
    bool _materialsCollected = false;
    float _lightFactor = -1;
};

}  // namespace vg
