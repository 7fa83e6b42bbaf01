#pragma once
// Opens a tool's detail window, with the tools of the tab to page through.

#include <vector>

#include "app/navigation/WindowNavigationIntent.h"
#include "economy/store/StoreServices.h"

namespace vg {

class ToolsDetailWindowIntent : public WindowNavigationIntent {
public:
    ToolsDetailWindowIntent(StoreToolProduct toolsSoftCurrencyProduct, std::vector<StoreToolProduct> allTools)
        : SelectedToolsSoftCurrencyProduct(std::move(toolsSoftCurrencyProduct)), AllTools(std::move(allTools)) {}

    WindowId Id() const override { return WindowId::ToolsDetailWindow; }
    WindowType Type() const override { return WindowType::FullScreen; }

    StoreToolProduct SelectedToolsSoftCurrencyProduct;
    std::vector<StoreToolProduct> AllTools;
};

}  // namespace vg
