#pragma once
// Rotation helpers on GLM quaternions, in the game's conventions: degrees, left-handed axes
// with y up and z forward, Euler angles applied z, then x, then y.

#include "engine/math/Math.h"

namespace engine {

inline const Quaternion kIdentityRotation{1, 0, 0, 0};

Quaternion QuaternionFromEuler(const Vector3& degrees);
// Each angle in [0, 360).
Vector3 EulerFromQuaternion(const Quaternion& q);
// The rotation whose forward (+z) is the direction and whose up leans towards up; the identity
// for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation's angle in degrees (0..180) and its unit axis.
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);
// The shortest rotation that turns from onto to.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Along the shorter arc; t is clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// The angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns from towards to by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace engine
