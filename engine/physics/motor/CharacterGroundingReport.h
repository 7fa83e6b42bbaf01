#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;

// What the motor's ground probe found in one update. Without ground the normal is the
// character's up, so movement code can always lay velocities along it.
struct CharacterGroundingReport {
    bool FoundAnyGround = false;
    bool IsStableOnGround = false;
    bool SnappingPrevented = false;
    Vector3 GroundNormal{0, 1, 0};
    Vector3 GroundPoint{0};
    // Valid only during the update that found it.
    Collider* GroundCollider = nullptr;
};

// Handed to the controller with each hit so it can overrule the motor's stability verdict.
struct HitStabilityReport {
    bool IsStable = false;
};

}  // namespace engine
