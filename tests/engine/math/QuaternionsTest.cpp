/*
 * Checks the rotation helpers mainly by what they do to vectors, with +z as forward, +y as up and
 * angles in degrees. Where two quaternions are compared, the sign is ignored, because Euler angles
 * and quaternions both have several forms for one rotation. Degenerate input gets cases of its
 * own: zero vectors, opposite directions, and pitch straight up or down.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/math/Quaternions.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Quaternions q and -q are the same rotation.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so a
    // tolerance of 1e-4 still lets through a difference of about 1.6 degrees.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-4f) << glm::to_string(a) << " vs " << glm::to_string(b);
}

}  // namespace

TEST(QuaternionsTest, EulerAnglesFollowTheGamesAxes) {
    struct Case {
        Vector3 euler;
        Vector3 forward;  // where +z ends up
        Vector3 up;       // where +y ends up
    };
    // In the last row, pitching by 45 takes +z to (0, -0.707, 0.707), and the yaw of 90 then turns
    // its z part onto +x. Yaw before pitch would give another result, so this row pins the order.
    const std::vector<Case> cases = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // yaw right
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},  // roll
        {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}},
        // z, then x, then y: pitched 45 down, then turned to face +x.
        {{45, 90, 0}, {0.70710678f, -0.70710678f, 0}, {0.70710678f, 0.70710678f, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = QuaternionFromEuler(c.euler);
        ExpectNear(q * Vector3(0, 0, 1), c.forward);
        ExpectNear(q * Vector3(0, 1, 0), c.up);
    }
}

TEST(QuaternionsTest, EulerRoundTrips) {
    const std::vector<Vector3> angles = {{0, 0, 0},     {10, 20, 30},   {350, 10, 5},  {80, 200, 270},
                                         {300, 45, 0},  {0, 359, 1},    {45, 45, 45},  {271, 0, 89},
                                         {89.5f, 0, 0}, {30, 300, 180}, {12, 190, 350}};
    // The rotation must survive in every case, but the angles themselves are compared only away
    // from a pitch of 90 or 270. There yaw and roll turn about the same axis, so the same rotation
    // can be split between them in many ways.
    for (const Vector3& a : angles) {
        Vector3 back = EulerFromQuaternion(QuaternionFromEuler(a));
        ExpectSameRotation(QuaternionFromEuler(back), QuaternionFromEuler(a));
        for (int i = 0; i < 3; ++i) {
            // Returned angles are brought into 0 to 360, with 360 itself excluded, so 350 does not
            // come back as -10.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Pitch within (-90, 90) comes back as given.
        if (a.x < 89 || a.x > 271) ExpectNear(back, a, 2e-3f);
    }
    // Straight up and down are still the same rotation.
    for (Vector3 a : {Vector3(90, 30, 0), Vector3(270, 10, 20)})
        ExpectSameRotation(QuaternionFromEuler(EulerFromQuaternion(QuaternionFromEuler(a))),
                           QuaternionFromEuler(a));
}

TEST(QuaternionsTest, LookRotationPointsForwardAndKeepsUpwards) {
    struct Case {
        Vector3 forward, up;
    };
    // Two of the cases look straight along the up hint, up and down, where the hint gives no
    // sideways direction and some other one has to be picked.
    for (Case c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, -1}, {0, 1, 0}}, Case{{1, 1, 1}, {0, 1, 0}},
                   Case{{0, 1, 0}, {0, 1, 0}}, Case{{0, -1, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {1, 0, 0}}}) {
        Quaternion q = LookRotation(c.forward, c.up);
        Vector3 f = q * Vector3(0, 0, 1), u = q * Vector3(0, 1, 0), r = q * Vector3(1, 0, 0);
        ExpectNear(f, glm::normalize(c.forward));
        EXPECT_NEAR(glm::dot(u, f), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(r, f), 0, 1e-4f);
        EXPECT_NEAR(glm::length(u), 1, 1e-4f);
        // The cross product is zero when forward and up are parallel. The hint then says nothing,
        // so only the checks above, a forward that matches and axes at right angles, apply.
        if (glm::length(glm::cross(c.forward, c.up)) > 1e-3f) {
            EXPECT_GT(glm::dot(u, c.up), 0) << "up leans towards the hint";
            EXPECT_NEAR(glm::dot(r, c.up), 0, 1e-4f) << "right stays level";
        }
    }
    // A zero forward has no direction and must give the identity instead of NaNs from normalizing.
    ExpectSameRotation(LookRotation(Vector3(0)), kIdentityRotation);
    ExpectSameRotation(LookRotation({0, 0, 1}), kIdentityRotation);
}

TEST(QuaternionsTest, AngleAxisAndBack) {
    // The axis has length 2 on purpose: it must be normalized, and comes back as (0, 1, 0).
    Quaternion q = AngleAxis(90, {0, 2, 0});
    ExpectNear(q * Vector3(0, 0, 1), {1, 0, 0});
    float degrees;
    Vector3 axis;
    ToAngleAxis(q, degrees, axis);
    EXPECT_NEAR(degrees, 90, 1e-3f);
    ExpectNear(axis, {0, 1, 0});
    // The negated quaternion has a negative w, from which a plain 2 * acos(w) would read 270
    // degrees about the opposite axis.
    ToAngleAxis(-q, degrees, axis);
    EXPECT_NEAR(degrees, 90, 1e-3f) << "the negated quaternion is the same turn";
    // A turn of 0 degrees has no particular axis, so only the angle is checked.
    ToAngleAxis(kIdentityRotation, degrees, axis);
    EXPECT_NEAR(degrees, 0, 1e-3f);
    ExpectSameRotation(AngleAxis(30, Vector3(0)), kIdentityRotation);
}

TEST(QuaternionsTest, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // Lengths must not matter, so some vectors are not unit length. The last three pairs are
    // opposite: their cross product is zero and any perpendicular axis would do, so the test
    // checks only where the direction ends up.
    for (Case c : {Case{{1, 0, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {0, 0, 3}}, Case{{1, 2, 3}, {-3, 0.5f, 2}},
                   Case{{1, 0, 0}, {-1, 0, 0}}, Case{{0, 1, 0}, {0, -2, 0}}, Case{{0, 0, 1}, {0, 0, -1}}}) {
        Quaternion q = FromToRotation(c.from, c.to);
        ExpectNear(q * glm::normalize(c.from), glm::normalize(c.to));
    }
    EXPECT_NEAR(Angle(FromToRotation({1, 0, 0}, {0, 0, 1}), kIdentityRotation), 90, 1e-3f);
}

TEST(QuaternionsTest, SlerpTakesTheShortArcAndClamps) {
    Quaternion a = kIdentityRotation;
    Quaternion b = AngleAxis(90, {0, 1, 0});
    ExpectSameRotation(Slerp(a, b, 0.5f), AngleAxis(45, {0, 1, 0}));
    ExpectSameRotation(Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Slerp(a, b, -1.0f), a);
    // Unclamped, t = 2 carries on past b: twice 90 degrees is 180.
    ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), AngleAxis(180, {0, 1, 0}));
    // -b is the same rotation as b; the path must not go the long way round.
    ExpectSameRotation(Slerp(a, -b, 0.5f), AngleAxis(45, {0, 1, 0}));
    EXPECT_NEAR(Angle(a, b), 90, 1e-3f);
    EXPECT_NEAR(Angle(a, -b), 90, 1e-3f);
}

TEST(QuaternionsTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion a = kIdentityRotation, b = AngleAxis(90, {1, 0, 0});
    // 30 of the 90 degrees are covered and 60 remain. A limit of 200 is more than the whole way,
    // so the result stops at b.
    Quaternion step = RotateTowards(a, b, 30);
    EXPECT_NEAR(Angle(a, step), 30, 1e-3f);
    EXPECT_NEAR(Angle(step, b), 60, 1e-3f);
    ExpectSameRotation(RotateTowards(a, b, 200), b);
}
