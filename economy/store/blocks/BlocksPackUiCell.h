#pragma once
// A block pack's card in the store: its thumbnail on its own background, and its price or the
// "owned" mark (as the item board says).

#include "economy/store/StoreGenericList.h"
#include "economy/store/StoreServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vg {

class BlocksPackUiCell : public StoreUiCell<StoreBlocksPackProduct> {
public:
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Image> _thumb;
    engine::Ref<engine::Image> _thumbBackground;
    engine::Ref<engine::Entity> _priceHolder;
    engine::Ref<engine::Entity> _ownedHolder;

    bool ShowsOwned() const { return _ownedHolder && _ownedHolder->ActiveSelf(); }

    void SetupUi(const StoreBlocksPackProduct& product) override;
};

using BlocksPackListController = StoreListController<BlocksPackUiCell, StoreBlocksPackProduct>;

}  // namespace vg
