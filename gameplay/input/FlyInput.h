#pragma once
// The character input in flight: as on the ground, without jumps, with latched ascend and
// descend buttons that give the move vector its vertical part.

#include "gameplay/input/DualInput.h"

namespace vg {

class FlyInput : public DualInput {
public:
    void PreparePlayerInput() override;
    void PrepareBlockedInput() override;
    void HandleInput(engine::Vector3& moveVector, engine::Vector3& lookVector) override;

    bool FlyUpLatched() const { return _flyUp; }
    bool FlyDownLatched() const { return _flyDown; }

private:
    bool _flyUp = false;
    bool _flyDown = false;
};

}  // namespace vg
