#pragma once
// The screen ring that follows the finger during a long press and fills with its progress.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vg {

class LongPressFeedBackController : public engine::Component {
public:
    engine::Ref<engine::Image> _outerCircleImage;
    engine::Ref<engine::Image> _innerCircleImage;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::RectTransform> _canvasTransform;

    void Show(engine::Vector2 screenPosition);
    void Move(engine::Vector2 screenPosition);
    void Hide();
    void UpdateProgress(float progress);
    engine::Routine Fade(float initial, float final, float time, std::function<void()> complete);

    float OuterAlpha() const;

private:
    void SetAlpha(float alpha);

    engine::RoutineHandle _currentFade;
};

}  // namespace vg
