#pragma once
// Buying a good with coins, and what the game does once the backend has confirmed it.
//
// A purchase is only sent when the board prices the good under an offer (and, for a block
// pack, when the pack holds blocks): a good the backend cannot sell is refused here, before any
// coins move. After the backend's confirmation (the balance and inventory already applied by the
// backend manager) the bought good is worn or registered and its celebration announced.

#include <functional>
#include <string>

#include "backend/model/BrimbleCloudsEnums.h"
#include "backend/model/BrimbleCloudsModels.h"
#include "economy/products/SoftCurrencyProducts.h"

namespace vg {

struct SoftCurrencyPurchases {
    using Success = std::function<void(const BrimbleItemPurchaseWithSoftCurrencyResult&)>;
    // How a purchase ended without buying: refused here (`OfferNotFoundError`, before anything
    // was sent), or the backend's refusal or lost answer.
    using Error = std::function<void(BrimbleCloudsStatus)>;

    // True when the purchase was sent to the backend; a refusal is logged and ends in `onError`.
    static bool BuyCharacter(const CharacterSoftCurrencyProduct& product, Success onSuccess = {},
                             Error onError = {});
    static bool BuyTool(const ToolsSoftCurrencyProduct& product, Success onSuccess = {}, Error onError = {});
    static bool BuyBlocksPack(const BlocksPackSoftCurrencyProduct& product, Success onSuccess = {},
                              Error onError = {});
    // The good sold under `offerId` (a tool's id, a pack's offer, a board character's offer),
    // looked up in the products database and bought as its kind; an offer no good is sold under
    // is refused the same way.
    static bool BuyOffer(const std::string& offerId, Success onSuccess = {}, Error onError = {});

    // The backend manager's step after a confirmed purchase of `offer` (installed by the
    // builders): a character is worn and celebrated; a tool or a pack is celebrated; a pack's
    // blocks go to the front of the premium block list.
    static void ProcessPurchasedOffer(const BrimbleCloudsOffer& offer);
    // The step after the player closed a purchase's celebration.
    static void TryAskForReviewAfterPurchase();
};

}  // namespace vg
