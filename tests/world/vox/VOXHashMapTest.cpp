/*
 * Tests a hash map from three byte coordinates to an int, covering its growth, its empty mark, its
 * enumeration and its saved bytes. RandomMap fills a map and an ordered std::map with the same
 * entries, and the tests then use the ordered one as the expected answer. The loading test starts
 * from a good byte image and spoils it one way at a time, so it relies on the field offsets
 * written down there. A slot is free when it holds the empty mark, and lookups depend on free
 * slots to know where to stop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <tuple>

#include "VoxTestWriter.h"
#include "world/vox/VOXHashMap.h"

namespace {

using vg::VOXHashMap;
using Key = std::tuple<uint8_t, uint8_t, uint8_t>;

TEST(VOXHashMap, SlotsFollowTheCountAndGrowAtTheMask) {
    // The slot count is a power of two above the requested count and at least 2: 300 gives 512, 4
    // gives 8, and both 0 and 1 give 2.
    VOXHashMap map = VOXHashMap::Create(300);
    EXPECT_EQ(map.SlotCount(), 512u);
    int n = 0;
    // Fills 510 distinct keys, x from 0 to 254 with y 0 and 1, each holding its insertion number.
    for (int x = 0; x < 256 && n < 510; ++x)
        for (int y = 0; y < 2 && n < 510; ++y, ++n) ASSERT_TRUE(map.Set(uint8_t(x), uint8_t(y), 7, n));
    EXPECT_EQ(map.Count(), 510);
    EXPECT_EQ(map.SlotCount(), 512u);
    // The 511th node brings the count up to the mask, 511, and the slots double. Growing at that
    // point keeps a free slot in the table.
    ASSERT_TRUE(map.Set(9, 9, 9, 1));
    EXPECT_EQ(map.Count(), 511);
    EXPECT_EQ(map.SlotCount(), 1024u) << "the count reached the mask";
    // Repeats the same walk to show that each node kept its value when the slots were laid out
    // again.
    for (int i = 0, x = 0; x < 256 && i < 510; ++x)
        for (int y = 0; y < 2 && i < 510; ++y, ++i) {
            int32_t v;
            ASSERT_TRUE(map.Get(uint8_t(x), uint8_t(y), 7, v));
            ASSERT_EQ(v, i);
        }
    EXPECT_EQ(VOXHashMap::Create(0).SlotCount(), 2u);
    EXPECT_EQ(VOXHashMap::Create(1).SlotCount(), 2u);
    EXPECT_EQ(VOXHashMap::Create(4).SlotCount(), 8u);
    EXPECT_THROW(VOXHashMap::Create(VOXHashMap::kMaxAllocSize + 1), std::length_error);
}

TEST(VOXHashMap, SetGetReplaceAndTheEmptyMark) {
    VOXHashMap map;
    // Starts at a value that can be stored, so the check below shows that a failed Get writes the
    // mark.
    int32_t v = 0;
    EXPECT_FALSE(map.Get(1, 2, 3, v));
    EXPECT_EQ(v, VOXHashMap::kEmpty);
    EXPECT_TRUE(map.Empty());
    EXPECT_THROW(map.GetEnumerator(), std::logic_error);

    EXPECT_FALSE(map.Set(1, 2, 3, VOXHashMap::kEmpty)) << "the empty mark is never stored";
    EXPECT_FALSE(map.Exists(1, 2, 3));
    EXPECT_TRUE(map.Set(1, 2, 3, 5));
    EXPECT_EQ(map.SlotCount(), 256u) << "the first Set makes 256 slots";
    // With replace off, Set on a key already present returns false and keeps the 5.
    EXPECT_FALSE(map.Set(1, 2, 3, 6, false));
    ASSERT_TRUE(map.Get(1, 2, 3, v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(map.Set(1, 2, 3, 6, true));
    ASSERT_TRUE(map.Get(1, 2, 3, v));
    EXPECT_EQ(v, 6);
    EXPECT_EQ(map.Count(), 1);
    // The coordinates are ordered: (3, 2, 1) is another key than (1, 2, 3).
    EXPECT_FALSE(map.Exists(3, 2, 1));
}

// Overwriting a node with the empty mark would leave a hole that hides every node probed past it.
TEST(VOXHashMap, TheEmptyMarkNeverOverwritesANode) {
    VOXHashMap map = VOXHashMap::Create(1000);
    std::vector<Key> keys;
    // The products wrap at 256, so x = 39 gives y = 17, but the differing x keeps all 40 keys
    // distinct.
    for (int x = 0; x < 40; ++x) keys.emplace_back(uint8_t(x), uint8_t(x * 7), uint8_t(x * 13));
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(map.Set(std::get<0>(keys[i]), std::get<1>(keys[i]), std::get<2>(keys[i]), int32_t(i)));
    for (const Key& k : keys)
        EXPECT_FALSE(map.Set(std::get<0>(k), std::get<1>(k), std::get<2>(k), VOXHashMap::kEmpty));
    EXPECT_EQ(map.Count(), 40);
    for (size_t i = 0; i < keys.size(); ++i) {
        int32_t v;
        ASSERT_TRUE(map.Get(std::get<0>(keys[i]), std::get<1>(keys[i]), std::get<2>(keys[i]), v));
        EXPECT_EQ(v, int32_t(i));
    }
}

VOXHashMap RandomMap(std::mt19937& rng, std::map<Key, int32_t>& reference, int entries) {
    VOXHashMap map;
    map.SetBound({12, 34, 56});
    for (int i = 0; i < entries; ++i) {
        // Four values of y leave 262144 possible keys, few enough for some of a few thousand draws
        // to repeat and exercise replacing. The braces fix the order of the rng calls, so a seed
        // gives the same keys on each run.
        const Key k{uint8_t(rng()), uint8_t(rng() % 4), uint8_t(rng())};
        const int32_t value = int32_t(rng() % 1000000) - 500000;
        const bool replace = rng() % 2;
        // Looked up before the reference changes below, since Set should succeed just when the key
        // is new or may be replaced.
        const bool fresh = !reference.count(k);
        EXPECT_EQ(map.Set(std::get<0>(k), std::get<1>(k), std::get<2>(k), value, replace), fresh || replace);
        if (fresh || replace) reference[k] = value;
    }
    return map;
}

TEST(VOXHashMap, AgreesWithAnOrderedMapAndEnumeratesEveryNodeOnce) {
    std::mt19937 rng(5);
    std::map<Key, int32_t> reference;
    const VOXHashMap map = RandomMap(rng, reference, 3000);
    EXPECT_EQ(map.Count(), int32_t(reference.size()));
    for (const auto& [k, value] : reference) {
        int32_t v;
        ASSERT_TRUE(map.Get(std::get<0>(k), std::get<1>(k), std::get<2>(k), v));
        ASSERT_EQ(v, value);
    }
    std::map<Key, int32_t> seen;
    // emplace reports false for a key already seen, so a node visited twice fails here. A node
    // left out shows in the comparison after the loop.
    for (const auto& node : map.GetEnumerator())
        EXPECT_TRUE(seen.emplace(Key{node.x, node.y, node.z}, node.element).second);
    EXPECT_EQ(seen, reference);
}

TEST(VOXHashMap, SavedAndLoadedBackInItsOwnFormat) {
    std::mt19937 rng(8);
    std::map<Key, int32_t> reference;
    const VOXHashMap map = RandomMap(rng, reference, 700);
    const std::string path = voxtest::ScratchDir("hashmap") + "/map.bin";
    VOXHashMap::Save(path, map);
    auto loaded = VOXHashMap::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Count(), map.Count());
    EXPECT_EQ(loaded->SlotCount(), map.SlotCount());
    EXPECT_EQ(loaded->bound(), vg::Vector3i(12, 34, 56));
    // Equal bytes mean the slot layout came back too, not only the same keys and values.
    EXPECT_EQ(VOXHashMap::ToBytes(*loaded), VOXHashMap::ToBytes(map));
    for (const auto& [k, value] : reference) {
        int32_t v;
        ASSERT_TRUE(loaded->Get(std::get<0>(k), std::get<1>(k), std::get<2>(k), v));
        ASSERT_EQ(v, value);
    }
    // A map that never had slots also survives the trip and still has none.
    auto none = VOXHashMap::FromBytes(VOXHashMap::ToBytes(VOXHashMap()));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->SlotCount(), 0u);
    // A missing file gives an empty result, while a path that cannot be written makes Save throw.
    EXPECT_FALSE(VOXHashMap::Load(path + ".missing"));
    EXPECT_THROW(VOXHashMap::Save(voxtest::ScratchDir("hashmap") + "/no/such/dir/map.bin", map),
                 std::runtime_error);
}

// Writes the lowest byte first: 3 becomes 03 00 00 00. A position past the end makes at() throw.
void PutAt(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + size_t(i)) = uint8_t(v >> (8 * i));
}

// The saved form is checked field by field; a file that does not hold together gives no map.
TEST(VOXHashMap, LoadRefusesFilesThatDoNotHoldTogether) {
    VOXHashMap small = VOXHashMap::Create(7);  // mask 7, eight slots
    ASSERT_TRUE(small.Set(1, 1, 1, 10));
    ASSERT_TRUE(small.Set(2, 2, 2, 20));
    const std::vector<uint8_t> good = VOXHashMap::ToBytes(small);
    ASSERT_TRUE(VOXHashMap::FromBytes(good));
    // Byte offsets into the saved form. A slot takes seven bytes, three for the key and four for
    // the value, so eight slots after the 32 byte header make 88 bytes.
    constexpr size_t kCount = 8, kMask = 12, kSlots = 28, kFirstSlot = 32, kSlot = 7;

    // Each case changes a fresh copy, so the damage does not add up.
    auto with = [&](auto change) {
        std::vector<uint8_t> b = good;
        change(b);
        return b;
    };
    // Which slot holds which node, to move one where a lookup cannot find it.
    size_t filled = 0, free = 0;
    // Offset 3 is the lowest byte of the value, 0xff in a free slot; the stored 10 and 20 cannot
    // be mistaken for it. The loop ends with the last slot of each kind.
    for (size_t s = 0; s < 8; ++s) (good[kFirstSlot + s * kSlot + 3] == 0xff ? free : filled) = s;
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"another kind of file", with([](auto& b) { b[0] = 'X'; })},
        {"another version", with([](auto& b) { PutAt(b, 4, 2); })},
        {"cut", with([](auto& b) { b.pop_back(); })},
        {"longer", with([](auto& b) { b.push_back(0); })},
        {"count above the nodes", with([&](auto& b) { PutAt(b, kCount, 3); })},
        {"count below the nodes", with([&](auto& b) { PutAt(b, kCount, 1); })},
        {"count negative", with([&](auto& b) { PutAt(b, kCount, uint32_t(-1)); })},
        {"mask not 2^k - 1", with([&](auto& b) {
             // The slot count and the length are changed to agree with the mask, so only the
             // mask's shape is wrong.
             PutAt(b, kMask, 6);
             PutAt(b, kSlots, 7);
             b.resize(kFirstSlot + 7 * kSlot);
         })},
        {"mask beside its slots", with([&](auto& b) { PutAt(b, kMask, 15); })},
        {"slots beside the mask", with([&](auto& b) { PutAt(b, kSlots, 16); })},
        {"huge mask", with([&](auto& b) {
             // The two numbers agree with each other, but the bytes for that many slots are not
             // there.
             PutAt(b, kMask, 0x7fffffff);
             PutAt(b, kSlots, 0x80000000u);
         })},
        {"no slots but a mask", with([&](auto& b) {
             PutAt(b, kSlots, 0);
             b.resize(kFirstSlot);
         })},
        {"no free slot", with([&](auto& b) {
             // With all eight slots taken, a lookup for an absent key would find no free slot to
             // end on.
             for (size_t s = 0; s < 8; ++s) {
                 b[kFirstSlot + s * kSlot] = uint8_t(50 + s);
                 PutAt(b, kFirstSlot + s * kSlot + 3, 1);
             }
             PutAt(b, kCount, 8);
         })},
        {"two nodes of one key", with([&](auto& b) {
             // The count is raised to 3 to match, so the repeated key is what has to be noticed.
             std::copy_n(good.begin() + long(kFirstSlot + filled * kSlot), kSlot,
                         b.begin() + long(kFirstSlot + free * kSlot));
             PutAt(b, kCount, 3);
         })},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(VOXHashMap::FromBytes(bytes)) << name;

    // A node past a free slot on its probe path.
    VOXHashMap eight = VOXHashMap::Create(7);
    const uint8_t k = 3;
    // The slot where a lookup for this key starts.
    const size_t home = size_t(uint32_t(VOXHashMap::HashInt(k, k, k))) & 7;
    std::vector<uint8_t> b = VOXHashMap::ToBytes(eight);
    // Two slots on, wrapping at eight: home 7 gives 1. The home slot stays free, so a lookup ends
    // there and never gets to the node.
    const size_t away = (home + 2) & 7;
    b[kFirstSlot + away * kSlot] = b[kFirstSlot + away * kSlot + 1] = b[kFirstSlot + away * kSlot + 2] = k;
    PutAt(b, kFirstSlot + away * kSlot + 3, 42);
    // The count matches the one node, which leaves its place as the only thing wrong.
    PutAt(b, kCount, 1);
    EXPECT_FALSE(VOXHashMap::FromBytes(b)) << "a node a lookup cannot reach";
}

}  // namespace
