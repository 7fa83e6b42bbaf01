#pragma once
// Runs the tweens of its entity each frame; Tween::Move adds it when missing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Tweener;

struct TweenRun {
    Ref<Tweener> owner;
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    float duration = 0;
    float elapsed = 0;
    Easing::Function ease = nullptr;
    TweenSpace space = TweenSpace::World;
    std::function<void()> onComplete;
    bool done = false;
};

class Tweener : public Component {
public:
    Tween Add(std::shared_ptr<TweenRun> run);
    // Moves every tween on by dt seconds; OnFrame does it with the frame's time.
    void Advance(float deltaSeconds);
    size_t ActiveCount() const { return _runs.size(); }
    void KillAll();

    void OnFrame() override;

private:
    friend class Tween;
    void Finish(const std::shared_ptr<TweenRun>& run, bool callBack);
    void Place(const TweenRun& run, float fraction);

    std::vector<std::shared_ptr<TweenRun>> _runs;
};

}  // namespace engine
