#pragma once
// The game's controller of the character motor: it answers the motor's rotation and velocity
// questions from the movements in use, forwards the input, swaps movements in water, takes pushes
// from explosions and raises the jump, landing and falling events.
//
// Movements are shared assets (shared_ptr); fly and swim drive both axes. The motor is the
// KinematicCharacterMotor on the same entity unless `_motor` is set before Init.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/motor/ICharacterController.h"
#include "gameplay/motor/ICharacterInput.h"
#include "gameplay/motor/IDualAxisMovement.h"
#include "gameplay/motor/IHorizontalMovement.h"
#include "gameplay/motor/IJumpListener.h"
#include "gameplay/motor/IVerticalMovement.h"
#include "gameplay/motor/MotorEvent.h"

namespace engine {
class Collider;
class KinematicCharacterMotor;
}  // namespace engine

namespace vg {

class MotorInterface : public engine::Component, public engine::ICharacterController, public IJumpListener {
public:
    // --- configured ---
    float OrientationSharpness = 10;
    std::vector<engine::Ref<engine::Collider>> IgnoredColliders;
    bool OrientTowardsGravity = false;
    engine::Vector3 Gravity{0, -30, 0};
    engine::Ref<engine::KinematicCharacterMotor> _motor;

    // --- events ---
    MotorEvent Landed, TopOfJump, Falling, JumpCallback, DoubleJumpCallback;

    engine::KinematicCharacterMotor* Motor() const { return _motor.Get(); }
    const std::shared_ptr<ICharacterInput>& PlayerInput() const { return _playerInput; }
    void SetPlayerInput(std::shared_ptr<ICharacterInput> input) { _playerInput = std::move(input); }

    // Becomes the motor's controller, takes the input object (the player controller's DualInput)
    // as PlayerInput, and installs the movements on the ground.
    void Init(std::shared_ptr<IHorizontalMovement> horizontal, std::shared_ptr<IVerticalMovement> vertical,
              std::shared_ptr<IDualAxisMovement> fly, std::shared_ptr<IDualAxisMovement> swim,
              std::shared_ptr<ICharacterInput> playerInput = nullptr);
    void InitMovementControllers(std::shared_ptr<IHorizontalMovement> horizontal,
                                 std::shared_ptr<IVerticalMovement> vertical,
                                 std::shared_ptr<IDualAxisMovement> fly,
                                 std::shared_ptr<IDualAxisMovement> swim, bool isFlying, bool isSwimming);
    // Every frame: reads the input's move and look vectors and hands its record to the movements.
    void SetInputs();
    // Replace the movement in use (the jump listener stays where it was registered).
    void SetVerticalMovement(std::shared_ptr<IVerticalMovement> vertical);
    void SetHorizontalMovement(std::shared_ptr<IHorizontalMovement> horizontal);
    void SetLookInputVector(const engine::Vector3& forward) { _lookInputVector = forward; }
    void ResetCharacterMovement();
    void SetCharacterPosition(const engine::Vector3& position);
    void SetCharacterRotation(const engine::Quaternion& rotation);
    // A push (explosions): unground briefly and add the velocity in the next update.
    void AddVelocity(const engine::Vector3& velocity);
    void OnEnterWater();
    void OnLeaveWater();

    const std::shared_ptr<IHorizontalMovement>& HorizontalMovement() const { return _horizontalMovement; }
    const std::shared_ptr<IVerticalMovement>& VerticalMovement() const { return _verticalMovement; }
    const engine::Vector3& MoveInputVector() const { return _moveInputVector; }
    const engine::Vector3& LookInputVector() const { return _lookInputVector; }

    // --- IJumpListener ---
    void OnJump() override;

    // --- ICharacterController ---
    void UpdateRotation(engine::Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(engine::Vector3& currentVelocity, float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void PostGroundingUpdate(float deltaTime) override;
    void AfterCharacterUpdate(float deltaTime) override;
    bool IsColliderValidForCollisions(const engine::Collider& collider) override;
    void OnGroundHit(const engine::Collider& hitCollider, const engine::Vector3& hitNormal,
                     const engine::Vector3& hitPoint,
                     engine::HitStabilityReport& hitStabilityReport) override;
    void OnMovementHit(const engine::Collider& hitCollider, const engine::Vector3& hitNormal,
                       const engine::Vector3& hitPoint,
                       engine::HitStabilityReport& hitStabilityReport) override;
    void ProcessHitStabilityReport(const engine::Collider& hitCollider, const engine::Vector3& hitNormal,
                                   const engine::Vector3& hitPoint,
                                   const engine::Vector3& atCharacterPosition,
                                   const engine::Quaternion& atCharacterRotation,
                                   engine::HitStabilityReport& hitStabilityReport) override;
    void OnDiscreteCollisionDetected(const engine::Collider& hitCollider) override;

    void OnDestroy() override;

private:
    void OnLanded();
    void OnLeaveStableGround() {}
    void BindMotor();

    std::shared_ptr<ICharacterInput> _playerInput;
    engine::Vector3 _moveInputVector{0};
    engine::Vector3 _lookInputVector{0};
    engine::Vector3 _internalVelocityAdd{0};
    float _lastYSpeed = 0;
    bool _jumped = false;
    std::shared_ptr<IHorizontalMovement> _horizontalMovement;
    std::shared_ptr<IVerticalMovement> _verticalMovement;
    std::shared_ptr<IDualAxisMovement> _swimMovement;
    std::shared_ptr<IDualAxisMovement> _flyMovement;
    std::shared_ptr<IHorizontalMovement> _originalHorizontalMovement;
    std::shared_ptr<IVerticalMovement> _originalVerticalMovement;
    std::shared_ptr<IVerticalMovement> _jumpSource;  // the movement OnJump is registered with
};

}  // namespace vg
