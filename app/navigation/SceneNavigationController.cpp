/*
 * Carries out one scene change as a chain of awaited steps: fade in, clean-up on low-end devices,
 * intent preparation, load, one spare frame, fade out. NavigateToScene goes straight to the target
 * and fades only if asked, while ReplaceScenes always fades and passes through TransitionScene. A
 * step starts only when the one before has ended, but the closing clean-up is started on the
 * manager without being awaited.
 */
#include "app/navigation/SceneNavigationController.h"

#include "app/navigation/NavigationManager.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace vg {

namespace {

bool IsLowEndDevice() {
    auto& source = SceneNavigationController::LowEndDeviceSource();
    return source && source();
}

}  // namespace

// Steps alpha by elapsed time. For 0 to 1 over 0.15 with frames of 0.06, alpha is 0, 0.4 and 0.8,
// then the loop ends at t = 0.18 and the last line sets exactly 1.
engine::Routine SceneNavigationController::LinearFade(engine::Ref<engine::CanvasGroup> group, float from,
                                                      float to, float time) {
    float t = 0;
    while (t < time) {
        // The panel can disappear between frames, so the reference is tested again each time.
        if (!group) co_return;
        group->alpha = from + (to - from) * (t / time);
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    if (group) group->alpha = to;
}

engine::Routine SceneNavigationController::FadeIn() {
    engine::CanvasGroup* panel = TransitionCanvas.Get();
    if (!panel) co_return;
    // Made transparent before it is activated, so an old alpha never shows for a frame.
    panel->alpha = 0;
    panel->interactable = true;
    panel->blocksRaycasts = true;
    panel->GetEntity().SetActive(true);
    engine::Routine fade = LinearFade(TransitionCanvas, 0, 1, FadeTime);
    co_await std::move(fade);
}

engine::Routine SceneNavigationController::FadeOut() {
    engine::CanvasGroup* panel = TransitionCanvas.Get();
    if (!panel) co_return;
    engine::Routine fade = LinearFade(TransitionCanvas, panel->alpha, 0, FadeTime);
    co_await std::move(fade);
    if (engine::CanvasGroup* done = TransitionCanvas.Get()) {
        done->interactable = false;
        done->blocksRaycasts = false;
        done->GetEntity().SetActive(false);
    }
}

engine::Routine SceneNavigationController::LoadScene(std::string name) {
    auto op = engine::Runtime::Get().LoadScene(name);
    while (!op->isDone && !op->failed) co_await engine::NextFrame{};
    // A failed load is only logged, so the caller still goes on to uncover the screen.
    if (op->failed) engine::Log::Error("[NavigationManager] Scene is not registered: " + name);
}

engine::Routine SceneNavigationController::NavigateToScene(
    std::shared_ptr<SceneNavigationIntent> navigationIntent, bool isAnimated) {
    if (isAnimated) {
        engine::Routine in = FadeIn();
        co_await std::move(in);
    }
    if (IsLowEndDevice()) {
        engine::Routine clean = _manager.ClearMemoryAsync();
        co_await std::move(clean);
    }
    engine::Routine prepare = navigationIntent->PrepareToLoadScene();
    co_await std::move(prepare);
    engine::Routine load = LoadScene(navigationIntent->SceneName());
    co_await std::move(load);
    co_await engine::NextFrame{};
    if (isAnimated) {
        engine::Routine out = FadeOut();
        co_await std::move(out);
    }
    _manager.ClearMemory();
}

engine::Routine SceneNavigationController::ReplaceScenes(
    std::shared_ptr<SceneNavigationIntent> /*oldNavigationIntent*/,
    std::shared_ptr<SceneNavigationIntent> navigationIntent) {
    engine::Routine in = FadeIn();
    co_await std::move(in);
    // The clean-up and the target's load come after the previous scene has been left, even when a
    // scene replaces itself.
    engine::Routine transition = LoadScene(TransitionScene);
    co_await std::move(transition);
    if (IsLowEndDevice()) {
        engine::Routine clean = _manager.ClearMemoryAsync();
        co_await std::move(clean);
    }
    engine::Routine prepare = navigationIntent->PrepareToLoadScene();
    co_await std::move(prepare);
    engine::Routine load = LoadScene(navigationIntent->SceneName());
    co_await std::move(load);
    co_await engine::NextFrame{};
    engine::Routine out = FadeOut();
    co_await std::move(out);
    _manager.ClearMemory();
}

}  // namespace vg
