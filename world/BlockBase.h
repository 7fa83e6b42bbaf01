#pragma once
// The configuration of one block kind: atlas tiles, particles, 3D model and flags; and the
// placing and breaking of single cells of that kind.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "vocabulary/BlockType.h"
#include "vocabulary/Vector3i.h"

namespace engine {
class Transform;
}

namespace vg {

class Block;
class BlockModelInstance;

class BlockBase {
public:
    static constexpr int MaxWaterSteps = 3;

    // Configured fields.
    std::string name;
    engine::Vector2 textureBottomUV{0}, textureTopUV{0}, textureLeftUV{0}, textureRightUV{0},
        textureFrontUV{0}, textureBackUV{0};
    std::string createParticle;  // particle template names; empty for none
    std::string destroyParticle;
    float destroyParticleFrame = 0;
    std::string model;  // model template name; empty for none
    std::vector<Vector3i> modelFill;
    std::vector<Vector3i> modelPlacements;
    bool cannotAttachBlocks = false;
    bool indestructible = false;
    engine::Vector4 emissiveColor{0, 0, 0, 0};

    void Init(BlockType type, std::shared_ptr<engine::Material> destroyParticleMaterial);
    static void Free();

    const std::string& Name() const { return name; }
    const std::string& Model() const { return model; }
    const std::vector<Vector3i>& ModelFill() const { return modelFill; }
    const std::vector<Vector3i>& ModelPlacements() const { return modelPlacements; }
    bool CannotAttachBlocks() const { return cannotAttachBlocks; }
    bool Indestructible() const { return indestructible; }
    engine::Vector4 EmissiveColor() const { return emissiveColor; }
    bool IsEmissive() const { return _isEmissive; }
    const std::string& DestroyParticle() const { return destroyParticle; }
    bool Has3DModel() const { return _has3DModel; }
    const engine::Bounds& Bounds() const { return _bounds; }
    engine::Vector2 TextureBottomUV() const { return textureBottomUV; }
    engine::Vector2 TextureTopUV() const { return textureTopUV; }
    engine::Vector2 TextureLeftUV() const { return textureLeftUV; }
    engine::Vector2 TextureRightUV() const { return textureRightUV; }
    engine::Vector2 TextureFrontUV() const { return textureFrontUV; }
    engine::Vector2 TextureBackUV() const { return textureBackUV; }
    static const std::shared_ptr<engine::Material>& DestroyParticleMaterial();

    // Places `type` into the cell (the cell's current kind is this base's kind).
    bool Create(Block& block, BlockType type, engine::Transform* worldTransform,
                BlockVolume volume = BlockVolume::Full) const;
    // Breaks the cell, which holds this base's kind.
    bool Destroy(Block& block, engine::Transform* worldTransform, int light) const;
    std::shared_ptr<BlockModelInstance> Spawn3DModel(const Block& block) const;
    void Destroy3DModel(const Block& block, const std::shared_ptr<BlockModelInstance>& model) const;
    void UpdateWaterFountainNeighbors(const Block& block) const;

    static engine::Bounds ComputeBounds(const std::vector<Vector3i>& fill);

private:
    engine::Bounds _bounds{{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
    bool _isEmissive = false;
    bool _has3DModel = false;
};

}  // namespace vg
