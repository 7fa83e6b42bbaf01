#pragma once
// The tools' grid: one card per tool, in board order.

#include "economy/store/StoreGenericList.h"
#include "economy/store/tools/ToolsUiCell.h"

namespace vg {

class ToolsStoreListController : public StoreListController<ToolsUiCell, StoreToolProduct> {
public:
    void ResetCell(const std::vector<StoreToolProduct>& products,
                   std::function<void(const StoreToolProduct&)> onToolSelected) {
        ResetList(products, std::move(onToolSelected));
    }
};

}  // namespace vg
