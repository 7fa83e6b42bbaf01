/*
 * Pins the noise behind the terrain from the seed up to the batch calls. Seed text becomes a table
 * of eight integers, and that table decides the values of Noise, CoherentNoise and GetDensity. The
 * early tests check the table and compare known values within a tolerance, since the references
 * are in double precision. The later ones hold the functions against each other: density against
 * the noise it is scaled from, and batches against single points, bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "world/terrain/SimplexNoise3D.h"

namespace {

using vg::SimplexNoise3D;

// GetSeed() is the table joined by spaces, which lets other tests compare two seeds as text.
TEST(SimplexNoise3D, SeedTextFillsTheTableWithCharacterCodes) {
    SimplexNoise3D noise("ABCDEFGH");
    const std::array<int, 8> expected{65, 66, 67, 68, 69, 70, 71, 72};
    EXPECT_EQ(noise.Table(), expected);
    EXPECT_EQ(noise.GetSeed(), "65 66 67 68 69 70 71 72");
}

TEST(SimplexNoise3D, SeedsAreReadByTheirFirstEightCharacters) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Longer seeds sharing 8 characters, and the padding of short ones (repeat, or "0" when empty).
    const Case same[] = {
        {"ABCDEFGH", "ABCDEFGHxyz"}, {"abc", "abcabcab"}, {"", "00000000"}, {"Z", "ZZZZZZZZ"}};
    // Both the table and one noise value are compared, so a seed must agree in what it stores and
    // in what it produces. The point has fractions and a negative part.
    for (const Case& c : same) {
        SimplexNoise3D a(c.a), b(c.b);
        EXPECT_EQ(a.GetSeed(), b.GetSeed()) << c.a;
        EXPECT_EQ(a.Noise(3.3f, 1.7f, -2.2f), b.Noise(3.3f, 1.7f, -2.2f)) << c.a;
    }
    // Non-ASCII text counts by UTF-16 code units: "é" is 233, not its two UTF-8 bytes.
    EXPECT_EQ(SimplexNoise3D("\xc3\xa9").Table()[0], 233);
    // The second entry repeats the first because the one-character seed is padded with itself.
    // Counted by bytes, the two entries would be 195 and 169.
    EXPECT_EQ(SimplexNoise3D("\xc3\xa9").Table()[1], 233);
    // These seeds differ in the eighth character, the last one that is read.
    EXPECT_NE(SimplexNoise3D("ABCDEFGH").GetSeed(), SimplexNoise3D("ABCDEFGI").GetSeed());
}

TEST(SimplexNoise3D, FastFloorIsOneBelowAtZeroAndNegativeWholeNumbers) {
    const std::pair<float, int> cases[] = {{0.0f, -1},  {-2.0f, -3}, {1.5f, 1},
                                           {-1.5f, -2}, {2.0f, 2},   {0.25f, 0}};
    for (auto [in, out] : cases) EXPECT_EQ(SimplexNoise3D::fastfloor(in), out) << in;
}

TEST(SimplexNoise3D, KnownSeedGivesTheReferenceValues) {
    // Computed by an independent transcription of the algorithm in double precision.
    struct Case {
        float x, y, z;
        double value;
    };
    const Case cases[] = {{0.3f, 0.7f, 0.1f, -0.0875902376839795},
                          {1.25f, -2.5f, 3.75f, 0.04704239741640705},
                          {10.1f, 20.2f, 30.3f, 0.10645052757110672},
                          {-5.6f, 0.4f, 7.9f, 0.006528070280831293},
                          {100.5f, 3.3f, -42.1f, 0.2210495533544217}};
    SimplexNoise3D noise("ABCDEFGH");
    // The noise works in float and the references in double, hence a tolerance and not equality.
    for (const Case& c : cases) EXPECT_NEAR(noise.Noise(c.x, c.y, c.z), c.value, 2e-5) << c.x << "," << c.y;
    // The column height and density forms of the generators.
    EXPECT_NEAR(noise.CoherentNoise(3, 0, 7, 1, 50, 0.5f, 2, 0.9f), 0.035421109569088435, 2e-5);
    EXPECT_NEAR(noise.CoherentNoise(50, 0, 120, 1, 50, 0.5f, 2, 0.9f), -0.03868093866038677, 2e-5);
    EXPECT_NEAR(noise.CoherentNoise(50, 20, 120, 2, 25, 0.5f, 2, 0.9f), -0.10157611844457247, 2e-5);
    EXPECT_NEAR(noise.CoherentNoise(17, 9, 33, 2, 25, 0.5f, 2, 0.9f), 0.04873178469545718, 2e-5);
    // With a fourth argument of 0 nothing is summed up, so the result is exactly 0 and needs no
    // tolerance.
    EXPECT_EQ(noise.CoherentNoise(17, 9, 33, 0, 25, 0.5f, 2, 0.9f), 0.0f);
}

TEST(SimplexNoise3D, TwoInstancesOfOneSeedAgreeEverywhere) {
    SimplexNoise3D a("seed-one"), b("seed-one"), other("seed-two");
    int differ = 0;
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z) {
            const float fx = x * 0.37f, fz = z * 0.41f;
            ASSERT_EQ(a.Noise(fx, 1.1f, fz), b.Noise(fx, 1.1f, fz));
            differ += a.Noise(fx, 1.1f, fz) != other.Noise(fx, 1.1f, fz);
        }
    // Of the 1600 points more than 1000 must differ. Full difference is not asked for, as two
    // seeds may happen to agree at a point.
    EXPECT_GT(differ, 1000);
}

TEST(SimplexNoise3D, DensityIsTheClampedScaledNoise) {
    SimplexNoise3D noise("ABCDEFGH"), probe("ABCDEFGH");
    int zeros = 0, positives = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 16; ++y)
            for (int z = 0; z < 64; z += 3) {
                // The last five arguments are the ones GetDensity uses itself; if they change
                // there, they have to change here and in the batch test.
                const float n = probe.CoherentNoise(float(x), float(y), float(z), 2, 25, 0.5f, 2, 0.9f);
                const int d = noise.GetDensity({float(x), float(y), float(z)});
                ASSERT_GE(d, 0);
                ASSERT_LE(d, 255);
                if (n < 0) {
                    ASSERT_EQ(d, 0);
                    ++zeros;
                } else {
                    // The product is truncated: 0.5 gives 127, and noise of 1 or more gives 255.
                    ASSERT_EQ(d, int(255 * std::min(n, 1.0f)));
                    // Noise from 0 up to just below 1/255 still truncates to density 0, so this
                    // branch counts only what is really above zero.
                    positives += d > 0;
                }
            }
    // Makes sure that the samples reached both sides of the clamp; otherwise the loop could pass
    // without testing one of them.
    EXPECT_GT(zeros, 0);
    EXPECT_GT(positives, 0);
}

// The batch paths (four points at a time, and on some processors their own build) give the bits
// of the one-point path, for every length of batch and wherever the points lie.
TEST(SimplexNoise3D, BatchesGiveTheBitsOfSinglePoints) {
    SimplexNoise3D noise("benchmark");
    struct Column {
        float x, z;
        int fromY;
    };
    const Column columns[] = {{0, 0, 2}, {191, 7, 2}, {-13, 40, -5}, {77, -250, 30}, {1000.5f, 3.25f, 0}};
    // With groups of four, lengths 1 to 9 cover a lone partial group, one and two full groups, and
    // full groups followed by each possible rest.
    for (const Column& c : columns)
        for (size_t count = 1; count <= 9; ++count) {
            // Densities lie between 0 and 255, so an entry the batch left unwritten still shows as
            // -1.
            std::vector<int> densities(count, -1);
            // Entry n belongs to height fromY + n, which is how the points below are laid out.
            noise.GetColumnDensities(c.x, c.fromY, c.z, count, densities.data());
            std::vector<engine::Vector3> points;
            for (size_t n = 0; n < count; ++n) points.emplace_back(c.x, float(c.fromY + int(n)), c.z);
            std::vector<float> heights(count);
            noise.CoherentNoises(points.data(), count, heights.data(), 10, 50, 0.5f, 2, 0.9f);
            for (size_t n = 0; n < count; ++n) {
                const engine::Vector3& p = points[n];
                const float one = noise.CoherentNoise(p.x, p.y, p.z, 2, 25, 0.5f, 2, 0.9f);
                ASSERT_EQ(densities[n], int(255 * std::clamp(one, 0.0f, 1.0f)))
                    << c.x << "," << p.y << "," << c.z;
                const float ten = noise.CoherentNoise(p.x, p.y, p.z, 10, 50, 0.5f, 2, 0.9f);
                // Compared as bits because float equality would accept 0.0 for -0.0.
                uint32_t a, b;
                std::memcpy(&a, &heights[n], 4);
                std::memcpy(&b, &ten, 4);
                ASSERT_EQ(a, b) << c.x << "," << p.y << "," << c.z;
            }
        }
}

TEST(SimplexNoise3D, ExtremeTablesStayFinite) {
    // The time-seeded and integer tables hold values up to INT_MAX: the hash sum wraps.
    SimplexNoise3D extreme(std::array<int, 8>{INT_MAX, INT_MAX, INT_MIN, -1, INT_MAX, 0, INT_MAX, INT_MIN});
    SimplexNoise3D timed;
    // Goes from the origin to about (34.3, -14.7, 53.9), so the samples include a cell corner and
    // coordinates of both signs.
    for (int x = 0; x < 50; ++x) {
        EXPECT_TRUE(std::isfinite(extreme.Noise(x * 0.7f, -x * 0.3f, x * 1.1f)));
        EXPECT_TRUE(std::isfinite(timed.Noise(x * 0.7f, -x * 0.3f, x * 1.1f)));
    }
    for (int t : timed.Table()) EXPECT_GE(t, 0);
}

}  // namespace
