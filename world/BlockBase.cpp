/*
 * Places and breaks single cells of one kind and keeps the values derived from that kind's
 * configuration. Create and Destroy write the cell's new kind themselves and leave particles,
 * water, fountains and models to the callbacks in WorldHooks, each tested first so that an unset
 * hook just skips its effect. Init has to run after the configured fields are filled, because
 * Has3DModel, IsEmissive and Bounds return what it stored.
 */
#include "world/BlockBase.h"

#include <algorithm>

#include "world/Block.h"
#include "world/BlockTypes.h"
#include "world/Chunk.h"
#include "world/World.h"
#include "world/WorldHooks.h"

namespace vg {

namespace {
// One material serves all kinds. Each BlockBase::Init call replaces it, and after Free it is null,
// in which case the particle hook leaves a particle's own material in place.
std::shared_ptr<engine::Material>& SharedParticleMaterial() {
    static std::shared_ptr<engine::Material> material;
    return material;
}
}  // namespace

const std::shared_ptr<engine::Material>& BlockBase::DestroyParticleMaterial() {
    return SharedParticleMaterial();
}

engine::Bounds BlockBase::ComputeBounds(const std::vector<Vector3i>& fill) {
    if (fill.empty()) return {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
    Vector3i lo = fill[0], hi = fill[0];
    for (auto& v : fill) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    engine::Vector3 mn(lo), mx(hi);
    engine::Bounds b;
    b.center = (mn + mx) * 0.5f;
    // Extents are half sizes, and the added 1 counts the width of the last cell: a fill of (0,0,0)
    // and (0,1,0) spans 1 x 2 x 1 and gives extents (0.5, 1, 0.5).
    b.extents = (mx - mn + engine::Vector3(1)) * 0.5f;
    return b;
}

void BlockBase::Init(BlockType, std::shared_ptr<engine::Material> destroyParticleMaterial) {
    _bounds = ComputeBounds(modelFill);
    _has3DModel = !model.empty();
    _isEmissive = emissiveColor.r != 0 || emissiveColor.g != 0 || emissiveColor.b != 0;
    SharedParticleMaterial() = std::move(destroyParticleMaterial);
}

void BlockBase::Free() {
    SharedParticleMaterial().reset();
}

bool BlockBase::Create(Block& block, BlockType type, engine::Transform* worldTransform, BlockVolume) const {
    Chunk* chunk = block.GetChunk();
    // The topmost visible layer stays unbuildable: with a visible height of 64, Y 62 is the
    // highest cell accepted.
    if (!chunk || block.Y() >= chunk->GetWorld().WorldVisibleSizeY() - 1) return false;
    auto& hooks = WorldHooks::Get();
    BlockType current = block.Type();
    if (current == BlockType::WaterFountainMax && hooks.registerFountainToRemove)
        hooks.registerFountainToRemove(block);
    uint8_t cv = ToByte(current);
    if (cv >= 80 && cv <= 83) {
        // A half block can take its missing half in either order. Placing 82 on 81 gives bottom 81
        // and top 82, so the cell becomes 84; placing 81 on 80 gives the full block 6.
        BlockType mixed = BlockTypes::GetMixedBlock(current, type);
        BlockType bottom = BlockTypes::IsBottomPart(current) ? current : type;
        BlockType top = BlockTypes::IsTopPart(type) ? type : current;
        if (BlockTypes::IsBottomPart(bottom) && BlockTypes::IsTopPart(top)) {
            block.SetType(mixed);
            if (hooks.spawnParticle) hooks.spawnParticle(*this, block, 0, 0, false, worldTransform);
            UpdateWaterFountainNeighbors(block);
            return true;
        }
    } else if (block.IsSolid()) {
        return false;
    }
    block.SetType(type);
    if (hooks.spawnParticle) hooks.spawnParticle(*this, block, 0, 0, false, worldTransform);
    if (type == BlockType::Water) {
        if (hooks.startWaterFlood) hooks.startWaterFlood(block, MaxWaterSteps);
    } else if (type == BlockType::WaterFountainMax) {
        if (hooks.processFountain) hooks.processFountain(block);
    } else {
        UpdateWaterFountainNeighbors(block);
    }
    return true;
}

bool BlockBase::Destroy(Block& block, engine::Transform* worldTransform, int light) const {
    if ((!block.IsSolid() && !block.IsWater()) || block.Type() == BlockType::ModelFill) return false;
    auto& hooks = WorldHooks::Get();
    // The hooks run while the cell still holds its old kind. The particle hook reads block.Type()
    // to divide the frame by 32 for furniture or 96 otherwise, so writing Air first would pick the
    // wrong tile.
    if (hooks.spawnParticle) hooks.spawnParticle(*this, block, light, 0.5f, true, worldTransform);
    UpdateWaterFountainNeighbors(block);
    if (hooks.checkWaterNeighbours) hooks.checkWaterNeighbours(block);
    block.SetType(BlockType::Air);
    return true;
}

std::shared_ptr<BlockModelInstance> BlockBase::Spawn3DModel(const Block& block) const {
    auto& hooks = WorldHooks::Get();
    if (!_has3DModel || !hooks.spawnModel) return nullptr;
    return hooks.spawnModel(*this, block);
}

void BlockBase::Destroy3DModel(const Block&, const std::shared_ptr<BlockModelInstance>& model) const {
    auto& hooks = WorldHooks::Get();
    if (model && hooks.releaseModel) hooks.releaseModel(*this, model);
}

void BlockBase::UpdateWaterFountainNeighbors(const Block& block) const {
    auto& hooks = WorldHooks::Get();
    if (hooks.updateFountainNeighbours) hooks.updateFountainNeighbours(block);
}

}  // namespace vg
