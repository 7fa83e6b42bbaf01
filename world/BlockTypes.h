/*
 * Answers questions about a block kind from two static tables. Yes-or-no tests read a bit table
 * that is computed at compile time and needs no set-up. Names, textures and models come from a
 * second table that Init fills at run time and Free empties. Block forwards its own tests here, so
 * a changed range in Compute reaches placing, breaking and rendering checks alike.
 */
#pragma once
// The range tests of block kinds and the scene table from kind to configuration.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "vocabulary/BlockType.h"

namespace vg {

class BlockBase;
class BlockBaseList;
class BlockModelInstance;
class Block;

// Kept apart from BlockTypes because a class's constexpr functions cannot be evaluated for a
// constant until the class is complete. kBlockTypeTable needs MakeTable finished, and the inline
// tests in BlockTypes need the table.
struct BlockTypeFlags {
    // One bit per test; a 256-entry table keeps the mesher's inner loop free of branches.
    enum Flag : uint32_t {
        kSolid = 1u << 0,
        kWater = 1u << 1,
        kWaterFountain = 1u << 2,
        kLightBlock = 1u << 3,
        kPremium = 1u << 4,
        kHalf = 1u << 5,
        kTopPart = 1u << 6,
        kBottomPart = 1u << 7,
        kFurniture = 1u << 8,
        k3DModelOnly = 1u << 9,
        kSemiTranslucent = 1u << 10,
        kCollapsed = 1u << 11,
        kCutout = 1u << 12,
        kCutoutCollision = 1u << 13,
        kSeeThrough = 1u << 14,
        kTranslucent = 1u << 15,
        kSmoothLight = 1u << 16,
        kRender = 1u << 17,
    };

    // The bits are independent and one kind can carry several: 80 gets kSolid, kHalf, kTopPart,
    // kSeeThrough, kSmoothLight and kRender.
    static constexpr uint32_t Compute(unsigned t) {
        uint32_t f = 0;
        // The values are not one run: 249 lies between them but is a light block, and 250 is water
        // without being a fountain.
        bool water = t == 245 || t == 246 || t == 247 || t == 248 || t == 250;
        // Solid is defined by exclusion, so light blocks, models and 255 are solid too.
        // BlockBase::Create refuses to overwrite most solid cells, and Destroy accepts just solid
        // or water ones.
        if (!(water || t == 252 || t == 253 || t == 254)) f |= kSolid;
        if (water) f |= kWater;
        if (t >= 245 && t <= 248) f |= kWaterFountain;
        if (t == 249 || t == 251) f |= kLightBlock;
        if (t >= 27 && t <= 79) f |= kPremium;
        if (t >= 80 && t <= 85) f |= kHalf;
        if (t == 80 || t == 82) f |= kTopPart;
        if (t == 81 || t == 83) f |= kBottomPart;
        if (t >= 110 && t <= 175) f |= kFurniture;
        // The three model ranges differ at their ends: 110 is furniture but not model-only, while
        // 176 to 244 are model-only but not furniture.
        if (t >= 111 && t <= 244) f |= k3DModelOnly;
        if (t >= 110 && t <= 244) f |= kSemiTranslucent;
        if (t >= 7 && t <= 10) f |= kCollapsed;
        bool cutout = (t >= 7 && t <= 10) || (t >= 15 && t <= 18) || t == 79;
        if (cutout) f |= kCutout;
        // Kinds 7 to 10 are left out here although they are cutouts, so kCutout must not be used
        // in place of kCutoutCollision.
        if ((t >= 15 && t <= 18) || t == 79) f |= kCutoutCollision;
        // Takes in the whole half-block range, including the mixed blocks 84 and 85 that fill
        // their cell.
        if (cutout || (t >= 80 && t <= 85) || (t >= 110 && t <= 175)) f |= kSeeThrough;
        if (t == 15 || t == 116 || (t >= 119 && t <= 122) || t == 145 || t == 147 || t == 148 || water)
            f |= kTranslucent;
        if (!(t == 3 || t == 15 || t == 249 || t == 251)) f |= kSmoothLight;
        // Kinds 110 to 244 lack this bit even though they are solid, and 252 to 254 have neither
        // bit. Test kRender rather than kSolid to learn whether a kind is drawn.
        if (t <= 109 || (t >= 245 && t <= 251) || t == 255) f |= kRender;
        return f;
    }
    static constexpr std::array<uint32_t, 256> MakeTable() {
        std::array<uint32_t, 256> a{};
        // The counter must be wider than a byte: a uint8_t would wrap from 255 to 0 and the loop
        // would never end.
        for (unsigned i = 0; i < 256; ++i) a[i] = Compute(i);
        return a;
    }
};

inline constexpr std::array<uint32_t, 256> kBlockTypeTable = BlockTypeFlags::MakeTable();

class BlockTypes : public engine::Component, public BlockTypeFlags {
public:
    // These bounds repeat numbers that Compute, BlockGroupForType and Volume write out as
    // literals, so moving a range means changing each place.
    static constexpr uint8_t FirstSpecialBlock = 245;
    static constexpr uint8_t FirstModelBlock = 110;
    static constexpr uint8_t FirstHalfBlock = 80;
    static constexpr uint8_t LastHalfBlock = 85;
    static constexpr uint8_t FirstFurnitureBlock = 110;
    static constexpr uint8_t LastFurnitureBlock = 175;
    static constexpr uint8_t FirstPremiumBlock = 27;
    static constexpr uint8_t LastPremiumBlock = 79;

