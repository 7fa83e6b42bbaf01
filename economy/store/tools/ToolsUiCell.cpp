/*
 * Fills a tool card, showing either the owned mark or the price.
 */
#include "economy/store/tools/ToolsUiCell.h"

namespace vg {

void ToolsUiCell::SetupUi(const StoreToolProduct& product) {
    if (auto* thumb = _toolThumb.Get()) thumb->sprite = product.Thumb;
    const auto& owns = StoreServices::Installed().IsToolOwned;
    // Without an ownership callback the tool counts as not owned and shows its price.
    const bool owned = owns && owns(product.RemoteOfferId);
    if (auto* holder = _ownedHolder.Get()) holder->SetActive(owned);
    if (auto* holder = _priceHolder.Get()) holder->SetActive(!owned);
    if (!owned)
        if (auto* price = _toolPrice.Get()) price->text = product.PriceText;
}

}  // namespace vg
