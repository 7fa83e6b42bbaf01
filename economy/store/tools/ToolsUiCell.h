#pragma once
// A tool's card in the store: thumbnail and either its price or the "owned" mark.

#include "economy/store/StoreGenericList.h"
#include "economy/store/StoreServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class ToolsUiCell : public StoreUiCell<StoreToolProduct> {
public:
    engine::Ref<engine::Text> _toolPrice;
    engine::Ref<engine::Image> _toolThumb;
    engine::Ref<engine::Entity> _priceHolder;
    engine::Ref<engine::Entity> _ownedHolder;

    bool ShowsOwned() const { return _ownedHolder && _ownedHolder->ActiveSelf(); }

    void SetupUi(const StoreToolProduct& product) override;
};

}  // namespace vg
