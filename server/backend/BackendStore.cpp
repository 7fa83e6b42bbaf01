/*
 * Keeps the shop's catalogue and the players' state in the database and answers with ready JSON.
 * Prepare fills the catalogue tables and settings; after that, the methods here that take an
 * account call EnsurePlayer first, which creates the wallet and starting gifts on the first
 * request. Purchase, OpenLootBox and RedeemStarHunt run their checks before they change coins,
 * items or claims. They write in several steps on the connection they are given, so the caller has
 * to wrap a call in one transaction.
 */
#include "server/backend/BackendStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "server/backend/BackendStoreRules.h"
#include "server/ServiceClock.h"

namespace vg {

using Json = BackendStore::Json;
using store::Connection;

using namespace backend_rules;

// Row timestamps come from the system clock, while the star hunt's running window is judged by
// ServiceClock, so the two need not agree.
std::string BackendStore::NowText() {
    return TimeText(std::time(nullptr));
}

// Returns a reference to one function shared by the whole process, so assigning to the result
// installs a hook. It starts empty, and Purchase tests for that before calling.
std::function<void()>& BackendStore::PurchaseHook() {
    static std::function<void()> hook;
    return hook;
}

// Offers, their items, the board and the settings are emptied and rebuilt from the catalogue on
// each run; wallets, inventory, loot boxes, claims and star hunt editions are kept. An offer
// dropped from the catalogue therefore disappears from sale without taking back what players own.
void BackendStore::Prepare(Connection& db, const BackendCatalogue& catalogue) {
    // The constraints back the checks made in code: a negative balance, or a second event_claims
    // row for the same account, event type and edition, is rejected by the database itself.
    db.Exec(
        "CREATE TABLE IF NOT EXISTS wallets ("
        " account_id INTEGER PRIMARY KEY, balance INTEGER NOT NULL CHECK (balance >= 0),"
        " prize_progression_index INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS inventory ("
        " account_id INTEGER NOT NULL, item_id TEXT NOT NULL, item_type TEXT NOT NULL, acquired_at TEXT NOT NULL,"
        " PRIMARY KEY (account_id, item_id));"
        "CREATE TABLE IF NOT EXISTS offers ("
        " id TEXT PRIMARY KEY, price INTEGER NOT NULL CHECK (price >= 0), enabled INTEGER NOT NULL,"
        " position INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS offer_items ("
        " offer_id TEXT NOT NULL, item_id TEXT NOT NULL, item_type TEXT NOT NULL, position INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS item_board ("
        " kind TEXT NOT NULL, item_id TEXT NOT NULL, offer_id TEXT NOT NULL, position INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS loot_boxes ("
        " id TEXT PRIMARY KEY, account_id INTEGER NOT NULL, status TEXT NOT NULL, prize TEXT NOT NULL,"
        " fallback_prize TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS backend_config (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS mission_claims ("
        " account_id INTEGER NOT NULL, mission_type TEXT NOT NULL, mission_date TEXT NOT NULL,"
        " quest_id TEXT NOT NULL, claim TEXT NOT NULL, performed_at TEXT NOT NULL,"
        " UNIQUE (account_id, mission_type, mission_date, quest_id));"
        "CREATE TABLE IF NOT EXISTS star_hunt_editions ("
        " edition_id TEXT PRIMARY KEY, event_type TEXT NOT NULL, starts_at TEXT NOT NULL, ends_at TEXT NOT NULL,"
        " enabled INTEGER NOT NULL, map_id TEXT NOT NULL, time_in_seconds INTEGER NOT NULL,"
        " star_count INTEGER NOT NULL, score_ranks TEXT NOT NULL, created_at TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS event_claims ("
        " account_id INTEGER NOT NULL, event_type TEXT NOT NULL, edition_id TEXT NOT NULL, claim TEXT NOT NULL,"
        " score INTEGER NOT NULL, performed_at TEXT NOT NULL, PRIMARY KEY (account_id, event_type, edition_id));"
        "DELETE FROM offers; DELETE FROM offer_items; DELETE FROM item_board; DELETE FROM backend_config;");

    const Json& data = catalogue.Data();
    int position = 0;
    for (const auto& offer : data.value("offers", Json::array())) {
        const std::string id = offer.value("id", std::string());
        // Missing fields fall back: an offer without a price costs 0 and one without an enabled
        // flag is on sale. Position records the catalogue's order for Offers.
        db.Prepare("INSERT INTO offers (id, price, enabled, position) VALUES (?, ?, ?, ?)")
            .Bind(1, id)
            .Bind(2, offer.value("priceInCoins", int64_t{0}))
            .Bind(3, offer.value("enabled", true) ? 1 : 0)
            .Bind(4, position++)
            .Run();
        int itemPosition = 0;
        for (const auto& item : offer.value("items", Json::array()))
            db.Prepare("INSERT INTO offer_items (offer_id, item_id, item_type, position) VALUES (?, ?, ?, ?)")
                .Bind(1, id)
                .Bind(2, item.value("id", std::string()))
                .Bind(3, item.value("type", std::string()))
                .Bind(4, itemPosition++)
                .Run();
    }
    const Json board = data.value("itemBoard", Json::object());
    // One counter runs on through the kinds, so a single ORDER BY restores the board: two
    // characters take 0 and 1, three tools 2 to 4, and the first block pack 5.
    position = 0;
    for (const char* kind : {"characters", "tools"})
        for (const auto& entry : board.value(kind, Json::array()))
            db.Prepare("INSERT INTO item_board (kind, item_id, offer_id, position) VALUES (?, ?, ?, ?)")
                .Bind(1, kind)
                .Bind(2, entry.value("itemId", std::string()))
                .Bind(3, entry.value("offerId", std::string()))
                .Bind(4, position++)
                .Run();
    // Block packs are listed as bare offer ids, with no item of their own; ItemBoard therefore
    // judges ownership by the whole offer.
    for (const auto& offerId : board.value("blockPacks", Json::array()))
        db.Prepare("INSERT INTO item_board (kind, item_id, offer_id, position) VALUES ('blockPacks', '', ?, ?)")
            .Bind(1, offerId.get<std::string>())
            .Bind(2, position++)
            .Run();
    // Stored in the database so that later calls, which receive just a connection, can read them
    // without the catalogue object.
    PutSetting(db, "startingCoins", data.value("startingCoins", 0));
    PutSetting(db, "startingItems", data.value("startingItems", Json::array()));
    PutSetting(db, "startingLootBoxes", data.value("startingLootBoxes", 0));
    PutSetting(db, "lootBoxPrizes", data.value("lootBoxPrizes", Json::array()));
    PutSetting(db, "starHunt", data.value("starHunt", Json::object()));
    const Json missions = data.value("missions", Json::object());
    // Each mission type gets its own key: a type DAILY is stored as "mission.DAILY".
    for (const auto& [type, config] : missions.items())
        PutSetting(db, "mission." + type, config);
}

// The wallet row marks a player as set up, so the gifts are given once. Changing the starting
// coins or items later affects new players alone.
void BackendStore::EnsurePlayer(Connection& db, int64_t account) {
    auto q = db.Prepare("SELECT 1 FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    if (q.Step()) return;
    const std::string now = NowText();
    const Json coins = Setting(db, "startingCoins");
    db.Prepare("INSERT INTO wallets (account_id, balance, created_at, updated_at) VALUES (?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, coins.is_number_integer() ? coins.get<int64_t>() : 0)
        .Bind(3, now)
        .Bind(4, now)
        .Run();
    const Json items = Setting(db, "startingItems");
    if (items.is_array())
        for (const auto& item : items) Grant(db, account, item.value("id", std::string()), item.value("type", std::string()));
    const Json boxes = Setting(db, "startingLootBoxes");
    for (int64_t i = 0; boxes.is_number_integer() && i < boxes.get<int64_t>(); ++i) AddLootBox(db, account);
}

// EnsurePlayer guarantees the wallet row, which is why the result of Step is not tested.
Json BackendStore::CoinsBalance(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    auto q = db.Prepare("SELECT balance, created_at, updated_at FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    q.Step();
    return {{"userId", UserId(account)}, {"balance", q.Int(0)}, {"createdAt", q.Text(1)}, {"updatedAt", q.Text(2)}};
}

// The six lists are created up front, so a player without items of a kind still gets an empty
// array rather than a missing field.
Json BackendStore::Inventory(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json reply = {{"userId", UserId(account)}, {"characters", Json::array()}, {"characterSkins", Json::array()},
                  {"tools", Json::array()},    {"maps", Json::array()},       {"mapPasses", Json::array()},
                  {"blocks", Json::array()}};
    auto q = db.Prepare("SELECT item_id, item_type FROM inventory WHERE account_id = ? ORDER BY rowid");
    q.Bind(1, account);
    // An item whose type has no list according to ListOfType is left out of the reply.
    while (q.Step())
        if (const char* list = ListOfType(q.Text(1))) reply[list].push_back(q.Text(0));
    auto wallet = db.Prepare("SELECT created_at, updated_at FROM wallets WHERE account_id = ?");
    wallet.Bind(1, account);
    wallet.Step();
    reply["createdAt"] = wallet.Text(0);
    reply["updatedAt"] = wallet.Text(1);
    return reply;
}

Json BackendStore::ItemBoard(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json reply = {{"userId", UserId(account)}, {"characters", Json::array()}, {"characterSkins", Json::array()},
                  {"maps", Json::array()},     {"mapPasses", Json::array()},  {"tools", Json::array()},
                  {"blockPacks", Json::array()}};
    auto q = db.Prepare("SELECT kind, item_id, offer_id FROM item_board ORDER BY position");
    while (q.Step()) {
        const std::string kind = q.Text(0), itemId = q.Text(1), offerId = q.Text(2);
        Json offer = OfferJson(db, offerId);
        // The price, and for a pack its ownership, are taken before the offer is moved into the
        // reply; after the move it must not be read again.
        const int64_t price = offer["priceInCoins"].get<int64_t>();
        if (kind == "blockPacks") {
            const bool owned = OwnsOffer(db, account, offer);
            reply["blockPacks"].push_back({{"offerId", offerId},
                                           {"offerDetails", std::move(offer)},
                                           {"offerStatus", owned ? "OWNED" : "FOR_SALE"},
                                           {"offerPriceInCoins", price}});
        } else {
            // Characters and tools go by the one item the board names. The kind doubles as the
            // reply's list name, so a new kind in Prepare needs a list above.
            const bool owned = Owns(db, account, itemId);
            reply[kind].push_back({{"itemId", itemId},
                                   {"offerDetails", std::move(offer)},
                                   {"itemStatus", owned ? "OWNED" : "FOR_SALE"},
                                   {"offerId", offerId},
                                   {"offerPriceInCoins", price}});
        }
    }
    return reply;
}

Json BackendStore::Offers(Connection& db, const std::string& order) {
    std::string sql = "SELECT id FROM offers WHERE enabled = 1 ORDER BY ";
    // The order picks one of three fixed endings and is not itself put into the SQL. Position
    // breaks ties: prices 300, 100, 300 give positions 1, 0, 2 for asc and 0, 2, 1 for desc.
    sql += order == "asc" ? "price ASC, position" : order == "desc" ? "price DESC, position" : "position";
    Json offers = Json::array();
    auto q = db.Prepare(sql);
    while (q.Step()) offers.push_back(OfferJson(db, q.Text(0)));
    return {{"offers", std::move(offers)}};
}

BackendReply BackendStore::Purchase(Connection& db, int64_t account, const std::string& offerId) {
    EnsurePlayer(db, account);
    const int64_t balance = Balance(db, account);
    Json offer = OfferJson(db, offerId);
    // An offer that grants nothing is no offer.
    if (offer["id"].get<std::string>().empty() || !offer["enabled"].get<bool>() || offer["items"].empty())
        return PurchaseRefused(account, "OFFER_NOT_FOUND_ERROR", offerId, balance, 0);
    const int64_t price = offer["priceInCoins"].get<int64_t>();
    // Ownership is tested before funds, so an owner with too few coins hears that the item is
    // owned.
    if (OwnsOffer(db, account, offer))
        return PurchaseRefused(account, "ITEM_ALREADY_OWNED_ERROR", offerId, balance, price);
    // A balance equal to the price is enough: 100 coins buy an offer of 100 and leave 0.
    if (balance < price) return PurchaseRefused(account, "INSUFFICIENT_BALANCE_ERROR", offerId, balance, price);
    AddCoins(db, account, -price);
    // The hook runs after the coins are taken and before the items are granted. An exception from
    // it leaves the purchase half done, so the caller's transaction must then be rolled back.
    if (PurchaseHook()) PurchaseHook()();
    for (const auto& item : offer["items"]) Grant(db, account, item["id"].get<std::string>(), item["type"].get<std::string>());
    BackendReply reply;
    reply.body = {{"user", UserId(account)},
                  {"finalBalance", Balance(db, account)},
                  {"offer", std::move(offer)},
                  {"inventory", Inventory(db, account)},
                  {"error", "SUCCESS"},
                  {"details",
                   {{"userId", UserId(account)},
                    {"balance", Balance(db, account)},
                    {"requiredAmount", price},
                    {"resultType", "SUCCESS"},
                    {"offerId", offerId}}}};
    return reply;
}

Json BackendStore::LootBoxProfile(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    // Everything that is not CLOSED counts as opened, which covers both OPENED_PRIZE and
    // OPENED_FALLBACK_PRIZE.
    Json closed = Json::array(), opened = Json::array();
    auto q = db.Prepare("SELECT id, status FROM loot_boxes WHERE account_id = ? ORDER BY rowid");
    q.Bind(1, account);
    while (q.Step()) (q.Text(1) == "CLOSED" ? closed : opened).push_back(q.Text(0));
    auto w = db.Prepare("SELECT prize_progression_index, created_at, updated_at FROM wallets WHERE account_id = ?");
    w.Bind(1, account);
    w.Step();
    return {{"userId", UserId(account)},
            {"closedLootBoxes", std::move(closed)},
            {"openedLootBoxes", std::move(opened)},
            {"prizeProgressionIndex", w.Int(0)},
            {"createdAt", w.Text(1)},
            {"updatedAt", w.Text(2)}};
}

BackendReply BackendStore::LootBoxInfo(Connection& db, int64_t account, const std::string& boxId) {
    EnsurePlayer(db, account);
    // Matching the account as well makes another player's box look like one that does not exist.
    auto q = db.Prepare("SELECT id, status, prize, fallback_prize, created_at, updated_at FROM loot_boxes "
                        "WHERE id = ? AND account_id = ?");
    q.Bind(1, boxId).Bind(2, account);
    BackendReply reply;
    if (!q.Step()) {
        reply.status = 404;
        reply.body = {{"message", "no such loot box"}};
        return reply;
    }
    reply.body = {{"id", q.Text(0)},
                  {"userId", UserId(account)},
                  {"status", q.Text(1)},
                  {"prize", Json::parse(q.Text(2), nullptr, false)},
                  {"fallbackPrize", Json::parse(q.Text(3), nullptr, false)},
                  {"createdAt", q.Text(4)},
                  {"updatedAt", q.Text(5)}};
    return reply;
}

BackendReply BackendStore::OpenLootBox(Connection& db, int64_t account, const std::string& boxId,
                                       const std::string& prizeOption) {
    EnsurePlayer(db, account);
    BackendReply reply;
    // Refusals leave reply.status at its default and carry the reason in resultType. Each one
    // returns before a prize is granted or the box is updated, so it can still be opened later if
    // it was closed.
    auto refuse = [&](const std::string& code, const std::string& message) {
        reply.body = {{"openedLootBox", {{"userId", UserId(account)}, {"lootBoxId", boxId}, {"selectedPrize", DefaultPrize()}}},
                      {"resultType", code},
                      {"errorDetails", {{"message", message}, {"resultType", code}}}};
        return reply;
    };
    if (prizeOption != "DEFAULT" && prizeOption != "FALLBACK") return refuse("ERROR_PROCESSING", "unknown prize option");
    auto q = db.Prepare("SELECT status, prize, fallback_prize FROM loot_boxes WHERE id = ? AND account_id = ?");
    q.Bind(1, boxId).Bind(2, account);
    if (!q.Step()) return refuse("ERROR_BOX_NOT_FOUND", "no such loot box");
    // This makes a box pay out once; the update below moves it out of CLOSED.
    if (q.Text(0) != "CLOSED") return refuse("ERROR_BOX_ALREADY_OPENED", "the loot box is already open");
    const Json prize = Json::parse(q.Text(1), nullptr, false);
    const Json fallback = Json::parse(q.Text(2), nullptr, false);
    // An item the player already owns is never granted twice: the fallback prize comes instead.
    bool useFallback = prizeOption == "FALLBACK";
    // An ITEM prize that is already owned turns DEFAULT into the fallback. A COIN_PACK prize is
    // not switched, since there is nothing to own twice.
    if (!useFallback && prize.value("type", std::string()) == "ITEM" &&
        Owns(db, account, prize.value("itemId", std::string())))
        useFallback = true;
    const Json& selected = useFallback ? fallback : prize;
    // A missing or negative coinAmount adds 0, so a prize cannot lower the balance. A prize of
    // another type gives nothing, yet the box still counts as opened.
    if (selected.value("type", std::string()) == "ITEM")
        Grant(db, account, selected.value("itemId", std::string()), selected.value("itemType", std::string()));
    else if (selected.value("type", std::string()) == "COIN_PACK")
        AddCoins(db, account, std::max<int64_t>(0, selected.value("coinAmount", int64_t{0})));
    // The id alone is enough here because the query above has confirmed the owner. The status
    // records which prize was paid, even when the client asked for the other.
    db.Prepare("UPDATE loot_boxes SET status = ?, updated_at = ? WHERE id = ?")
        .Bind(1, useFallback ? "OPENED_FALLBACK_PRIZE" : "OPENED_PRIZE")
        .Bind(2, NowText())
        .Bind(3, boxId)
        .Run();
    reply.body = {{"openedLootBox", {{"userId", UserId(account)}, {"lootBoxId", boxId}, {"selectedPrize", selected}}},
                  {"resultType", "SUCCESS"}};
    return reply;
}

Json BackendStore::EventsBoard(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json events = Json::array();
    // rowid follows insertion, so claims are listed oldest first.
    auto q = db.Prepare("SELECT event_type, edition_id, claim, performed_at FROM event_claims WHERE account_id = ? ORDER BY rowid");
    q.Bind(1, account);
    while (q.Step())
        events.push_back({{"eventType", q.Text(0)}, {"editionId", q.Text(1)}, {"claim", q.Text(2)}, {"performedAt", q.Text(3)}});
    return {{"userId", UserId(account)}, {"events", std::move(events)}};
}

BackendReply BackendStore::StarHuntInfo(Connection& db, const std::string& date) {
    std::optional<int64_t> day = DayOf(date);
    // Without a usable date the current day is taken. Dividing by the 86400 seconds of a day gives
    // whole days since the epoch: 1700000000 becomes 19675.
    if (!day) day = static_cast<int64_t>(ServiceClock::Now() / 86400);
    BackendReply reply;
    auto edition = Edition(db, *day);
    if (!edition) {
        reply.status = 404;
        reply.body = {{"message", "no star hunt"}};
        return reply;
    }
    reply.body = std::move(*edition);
    return reply;
}

BackendReply BackendStore::RedeemStarHunt(Connection& db, int64_t account, const Json& body) {
    EnsurePlayer(db, account);
    const int64_t balance = Balance(db, account);
    const std::string eventType = Text(body, "eventType"), editionId = Text(body, "editionId");
    const std::string claim = Text(body, "claims");
    // The score must be a JSON integer: 12 passes, while "12" and 12.0 are refused.
    auto scoreIt = body.find("score");
    if (eventType.empty() || editionId.empty() || scoreIt == body.end() || !scoreIt->is_number_integer())
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "the request is incomplete");
    const int64_t score = scoreIt->get<int64_t>();
    // The edition must already have a row here; redeeming does not create one.
    auto q = db.Prepare("SELECT enabled, star_count, score_ranks, starts_at, ends_at FROM star_hunt_editions "
                        "WHERE edition_id = ? AND event_type = ?");
    q.Bind(1, editionId).Bind(2, eventType);
    if (!q.Step()) return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "no such edition");
    const std::time_t now = ServiceClock::Now();
    // The start is included and the end excluded, so at the exact moment of ends_at the edition is
    // over. The clock is read once for both comparisons.
    if (q.Int(0) == 0 || now < ParseTime(q.Text(3)) || now >= ParseTime(q.Text(4)))
        return EventRefused(account, balance, "CANNOT_REDEEM_EVENT_NOT_ENABLED", "the edition is not running");
    if (score < 0 || score > q.Int(1))
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "the score is out of range");
    if (claim != "FREE" && claim != "AD_REWARD")
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_CLAIM", "this reward is not offered");
    // The claim kind is not part of the search: a FREE claim also uses up AD_REWARD for that
    // edition.
    auto done = db.Prepare("SELECT 1 FROM event_claims WHERE account_id = ? AND event_type = ? AND edition_id = ?");
    done.Bind(1, account).Bind(2, eventType).Bind(3, editionId);
    if (done.Step()) return EventRefused(account, balance, "CANNOT_REDEEM_ALREADY_REDEEMED", "the edition was already redeemed");
    int64_t coins = 0;
    // Later matches overwrite earlier ones, so the ranks must be listed by rising threshold. With
    // thresholds 0, 10 and 20, a score of 15 ends with the coins of the rank at 10. A score below
    // the first threshold keeps 0 and is still recorded as a claim.
    for (const auto& rank : Json::parse(q.Text(2), nullptr, false))
        if (rank.value("scoreThreshold", int64_t{0}) <= score) coins = CoinsOf(rank.value("coinRewards", Json::object()), claim);
    if (coins < 0) return EventRefused(account, balance, "ERROR_GRANTING_REWARD", "the rank has no coins");
    db.Prepare("INSERT INTO event_claims (account_id, event_type, edition_id, claim, score, performed_at) VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, eventType)
        .Bind(3, editionId)
        .Bind(4, claim)
        .Bind(5, score)
        .Bind(6, NowText())
        .Run();
    AddCoins(db, account, coins);
    BackendReply reply;
    // previousBalance is the value read at the start; currentBalance is read again after the coins
    // are added.
    reply.body = {{"userId", UserId(account)},
                  {"previousBalance", balance},
                  {"currentBalance", Balance(db, account)},
                  {"failureType", "SUCCESS"},
                  {"message", "event redeemed"}};
    return reply;
}

}  // namespace vg
