/*
 * Checks colours, rectangles, boxes, rays, planes and frustum culling against hand-computed
 * numbers. Each test builds its own values, so nothing is shared between them. The boundary cases
 * carry the contract: a Rect leaves out its maximum edges, while Bounds counts its faces as
 * inside. Planes taken from a projection matrix feed the culling test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Frustum.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

using namespace engine;

TEST(ColorTest, Color32RoundTripAndClamping) {
    for (int v = 0; v < 256; ++v) {
        Color32 c{static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v), 7, static_cast<uint8_t>(v / 2)};
        EXPECT_EQ(Color::FromColor32(c).ToColor32(), c) << v;
    }
    // Out-of-range channels saturate, so 2 gives 255 and -1 gives 0. Half of 255 is 127.5, and the
    // expected 128 rules out plain truncation.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToColor32(), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(Color::FromColor32({255, 0, 0, 255}), Color::Red());
}

TEST(ColorTest, LerpClampsUnlessAskedNot) {
    Color a{0, 0, 0, 0}, b{1, 0.5f, 0.25f, 1};
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(Color::Lerp(a, b, 4), b);
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2), (Color{2, 1, 0.5f, 2}));
    Vector4 v = Color::Red();
    EXPECT_EQ(v, Vector4(1, 0, 0, 1));
    EXPECT_EQ(Color::Red() * 0.5f + Color::Blue() * 0.5f, (Color{0.5f, 0, 0.5f, 1}));
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
    Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_EQ(r.Min(), Vector2(10, 20));
    EXPECT_EQ(r.Max(), Vector2(40, 60));
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (Case c : {Case{{10, 20}, true}, Case{{39.9f, 59.9f}, true}, Case{{40, 30}, false},
                   Case{{20, 60}, false}, Case{{9.9f, 30}, false}, Case{{25, 40}, true}})
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Negative sizes run back from the corner: 40 - 30 = 10 and 60 - 40 = 20, the same area as the
    // rectangle above.
    Rect mirrored{40, 60, -30, -40};
    EXPECT_TRUE(mirrored.Contains({25, 40}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Sharing just an edge does not count: the second case starts at x = 10, where r ends. The
    // last one has negative sizes and covers -5 to 5 on both axes, so it does overlap.
    for (Case c : {Case{{5, 5, 10, 10}, true}, Case{{10, 0, 5, 5}, false}, Case{{2, 2, 1, 1}, true},
                   Case{{-5, -5, 30, 30}, true}, Case{{0, 11, 5, 5}, false}, Case{{5, 5, -10, -10}, true}}) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetric";
    }
}

TEST(BoundsTest, ContainsIntersectsAndClosestPoint) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.center, Vector3(1, 2, 3));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_TRUE(b.Contains({2, 4, 6})) << "faces are inside";
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({2, 4, 6}, {3, 5, 7}))) << "touching boxes intersect";
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({2.1f, 0, 0}, {3, 1, 1})));
    // Each axis is clamped on its own: 5 drops to 2, 1 stays, -3 rises to 0.
    EXPECT_EQ(b.ClosestPoint({5, 1, -3}), Vector3(2, 1, 0));
    EXPECT_EQ(b.ClosestPoint({1, 1, 1}), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(b.SqrDistance({5, 1, -3}), 9 + 9);
}

TEST(BoundsTest, EncapsulateGrowsToIncludePointsAndBoxes) {
    Bounds b{{0, 0, 0}, {1, 1, 1}};
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    b.Encapsulate(Bounds{{0, -5, 0}, {0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(b.Min(), Vector3(-1, -5.5f, -1));
    b.Encapsulate(Vector3(0, 0, 0));  // already inside: no change
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    b.SetMinMax({1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(b.Size(), Vector3(1, 1, 1));
    // The amount is added to the full size, not to each side: 1 + 2 = 3.
    b.Expand(2);
    EXPECT_EQ(b.Size(), Vector3(3, 3, 3));
}

TEST(BoundsTest, IntersectRay) {
    Bounds b = Bounds::FromMinMax({0, 0, 0}, {1, 1, 1});
    auto hit = b.IntersectRay(Ray({0.5f, 0.5f, -2}, {0, 0, 5}));
    ASSERT_TRUE(hit);
    // The direction was given with length 5, yet the result is the true distance from z = -2 to
    // the face at z = 0, because Ray normalises it.
    EXPECT_FLOAT_EQ(*hit, 2);
    EXPECT_FALSE(b.IntersectRay(Ray({0.5f, 0.5f, -2}, {0, 0, -1})));
    EXPECT_FALSE(b.IntersectRay(Ray({2, 0.5f, -2}, {0, 0, 1})));
    EXPECT_FLOAT_EQ(*b.IntersectRay(Ray({0.5f, 0.5f, 0.5f}, {1, 0, 0})), 0) << "starting inside";
}

TEST(RayTest, DirectionIsNormalisedAndPointsAlongIt) {
    Ray r({1, 2, 3}, {0, 0, 10});
    EXPECT_EQ(r.direction, Vector3(0, 0, 1));
    EXPECT_EQ(r.GetPoint(2), Vector3(1, 2, 5));
    Ray zero({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(zero.direction, Vector3(0)) << "no NaN from a zero direction";
}

TEST(PlaneTest, DistanceSideAndRaycast) {
    // The normal comes first, then a point on the plane, so this plane lies at y = 1 and a point
    // at y = 4 is 3 away.
    Plane ground({0, 2, 0}, Vector3(0, 1, 0));
    EXPECT_EQ(ground.normal, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({3, 7, 3}), Vector3(3, 1, 3));
    auto t = ground.Raycast(Ray({0, 5, 0}, {0, -1, 0}));
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(*t, 4);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}))) << "parallel";
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}))) << "behind";
    // The winding sets the normal: (0,0,1) cross (1,0,0) is (0,1,0), so swapping the last two
    // points would turn it to -y.
    Plane three({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_NEAR(three.normal.y, 1, 1e-6f);
}

TEST(FrustumTest, PlanesOfAPerspectiveCameraCullBoxes) {
    // A camera at the origin looking down -z (GL view space), 90 degrees, near 1, far 100.
    Matrix4x4 proj = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    auto planes = CalculateFrustumPlanes(proj);
    for (const Plane& p : planes) EXPECT_NEAR(glm::length(p.normal), 1, 1e-5f);
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, -1}), 0, 1e-4f) << "near plane";
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0, 0, -100}), 0, 1e-3f) << "far plane";
    struct Case {
        Vector3 center;
        float half;
        bool visible;
    };
    // At 90 degrees the view reaches as far sideways as it is deep, so at depth 10 the right plane
    // is at x = 10. A box centred at 10.5 with half size 1 starts at 9.5 and stays visible. The
    // one centred at z = -0.5 reaches -1.5 and so crosses the near plane.
    for (Case c : {Case{{0, 0, -10}, 1, true}, Case{{0, 0, 10}, 1, false}, Case{{0, 0, -200}, 1, false},
                   Case{{30, 0, -10}, 1, false}, Case{{10.5f, 0, -10}, 1, true},  // straddles the right plane
                   Case{{0, 0, -0.5f}, 1, true}, Case{{0, -30, -10}, 5, false}})
        EXPECT_EQ(TestPlanesAABB(planes, Bounds{c.center, Vector3(c.half)}), c.visible)
            << c.center.x << "," << c.center.y << "," << c.center.z;
}
