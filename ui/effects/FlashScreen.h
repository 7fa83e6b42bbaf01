#pragma once
// A full-screen flash: an image of one colour faded in and out through a canvas group along two
// curves.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vg {

class FlashScreen : public engine::Component {
public:
    engine::Image* _flashTexture = nullptr;
    engine::CanvasGroup* _canvas = nullptr;
    float _fadeInTime = 0.1f;
    engine::AnimationCurve _fadeIn = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _fadeOutTime = 0.3f;
    engine::AnimationCurve _fadeOut = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Color32 _color{255, 255, 255, 255};

    void OnStart() override;

    // Routines: start them on a component (this one, usually). A time of 0 or less fades at once.
    engine::Routine FadeIn(std::function<void()> onFinish);
    engine::Routine FadeOut(std::function<void()> onFinish);
    engine::Routine Flash(std::function<void()> onFinish);

private:
    void SetAlpha(float alpha);
    void ShowTexture(bool shown);
};

}  // namespace vg
