/*
 * Lets the fuel controller report fuel changes to its owner and to a HUD gauge through interfaces,
 * without knowing their classes.
 */
#pragma once

namespace vg {

class IFlyFuelControllerEventReceiver {
public:
    virtual ~IFlyFuelControllerEventReceiver() = default;
    virtual void OnFuelUpdated(float amount) = 0;
    virtual void OnFuelEmpty() = 0;
    virtual void OnFuelFull() = 0;
};

class IFlyFuelControllerUIDelegate {
public:
    virtual ~IFlyFuelControllerUIDelegate() = default;
    virtual void OnFuelUpdated(float amount) = 0;
    virtual void SetRefillOffset(float offset) = 0;
};

}  // namespace vg
