#pragma once
// A full-screen cover for scene changes: it fades in over the current scene, stays while the
// caller changes scenes, and fades out again. One cycle is Idle, FadeIn, FadeOut, Idle.

#include <functional>
#include <string>

#include "app/windows/TransitionBackground.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace vg {

class TransitionController : public engine::Component {
public:
    enum class State { Idle = 0, FadeIn = 1, TransitionOn = 2, FadeOut = 3 };
    using Continuation = std::function<engine::Routine()>;

    static constexpr float FadeTime = 0.15f;
    // The next fade-out ends at once and the cover stays; the return to Idle clears it.
    static inline bool SkipFadeout = false;

    engine::Ref<engine::Image> _transitionImage;
    engine::Ref<engine::Canvas> _canvas;
    TransitionBackground _background;

    engine::Routine FadeIn(Continuation onFinish, std::string scene);
    engine::Routine FadeOut(Continuation onFinish);
    State CurrentState() const { return _currentState; }

    static engine::Routine FadeImage(engine::Ref<engine::Image> image, float startAlpha, float endAlpha,
                                     float fadeTime, Continuation onFinish);

private:
    engine::Routine TryChangeToNextState(State next);
    engine::Routine ChangeToNextState(State next);
    engine::Routine FadeInEntry();
    engine::Routine FadeInEnd();
    engine::Routine FadeOutEntry();
    engine::Routine FadeOutEnd();
    engine::Routine IdleEntry();
    static engine::Routine Run(Continuation continuation);

    State _currentState = State::Idle;
    Continuation _onFadeInFinished;
    Continuation _onFadeOutFinished;
};

}  // namespace vg
