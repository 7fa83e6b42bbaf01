#pragma once
// One of the on-screen movement buttons (jump, jump-only, fly) or the limited-flight marker.

namespace vg {

class IButtonHandler {
public:
    virtual ~IButtonHandler() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

}  // namespace vg
