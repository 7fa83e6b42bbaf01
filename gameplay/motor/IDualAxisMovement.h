#pragma once
// A way of moving that drives both axes (swimming, flying). The shared operations
// (AfterCharacterUpdate, ReceivedInput, Init) are one implementation for both halves.

#include "gameplay/motor/IHorizontalMovement.h"
#include "gameplay/motor/IVerticalMovement.h"

namespace vg {

class IDualAxisMovement : public IHorizontalMovement, public IVerticalMovement {
public:
    void AfterCharacterUpdate(float deltaTime) override = 0;
    void ReceivedInput(const PlayerCharacterInputs& inputs) override = 0;
    void Init(engine::KinematicCharacterMotor* motor) override = 0;
};

}  // namespace vg
