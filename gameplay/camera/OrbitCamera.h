#pragma once
// The game camera: orbits a follow target at a distance, turned by the drag axes, smoothed, and
// pulled in front of level geometry that hides the target.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace vg {

class OrbitCamera : public engine::Component {
public:
    engine::Ref<engine::Entity> _thirdPersonFollow;
    engine::Ref<engine::Entity> _firstPersonFollow;
    engine::Ref<engine::Entity> _followTransform;
    float FollowingSharpness = 30;
    float FirstPersonDistance = 0;
    float ThirdPersonDistance = 5.2f;
    float DistanceSharpness = 10;
    float Distance = 10;
    float RotationSpeed = 10;
    float ObstructionCheckRadius = 0.5f;
    int ObstructionLayers = engine::LayerMask::AllLayers;
    int AlphaLayer = engine::LayerMask::AllLayers;
    // Kept for the editor; the camera's motion does not read them.
    bool InvertX = false;
    bool InvertY = false;
    float DefaultVerticalAngle = 20;
    float MinVerticalAngle = -80;
    float MaxVerticalAngle = 80;
    float RotationSharpness = 30;

    engine::Transform& CameraTransform() const { return GetTransform(); }
    engine::Entity* FollowTransform() const { return _followTransform.Get(); }

    void OnCreate() override;
    void UpdateCameraPosition(float deltaTime, const engine::Vector3& rotationInput);
    void SetCameraRotation(const engine::Vector3& desiredRotation);
    void EnterCameraFirstPerson();
    void LeaveCameraFirstPerson();
    void UpdateFollowTransformPosition();
    engine::Vector3 GetCameraForwardForRotation(const engine::Vector3& desiredRotation) const;

    float Yaw() const { return _xAngle; }
    float Pitch() const { return _yAngle; }
    const engine::Vector3& CurrentFollowPosition() const { return _currentFollowPosition; }

    // x in 270..360 looks up (x - 360); x above 90 up to 180 is held at 90.
    static float MapPitch(float x);
    // Pitch about x then yaw about y (roll first, none).
    static engine::Quaternion OrbitRotation(float pitch, float yaw);

private:
    // At once: no smoothing, as after a respawn or a teleport.
    void SetCameraPosition(bool atOnce = false);
    bool CalculateObstruction(const engine::Vector3& direction);

    engine::Vector3 _currentFollowPosition{0};
    float _xAngle = 0;
    float _yAngle = 0;
    std::optional<engine::RaycastHit> _hit;
};

}  // namespace vg
