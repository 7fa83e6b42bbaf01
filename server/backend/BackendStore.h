#pragma once
// The game backend's data in the service's SQLite database: wallets, inventories, the coin
// offers and the item board, loot boxes, mission configurations and redemptions, star hunt
// editions and their redemptions. Every operation runs inside a transaction the caller opened
// (Database::Transaction), so a purchase or a redemption changes coins and items together or
// not at all. Replies are the JSON bodies the game's client reads.

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/backend/BackendCatalogue.h"
#include "server/store/Database.h"

namespace vg {

struct BackendReply {
    int status = 200;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
};

class BackendStore {
public:
    using Json = nlohmann::ordered_json;

    // Creates the tables when missing and writes the catalogue's offers, item board and
    // configurations over the previous ones. Player data is kept.
    static void Prepare(store::Connection& db, const BackendCatalogue& catalogue);

    // A player seen for the first time gets the starting coins, items and loot boxes.
    static void EnsurePlayer(store::Connection& db, int64_t account);

    static Json CoinsBalance(store::Connection& db, int64_t account);
    static Json Inventory(store::Connection& db, int64_t account);
    static Json ItemBoard(store::Connection& db, int64_t account);
    // order: "" (catalogue order), "asc" or "desc" by price.
    static Json Offers(store::Connection& db, const std::string& order);
    static BackendReply Purchase(store::Connection& db, int64_t account, const std::string& offerId);

    static Json LootBoxProfile(store::Connection& db, int64_t account);
    static BackendReply LootBoxInfo(store::Connection& db, int64_t account, const std::string& boxId);
    static BackendReply OpenLootBox(store::Connection& db, int64_t account, const std::string& boxId,
                                    const std::string& prizeOption);

    static Json EventsBoard(store::Connection& db, int64_t account);
    // `date` "yyyy-MM-dd"; empty or unreadable: today (UTC).
    static BackendReply StarHuntInfo(store::Connection& db, const std::string& date);
    static BackendReply RedeemStarHunt(store::Connection& db, int64_t account, const Json& body);

    // Runs inside a purchase between taking the coins and granting the items (tests stop the
    // process there to show the transaction is all or nothing).
    static std::function<void()>& PurchaseHook();

    // The current time as the backend writes it, "yyyy-MM-ddTHH:MM:SSZ" (UTC).
    static std::string NowText();
};

}  // namespace vg
