/*
 * Passes both calls on to the spinner; without one they do nothing.
 */
#include "app/windows/LoadingWindowController.h"

namespace vg {

void LoadingWindowController::Show() {
    if (_spinner) _spinner->ShowSpinner();
}

void LoadingWindowController::Hide() {
    if (_spinner) _spinner->HideSpinner();
}

}  // namespace vg
