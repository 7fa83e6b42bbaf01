#pragma once
// A hand-set motor for the movement maths: grounding and up as the test says, unground calls counted.

#include "gameplay/movement/MovementMotor.h"

namespace gameplaytest {

class FakeMotor : public vg::MovementMotor {
public:
    vg::MotorGroundingStatus status;
    engine::Vector3 up{0, 1, 0};
    int ungroundCalls = 0;

    vg::MotorGroundingStatus GroundingStatus() const override { return status; }
    engine::Vector3 CharacterUp() const override { return up; }
    void ForceUnground(float) override { ++ungroundCalls; }

    void Ground() { status = {true, true, {0, 1, 0}}; }
    void Air() { status = {false, false, {0, 1, 0}}; }
    void Slope(engine::Vector3 normal) { status = {true, false, normal}; }
};

}  // namespace gameplaytest
