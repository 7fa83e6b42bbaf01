#pragma once

#include "engine/math/Math.h"

namespace vg {

// One frame of the character's controls, as the input objects read them.
struct PlayerCharacterInputs {
    float MoveAxisForward = 0;
    float MoveAxisRight = 0;
    engine::Quaternion CameraRotation{1, 0, 0, 0};
    bool JumpDown = false;
    bool FlyUp = false;
    bool FlyDown = false;
};

}  // namespace vg
