#pragma once
// The HUD fuel gauge: a filled image that turns to the alert colour below the level needed to
// fly again.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "gameplay/player/IFlyFuelControllerEventReceiver.h"

namespace vg {

class FlyFuelControllerUIDelegate : public engine::Component, public IFlyFuelControllerUIDelegate {
public:
    engine::Ref<engine::Image> _fillImage;
    engine::Color32 _normalColor{255, 255, 255, 255};
    engine::Color32 _alertColor{255, 255, 255, 255};

    void OnFuelUpdated(float amount) override {
        if (auto* image = _fillImage.Get()) {
            image->fillAmount = amount;
            image->SetTint(amount >= _offset ? _normalColor : _alertColor);
        }
    }
    void SetRefillOffset(float offset) override {
        _offset = offset;
        if (auto* image = _fillImage.Get()) image->SetTint(_normalColor);
    }
    float Offset() const { return _offset; }

private:
    float _offset = 0;
};

}  // namespace vg
