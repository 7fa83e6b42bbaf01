#pragma once
// Base of panels whose look follows a small state enumeration: every change goes through the
// subclass's guard, then its update hook. The base owns no states of its own.

#include "engine/core/Component.h"

namespace vg {

template <class TEnum>
class UiStateController : public engine::Component {
protected:
    TEnum UiState() const { return _uiState; }

    void TryChangingToNextState(TEnum nextState) {
        if (CanChangeToNextState(nextState)) ChangeToNextState(nextState);
    }

    // Stores the state before the hook runs, so the hook already reads the new value.
    void ChangeToNextState(TEnum nextState) {
        _uiState = nextState;
        UpdateUiAccordingToState(nextState);
    }

    virtual bool CanChangeToNextState(TEnum nextState) = 0;
    virtual void UpdateUiAccordingToState(TEnum nextState) = 0;

private:
    TEnum _uiState{};
};

}  // namespace vg
