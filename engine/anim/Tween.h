#pragma once
// Tweens: move an entity to a position over a duration with a named ease, then call back.
// The motion is run by a Tweener on the entity itself, so it dies with the entity.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/math/Math.h"

namespace engine {

enum class TweenSpace { World, Local };

struct TweenRun;

class Tween {
public:
    Tween() = default;

    // Starts from the present position; the target is reached exactly when the duration has
    // passed, and onComplete runs once, right after. An unknown ease name eases linearly.
    static Tween Move(Entity& entity, const Vector3& target, float duration, std::string_view ease = "linear",
                      std::function<void()> onComplete = {}, TweenSpace space = TweenSpace::World);
    static Tween Move(Transform& transform, const Vector3& target, float duration,
                      std::string_view ease = "linear", std::function<void()> onComplete = {},
                      TweenSpace space = TweenSpace::World) {
        return Move(transform.GetEntity(), target, duration, ease, std::move(onComplete), space);
    }

    // Running: not yet complete, killed or gone with its entity.
    bool IsActive() const;
    // Stops where it stands; with complete, jumps to the target and calls back first.
    void Kill(bool complete = false);

private:
    explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}
    friend class Tweener;
    std::weak_ptr<TweenRun> _run;
};

}  // namespace engine
