#pragma once
// The block packs tab: the packs of the item board that the game sells, in board order; a tap
// opens the pack's detail window.

#include <vector>

#include "economy/store/StoreGenericList.h"
#include "economy/store/blocks/BlocksPackUiCell.h"

namespace vg {

class BlocksPackStoreController
    : public StoreTabController<BlocksPackListController, BlocksPackUiCell, StoreBlocksPackProduct> {
public:
    void Setup() override { Reset(); }
    void Reset() override;
    void OnCellSelected(const StoreBlocksPackProduct& product) override;

    const std::vector<StoreBlocksPackProduct>& Packs() const { return _productsList; }

private:
    std::vector<StoreBlocksPackProduct> _productsList;
};

}  // namespace vg
