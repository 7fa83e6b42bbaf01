#include "gameplay/camera/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Physics.h"
#include "gameplay/movement/VectorOps.h"

namespace vg {

using engine::Quaternion;
using engine::Vector3;

void OrbitCamera::OnCreate() {
    if (auto* follow = _followTransform.Get()) _currentFollowPosition = follow->GetTransform().Position();
}

float OrbitCamera::MapPitch(float x) {
    if (x >= 270 && x <= 360) return x - 360;
    if (x > 90 && x <= 180) return 90;
    return x;
}

Quaternion OrbitCamera::OrbitRotation(float pitch, float yaw) {
    return engine::QuaternionFromEuler(Vector3(pitch, yaw, 0));
}

void OrbitCamera::UpdateCameraPosition(float deltaTime, const Vector3& rotationInput) {
    auto* follow = _followTransform.Get();
    if (!follow) return;
    _currentFollowPosition = VectorOps::Lerp(_currentFollowPosition, follow->GetTransform().Position(),
                                             1 - std::exp(-FollowingSharpness * deltaTime));
    _xAngle += rotationInput.x * RotationSpeed;
    _yAngle = engine::Mathf::Clamp(_yAngle - rotationInput.y * RotationSpeed, -90.0f, 90.0f);
    SetCameraPosition();
}

void OrbitCamera::SetCameraPosition(bool atOnce) {
    Quaternion rotation = OrbitRotation(_yAngle, _xAngle);
    Vector3 desired = _currentFollowPosition + rotation * Vector3(0, 0, -1) * Distance;
    // In first person the distance is 0: the view direction still comes from the rotation.
    Vector3 direction = VectorOps::SafeNormalize(desired - _currentFollowPosition);
    if (glm::dot(direction, direction) == 0) direction = rotation * Vector3(0, 0, -1);
    const bool blocked = CalculateObstruction(direction);
    if (blocked) desired = _currentFollowPosition + direction * _hit->distance;
    auto& t = GetTransform();
    const float sharpness = atOnce ? 1 : 1 - std::exp(-DistanceSharpness * engine::Time::DeltaTime());
    if (Distance > 0) {
        // Only the distance is smoothed: the camera stays on the view line the cast checked and
        // no farther out than the blocker. Smoothing the position toward the blocked point left
        // it inside the block (a tree trunk) for frames, hiding the character, and a quick turn
        // swung it through the blocks beside the line.
        const float reach = blocked ? _hit->distance : Distance;
        const float current = glm::length(t.Position() - _currentFollowPosition);
        const float along = std::min(current + (reach - current) * sharpness, reach);
        t.SetPosition(_currentFollowPosition + direction * along);
    } else {
        t.SetPosition(VectorOps::Lerp(t.Position(), desired, sharpness));
    }
    t.SetRotation(rotation);
}

bool OrbitCamera::CalculateObstruction(const Vector3& direction) {
    if (Distance <= 0) return false;
    auto hit = engine::Physics::SphereCast(
        _currentFollowPosition, ObstructionCheckRadius, direction, Distance,
        engine::QueryFilter(AlphaLayer | ObstructionLayers, engine::QueryTriggerInteraction::Ignore));
    if (!hit) return false;
    if (hit->entity && hit->entity->tag == "NPC") return false;
    _hit = hit;
    return true;
}

void OrbitCamera::SetCameraRotation(const Vector3& desiredRotation) {
    _xAngle = desiredRotation.y;
    _yAngle = MapPitch(desiredRotation.x);
    if (auto* follow = _followTransform.Get()) _currentFollowPosition = follow->GetTransform().Position();
    // The camera itself goes there too: easing in from where it was would show the world from
    // a wrong place (the first frames after loading, or half-way to a teleport's target).
    SetCameraPosition(true);
}

void OrbitCamera::EnterCameraFirstPerson() {
    _followTransform = _firstPersonFollow;
    Distance = FirstPersonDistance;
}

void OrbitCamera::LeaveCameraFirstPerson() {
    _followTransform = _thirdPersonFollow;
    Distance = ThirdPersonDistance;
}

void OrbitCamera::UpdateFollowTransformPosition() {
    if (auto* follow = _followTransform.Get()) _currentFollowPosition = follow->GetTransform().Position();
}

Vector3 OrbitCamera::GetCameraForwardForRotation(const Vector3& desiredRotation) const {
    Quaternion rotation = OrbitRotation(MapPitch(desiredRotation.x), desiredRotation.y);
    Vector3 follow = _currentFollowPosition;
    Vector3 forward = VectorOps::SafeNormalize(follow - (follow + rotation * Vector3(0, 0, -1) * Distance));
    return glm::dot(forward, forward) > 0 ? forward : rotation * Vector3(0, 0, 1);
}

}  // namespace vg
