/*
 * Switches the jump and flight buttons between walking, flying and being under water, and reports
 * the start and stop of flight through callbacks. SetIfCharacterCanFly decides which jump button
 * applies; the other methods build on the flags it stores.
 */
#include "world/controller/FlightSwitch.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace vg {
namespace {

void TurnOn(Seam<IButtonHandler>& button) {
    if (auto* b = button.Get()) b->TurnOn();
}

void TurnOff(Seam<IButtonHandler>& button) {
    if (auto* b = button.Get()) b->TurnOff();
}

}  // namespace

void FlightSwitch::JumpEnable() {
    if (_onFlightStopped) _onFlightStopped();
    TurnOff(_buttons.fly);
    if (_canCharacterFly)
        TurnOn(_buttons.jump);
    else
        TurnOn(_buttons.onlyJump);
    _flyIsEnabled = false;
}

// An unset activation callback counts as a refusal, and a refusal leaves buttons and flags
// untouched.
void FlightSwitch::FlyEnable() {
    if (!_canActivateFlight || !_canActivateFlight()) return;
    if (_onFlightStarted) _onFlightStarted();
    TurnOn(_buttons.fly);
    TurnOff(_buttons.jump);
    _flyIsEnabled = true;
}

void FlightSwitch::SetIfCharacterCanFly(bool state, bool hasLimitedFlight) {
    _hasLimitedFlight = hasLimitedFlight;
    if (hasLimitedFlight)
        TurnOn(_buttons.limitedFlightIndicator);
    else
        TurnOff(_buttons.limitedFlightIndicator);
    if (_flyIsEnabled && state) FlyEnable();
    // The first call always sets the buttons, even when the state equals the flag's initial value;
    // later calls with the same state stop here.
    if (state == _canCharacterFly && _hasSetOnce) return;
    TurnOff(_buttons.fly);
    if (state) {
        TurnOn(_buttons.jump);
        TurnOff(_buttons.onlyJump);
    } else {
        TurnOff(_buttons.jump);
        TurnOn(_buttons.onlyJump);
    }
    _hasSetOnce = true;
    _canCharacterFly = state;
}

void FlightSwitch::OnSubmerge() {
    if (!_canCharacterFly) return;
    if (_hasLimitedFlight) TurnOff(_buttons.limitedFlightIndicator);
    TurnOff(_buttons.fly);
    TurnOff(_buttons.jump);
    TurnOn(_buttons.onlyJump);
}

void FlightSwitch::OnAscend() {
    if (!_canCharacterFly) return;
    TurnOff(_buttons.onlyJump);
    engine::Log::Debug(fmt::format("<color=cyan>[Voxel]</color> _hasLimitedFlight:{}",
                                   _hasLimitedFlight ? "True" : "False"));
    if (_hasLimitedFlight) TurnOn(_buttons.limitedFlightIndicator);
    // Surfacing ends in jump mode: this also runs the flight-stopped callback and clears
    // _flyIsEnabled.
    JumpEnable();
}

}  // namespace vg
