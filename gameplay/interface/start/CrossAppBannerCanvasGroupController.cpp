/*
 * Drives the banner's alpha and its holder's activity from a four-state machine. ChangeState
 * checks a move before applying it, while Setup forces the hidden state from wherever the banner
 * is. The end of a fade does not change the state, so the caller has to ask for Enabled.
 */
#include "gameplay/interface/start/CrossAppBannerCanvasGroupController.h"

#include <algorithm>

#include "ui/layout/CanvasGroupUtils.h"

namespace vg {

void CrossAppBannerCanvasGroupController::Setup() { UpdateUiAccordingToState(VideoBannerCanvasState::Disabled); }

bool CrossAppBannerCanvasGroupController::CanChangeToNextState(VideoBannerCanvasState next) const {
    using S = VideoBannerCanvasState;
    // Asking for the current state again is refused, and so is going from Disabled straight to
    // Enabled.
    switch (_currentState) {
        case S::Disabled: return next == S::FadeIn;
        case S::FadeIn: return next == S::Enabled || next == S::FadeOut;
        case S::Enabled: return next == S::FadeOut;
        case S::FadeOut: return next == S::Disabled || next == S::FadeIn;
    }
    return false;
}

bool CrossAppBannerCanvasGroupController::ChangeState(VideoBannerCanvasState next) {
    if (!CanChangeToNextState(next)) return false;
    UpdateUiAccordingToState(next);
    return true;
}

void CrossAppBannerCanvasGroupController::UpdateUiAccordingToState(VideoBannerCanvasState next) {
    _currentState = next;
    // The running fade stops before the new state acts, so two fades never write the same alpha.
    // Moving to Enabled in mid-fade therefore leaves the alpha where it was.
    StopRoutine(_fade);
    _fade = {};
    switch (next) {
        case VideoBannerCanvasState::Disabled:
            if (auto* group = _canvasGroup.Get()) group->alpha = 0;
            if (auto* holder = _canvasGroupHolder.Get()) holder->SetActive(false);
            break;
        case VideoBannerCanvasState::FadeIn:
        // Nothing asks for a fade out and where it should end is not settled: it shows the
        // banner as a fade in does.
        case VideoBannerCanvasState::FadeOut:
            FadeToShown();
            break;
        case VideoBannerCanvasState::Enabled:
            break;
    }
}

void CrossAppBannerCanvasGroupController::FadeToShown() {
    if (auto* holder = _canvasGroupHolder.Get()) holder->SetActive(true);
    auto* group = _canvasGroup.Get();
    if (!group) return;
    const float from = group->alpha;
    // Starting at alpha 0.25 with a fade time of 0.2 takes 0.15 seconds; an alpha above 1 gives 0,
    // not a negative time.
    _fade = StartRoutine(CanvasGroupUtils::Fade(_canvasGroup, from, 1, std::max(0.0f, 1 - from) * _fadeTime, {}));
}

}  // namespace vg
