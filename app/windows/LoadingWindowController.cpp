#include "app/windows/LoadingWindowController.h"

namespace vg {

void LoadingWindowController::Show() {
    ++_shows;
    if (_shows == 1 && _spinner) _spinner->ShowSpinner();
}

void LoadingWindowController::Hide() {
    if (_shows > 0) --_shows;
    if (_shows == 0 && _spinner) _spinner->HideSpinner();
}

}  // namespace vg