    static constexpr uint32_t Flags(uint8_t t) { return kBlockTypeTable[t]; }
    // With several flags combined in one mask, a single matching bit is enough for true.
    static constexpr bool Has(BlockType t, uint32_t flag) { return (kBlockTypeTable[ToByte(t)] & flag) != 0; }

    static constexpr bool IsSolid(BlockType t) { return Has(t, kSolid); }
    static constexpr bool IsWater(BlockType t) { return Has(t, kWater); }
    static constexpr bool IsWaterFountain(BlockType t) { return Has(t, kWaterFountain); }
    static constexpr bool IsLightBlock(BlockType t) { return Has(t, kLightBlock); }
    static constexpr bool IsPremiumBlock(BlockType t) { return Has(t, kPremium); }
    static constexpr bool IsHalfBlock(BlockType t) { return Has(t, kHalf); }
    static constexpr bool IsTopPart(BlockType t) { return Has(t, kTopPart); }
    static constexpr bool IsBottomPart(BlockType t) { return Has(t, kBottomPart); }
    static constexpr bool IsFurniture(BlockType t) { return Has(t, kFurniture); }
    static constexpr bool Is3DModelOnly(BlockType t) { return Has(t, k3DModelOnly); }
    static constexpr bool IsSemiTranslucent(BlockType t) { return Has(t, kSemiTranslucent); }
    static constexpr bool IsTranslucentCollapsedBlock(BlockType t) { return Has(t, kCollapsed); }
    static constexpr bool IsCutout(BlockType t) { return Has(t, kCutout); }
    static constexpr bool IsCutoutCollision(BlockType t) { return Has(t, kCutoutCollision); }
    static constexpr bool IsSeeThrough(BlockType t) { return Has(t, kSeeThrough); }
    static constexpr bool IsTranslucent(BlockType t) { return Has(t, kTranslucent); }
    static constexpr bool UseSmoothLight(BlockType t) { return Has(t, kSmoothLight); }
    static constexpr bool ShouldRender(BlockType t) { return Has(t, kRender); }

    // Follows the kPremium and k3DModelOnly ranges, not kFurniture: 110 falls into BaseBlock
    // although IsFurniture(110) is true.
    static constexpr BlockGroup BlockGroupForType(BlockType t) {
        uint8_t v = ToByte(t);
        if (v >= 27 && v <= 79) return BlockGroup::PremiumBlocks;
        if (v >= 111 && v <= 244) return BlockGroup::Furniture;
        return BlockGroup::BaseBlock;
    }
    // The mixed blocks 84 and 85 count as half blocks by flag but report Full, because both of
    // their halves are occupied.
    static constexpr BlockVolume Volume(BlockType t) {
        uint8_t v = ToByte(t);
        if (v == 80 || v == 82) return BlockVolume::HalfTop;
        if (v == 81 || v == 83) return BlockVolume::HalfBottom;
        return BlockVolume::Full;
    }

    static BlockType GetHalfCounterPart(BlockType t);
    static BlockType GetHalfPartByVolume(BlockType t, BlockVolume volume);
    static BlockType GetMixedBlock(BlockType h1, BlockType h2);
    // The variant of a model kind facing the player (forward f, position p) at the selected block.
    static BlockType GetModelDirection(BlockType blockType, const Block& selectedBlock,
                                       const engine::Vector3& playerForward,
                                       const engine::Vector3& playerPosition);

    // --- the configuration table (main thread) ---
    static void Init(const BlockBaseList& blockBaseList,
                     std::shared_ptr<engine::Material> destroyParticleMaterial = nullptr);
    // Also releases the shared particle material. Afterwards Find returns null and Get the empty
    // configuration until Init runs again.
    static void Free();
    // The configuration of a kind, or nullptr when the theme does not list it.
    static const BlockBase* Find(BlockType t);
    // Never null: kinds without configuration read as an empty, inert configuration.
    static const BlockBase& Get(BlockType t);

    // The configuration table is static, so destroying one instance of this component empties it
    // for all users.
    void OnDestroy() override { Free(); }
};

}  // namespace vg
