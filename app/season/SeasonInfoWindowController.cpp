/*
 * Hands each intent to the base but binds the close button on the first Setup only, so a window
 * set up again still goes back once per click.
 */
#include "app/season/SeasonInfoWindowController.h"

#include <utility>

#include "app/navigation/NavigationManager.h"

namespace vg {

void SeasonInfoWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    if (_bound) return;
    _bound = true;
    if (auto* close = _closeButton.Get())
        close->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
}

}  // namespace vg
