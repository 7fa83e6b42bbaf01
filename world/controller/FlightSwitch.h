#pragma once
// The HUD's jump and fly buttons: which of them shows follows whether the character can fly,
// whether its flight is limited, whether it is under water and whether the player turned
// flight on. The buttons are the controller's configured ones, read when used.

#include <functional>

#include "world/controller/IButtonHandler.h"
#include "world/controller/Seam.h"

namespace vg {

class FlightSwitch {
public:
    struct Buttons {
        Seam<IButtonHandler>& jump;
        Seam<IButtonHandler>& fly;
        Seam<IButtonHandler>& onlyJump;
        Seam<IButtonHandler>& limitedFlightIndicator;
    };

    explicit FlightSwitch(Buttons buttons) : _buttons(buttons) {}

    // Whether the player may take off now; unset means never.
    std::function<bool()> _canActivateFlight;
    // Flight turned on and off (the per-world flight timer).
    std::function<void()> _onFlightStarted;
    std::function<void()> _onFlightStopped;

    void JumpEnable();
    void FlyEnable();
    void SetIfCharacterCanFly(bool state, bool hasLimitedFlight);
    void OnSubmerge();
    void OnAscend();

    bool FlyIsEnabled() const { return _flyIsEnabled; }
    bool CanCharacterFly() const { return _canCharacterFly; }

private:
    Buttons _buttons;
    bool _canCharacterFly = false;
    bool _hasSetOnce = false;
    bool _hasLimitedFlight = false;
    bool _flyIsEnabled = false;
};

}  // namespace vg
