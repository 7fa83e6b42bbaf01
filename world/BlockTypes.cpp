/*
 * Pairs and merges half blocks, turns model kinds towards the player and owns the table from kind
 * to configuration. The half-block and direction functions compute their result from the arguments
 * alone. Find and Get read the static table, which Init rebuilds and Free empties, so their
 * results should not be kept across either call.
 */
#include "world/BlockTypes.h"

#include <cmath>

#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/BlockBaseList.h"

namespace vg {

namespace {

struct Table {
    // One slot for each byte value, so indexing with ToByte needs no range check. A null slot
    // means the kind has no configuration.
    std::array<std::shared_ptr<BlockBase>, 256> data;
};

Table& BlocksData() {
    static Table table;
    return table;
}

const BlockBase& EmptyBase() {
    static const BlockBase empty = [] {
        BlockBase b;
        b.Init(BlockType::Unknown, nullptr);
        return b;
    }();
    return empty;
}

}  // namespace

// Swaps top and bottom within the same brick. The mixed blocks 84 and 85 have no counterpart and
// give Unknown like other kinds.
BlockType BlockTypes::GetHalfCounterPart(BlockType t) {
    switch (t) {
        case BlockType::HalfTop_BrickA_080:
            return BlockType::HalfBottom_BrickA_081;
        case BlockType::HalfBottom_BrickA_081:
            return BlockType::HalfTop_BrickA_080;
        case BlockType::HalfTop_BrickB_082:
            return BlockType::HalfBottom_BrickB_083;
        case BlockType::HalfBottom_BrickB_083:
            return BlockType::HalfTop_BrickB_082;
        default:
            return BlockType::Unknown;
    }
}

// The brick comes from the given kind, whichever half it is, and the half comes from the volume:
// 80 with HalfBottom gives 81. A Full volume gives Unknown.
BlockType BlockTypes::GetHalfPartByVolume(BlockType t, BlockVolume volume) {
    bool brickB = t == BlockType::HalfTop_BrickB_082 || t == BlockType::HalfBottom_BrickB_083;
    bool brickA = t == BlockType::HalfTop_BrickA_080 || t == BlockType::HalfBottom_BrickA_081;
    if (brickB && volume == BlockVolume::HalfTop) return BlockType::HalfTop_BrickB_082;
    if (brickB && volume == BlockVolume::HalfBottom) return BlockType::HalfBottom_BrickB_083;
    if (brickA && volume == BlockVolume::HalfTop) return BlockType::HalfTop_BrickA_080;
    if (brickA && volume == BlockVolume::HalfBottom) return BlockType::HalfBottom_BrickA_081;
    return BlockType::Unknown;
}

// For a matching pair the argument order does not matter: (81, 82) and (82, 81) both resolve to
// bottom 81 and top 82, giving 84. Two halves of the same side match no case and return h2.
BlockType BlockTypes::GetMixedBlock(BlockType h1, BlockType h2) {
    BlockType bottom = IsBottomPart(h1) ? h1 : h2;
    BlockType top = IsTopPart(h2) ? h2 : h1;
    using enum BlockType;
    if (bottom == HalfBottom_BrickA_081 && top == HalfTop_BrickA_080) return BrickA_006;
    if (bottom == HalfBottom_BrickA_081 && top == HalfTop_BrickB_082) return Mixed_BrickA_BrickB_084;
    if (bottom == HalfBottom_BrickB_083 && top == HalfTop_BrickA_080) return Mixed_BrickB_BrickA_085;
    if (bottom == HalfBottom_BrickB_083 && top == HalfTop_BrickB_082) return BrickB_012;
    return h2;
}

BlockType BlockTypes::GetModelDirection(BlockType blockType, const Block& selectedBlock,
                                        const engine::Vector3& playerForward,
                                        const engine::Vector3& playerPosition) {
    uint8_t v = ToByte(blockType);
    if (v < 111 || v > 175) return blockType;
    // A zero vector is left as it is, since normalizing it would divide by zero. It then counts as
    // facing along X, because ties go to X.
    engine::Vector3 f = glm::length(playerForward) > 0 ? glm::normalize(playerForward) : playerForward;
    // Families in value order: 4-way (XEast, XWest, ZNorth, ZSouth) or 2-way (X, Z).
    struct Family {
        uint8_t first, count;
    };
    static constexpr Family kFamilies[] = {{111, 4}, {115, 4}, {119, 4}, {123, 4}, {127, 4}, {131, 4},
                                           {135, 2}, {137, 2}, {139, 2}, {141, 4}, {145, 4}, {149, 2},
                                           {151, 4}, {155, 4}, {159, 4}, {163, 4}, {167, 4}, {171, 4}};
    const Family* family = nullptr;
    for (auto& fam : kFamilies)
        if (v >= fam.first && v < fam.first + fam.count) family = &fam;
    if (!family) return blockType;  // Star
    bool alongX = std::fabs(f.x) >= std::fabs(f.z);
    if (family->count == 4) {
        // The side the player stands on picks the variant. For kind 117 the family starts at 115;
        // a player at x 3 facing along X at a block at x 5 gets 116, and one at x 7 gets 115.
        if (alongX) return BlockType(family->first + (playerPosition.x > float(selectedBlock.X()) ? 0 : 1));
        return BlockType(family->first + (playerPosition.z < float(selectedBlock.Z()) ? 2 : 3));
    }
    return BlockType(family->first + (alongX ? 0 : 1));
}

void BlockTypes::Init(const BlockBaseList& blockBaseList,
                      std::shared_ptr<engine::Material> destroyParticleMaterial) {
    auto& table = BlocksData();
    // Clearing first drops kinds that the previous list had and this one lacks. When a kind is
    // listed twice, the last entry stays in the table.
    table.data = {};
    for (auto& item : blockBaseList.ListOfItems()) {
        table.data[ToByte(item.type)] = item.blockBase;
        if (item.blockBase) item.blockBase->Init(item.type, destroyParticleMaterial);
    }
}

void BlockTypes::Free() {
    BlocksData().data = {};
    BlockBase::Free();
}

// The raw pointer does not keep the configuration alive.
const BlockBase* BlockTypes::Find(BlockType t) {
    return BlocksData().data[ToByte(t)].get();
}

const BlockBase& BlockTypes::Get(BlockType t) {
    const BlockBase* b = Find(t);
    return b ? *b : EmptyBase();
}

}  // namespace vg
