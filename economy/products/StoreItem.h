#pragma once
// One priced entry of the backend's item board, and the board's three lists in backend order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"

namespace vg {

class StoreItem {
public:
    StoreItem(std::string id, std::string offerId, int32_t priceInCoins, ItemStatus itemStatus,
              std::optional<BrimbleCloudsOffer> offerDetails = std::nullopt)
        : _id(std::move(id)),
          _offerId(std::move(offerId)),
          _priceInCoins(priceInCoins),
          _itemStatus(itemStatus),
          _offerDetails(std::move(offerDetails)) {}

    const std::string& Id() const { return _id; }
    const std::string& OfferId() const { return _offerId; }
    int32_t PriceInCoins() const { return _priceInCoins; }
    ItemStatus GetItemStatus() const { return _itemStatus; }
    // Block packs only.
    const std::optional<BrimbleCloudsOffer>& OfferDetails() const { return _offerDetails; }

private:
    std::string _id;
    std::string _offerId;
    int32_t _priceInCoins;
    ItemStatus _itemStatus;
    std::optional<BrimbleCloudsOffer> _offerDetails;
};

struct StoreItemBoard {
    std::vector<StoreItem> Characters;
    std::vector<StoreItem> Tools;
    std::vector<StoreItem> BlocksPacks;
};

// The backend's item board as the store reads it: prices from each entry's offer details.
struct StoreItemBoardMapper {
    StoreItemBoard MapTo(const GetItemBoardResponse& board) const;
};

}  // namespace vg
