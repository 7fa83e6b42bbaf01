#pragma once
// Opens a block pack's detail window, with the packs of the tab to page through.

#include <vector>

#include "app/navigation/WindowNavigationIntent.h"
#include "economy/store/StoreServices.h"

namespace vg {

class BlocksPackDetailWindowIntent : public WindowNavigationIntent {
public:
    BlocksPackDetailWindowIntent(StoreBlocksPackProduct blocksPackProduct, std::vector<StoreBlocksPackProduct> allPacks)
        : SelectedBlocksPackProduct(std::move(blocksPackProduct)), AllPacks(std::move(allPacks)) {}

    WindowId Id() const override { return WindowId::BlocksPackDetail; }
    WindowType Type() const override { return WindowType::FullScreen; }

    StoreBlocksPackProduct SelectedBlocksPackProduct;
    std::vector<StoreBlocksPackProduct> AllPacks;
};

}  // namespace vg
