#pragma once
// The tools tab: the tools of the item board that the game sells, in board order; a tap opens
// the tool's detail window.

#include <vector>

#include "economy/store/StoreGenericList.h"
#include "economy/store/tools/ToolsStoreListController.h"

namespace vg {

class ToolsStoreController : public StoreTabController<ToolsStoreListController, ToolsUiCell, StoreToolProduct> {
public:
    void Setup() override { Reset(); }
    void Reset() override;
    void OnCellSelected(const StoreToolProduct& product) override;

    const std::vector<StoreToolProduct>& Tools() const { return _toolsListData; }

private:
    std::vector<StoreToolProduct> _toolsListData;
};

}  // namespace vg
