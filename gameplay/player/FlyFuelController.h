#pragma once
// The fuel of a limited flyer: drains while flying, refills over solid ground once it ran empty,
// and says whether flight may start.

#include <memory>

#include "engine/core/Component.h"
#include "gameplay/player/FlyFuelConfiguration.h"
#include "gameplay/player/IFlyFuelControllerEventReceiver.h"

namespace vg {

class FlyFuelController : public engine::Component {
public:
    enum class FlyFuelControllerState { Usable = 0, Using = 1, Refill = 2, UsableRefill = 3 };
    static constexpr float FullFuelValue = 1;

    IFlyFuelControllerUIDelegate* _uiDelegate = nullptr;  // the HUD gauge, may be none

    void Setup(std::shared_ptr<const FlyFuelConfiguration> fuelConfig,
               IFlyFuelControllerEventReceiver* receiver);
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    void AllowRefill() { _allowedToRefill = true; }
    void DisallowRefill() { _allowedToRefill = false; }
    bool CanActivateFly() const { return _canActivateFlyOutput; }
    void ResetController();

    bool IsActive() const { return _isActive; }
    bool AllowedToRefill() const { return _allowedToRefill; }
    float CurrentFuel() const { return _currentFuel; }
    FlyFuelControllerState State() const { return _currentState; }

    // One step of the fuel logic with the given frame time (OnFrame uses the frame's).
    void Step(float deltaTime);
    void OnFrame() override;

private:
    void RefillStep(float deltaTime);
    void SendFuelUpdate(float amount);

    std::shared_ptr<const FlyFuelConfiguration> _fuelConfig;
    float _currentFuel = 1;
    bool _isActive = false;
    bool _allowedToRefill = false;
    bool _canActivateFlyOutput = false;
    IFlyFuelControllerEventReceiver* _eventReceiver = nullptr;
    FlyFuelControllerState _currentState = FlyFuelControllerState::Usable;
};

}  // namespace vg
