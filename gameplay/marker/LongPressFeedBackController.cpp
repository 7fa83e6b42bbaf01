/*
 * Shows, moves and fades an indicator made of an outer and an inner circle. Show activates the
 * entity and fades it in to half opacity, UpdateProgress scales the inner circle, and Hide
 * deactivates the entity once its fade completes. Show and Hide share one fade handle and stop the
 * running fade first, so a Show during a Hide also cancels the pending deactivation.
 */
#include "gameplay/marker/LongPressFeedBackController.h"

#include <algorithm>
#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"

#include "engine/core/Time.h"

namespace vg {

using engine::Vector2;
using engine::Vector3;

void LongPressFeedBackController::Show(Vector2 screenPosition) {
    StopRoutine(_currentFade);
    GetEntity().SetActive(true);
    Move(screenPosition);
    if (auto* inner = _innerCircleImage.Get()) inner->GetTransform().SetLocalScale(Vector3(0));
    _currentFade = StartRoutine(Fade(0, 0.5f, 0.1f, {}), "fade");
}

void LongPressFeedBackController::Move(Vector2 screenPosition) {
    auto& t = GetTransform();
    // A canvas takes precedence over a camera, and with neither the screen position is used as it
    // is; z is kept in all three cases.
    if (auto* canvas = _canvasTransform.Get()) {
        Vector2 local = canvas->WorldToLocal(screenPosition);
        t.SetLocalPosition(Vector3(local, t.LocalPosition().z));
    } else if (auto* camera = _uiCamera.Get()) {
        auto ray = camera->ScreenPointToRay(screenPosition);
        t.SetPosition(Vector3(ray.origin.x, ray.origin.y, t.Position().z));
    } else {
        t.SetPosition(Vector3(screenPosition, t.Position().z));
    }
}

void LongPressFeedBackController::Hide() {
    if (!GetEntity().ActiveSelf()) return;
    StopRoutine(_currentFade);
    _currentFade =
        StartRoutine(Fade(OuterAlpha(), 0, 0.1f, [this] { GetEntity().SetActive(false); }), "fade");
}

void LongPressFeedBackController::UpdateProgress(float progress) {
    if (auto* inner = _innerCircleImage.Get()) inner->GetTransform().SetLocalScale(Vector3(progress));
}

float LongPressFeedBackController::OuterAlpha() const {
    auto* outer = _outerCircleImage.Get();
    return outer ? outer->Tint().a / 255.0f : 0;
}

void LongPressFeedBackController::SetAlpha(float alpha) {
    // Adding 0.5 rounds to the nearest byte instead of truncating: 0.5 * 255 + 0.5 gives 128.
    auto a = uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    for (auto* image : {_outerCircleImage.Get(), _innerCircleImage.Get()})
        if (image) image->SetTint({255, 255, 255, a});
}

engine::Routine LongPressFeedBackController::Fade(float initial, float final, float time,
                                                  std::function<void()> complete) {
    float t = initial * time;
    SetAlpha(initial);
    while (t < time) {
        SetAlpha(t / time * final);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // Frame steps rarely end exactly on the duration, so the final alpha is set outright before
    // the callback.
    SetAlpha(final);
    ActionExtensions::Fire(complete);
}

}  // namespace vg
