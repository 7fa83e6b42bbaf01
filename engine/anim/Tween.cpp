/*
 * Starts a tween by filling a TweenRun and handing it to the entity's Tweener, which owns it. The
 * Tween handle holds just a weak reference, so IsActive and Kill first have to lock a run that may
 * be gone. The done flag marks a run that has ended while something still holds it.
 */
#include "engine/anim/Tween.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/Tweener.h"
#include "engine/core/Log.h"

namespace engine {

Tween Tween::Move(Entity& entity, const Vector3& target, float duration, std::string_view ease,
                  std::function<void()> onComplete, TweenSpace space) {
    auto run = std::make_shared<TweenRun>();
    Transform& t = entity.GetTransform();
    run->from = space == TweenSpace::World ? t.Position() : t.LocalPosition();
    run->to = target;
    run->duration = std::isfinite(duration) && duration > 0 ? duration : 0;  // lands on the next step
    run->space = space;
    run->ease = Easing::Find(ease);
    if (!run->ease) {
        Log::Warning(
            fmt::format("Unknown ease '{}' for a tween on {}; easing linearly", ease, entity.GetName()));
        // Tweener::Advance calls the ease without a null check, so the run needs a function here.
        run->ease = Easing::Find("linear");
    }
    run->onComplete = std::move(onComplete);
    // Earlier tweens on the entity keep running; the newest is placed last in each step.
    auto* tweener = entity.GetComponent<Tweener>();
    if (!tweener) tweener = entity.AddComponent<Tweener>();
    return tweener->Add(std::move(run));
}

bool Tween::IsActive() const {
    auto run = _run.lock();
    return run && !run->done;
}

void Tween::Kill(bool complete) {
    auto run = _run.lock();
    if (!run || run->done) return;
    if (Tweener* owner = run->owner.Get()) {
        owner->Finish(run, complete);
        return;
    }
    run->done = true;
}

}  // namespace engine
