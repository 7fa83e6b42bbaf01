/*
 * Steps the entity's tweens each frame and ends them through Finish, which Tween::Kill uses too.
 * Advance walks a copy of the list, so a run removed on the way is recognised by its done flag. A
 * run added by a callback gets its first step in the next Advance.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Time.h"

namespace engine {

Tween Tweener::Add(std::shared_ptr<TweenRun> run) {
    run->owner = Ref<Tweener>(this);
    _runs.push_back(run);
    return Tween(run);
}

void Tweener::Place(const TweenRun& run, float fraction) {
    Vector3 p = run.from + (run.to - run.from) * fraction;
    Transform& t = GetTransform();
    if (run.space == TweenSpace::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

void Tweener::Finish(const std::shared_ptr<TweenRun>& run, bool callBack) {
    if (run->done) return;
    run->done = true;
    // The caller must pass its own pointer, not an element of _runs, since this erases that
    // element.
    std::erase(_runs, run);
    if (!callBack) return;
    // Exactly the target, whatever the ease did on the way.
    Place(*run, 1);
    if (run->onComplete) {
        auto complete = std::move(run->onComplete);
        run->onComplete = {};
        complete();
    }
}

void Tweener::Advance(float deltaSeconds) {
    Ref<Tweener> self(this);
    auto runs = _runs;  // callbacks may start or kill tweens
    for (auto& run : runs) {
        // A callback may have destroyed this component, so self is tested before any member is
        // touched.
        if (!self || IsDestroyPending() || GetEntity().IsDestroyPending()) return;
        if (run->done) continue;
        run->elapsed += deltaSeconds;
        if (run->elapsed >= run->duration) {
            Finish(run, true);
            continue;
        }
        // A zero duration has already finished above, so this never divides by zero.
        Place(*run, run->ease(std::clamp(run->elapsed / run->duration, 0.0f, 1.0f)));
    }
}

void Tweener::KillAll() {
    for (auto& run : _runs) run->done = true;
    _runs.clear();
}

void Tweener::OnFrame() {
    Advance(Time::DeltaTime());
}

}  // namespace engine
