/*
 * Checks that a good is on sale, hands its purchase to the backend manager and, once an offer is
 * confirmed, applies its effects in the game. BuyOffer works out which kind of good an offer id
 * belongs to and delegates to the buy method of that kind, which ends in either Send or Refuse.
 * ProcessPurchasedOffer is a separate entry point: it shares no state with the earlier call and
 * works from the confirmed offer alone.
 */
#include "economy/purchase/SoftCurrencyPurchases.h"

#include "backend/manager/BrimbleCloudsManager.h"
#include "economy/player/PlayerDataManager.h"
#include "economy/products/BrimbleProductsDatabase.h"
#include "economy/purchase/PurchaseSuccessMessages.h"
#include "engine/core/Log.h"
#include "services/UserStatistics.h"
#include "services/review/ReviewController.h"
#include "vocabulary/bus/MessageBroadcaster.h"

namespace vg {

namespace {

constexpr const char* kTag = "[SoftCurrencyPurchases] ";

using Error = SoftCurrencyPurchases::Error;

// A return of true means the request was handed over, not that the good was bought; the outcome
// comes through the callbacks. Without a manager, onError runs before this returns false.
bool Send(const std::string& offerId, SoftCurrencyPurchases::Success onSuccess, Error onError) {
    auto* manager = BrimbleCloudsManager::Instance();
    if (!manager) {
        engine::Log::Warning(std::string(kTag) + "No backend to buy with");
        if (onError) onError(BrimbleCloudsStatus::NoConnection);
        return false;
    }
    manager->PurchaseSoftCurrencyOffer(offerId, std::move(onSuccess), std::move(onError));
    return true;
}

// Always returns false, so a buy method can log, report and leave in a single return statement.
// Callers pass onError before moving it anywhere, so it is still callable here.
bool Refuse(const std::string& what, const Error& onError) {
    engine::Log::Warning(std::string(kTag) + what + ": not bought");
    if (onError) onError(BrimbleCloudsStatus::OfferNotFoundError);
    return false;
}

}  // namespace

bool SoftCurrencyPurchases::BuyCharacter(const CharacterSoftCurrencyProduct& product, Success onSuccess,
                                         Error onError) {
    const std::string offerId = product.GetOfferId();
    if (offerId.empty()) return Refuse("The board offers no character " + product.Id(), onError);
    return Send(offerId, std::move(onSuccess), std::move(onError));
}

bool SoftCurrencyPurchases::BuyTool(const ToolsSoftCurrencyProduct& product, Success onSuccess,
                                    Error onError) {
    auto* products = BrimbleProductsDatabase::Instance();
    // Without a database the board stays empty, nothing can be listed, and the tool is refused
    // below.
    const auto& board = products ? products->StoreItems() : std::nullopt;
    // An entry counts only if its id matches and it names an offer: a board entry with the tool's
    // id but an empty offer id leaves this false.
    bool listed = false;
    if (board)
        for (const auto& entry : board->Tools) listed = listed || (entry.Id() == product.RemoteOfferId() && !entry.OfferId().empty());
    // The empty id is tested on its own because it would otherwise match a board entry whose id is
    // also empty.
    if (product.RemoteOfferId().empty() || !listed)
        return Refuse("The board offers no tool " + product.RemoteOfferId(), onError);
    return Send(product.RemoteOfferId(), std::move(onSuccess), std::move(onError));
}

bool SoftCurrencyPurchases::BuyBlocksPack(const BlocksPackSoftCurrencyProduct& product, Success onSuccess,
                                          Error onError) {
    const auto offer = product.GetOfferDetails();
    if (!offer) return Refuse("The board offers no block pack " + product.OfferId(), onError);
    bool hasBlock = false;
    for (const auto& item : offer->items) hasBlock = hasBlock || BrimbleCloudsEnums::ParseItemType(item.type) == ItemType::Block;
    // Both sides must hold blocks. An offer of one tool and one block passes the first test, yet
    // is still refused if the product lists no block items.
    if (!hasBlock || product.BlockItems().empty())
        return Refuse("The block pack " + product.OfferId() + " holds no blocks", onError);
    return Send(product.OfferId(), std::move(onSuccess), std::move(onError));
}

// Kinds are tried in the order tool, block pack, character, and the first match is final: if
// BuyTool refuses, the pack lookup is not tried. The callbacks are moved only in a branch that
// returns, so they are intact for the next lookup and for Refuse.
bool SoftCurrencyPurchases::BuyOffer(const std::string& offerId, Success onSuccess, Error onError) {
    auto* products = BrimbleProductsDatabase::Instance();
    if (products && !offerId.empty()) {
        if (const auto* tool = products->RetrieveToolsProductById(offerId))
            return BuyTool(*tool, std::move(onSuccess), std::move(onError));
        if (const auto* pack = products->RetrieveBlocksPackProductById(offerId))
            return BuyBlocksPack(*pack, std::move(onSuccess), std::move(onError));
        // A character is sold under the offer its board entry names.
        if (const auto& board = products->StoreItems())
            for (const auto& entry : board->Characters)
                if (entry.OfferId() == offerId) {
                    const auto* character = products->RetrieveCharacterProductByCharacterId(entry.Id());
                    // Leaves the loop for the refusal at the end; later entries with the same
                    // offer are not tried.
                    if (!character) break;
                    return BuyCharacter(*character, std::move(onSuccess), std::move(onError));
                }
    }
    return Refuse("No good is sold under the offer \"" + offerId + "\"", onError);
}

void SoftCurrencyPurchases::ProcessPurchasedOffer(const BrimbleCloudsOffer& offer) {
    if (offer.items.empty()) return;
    auto* products = BrimbleProductsDatabase::Instance();
    auto* player = PlayerDataManager::Instance();
    auto& bus = MessageBroadcaster::Instance();
    // The first item alone picks the branch below; the early return on an empty offer makes
    // front() valid.
    const BrimbleCloudsItem& first = offer.items.front();
    switch (BrimbleCloudsEnums::ParseItemType(first.type)) {
        case ItemType::Character: {
            const auto* product = products ? products->RetrieveCharacterProductByCharacterId(first.id) : nullptr;
            // A character missing from the database is neither announced nor worn.
            if (!product) break;
            bus.BroadcastMessage(CharacterEquipSuccessMessage(*product, TryAskForReviewAfterPurchase));
            // The backend has granted it: worn now, before the inventory message reaches the
            // player data.
            if (player) player->ForceUpdateEquippedCharacterAfterSuccessBuy(product->Id());
            break;
        }
        case ItemType::Tool:
            if (const auto* product = products ? products->RetrieveToolsProductById(offer.id) : nullptr)
                bus.BroadcastMessage(ToolPurchasedSuccessMessage(*product, TryAskForReviewAfterPurchase));
            break;
        case ItemType::Block: {
            // Other kinds in the pack are skipped and offer order is kept: block A, tool B, block
            // C registers A and C.
            std::vector<std::string> blocks;
            for (const auto& item : offer.items)
                if (BrimbleCloudsEnums::ParseItemType(item.type) == ItemType::Block) blocks.push_back(item.id);
            // Registration does not depend on the product lookup, so blocks of a pack missing from
            // the database are still registered, just without a celebration.
            if (player) player->PremiumBlocksListController().RegisterBlocksPurchased(blocks);
            if (const auto* product = products ? products->RetrieveBlocksPackProductById(offer.id) : nullptr)
                bus.BroadcastMessage(BlocksPackPurchasedSuccessMessage(*product, TryAskForReviewAfterPurchase));
            break;
        }
        default:
            break;
    }
}

// Handed to the success messages as a callback; the purchase is counted before the review request
// is made.
void SoftCurrencyPurchases::TryAskForReviewAfterPurchase() {
    UserStatistics::UpdatePurchaseStatistics();
    ReviewController::TryAskingForReview(ReviewTrigger::FirstSessionPostFirstBuy);
}

}  // namespace vg
