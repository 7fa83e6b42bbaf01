/*
 * Pairs buttons with app configurations by index and makes the back button navigate back.
 */
#include "app/windows/MoreAppsWindowController.h"

#include "app/navigation/NavigationManager.h"

namespace vg {

void MoreAppsWindowController::Setup(std::shared_ptr<WindowNavigationIntent> intent) {
    WindowController::Setup(std::move(intent));
    // Stops at the shorter list, so surplus buttons get no listener. An unset button is skipped
    // without shifting the pairs after it.
    for (size_t i = 0; i < _appsButtons.size() && i < _configs.size(); ++i) {
        if (!_appsButtons[i]) continue;
        // The listener holds its own copy of the configuration, independent of later changes to
        // the list.
        _appsButtons[i]->onClick.AddListener([config = _configs[i]] {
            CrossAppPromotion::GoToHighlightedApp(CrossAppPromotion::MoreAppsOrigin, config);
        });
    }
    if (_backButton)
        _backButton->onClick.AddListener([] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        });
}

}  // namespace vg
