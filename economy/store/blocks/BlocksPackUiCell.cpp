/*
 * Fills one pack card and shows either its price or its owned mark.
 */
#include "economy/store/blocks/BlocksPackUiCell.h"

namespace vg {

void BlocksPackUiCell::SetupUi(const StoreBlocksPackProduct& product) {
    if (auto* thumb = _thumb.Get()) thumb->sprite = product.Thumb;
    if (auto* background = _thumbBackground.Get()) background->sprite = product.ThumbBackground;
    const auto& owns = StoreServices::Installed().IsBlocksPackOwned;
    // With no ownership service installed the pack counts as not owned and shows its price. The
    // two holders take opposite values, so a refilled card keeps no old mark.
    const bool owned = owns && owns(product.OfferId);
    if (auto* holder = _ownedHolder.Get()) holder->SetActive(owned);
    if (auto* holder = _priceHolder.Get()) holder->SetActive(!owned);
    if (auto* price = _priceText.Get()) price->text = product.PriceText;
}

}  // namespace vg
