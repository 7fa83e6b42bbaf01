// Fixed seeds must keep generating the very same worlds: saved worlds store only their seed's
// edits on top of the terrain, so any change in a generator's bytes, its tree candidates or the
// noise under them changes worlds players already have. The fingerprints were taken from the
// generators before they were made faster; a change here is a change of every shipped world.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "TerrainTestSupport.h"
#include "world/terrain/ARBlockTerrainGenerator.h"
#include "world/terrain/FlatLandTerrainGenerator.h"
#include "world/terrain/IsleTerrainGenerator.h"
#include "world/terrain/PlaneTerrainGenerator.h"
#include "world/terrain/SquareBlockTerrainGenerator.h"

namespace terraintest {
namespace {

using vg::TerrainGenerator;
using vg::VoxelProp;

// FNV-1a over bytes, folded in as they come.
struct Fingerprint {
    uint64_t value = 1469598103934665603ull;
    void Add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // The xor comes before the multiplication, which makes the result depend on the order of
        // the bytes. The product wraps modulo 2^64, which is well defined for unsigned numbers.
        for (size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Takes the bytes as they lie in memory, so the expected numbers assume the byte order and int
    // size of the machine they were recorded on.
    void Add(int v) { Add(&v, sizeof v); }
    // Folds in the bit pattern, so a change in the last bit of a float shows, and 0.0 and -0.0
    // count as different.
    void Add(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Add(&bits, sizeof bits);
    }
};

class GenerationFingerprint : public GeneratorFixture {
protected:
    template <class G>
    G& Make(const std::string& seed) {
        // The qualified name is needed because this Make hides the one of the base class. The
        // second argument stays the same for all cases.
        return GeneratorFixture::Make<G>(seed, 11);
    }

