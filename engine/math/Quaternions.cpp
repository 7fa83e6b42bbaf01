/*
 * Converts between quaternions and Euler angles, axis-angle pairs and directions, and interpolates
 * between rotations. Directions or axes too short to normalise yield the identity. RotateTowards
 * measures the gap with Angle and hands a fraction of it to SlerpUnclamped, which Slerp also calls
 * after clamping t.
 */
#include "engine/math/Quaternions.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    Vector3 r = degrees * kDeg2Rad;
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vector3 EulerFromQuaternion(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    // Inverse of R = Ry * Rx * Rz.
    Matrix4x4 m = glm::mat4_cast(q);
    // In this product m[2][1] is -sin(x), so x follows from it alone. Rounding can push it just
    // past 1, where asin would return NaN, hence the clamp.
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // cos(x) scales both arguments of each atan2 below and fades to noise near 90 degrees; 0.9999
    // switches over at about 89.2.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        // fmod keeps the sign, so -90 stays -90 and becomes 270. A tiny negative angle plus 360
        // can round to exactly 360, which the last line turns into 0.
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        return deg >= 360.0f ? 0.0f : deg;
    };
    return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
    float len = glm::length(forwardIn);
    if (len < 1e-6f) return kIdentityRotation;
    Vector3 f = forwardIn / len;
    Vector3 r = glm::cross(upIn, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along up: any right vector perpendicular to f will do.
        r = glm::cross(std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    // f and r are perpendicular unit vectors, so u needs no normalising and the three columns form
    // a pure rotation.
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    float len = glm::length(axis);
    if (len < 1e-6f) return kIdentityRotation;
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

void ToAngleAxis(const Quaternion& qIn, float& degrees, Vector3& axis) {
    Quaternion q = glm::normalize(qIn);
    if (q.w < 0) q = -q;  // the same rotation, taken the short way
    float w = std::clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w) * kRad2Deg;
    // This is the sine of half the angle; near zero the axis is undefined, so x stands in for it.
    float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    axis = s < 1e-6f ? Vector3(1, 0, 0) : Vector3(q.x, q.y, q.z) / s;
}

Quaternion FromToRotation(const Vector3& fromIn, const Vector3& toIn) {
    float lf = glm::length(fromIn), lt = glm::length(toIn);
    if (lf < 1e-6f || lt < 1e-6f) return kIdentityRotation;
    Vector3 from = fromIn / lf, to = toIn / lt;
    float d = glm::dot(from, to);
    if (d >= 1.0f - 1e-6f) return kIdentityRotation;
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = glm::cross(Vector3(1, 0, 0), from);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(Vector3(0, 1, 0), from);
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    Vector3 c = glm::cross(from, to);
    // With h half the angle, 1 + d is 2cos²(h) and the length of c is 2sin(h)cos(h), so
    // normalising gives the half-angle quaternion without trigonometry. Both vanish for opposite
    // vectors, hence the branch above.
    return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = glm::dot(a, b);
    // b and -b are the same rotation; the sign with a positive dot product lies on the shorter
    // arc.
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // sin(theta) is almost zero here, so a straight blend replaces the division by it.
    if (cosTheta > 1.0f - 1e-6f) return glm::normalize(a + (b - a) * t);
    float theta = std::acos(std::clamp(cosTheta, -1.0f, 1.0f));
    float s = std::sin(theta);
    return glm::normalize((std::sin((1 - t) * theta) / s) * a + (std::sin(t * theta) / s) * b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Gaps below about 0.16 degrees are reported as exactly 0, which RotateTowards tests before
    // dividing.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With a gap of 40 degrees and maxDegrees 10, t is 0.25; the cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
