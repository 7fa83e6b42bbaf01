/*
 * Pins the numeric layout of block types against literal type numbers, so moving an enumerator or
 * a range edge fails here. One table sweeps the predicates over all 256 values, and the tests
 * after it pick range edges, half-block pairs and model directions by hand. The last test covers
 * the integer vector: rounding, hashing, wrap-around and use as a set key. No test here builds a
 * world or loads a theme.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "vocabulary/Vector3i.h"
#include "world/Block.h"
#include "world/BlockTypes.h"

using vg::BlockType;
using vg::BlockTypes;
using vg::Vector3i;

namespace {

// A closed interval: both ends belong to it, so a single type is written with lo equal to hi, as
// in {249, 249}.
struct Range {
    int lo, hi;
};
using Pred = bool (*)(BlockType);

// A predicate with its full truth table. Numbers outside trueFor are expected to be false, so the
// list must be complete.
struct PredicateCase {
    const char* name;
    Pred pred;
    std::vector<Range> trueFor;
};

// The ranges may come in any order, and an empty list matches nothing.
bool InRanges(int t, const std::vector<Range>& ranges) {
    for (auto& r : ranges)
        if (t >= r.lo && t <= r.hi) return true;
    return false;
}

TEST(BlockTypes, EveryPredicateMatchesItsTableOverAll256Values) {
    // Ranges overlap on purpose, and neighbouring types can differ. Type 110 is solid, furniture,
    // semi-translucent and see-through, yet it is not modelOnly, which starts at 111, and not in
    // render, which stops at 109 and resumes at 245.
    const std::vector<PredicateCase> cases = {
        {"solid", BlockTypes::IsSolid, {{0, 244}, {249, 249}, {251, 251}, {255, 255}}},
        {"water", BlockTypes::IsWater, {{245, 248}, {250, 250}}},
        {"fountain", BlockTypes::IsWaterFountain, {{245, 248}}},
        {"light", BlockTypes::IsLightBlock, {{249, 249}, {251, 251}}},
        {"premium", BlockTypes::IsPremiumBlock, {{27, 79}}},
        {"half", BlockTypes::IsHalfBlock, {{80, 85}}},
        {"top", BlockTypes::IsTopPart, {{80, 80}, {82, 82}}},
        {"bottom", BlockTypes::IsBottomPart, {{81, 81}, {83, 83}}},
        {"furniture", BlockTypes::IsFurniture, {{110, 175}}},
        {"modelOnly", BlockTypes::Is3DModelOnly, {{111, 244}}},
        {"semiTranslucent", BlockTypes::IsSemiTranslucent, {{110, 244}}},
        {"collapsed", BlockTypes::IsTranslucentCollapsedBlock, {{7, 10}}},
        {"cutout", BlockTypes::IsCutout, {{7, 10}, {15, 18}, {79, 79}}},
        {"cutoutCollision", BlockTypes::IsCutoutCollision, {{15, 18}, {79, 79}}},
        {"seeThrough", BlockTypes::IsSeeThrough, {{7, 10}, {15, 18}, {79, 85}, {110, 175}}},
        {"translucent",
         BlockTypes::IsTranslucent,
         {{15, 15}, {116, 116}, {119, 122}, {145, 145}, {147, 148}, {245, 248}, {250, 250}}},
        {"smoothLight", BlockTypes::UseSmoothLight, {{0, 2}, {4, 14}, {16, 248}, {250, 250}, {252, 255}}},
        {"render", BlockTypes::ShouldRender, {{0, 109}, {245, 251}, {255, 255}}},
    };
    // The counter is an int because an 8-bit one would wrap before reaching 256 and never end the
    // loop. EXPECT keeps going after a mismatch, so one run lists each wrong type with its
    // predicate.
    for (auto& c : cases)
        for (int t = 0; t < 256; ++t)
            EXPECT_EQ(c.pred(BlockType(t)), InRanges(t, c.trueFor)) << c.name << " for " << t;
}

TEST(BlockTypes, GroupsAndVolumes) {
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType(27)), vg::BlockGroup::PremiumBlocks);
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType(79)), vg::BlockGroup::PremiumBlocks);
    // 110 is furniture to IsFurniture but a base block by group. The Furniture group spans 111 to
    // 244, the same edges as Is3DModelOnly.
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType(110)), vg::BlockGroup::BaseBlock);
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType(111)), vg::BlockGroup::Furniture);
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType(244)), vg::BlockGroup::Furniture);
    EXPECT_EQ(BlockTypes::BlockGroupForType(BlockType::Water), vg::BlockGroup::BaseBlock);
    EXPECT_EQ(BlockTypes::Volume(BlockType(80)), vg::BlockVolume::HalfTop);
    EXPECT_EQ(BlockTypes::Volume(BlockType(82)), vg::BlockVolume::HalfTop);
    EXPECT_EQ(BlockTypes::Volume(BlockType(81)), vg::BlockVolume::HalfBottom);
    EXPECT_EQ(BlockTypes::Volume(BlockType(83)), vg::BlockVolume::HalfBottom);
    // 84 and 85 satisfy IsHalfBlock but fill the whole cell, since each combines two halves. Code
    // that needs a part-height block must therefore ask for the volume.
    EXPECT_EQ(BlockTypes::Volume(BlockType(84)), vg::BlockVolume::Full);
    EXPECT_EQ(BlockTypes::Volume(BlockType(85)), vg::BlockVolume::Full);
}

TEST(BlockTypes, HalfBlockRules) {
    using enum BlockType;
    EXPECT_EQ(BlockTypes::GetHalfCounterPart(HalfTop_BrickA_080), HalfBottom_BrickA_081);
    EXPECT_EQ(BlockTypes::GetHalfCounterPart(HalfBottom_BrickA_081), HalfTop_BrickA_080);
    EXPECT_EQ(BlockTypes::GetHalfCounterPart(HalfTop_BrickB_082), HalfBottom_BrickB_083);
    EXPECT_EQ(BlockTypes::GetHalfCounterPart(HalfBottom_BrickB_083), HalfTop_BrickB_082);
    // A mixed pair already holds both halves, so it has no counterpart and gives Unknown.
    EXPECT_EQ(BlockTypes::GetHalfCounterPart(Mixed_BrickA_BrickB_084), Unknown);

    // The brick kind is kept and the requested half returned: 83 asked for its top gives 82. A
    // Full request, or a type that is no half block, gives Unknown.
    EXPECT_EQ(BlockTypes::GetHalfPartByVolume(HalfBottom_BrickB_083, vg::BlockVolume::HalfTop),
              HalfTop_BrickB_082);
    EXPECT_EQ(BlockTypes::GetHalfPartByVolume(HalfTop_BrickA_080, vg::BlockVolume::HalfBottom),
              HalfBottom_BrickA_081);
    EXPECT_EQ(BlockTypes::GetHalfPartByVolume(HalfTop_BrickA_080, vg::BlockVolume::Full), Unknown);
    EXPECT_EQ(BlockTypes::GetHalfPartByVolume(Block_001, vg::BlockVolume::HalfTop), Unknown);

    struct MixCase {
        BlockType h1, h2, result;
    };
    // A bottom and a top combine in either order when the brick is the same: 81+80 and 80+81 both
    // give 6. With different bricks the result names the bottom first, so 81+82 gives 84 and 83+80
    // gives 85. When the two cannot combine, the second argument is the result.
    const MixCase mixes[] = {
        {HalfBottom_BrickA_081, HalfTop_BrickA_080, BrickA_006},
        {HalfTop_BrickA_080, HalfBottom_BrickA_081, BrickA_006},
        {HalfBottom_BrickA_081, HalfTop_BrickB_082, Mixed_BrickA_BrickB_084},
        {HalfBottom_BrickB_083, HalfTop_BrickA_080, Mixed_BrickB_BrickA_085},
        {HalfBottom_BrickB_083, HalfTop_BrickB_082, BrickB_012},
        {HalfTop_BrickA_080, HalfTop_BrickB_082, HalfTop_BrickB_082},  // two tops: the second wins
        {HalfBottom_BrickA_081, Block_001, Block_001},
    };
    for (auto& m : mixes)
        EXPECT_EQ(BlockTypes::GetMixedBlock(m.h1, m.h2), m.result) << int(m.h1) << "+" << int(m.h2);
}

TEST(BlockTypes, ModelDirectionFollowsThePlayer) {
    using enum BlockType;
    vg::Block selected(Air, 10, 0, 10);
    // The larger horizontal component picks the axis: 1 against 0.2 means x, and -1 against 0.1
    // means z.
    const engine::Vector3 alongX(1, 0, 0.2f), alongZ(0.1f, 0, -1);
    struct DirCase {
        BlockType in;
        engine::Vector3 forward, position;
        BlockType out;
    };
    // For four-way models the side comes from the position relative to the selected block at (10,
    // 0, 10), not from the sign of forward. Both table rows look along -z, yet z = 8 gives north
    // and z = 12 gives south. Vases and small tables just switch axis, and types without
    // directions come back unchanged.
    const DirCase cases[] = {
        {DoorZSouth, alongX, {12, 0, 10}, DoorXEast},
        {DoorXEast, alongX, {8, 0, 10}, DoorXWest},
        {TableXEast, alongZ, {10, 0, 8}, TableZNorth},
        {TableXEast, alongZ, {10, 0, 12}, TableZSouth},
        {Vase1Z, alongX, {0, 0, 0}, Vase1X},
        {Vase2Z, alongX, {0, 0, 0}, Vase2X},
        {Vase3X, alongZ, {0, 0, 0}, Vase3Z},
        {SmallTableX, alongZ, {0, 0, 0}, SmallTableZ},
        {Star, alongX, {0, 0, 0}, Star},
        {Block_001, alongX, {0, 0, 0}, Block_001},
        {BunkBedBXWest, alongZ, {10, 0, 8}, BunkBedBZNorth},
    };
    for (auto& c : cases)
        EXPECT_EQ(BlockTypes::GetModelDirection(c.in, selected, c.forward, c.position), c.out) << int(c.in);
}

TEST(Vector3i, RoundsHalvesToEvenAndComparesByValue) {
    // Rounding halves upwards would turn 0.5 into 1; here it goes to the even 0, while 1.5 goes to
    // 2.
    EXPECT_EQ(Vector3i(0.5f, 1.5f, -0.5f), Vector3i(0, 2, 0));
    EXPECT_EQ(Vector3i(2, 3), Vector3i(2, 3, 0));
    Vector3i a(1, 2, 3), b(1, 2, 3);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Works out as 1 ^ 8 ^ 0 = 9. A z from 0 to 3 adds nothing to the hash, so different vectors
    // can share one and equality has to tell them apart.
    EXPECT_EQ(a.GetHashCode(), 1 ^ (2 << 2) ^ (3 >> 2));
    EXPECT_EQ(Vector3i(0, 0, -8).GetHashCode(), -2);  // arithmetic shift of z
    EXPECT_NE(a, Vector3i(1, 2, 4));
    EXPECT_EQ(a.ToString(), "Vector3i(1 2 3)");
    EXPECT_EQ(Vector3i::DistanceSquared(a, Vector3i(4, 6, 3)), 25);
    // Signed overflow is undefined in C++, so this pins a wrap-around that the language does not
    // promise by itself.
    EXPECT_EQ(Vector3i(INT32_MAX, 0, 0) + Vector3i::right, Vector3i(INT32_MIN, 0, 0));
    EXPECT_EQ(Vector3i::directions[0], Vector3i::left);
    EXPECT_EQ(Vector3i::directions[5], Vector3i::up);
    // a and b are equal and collapse into one entry, which leaves two.
    std::unordered_set<Vector3i, vg::Vector3iHash> set{a, b, Vector3i::one};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
