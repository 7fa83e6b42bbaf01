#pragma once
// The character input on the ground and in water: joystick axes turned into a camera-relative
// move vector, the drag axes into camera turns, the jump button into a jump request.

#include <optional>

#include "engine/math/AnimationCurve.h"
#include "gameplay/motor/ICharacterInput.h"

namespace vg {

class DualInput : public ICharacterInput {
public:
    static constexpr float MouseSensitivity = 0.5f;

    bool LookWhereCameraIsLooking() const override { return _lookWhereCameraIsLooking; }
    void SetLookWhereCameraIsLooking(bool look) override { _lookWhereCameraIsLooking = look; }
    const PlayerCharacterInputs& Input() const override { return _input; }
    void Init(engine::KinematicCharacterMotor* motor, OrbitCamera* camera, engine::Transform* character,
              const engine::AnimationCurve* curve) override;
    void PrepareCameraInput() override;
    void PreparePlayerInput() override;
    void PrepareBlockedInput() override;
    void HandleInput(engine::Vector3& moveVector, engine::Vector3& lookVector) override;

    // Tests set the record directly.
    void SetInput(const PlayerCharacterInputs& input) { _input = input; }

protected:
    engine::Quaternion CameraRotation() const;
    // Steps 1 to 3 of turning the record into vectors: the shaped stick, the camera's planar
    // heading and the move vector.
    void MoveVectors(engine::Vector3& shaped, engine::Vector3& planar, engine::Vector3& moveVector) const;
    void LookVector(const engine::Vector3& shaped, const engine::Vector3& planar,
                    const engine::Vector3& moveVector, engine::Vector3& lookVector) const;

    OrbitCamera* _camera = nullptr;
    engine::KinematicCharacterMotor* _motor = nullptr;
    std::optional<engine::AnimationCurve> _curve;
    bool _lookWhereCameraIsLooking = false;
    PlayerCharacterInputs _input;
};

}  // namespace vg