    // The world's bytes and, in order, the tree candidates the generation offered.
    uint64_t Fingerprinted(TerrainGenerator& g) {
        Generate(g);
        Fingerprint f;
        const auto bytes = world->ToByteArray();
        f.Add(bytes.data(), bytes.size());
        // A generator without a tree prop is fingerprinted by its world alone. Positions go in by
        // list order, so the same trees recorded in another order give another value.
        if (VoxelProp* trees = g.Prop(VoxelProp::PropType::Tree))
            for (const Vector3i& p : trees->Position()) {
                f.Add(p.x);
                f.Add(p.y);
                f.Add(p.z);
            }
        return f.value;
    }
};

TEST_F(GenerationFingerprint, FixedSeedsGiveTheWorldsTheyAlwaysGave) {
    struct Case {
        const char* name;
        Vector3i chunks;
        // A factory and not a finished generator, because the generator may only be made once the
        // world of its own case exists.
        std::function<TerrainGenerator&()> make;
        uint64_t expected;
    };
    auto isle = [this](const char* seed, int water, int dirt, float height, bool curved) {
        // The inner lambda outlives the call that made it, so it copies the parameters; capturing
        // them by reference would leave it with dangling ones. The seed is copied as a pointer,
        // which holds because the callers pass string literals.
        return [=, this]() -> TerrainGenerator& {
            auto& g = Make<vg::IsleTerrainGenerator>(seed);
            g._waterHeight = water;
            g._dirtHeight = dirt;
            g._terrainHeight = height;
            // Without this flag the generator keeps the curves it starts with, so both default and
            // custom curves are covered across the table.
            if (curved) {
                g._terrainCurve = engine::AnimationCurve::EaseInOut(0, 0.2f, 1, 1.1f);
                g._terrainCurveZ = engine::AnimationCurve::EaseInOut(0, 1.2f, 1, 0.3f);
            }
            return g;
        };
    };
    // The same scheme for flat land; a base height as small as 0.5 leads to the columns that have
    // no raised ground.
    auto flat = [this](const char* seed, float height, bool curved) {
        return [=, this]() -> TerrainGenerator& {
            auto& g = Make<vg::FlatLandTerrainGenerator>(seed);
            g._terrainHeight = height;
            if (curved) g._terrainCurve = engine::AnimationCurve::EaseInOut(0, 0.4f, 1, 0.8f);
            return g;
        };
    };
    auto square = [this](const char* seed, int dirt, float height) {
        return [=, this]() -> TerrainGenerator& {
            auto& g = Make<vg::SquareBlockTerrainGenerator>(seed);
            g._dirtHeight = dirt;
            g._terrainHeight = height;
            return g;
        };
    };
    auto plane = [this](int dirt) {
        return [=, this]() -> TerrainGenerator& {
            auto& g = Make<vg::PlaneTerrainGenerator>("plane");
            g._dirtHeight = dirt;
            return g;
        };
    };
    auto ar = [this]() -> TerrainGenerator& { return Make<vg::ARBlockTerrainGenerator>("ar"); };
    // Several worlds differ in their x and z size, such as 5 by 7 chunks, so swapped axes would
    // change the result. One seed holds characters of two and four UTF-8 bytes and so covers the
    // decoding of seed text.
    const Case cases[] = {
        {"isle benchmark", {24, 8, 24}, isle("benchmark", 8, 12, 16, false), 4390178905751727608ull},
        {"isle curved", {6, 8, 6}, isle("islands!", 8, 10, 12, true), 10460911258155468197ull},
        {"isle caves", {5, 8, 7}, isle("caveland", 2, 5, 24, false), 4560480587702984470ull},
        {"isle utf8",
         {4, 6, 4},
         isle("\xc3\xa9t\xc3\xa9 \xf0\x9f\x8c\xb4", 6, 9, 14, true),
         17297924786349735008ull},
        {"flat", {6, 8, 6}, flat("wobbly-hills", 10, true), 10802511191347507033ull},
        {"flat low", {5, 4, 3}, flat("flatland", 0.5f, false), 15255627127603997378ull},
        {"square", {6, 8, 6}, square("cubes123", 12, 10), 15708043494212161211ull},
        {"square tall", {4, 3, 4}, square("towers", 4, 40), 645377416077830339ull},
        {"plane", {4, 4, 4}, plane(6), 11705915346540957650ull},
        {"ar", {4, 4, 4}, ar, 1726363111989570435ull},
    };
    for (const Case& c : cases) {
        MakeWorld(c.chunks);
        // The fill gives each case the same known start. A cell that a generator fails to write
        // keeps the glass and the light of 77, and both end up in the fingerprint.
        world->Fill(BlockType::Glass_015, 77);
        EXPECT_EQ(Fingerprinted(c.make()), c.expected) << c.name;
    }
}

TEST(NoiseFingerprint, FixedTablesGiveTheValuesTheyAlwaysGave) {
    // Character seeds and the full range of a random table (the hash sums wrap).
    struct Case {
        // The table is given directly, without seed text, which allows values no character code
        // could reach, including negative ones.
        std::array<int, 8> table;
        uint64_t expected;
    };
    const Case cases[] = {
        {{65, 66, 67, 68, 69, 70, 71, 72}, 5460425844316814001ull},
        {{2147483647, 1, 2147483646, 77, 1234567890, 0, 987654321, 2147483600}, 16658840541799234590ull},
        {{-5, 300, 65535, 42, 7, 7, 7, 7}, 14810040098923508126ull},
    };
    for (const Case& c : cases) {
        vg::SimplexNoise3D noise(c.table);
        Fingerprint f;
        // 80 by 16 by 27 points, 34560 in all, on both sides of zero on each axis. Three values
        // are folded in per point, so their order and the loop order are part of the expected
        // numbers.
        for (int x = -40; x < 40; ++x)
            for (int y = -7; y < 9; ++y)
                for (int z = -40; z < 40; z += 3) {
                    // The fractional factors spread the samples over the inside of the noise
                    // cells; whole coordinates alone would keep hitting the same places in them.
                    f.Add(noise.Noise(float(x) * 0.37f, float(y) * 1.3f, float(z) * 0.61f));
                    f.Add(noise.CoherentNoise(float(x), float(y), float(z), 3, 25, 0.5f, 2, 0.9f));
                    f.Add(noise.GetDensity({float(x * 5), float(y), float(z * 7)}));
                }
        // The first table entry is enough to name the failing case, as it differs in all three.
        EXPECT_EQ(f.value, c.expected) << c.table[0];
    }
}

}  // namespace
}  // namespace terraintest
