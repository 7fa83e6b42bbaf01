/*
 * Runs a flyer's fuel as a state machine that Step advances once per frame. Activate, Deactivate,
 * AllowRefill and DisallowRefill only set flags; the next Step reads them to drain or refill the
 * tank, change state and renew the permission that CanActivateFly reports. A full tank is 1, and
 * changes go to the event receiver first and then to the gauge.
 */
#include "gameplay/player/FlyFuelController.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace vg {

void FlyFuelController::Setup(std::shared_ptr<const FlyFuelConfiguration> fuelConfig,
                              IFlyFuelControllerEventReceiver* receiver) {
    _isActive = false;
    _allowedToRefill = false;
    _currentState = FlyFuelControllerState::Usable;
    _eventReceiver = receiver;
    _currentFuel = FullFuelValue;
    _fuelConfig = std::move(fuelConfig);
    // A gauge assigned after Setup is not told its alert level by this class, so _uiDelegate has
    // to be set first.
    if (_uiDelegate && _fuelConfig) _uiDelegate->SetRefillOffset(_fuelConfig->CanFlyOffset());
}

void FlyFuelController::ResetController() {
    _isActive = false;
    _allowedToRefill = false;
    _currentFuel = FullFuelValue;
    _currentState = FlyFuelControllerState::Usable;
}

void FlyFuelController::OnFrame() {
    Step(engine::Time::DeltaTime());
}

void FlyFuelController::SendFuelUpdate(float amount) {
    if (_eventReceiver) _eventReceiver->OnFuelUpdated(amount);
    if (_uiDelegate) _uiDelegate->OnFuelUpdated(amount);
}

void FlyFuelController::RefillStep(float dt) {
    if (_allowedToRefill) {
        // With a refill time of 10 s, a 0.02 s frame adds 0.002 of a tank.
        _currentFuel += dt / _fuelConfig->RefillTime();
        SendFuelUpdate(_currentFuel);
    }
    if (_currentFuel >= FullFuelValue) {
        _currentFuel = FullFuelValue;
        if (_eventReceiver) _eventReceiver->OnFuelFull();
    }
}

void FlyFuelController::Step(float dt) {
    if (!_fuelConfig) return;
    switch (_currentState) {
        case FlyFuelControllerState::Usable:
            _canActivateFlyOutput = true;
            // Draining starts with the next step. A partly used tank stays as it is in this state,
            // since refilling begins only after it has run empty.
            if (_isActive) _currentState = FlyFuelControllerState::Using;
            break;
        case FlyFuelControllerState::Using: {
            _canActivateFlyOutput = true;
            float next = _currentFuel - dt / _fuelConfig->MaxTime();
            if (_currentFuel != 0 && next <= 0) {
                // Running dry leads to Refill even while flight is still active.
                _currentState = FlyFuelControllerState::Refill;
                if (_eventReceiver) _eventReceiver->OnFuelEmpty();
                _canActivateFlyOutput = false;
                _currentFuel = 0;
                SendFuelUpdate(0);
            } else {
                _currentFuel = next;
                SendFuelUpdate(_currentFuel);
                if (!_isActive) _currentState = FlyFuelControllerState::Usable;
            }
            break;
        }
        case FlyFuelControllerState::Refill:
            _canActivateFlyOutput = false;
            RefillStep(dt);
            // With an offset of 0.33 and a refill time of 10 s, an empty tank needs about 3.3 s of
            // permitted refilling before flight is possible again.
            if (_currentFuel > _fuelConfig->CanFlyOffset())
                _currentState = FlyFuelControllerState::UsableRefill;
            break;
        case FlyFuelControllerState::UsableRefill:
            _canActivateFlyOutput = true;
            RefillStep(dt);
            if (_isActive)
                _currentState = FlyFuelControllerState::Using;
            else if (_currentFuel >= FullFuelValue)
                _currentState = FlyFuelControllerState::Usable;
            break;
        default:
            throw std::invalid_argument("unknown fuel state");
    }
}

}  // namespace vg
