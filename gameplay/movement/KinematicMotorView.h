/*
 * Adapts the engine's motor to the small interface the movements calculate with. MotorBinding owns
 * the adapter and hands it out through Get, which returns null until a motor is bound.
 */
#pragma once
// The movement maths' view of the kinematic character motor.

#include <memory>

#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/movement/MovementMotor.h"

namespace vg {

class KinematicMotorView : public MovementMotor {
public:
    explicit KinematicMotorView(engine::KinematicCharacterMotor& motor) : _motor(motor) {}
    MotorGroundingStatus GroundingStatus() const override {
        // Copied into a value, so the caller's snapshot does not change if it later ungrounds the
        // motor.
        const auto& g = _motor.GroundingStatus();
        return {g.FoundAnyGround, g.IsStableOnGround, g.GroundNormal};
    }
    engine::Vector3 CharacterUp() const override { return _motor.CharacterUp(); }
    void ForceUnground(float seconds) override { _motor.ForceUnground(seconds); }
    engine::Vector3 GetDirectionTangentToSurface(const engine::Vector3& direction,
                                                 const engine::Vector3& surfaceNormal) const override {
        return _motor.GetDirectionTangentToSurface(direction, surfaceNormal);
    }

private:
    // Not owned: the motor must outlive this view.
    engine::KinematicCharacterMotor& _motor;
};

// Holds the view of the bound motor; movements keep one each.
class MotorBinding {
public:
    void Bind(engine::KinematicCharacterMotor* motor) {
        // Rebinding destroys the old view, so do not keep a pointer from Get across it. A null
        // motor leaves the binding empty.
        _view.reset();
        if (motor) _view = std::make_unique<KinematicMotorView>(*motor);
        _motor = _view.get();
        _kinematic = motor;
    }
    // Binds any motor view (tests).
    void Bind(MovementMotor* motor) {
        _view.reset();
        _motor = motor;
        // No engine motor stands behind this view, which the caller keeps alive.
        _kinematic = nullptr;
    }
    MovementMotor* Get() const { return _motor; }
    engine::KinematicCharacterMotor* Kinematic() const { return _kinematic; }

private:
    // Being a unique_ptr, it also makes the binding and the movements holding it non-copyable.
    std::unique_ptr<KinematicMotorView> _view;
    MovementMotor* _motor = nullptr;
    engine::KinematicCharacterMotor* _kinematic = nullptr;
};

}  // namespace vg
