/*
 * Fills the tools tab from the installed filtered-tools callback and turns a tapped card into a
 * navigation to its detail window.
 */
#include "economy/store/tools/ToolsStoreController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "economy/store/tools/ToolsDetailWindowIntent.h"

namespace vg {

void ToolsStoreController::Reset() {
    const auto& filtered = StoreServices::Installed().FilteredTools;
    // Without a callback the stored list becomes empty instead of keeping its earlier tools.
    _toolsListData = filtered ? filtered() : std::vector<StoreToolProduct>{};
    if (auto* list = _listController.Get())
        list->ResetCell(_toolsListData, [this](const StoreToolProduct& product) { OnCellSelected(product); });
}

void ToolsStoreController::OnCellSelected(const StoreToolProduct& product) {
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<ToolsDetailWindowIntent>(product, _toolsListData), false, false);
}

}  // namespace vg
