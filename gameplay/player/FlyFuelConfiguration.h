#pragma once
// How long a limited flyer's tank lasts and refills.

namespace vg {

struct FlyFuelConfiguration {
    float _canFlyOffset = 0.33f;
    float _fuelTime = 10;
    float _refillTime = 10;

    float CanFlyOffset() const { return _canFlyOffset; }
    float MaxTime() const { return _fuelTime; }
    float RefillTime() const { return _refillTime; }
};

}  // namespace vg
