#pragma once
// The cross-promotion banner's visibility as four states over a canvas group: hidden, fading in,
// shown and fading out. Only the moves the banner allows are taken; a fade in goes from the
// group's current alpha to fully shown over the part of the fade time that is left.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace vg {

enum class VideoBannerCanvasState : int32_t { Disabled = 0, FadeIn = 1, Enabled = 2, FadeOut = 3 };

class CrossAppBannerCanvasGroupController : public engine::Component {
public:
    // Configured.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Entity> _canvasGroupHolder;
    float _fadeTime = 0.2f;

    // Hidden.
    void Setup();
    bool CanChangeToNextState(VideoBannerCanvasState next) const;
    // Moves to `next` when the current state allows it; false when it does not.
    bool ChangeState(VideoBannerCanvasState next);
    void UpdateUiAccordingToState(VideoBannerCanvasState next);
    VideoBannerCanvasState CurrentState() const { return _currentState; }

private:
    void FadeToShown();

    VideoBannerCanvasState _currentState = VideoBannerCanvasState::Disabled;
    engine::RoutineHandle _fade;
};

}  // namespace vg
