/*
 * Fills the block packs tab from the installed filter and opens the detail window for a tapped
 * pack.
 */
#include "economy/store/blocks/BlocksPackStoreController.h"

#include <memory>

#include "app/navigation/NavigationManager.h"
#include "economy/store/blocks/BlocksPackDetailWindowIntent.h"

namespace vg {

void BlocksPackStoreController::Reset() {
    const auto& filtered = StoreServices::Installed().FilteredBlocksPacks;
    // Without an installed filter the tab is emptied rather than left with old packs.
    _productsList = filtered ? filtered() : std::vector<StoreBlocksPackProduct>{};
    if (auto* list = _listController.Get())
        list->ResetList(_productsList, [this](const StoreBlocksPackProduct& product) { OnCellSelected(product); });
}

void BlocksPackStoreController::OnCellSelected(const StoreBlocksPackProduct& product) {
    // The intent takes its own copies of the product and the list, so a later Reset does not
    // change the pages of an open detail window.
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<BlocksPackDetailWindowIntent>(product, _productsList), false, false);
}

}  // namespace vg
