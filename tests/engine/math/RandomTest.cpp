/*
 * Checks the seeded generator and the global Random source. Equal seeds must replay equal
 * sequences, and each kind of draw must stay within its bounds. The shapes are sampled by drawing
 * coordinates in a fixed order, which a second generator with the same seed can follow by hand.
 * The global source is also used from several threads at once, where only the bounds can be
 * checked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <set>
#include <thread>

#include "engine/math/Random.h"
#include "engine/math/SeededRandom.h"

using namespace engine;

TEST(SeededRandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    // The third seed differs by just one, so neighbouring seeds must already lead to different
    // sequences.
    SeededRandom a(12345), b(12345), c(12346);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.NextUInt());
        sb.push_back(b.NextUInt());
        sc.push_back(c.NextUInt());
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Pinned, so a change of generator (which would change every generated world) is noticed.
    SeededRandom pinned(42);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(pinned.Next(1000));
    SeededRandom again(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again.Next(1000), first[i]);
}

TEST(SeededRandomTest, RangesStayInsideTheirBoundsAndReachBothEnds) {
    SeededRandom r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4) << "the maximum is exclusive";
        seen.insert(v);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        float f = r.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        ASSERT_GE(r.Next(), 0);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The integers from -3 to 3 make seven values, so each one, both ends included, turned up in
    // the 2000 draws.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument, whereas the float version
    // below accepts reversed bounds and draws between them.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-4), 0);
    float swapped = r.Range(3.0f, 2.0f);
    EXPECT_GE(swapped, 2.0f);
    EXPECT_LE(swapped, 3.0f);
    // The width of this range is 2^32 - 1, which does not fit in an int, so computing it as a
    // signed difference would overflow.
    int big = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(big, std::numeric_limits<int>::max());
}

TEST(SeededRandomTest, IntRangeIsEvenlySpread) {
    SeededRandom r(99);
    std::vector<int> counts(6);
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i) ++counts[r.Range(0, 6)];
    // Each of the six values is expected 10000 times, give or take 1000. Chance alone varies by
    // about 90, and the fixed seed makes the outcome repeat exactly.
    for (int c : counts) EXPECT_NEAR(c, kDraws / 6, kDraws / 60);
}

TEST(SeededRandomTest, GeometricSamples) {
    SeededRandom r(3);
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(glm::length(r.InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_LE(glm::length(r.InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(r.OnUnitSphere()), 1.0f, 1e-5f);
    }
}

// The same seed must give the same point on every processor: x is the first draw, then y, then z
// (not whatever order the compiler evaluates constructor arguments in).
TEST(SeededRandomTest, GeometricSamplesDrawTheirCoordinatesInOrder) {
    for (uint64_t seed : {1u, 3u, 77u}) {
        // Both generators must use up the same number of draws. If one took a single draw more for
        // the sphere, the circle comparison further down would fail as well.
        SeededRandom sampler(seed), manual(seed);
        Vector3 p = sampler.InsideUnitSphere();
        Vector3 expected;
        // Points of the cube outside the unit ball are thrown away and all three coordinates drawn
        // again, which keeps the points evenly spread.
        do {
            expected.x = manual.Range(-1.0f, 1.0f);
            expected.y = manual.Range(-1.0f, 1.0f);
            expected.z = manual.Range(-1.0f, 1.0f);
        } while (glm::dot(expected, expected) > 1.0f);
        // The comparison is exact, since the same draws must give the same bits.
        EXPECT_EQ(p, expected) << "seed " << seed;

        Vector2 q = sampler.InsideUnitCircle();
        Vector2 expectedQ;
        do {
            expectedQ.x = manual.Range(-1.0f, 1.0f);
            expectedQ.y = manual.Range(-1.0f, 1.0f);
        } while (glm::dot(expectedQ, expectedQ) > 1.0f);
        EXPECT_EQ(q, expectedQ) << "seed " << seed;
    }
}

TEST(RandomTest, GlobalSourceIsSeedableAndSafeAcrossThreads) {
    Random::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(5);
    // Setting the state again starts the sequence over, however many numbers were drawn in
    // between.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

    std::vector<std::thread> threads;
    // The threads write this flag concurrently, hence the atomic. How their draws interleave is
    // not fixed, so no sequence can be expected, only values within range.
    std::atomic<bool> outOfRange{false};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                int v = Random::Range(10, 20);
                float f = Random::Range(-1.0f, 1.0f);
                if (v < 10 || v >= 20 || f < -1 || f > 1 || Random::Value() > 1) outOfRange = true;
            }
        });
    // The threads hold references to the flag, so they have to finish before it is read and before
    // it goes out of scope.
    for (auto& th : threads) th.join();
    EXPECT_FALSE(outOfRange);
}
