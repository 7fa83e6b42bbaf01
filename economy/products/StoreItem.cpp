/*
 * Flattens the backend's board response into store items, list by list and in the order received,
 * parsing each status on the way.
 */
#include "economy/products/StoreItem.h"

namespace vg {

StoreItemBoard StoreItemBoardMapper::MapTo(const GetItemBoardResponse& board) const {
    StoreItemBoard mapped;
    for (const auto& entry : board.characters)
        mapped.Characters.emplace_back(entry.itemId, entry.offerId, entry.offerDetails.priceInCoins,
                                       BrimbleCloudsEnums::ParseItemStatus(entry.itemStatus));
    for (const auto& entry : board.tools)
        mapped.Tools.emplace_back(entry.itemId, entry.offerId, entry.offerDetails.priceInCoins,
                                  BrimbleCloudsEnums::ParseItemStatus(entry.itemStatus));
    // A pack fills both id slots with its offer id and takes its status from offerStatus: offer
    // "p1" at 300 coins becomes Id "p1", OfferId "p1", price 300.
    for (const auto& entry : board.blockPacks)
        mapped.BlocksPacks.emplace_back(entry.offerId, entry.offerId, entry.offerDetails.priceInCoins,
                                        BrimbleCloudsEnums::ParseItemStatus(entry.offerStatus), entry.offerDetails);
    return mapped;
}

}  // namespace vg
