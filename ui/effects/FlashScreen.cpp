/*
 * Runs the flash as coroutines that write the canvas alpha once per frame. FadeIn activates the
 * image and FadeOut deactivates it, so FadeOut relies on an image already shown. Overlapping fades
 * would write the same alpha.
 */
#include "ui/effects/FlashScreen.h"

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace vg {

namespace {

// The fraction of a fade at t; a fade without duration is already at its end.
float Fraction(float t, float duration) { return duration > 0 ? t / duration : 1.0f; }

}  // namespace

void FlashScreen::OnStart() {
    ShowTexture(false);
    if (_flashTexture) _flashTexture->color = _color;
}

void FlashScreen::SetAlpha(float alpha) {
    if (_canvas) _canvas->alpha = alpha;
}

void FlashScreen::ShowTexture(bool shown) {
    if (_flashTexture) _flashTexture->GetEntity().SetActive(shown);
}

engine::Routine FlashScreen::FadeIn(std::function<void()> onFinish) {
    ShowTexture(true);
    for (float t = 0; t <= _fadeInTime; t += engine::Time::DeltaTime()) {
        SetAlpha(_fadeIn.Evaluate(Fraction(t, _fadeInTime)));
        co_await engine::NextFrame{};
    }
    // The loop usually stops short of the end: 0.04 s frames in a 0.1 s fade last sample 0.08.
    SetAlpha(1);
    ActionExtensions::Fire(onFinish);
    co_await engine::NextFrame{};
}

engine::Routine FlashScreen::FadeOut(std::function<void()> onFinish) {
    for (float t = 0; t <= _fadeOutTime; t += engine::Time::DeltaTime()) {
        SetAlpha(1 - _fadeOut.Evaluate(Fraction(t, _fadeOutTime)));
        co_await engine::NextFrame{};
    }
    SetAlpha(0);
    ShowTexture(false);
    // Runs after the image is hidden, one frame before the routine ends.
    ActionExtensions::Fire(onFinish);
    co_await engine::NextFrame{};
}

engine::Routine FlashScreen::Flash(std::function<void()> onFinish) {
    // The inner fades get no callback; onFinish fires after both.
    co_await FadeIn(nullptr);
    co_await FadeOut(nullptr);
    ActionExtensions::Fire(onFinish);
}

}  // namespace vg
