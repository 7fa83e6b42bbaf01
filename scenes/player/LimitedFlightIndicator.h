#pragma once
// The HUD's limited-flight indicator (the fuel gauge): shown only for characters whose flight
// runs on fuel.

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "world/controller/IButtonHandler.h"

namespace vg {

class LimitedFlightIndicator : public engine::Component, public IButtonHandler {
public:
    void TurnOn() override { GetEntity().SetActive(true); }
    void TurnOff() override { GetEntity().SetActive(false); }
};

}  // namespace vg
