/*
 * Covers and uncovers the screen around a scene change by cycling through Idle, FadeIn, FadeOut
 * and back to Idle. Each public call stores its callback and requests a state; the state's entry
 * routine runs the fade, and the fade's end runs the callback. These routines await one another,
 * so a caller awaiting a fade also waits for its callback. A request outside the cycle returns
 * without a fade or a callback.
 */
#include "app/windows/TransitionController.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"

namespace vg {

// The callback is taken by value so that it lives in this coroutine's frame while the routine it
// returned runs; a lambda coroutine reads its captures from the callable itself.
engine::Routine TransitionController::Run(Continuation continuation) {
    if (!continuation) co_return;
    engine::Routine next = continuation();
    co_await std::move(next);
}

engine::Routine TransitionController::FadeImage(engine::Ref<engine::Image> image, float startAlpha,
                                                float endAlpha, float fadeTime, Continuation onFinish) {
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, startAlpha, fadeTime, endAlpha);
    // Alpha is clamped and rounded to a byte, so 0.5 becomes 128. The colour is forced to white,
    // which shows the sprite untinted.
    auto set = [&image](float alpha) {
        if (image)
            image->color = engine::Color32{255, 255, 255,
                                           static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f)};
    };
    float t = 0;
    // The loop may step past fadeTime without drawing the end value, so that value is set once
    // more after it. A fadeTime of 0 skips straight there.
    while (t < fadeTime) {
        set(curve.Evaluate(t));
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    set(endAlpha);
    engine::Routine then = Run(std::move(onFinish));
    co_await std::move(then);
}

engine::Routine TransitionController::FadeIn(Continuation onFinish, std::string scene) {
    if (_canvas) _canvas->GetEntity().SetActive(true);
    // A scene without an entry keeps the picture used last.
    if (const TransitionBackgroundData* entry = _background[scene])
        if (_transitionImage) _transitionImage->sprite = entry->BackgroundSprite;
    _onFadeInFinished = std::move(onFinish);
    engine::Routine request = TryChangeToNextState(State::FadeIn);
    co_await std::move(request);
}

engine::Routine TransitionController::FadeOut(Continuation onFinish) {
    _onFadeOutFinished = std::move(onFinish);
    engine::Routine request = TryChangeToNextState(State::FadeOut);
    co_await std::move(request);
}

engine::Routine TransitionController::TryChangeToNextState(State next) {
    // FadeOut is accepted only from FadeIn, so calling it with no cover up does nothing.
    bool allowed = (_currentState == State::Idle && next == State::FadeIn) ||
                   (_currentState == State::FadeIn && next == State::FadeOut) ||
                   (_currentState == State::FadeOut && next == State::Idle);
    if (!allowed) co_return;
    engine::Routine change = ChangeToNextState(next);
    co_await std::move(change);
}

engine::Routine TransitionController::ChangeToNextState(State next) {
    // The state changes before the entry routine runs, because the end of that routine requests
    // the following state and is checked against this one.
    _currentState = next;
    engine::Routine entry = next == State::FadeIn    ? FadeInEntry()
                            : next == State::FadeOut ? FadeOutEntry()
                            : next == State::Idle    ? IdleEntry()
                                                     : engine::Routine();
    if (entry.Valid()) co_await std::move(entry);
}

engine::Routine TransitionController::FadeInEntry() {
    if (_canvas) _canvas->SetEnabled(true);
    // Starts from the current alpha: 0 after a normal fade-out, but 1 when the last fade-out was
    // skipped, so a cover still on screen does not blink.
    float from = _transitionImage ? _transitionImage->color.a / 255.0f : 0;
    engine::Routine fade = FadeImage(_transitionImage, from, 1, FadeTime, [this] { return FadeInEnd(); });
    co_await std::move(fade);
}

engine::Routine TransitionController::FadeInEnd() {
    // Refused by the table: the state stays FadeIn while the cover is up.
    engine::Routine on = TryChangeToNextState(State::TransitionOn);
    co_await std::move(on);
    engine::Routine then = Run(_onFadeInFinished);
    co_await std::move(then);
}

engine::Routine TransitionController::FadeOutEntry() {
    // Skipping goes straight to the end step, which still returns to Idle and runs the callback.
    if (SkipFadeout) {
        engine::Routine end = FadeOutEnd();
        co_await std::move(end);
        co_return;
    }
    engine::Routine fade = FadeImage(_transitionImage, 1, 0, FadeTime, [this] { return FadeOutEnd(); });
    co_await std::move(fade);
}

engine::Routine TransitionController::FadeOutEnd() {
    // Idle comes first so that the callback can start a new FadeIn, which would be refused while
    // the state is FadeOut.
    engine::Routine idle = TryChangeToNextState(State::Idle);
    co_await std::move(idle);
    engine::Routine then = Run(_onFadeOutFinished);
    co_await std::move(then);
}

engine::Routine TransitionController::IdleEntry() {
    if (SkipFadeout) {
        // The flag holds for one transition only. It is cleared here and not in FadeOutEntry
        // because this step still has to know that the fade was skipped.
        SkipFadeout = false;  // the cover stays on screen as it is
    } else {
        if (_canvas) _canvas->GetEntity().SetActive(false);
        if (_transitionImage) _transitionImage->color = engine::Color32{255, 255, 255, 0};
    }
    // Leaves one frame between reaching Idle and the fade-out callback.
    co_await engine::NextFrame{};
}

}  // namespace vg
