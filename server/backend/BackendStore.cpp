#include "server/backend/BackendStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace vg {

using Json = BackendStore::Json;
using store::Connection;

namespace {

constexpr int64_t kRegularDailyIntervalSeconds = 4 * 3600;

std::string TimeText(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::string DateText(std::time_t t) {
    return TimeText(t).substr(0, 10);
}

// Days since 1970-01-01 of a "yyyy-MM-dd" date; empty when it is not one.
std::optional<int64_t> DayOf(const std::string& date) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    const std::time_t t = timegm(&tm);
    if (DateText(t) != date) return std::nullopt;
    return static_cast<int64_t>(t / 86400);
}

std::time_t ParseTime(const std::string& text) {
    std::tm tm{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec) != 6)
        return 0;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return timegm(&tm);
}

std::string Text(const Json& body, const char* member) {
    auto it = body.find(member);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string UserId(int64_t account) {
    return std::to_string(account);
}

const char* ListOfType(const std::string& type) {
    if (type == "CHARACTER") return "characters";
    if (type == "CHARACTER_SKIN") return "characterSkins";
    if (type == "TOOL") return "tools";
    if (type == "MAP") return "maps";
    if (type == "MAP_PASS") return "mapPasses";
    if (type == "BLOCK") return "blocks";
    return nullptr;
}

bool Owns(Connection& db, int64_t account, const std::string& itemId) {
    auto q = db.Prepare("SELECT 1 FROM inventory WHERE account_id = ? AND item_id = ?");
    q.Bind(1, account).Bind(2, itemId);
    return q.Step();
}

void Grant(Connection& db, int64_t account, const std::string& itemId, const std::string& type) {
    db.Prepare("INSERT OR IGNORE INTO inventory (account_id, item_id, item_type, acquired_at) VALUES (?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, itemId)
        .Bind(3, type)
        .Bind(4, BackendStore::NowText())
        .Run();
}

int64_t Balance(Connection& db, int64_t account) {
    auto q = db.Prepare("SELECT balance FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    return q.Step() ? q.Int(0) : 0;
}

// Adds (or with a negative amount takes) coins; the table refuses a negative balance.
void AddCoins(Connection& db, int64_t account, int64_t amount) {
    db.Prepare("UPDATE wallets SET balance = balance + ?, updated_at = ? WHERE account_id = ?")
        .Bind(1, amount)
        .Bind(2, BackendStore::NowText())
        .Bind(3, account)
        .Run();
}

Json OfferJson(Connection& db, const std::string& offerId) {
    Json offer = {{"id", ""}, {"items", Json::array()}, {"priceInCoins", 0}, {"enabled", false}};
    auto q = db.Prepare("SELECT id, price, enabled FROM offers WHERE id = ?");
    q.Bind(1, offerId);
    if (!q.Step()) return offer;
    offer["id"] = q.Text(0);
    offer["priceInCoins"] = q.Int(1);
    offer["enabled"] = q.Int(2) != 0;
    auto items = db.Prepare("SELECT item_id, item_type FROM offer_items WHERE offer_id = ? ORDER BY position");
    items.Bind(1, offerId);
    while (items.Step()) offer["items"].push_back({{"id", items.Text(0)}, {"type", items.Text(1)}});
    return offer;
}

// Every item of the offer owned (an offer without items is owned by nobody).
bool OwnsOffer(Connection& db, int64_t account, const Json& offer) {
    if (offer["items"].empty()) return false;
    for (const auto& item : offer["items"])
        if (!Owns(db, account, item["id"].get<std::string>())) return false;
    return true;
}

Json Setting(Connection& db, const std::string& key) {
    auto q = db.Prepare("SELECT value FROM backend_config WHERE key = ?");
    q.Bind(1, key);
    if (!q.Step()) return Json();
    return Json::parse(q.Text(0), nullptr, false);
}

void PutSetting(Connection& db, const std::string& key, const Json& value) {
    db.Prepare("INSERT OR REPLACE INTO backend_config (key, value) VALUES (?, ?)").Bind(1, key).Bind(2, value.dump()).Run();
}

Json DefaultPrize() {
    return {{"itemId", ""}, {"itemType", ""}, {"coinAmount", 0}, {"type", ""}};
}

void AddLootBox(Connection& db, int64_t account) {
    const Json prizes = Setting(db, "lootBoxPrizes");
    auto q = db.Prepare("SELECT prize_progression_index FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    const int64_t index = q.Step() ? q.Int(0) : 0;
    Json prize = DefaultPrize(), fallback = DefaultPrize();
    if (prizes.is_array() && !prizes.empty()) {
        const Json& entry = prizes[static_cast<std::size_t>(index) % prizes.size()];
        prize = entry.value("prize", DefaultPrize());
        fallback = entry.value("fallbackPrize", DefaultPrize());
    }
    const std::string now = BackendStore::NowText();
    db.Prepare("INSERT INTO loot_boxes (id, account_id, status, prize, fallback_prize, created_at, updated_at) "
               "VALUES (?, ?, 'CLOSED', ?, ?, ?, ?)")
        .Bind(1, "box-" + UserId(account) + "-" + std::to_string(index + 1))
        .Bind(2, account)
        .Bind(3, prize.dump())
        .Bind(4, fallback.dump())
        .Bind(5, now)
        .Bind(6, now)
        .Run();
    db.Prepare("UPDATE wallets SET prize_progression_index = prize_progression_index + 1 WHERE account_id = ?")
        .Bind(1, account)
        .Run();
}

BackendReply PurchaseRefused(int64_t account, const std::string& code, const std::string& offerId, int64_t balance,
                             int64_t required) {
    BackendReply reply;
    reply.status = 422;
    reply.body = {{"user", UserId(account)},
                  {"finalBalance", balance},
                  {"error", code},
                  {"details",
                   {{"userId", UserId(account)},
                    {"balance", balance},
                    {"requiredAmount", required},
                    {"resultType", code},
                    {"offerId", offerId}}}};
    return reply;
}

BackendReply MissionRefused(int64_t account, const std::string& code, const std::string& message) {
    BackendReply reply;
    reply.status = 422;
    reply.body = {{"user", UserId(account)}, {"message", message}, {"resultType", code}};
    return reply;
}

BackendReply EventRefused(int64_t account, int64_t balance, const std::string& code, const std::string& message) {
    BackendReply reply;
    reply.status = 422;
    reply.body = {{"userId", UserId(account)},
                  {"previousBalance", balance},
                  {"currentBalance", balance},
                  {"failureType", code},
                  {"message", message}};
    return reply;
}

int64_t ClaimCount(Connection& db, int64_t account, const std::string& type, const std::string& date = {},
                   bool anyDate = true) {
    auto q = db.Prepare(anyDate ? "SELECT COUNT(*) FROM mission_claims WHERE account_id = ? AND mission_type = ?"
                                : "SELECT COUNT(*) FROM mission_claims WHERE account_id = ? AND mission_type = ? "
                                  "AND mission_date = ?");
    q.Bind(1, account).Bind(2, type);
    if (!anyDate) q.Bind(3, date);
    q.Step();
    return q.Int(0);
}

void RecordClaim(Connection& db, int64_t account, const std::string& type, const std::string& date,
                 const std::string& key, const std::string& claim) {
    db.Prepare("INSERT INTO mission_claims (account_id, mission_type, mission_date, quest_id, claim, performed_at) "
               "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, type)
        .Bind(3, date)
        .Bind(4, key)
        .Bind(5, claim)
        .Bind(6, BackendStore::NowText())
        .Run();
}

int64_t CoinsOf(const Json& rewards, const std::string& claim) {
    if (!rewards.is_object()) return -1;
    auto it = rewards.find(claim);
    return it != rewards.end() && it->is_number_integer() ? it->get<int64_t>() : -1;
}

bool Offered(const Json& option, const std::string& claim) {
    for (const auto& filter : option.value("filters", Json::array()))
        if (filter.is_string() && filter.get<std::string>() == claim) return true;
    return false;
}

Json DailyQuestConfiguration(Connection& db) {
    Json config = Setting(db, "mission.DAILY_QUEST");
    if (!config.is_object()) return config;
    const std::string today = DateText(std::time(nullptr));
    for (auto& quest : config["quests"]) quest["date"] = today;
    return config;
}

// The star hunt edition that covers `day`, written to the table when first asked for.
std::optional<Json> Edition(Connection& db, int64_t day) {
    const Json hunt = Setting(db, "starHunt");
    if (!hunt.is_object()) return std::nullopt;
    const int64_t length = std::max<int64_t>(1, hunt.value("editionDays", 7));
    const int64_t first = day / length * length;
    const std::time_t starts = static_cast<std::time_t>(first * 86400);
    const std::time_t ends = static_cast<std::time_t>((first + length) * 86400);
    const std::string editionId = "star_hunt_" + DateText(starts);
    db.Prepare("INSERT OR IGNORE INTO star_hunt_editions (edition_id, event_type, starts_at, ends_at, enabled, map_id, "
               "time_in_seconds, star_count, score_ranks, created_at) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?)")
        .Bind(1, editionId)
        .Bind(2, hunt.value("eventType", std::string("STAR_HUNT")))
        .Bind(3, TimeText(starts))
        .Bind(4, TimeText(ends))
        .Bind(5, hunt.value("mapId", std::string()))
        .Bind(6, hunt.value("timeInSeconds", int64_t{0}))
        .Bind(7, hunt.value("starCount", int64_t{0}))
        .Bind(8, hunt.value("scoreRanks", Json::array()).dump())
        .Bind(9, BackendStore::NowText())
        .Run();
    auto q = db.Prepare("SELECT edition_id, starts_at, ends_at, enabled, created_at, map_id, time_in_seconds, "
                        "star_count, score_ranks, event_type FROM star_hunt_editions WHERE edition_id = ?");
    q.Bind(1, editionId);
    if (!q.Step()) return std::nullopt;
    return Json{{"editionId", q.Text(0)},
                {"startsAt", q.Text(1)},
                {"endsAt", q.Text(2)},
                {"enabled", q.Int(3) != 0},
                {"createdAt", q.Text(4)},
                {"updatedAt", q.Text(4)},
                {"mapId", q.Text(5)},
                {"timeInSeconds", q.Int(6)},
                {"starCount", q.Int(7)},
                {"scoreProgression", {{"scoreRanks", Json::parse(q.Text(8), nullptr, false)}}},
                {"eventType", q.Text(9)}};
}

}  // namespace

std::string BackendStore::NowText() {
    return TimeText(std::time(nullptr));
}

std::function<void()>& BackendStore::PurchaseHook() {
    static std::function<void()> hook;
    return hook;
}

void BackendStore::Prepare(Connection& db, const BackendCatalogue& catalogue) {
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
    position = 0;
    for (const char* kind : {"characters", "tools"})
        for (const auto& entry : board.value(kind, Json::array()))
            db.Prepare("INSERT INTO item_board (kind, item_id, offer_id, position) VALUES (?, ?, ?, ?)")
                .Bind(1, kind)
                .Bind(2, entry.value("itemId", std::string()))
                .Bind(3, entry.value("offerId", std::string()))
                .Bind(4, position++)
                .Run();
    for (const auto& offerId : board.value("blockPacks", Json::array()))
        db.Prepare("INSERT INTO item_board (kind, item_id, offer_id, position) VALUES ('blockPacks', '', ?, ?)")
            .Bind(1, offerId.get<std::string>())
            .Bind(2, position++)
            .Run();
    PutSetting(db, "startingCoins", data.value("startingCoins", 0));
    PutSetting(db, "startingItems", data.value("startingItems", Json::array()));
    PutSetting(db, "startingLootBoxes", data.value("startingLootBoxes", 0));
    PutSetting(db, "lootBoxPrizes", data.value("lootBoxPrizes", Json::array()));
    PutSetting(db, "starHunt", data.value("starHunt", Json::object()));
    const Json missions = data.value("missions", Json::object());
    for (const auto& [type, config] : missions.items())
        PutSetting(db, "mission." + type, config);
}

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

Json BackendStore::CoinsBalance(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    auto q = db.Prepare("SELECT balance, created_at, updated_at FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    q.Step();
    return {{"userId", UserId(account)}, {"balance", q.Int(0)}, {"createdAt", q.Text(1)}, {"updatedAt", q.Text(2)}};
}

Json BackendStore::Inventory(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json reply = {{"userId", UserId(account)}, {"characters", Json::array()}, {"characterSkins", Json::array()},
                  {"tools", Json::array()},    {"maps", Json::array()},       {"mapPasses", Json::array()},
                  {"blocks", Json::array()}};
    auto q = db.Prepare("SELECT item_id, item_type FROM inventory WHERE account_id = ? ORDER BY rowid");
    q.Bind(1, account);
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
        const int64_t price = offer["priceInCoins"].get<int64_t>();
        if (kind == "blockPacks") {
            const bool owned = OwnsOffer(db, account, offer);
            reply["blockPacks"].push_back({{"offerId", offerId},
                                           {"offerDetails", std::move(offer)},
                                           {"offerStatus", owned ? "OWNED" : "FOR_SALE"},
                                           {"offerPriceInCoins", price}});
        } else {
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
    if (OwnsOffer(db, account, offer))
        return PurchaseRefused(account, "ITEM_ALREADY_OWNED_ERROR", offerId, balance, price);
    if (balance < price) return PurchaseRefused(account, "INSUFFICIENT_BALANCE_ERROR", offerId, balance, price);
    AddCoins(db, account, -price);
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
    if (q.Text(0) != "CLOSED") return refuse("ERROR_BOX_ALREADY_OPENED", "the loot box is already open");
    const Json prize = Json::parse(q.Text(1), nullptr, false);
    const Json fallback = Json::parse(q.Text(2), nullptr, false);
    // An item the player already owns is never granted twice: the fallback prize comes instead.
    bool useFallback = prizeOption == "FALLBACK";
    if (!useFallback && prize.value("type", std::string()) == "ITEM" &&
        Owns(db, account, prize.value("itemId", std::string())))
        useFallback = true;
    const Json& selected = useFallback ? fallback : prize;
    if (selected.value("type", std::string()) == "ITEM")
        Grant(db, account, selected.value("itemId", std::string()), selected.value("itemType", std::string()));
    else if (selected.value("type", std::string()) == "COIN_PACK")
        AddCoins(db, account, std::max<int64_t>(0, selected.value("coinAmount", int64_t{0})));
    db.Prepare("UPDATE loot_boxes SET status = ?, updated_at = ? WHERE id = ?")
        .Bind(1, useFallback ? "OPENED_FALLBACK_PRIZE" : "OPENED_PRIZE")
        .Bind(2, NowText())
        .Bind(3, boxId)
        .Run();
    reply.body = {{"openedLootBox", {{"userId", UserId(account)}, {"lootBoxId", boxId}, {"selectedPrize", selected}}},
                  {"resultType", "SUCCESS"}};
    return reply;
}

Json BackendStore::MissionBoard(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json missions = Json::array();
    for (const char* type : {"WELCOME", "DAILY", "SIGN_UP", "DAILY_QUEST"}) {
        auto q = db.Prepare("SELECT COUNT(*), MAX(performed_at) FROM mission_claims WHERE account_id = ? AND mission_type = ?");
        q.Bind(1, account).Bind(2, type);
        q.Step();
        const int64_t count = q.Int(0);
        if (count == 0) continue;
        const std::string last = q.Text(1);
        Json entry = {{"missionType", type},         {"status", "COMPLETED"},  {"completionTimes", count},
                      {"lastCompletedAt", last},     {"nextAvailableAt", ""},  {"quests", Json::array()}};
        const std::string t = type;
        if (t == "DAILY") {
            entry["status"] = "REPEATING";
            entry["nextAvailableAt"] = TimeText(ParseTime(last) + kRegularDailyIntervalSeconds);
        } else if (t == "DAILY_QUEST") {
            entry["status"] = "REPEATING";
            auto quests = db.Prepare("SELECT mission_date, quest_id FROM mission_claims WHERE account_id = ? AND "
                                     "mission_type = 'DAILY_QUEST' ORDER BY rowid");
            quests.Bind(1, account);
            while (quests.Step())
                entry["quests"].push_back({{"questDate", quests.Text(0)}, {"questId", quests.Text(1)}, {"status", "COMPLETED"}});
        }
        missions.push_back(std::move(entry));
    }
    return {{"missions", std::move(missions)}};
}

BackendReply BackendStore::MissionConfiguration(Connection& db, const std::string& type) {
    BackendReply reply;
    Json config = type == "DAILY_QUEST" ? DailyQuestConfiguration(db) : Setting(db, "mission." + type);
    if (!config.is_object()) {
        reply.status = 404;
        reply.body = {{"message", "no such mission"}};
        return reply;
    }
    reply.body = std::move(config);
    return reply;
}

BackendReply BackendStore::RedeemMission(Connection& db, int64_t account, const Json& body) {
    EnsurePlayer(db, account);
    const std::string type = Text(body, "missionType"), claim = Text(body, "missionClaims");
    const std::string date = Text(body, "missionDate"), questId = Text(body, "questId");
    const std::time_t now = std::time(nullptr);
    const std::string today = DateText(now);
    auto granted = [&](const std::string& message) {
        BackendReply reply;
        reply.body = {{"user", UserId(account)}, {"message", message}, {"resultType", "SUCCESS"}};
        return reply;
    };
    if (type == "WELCOME" || type == "SIGN_UP") {
        const Json config = Setting(db, "mission." + type);
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        if (claim != "FREE") return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        if (ClaimCount(db, account, type) > 0)
            return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the mission was already redeemed");
        RecordClaim(db, account, type, "", "", claim);
        if (type == "WELCOME") {
            for (const auto& item : config.value("itemRewards", Json::array()))
                Grant(db, account, item.value("id", std::string()), item.value("type", std::string()));
        } else {
            const Json item = config.value("itemReward", Json::object());
            if (!item.value("id", std::string()).empty())
                Grant(db, account, item.value("id", std::string()), item.value("type", std::string()));
            AddCoins(db, account, std::max<int64_t>(0, config.value("coinReward", int64_t{0})));
        }
        return granted("mission redeemed");
    }
    if (type == "DAILY") {
        const Json config = Setting(db, "mission.DAILY");
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        const int64_t todayClaims = ClaimCount(db, account, type, today, false);
        const Json option = config.value(todayClaims == 0 ? "firstOfTheDayOption" : "regularOption", Json::object());
        if (!Offered(option, claim)) return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        if (todayClaims > 0) {
            auto last = db.Prepare("SELECT MAX(performed_at) FROM mission_claims WHERE account_id = ? AND mission_type = 'DAILY'");
            last.Bind(1, account);
            last.Step();
            if (now < ParseTime(last.Text(0)) + kRegularDailyIntervalSeconds)
                return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the next reward is not available yet");
        }
        const int64_t coins = CoinsOf(option.value("coinRewards", Json::object()), claim);
        if (coins < 0) return MissionRefused(account, "ERROR_PROCESSING_REWARD", "the reward has no coins");
        RecordClaim(db, account, type, today, std::to_string(todayClaims + 1), claim);
        AddCoins(db, account, coins);
        return granted("daily reward redeemed");
    }
    if (type == "DAILY_QUEST") {
        const Json config = DailyQuestConfiguration(db);
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        std::optional<Json> quest;
        for (const auto& q : config.value("quests", Json::array()))
            if (q.value("id", std::string()) == questId) quest = q;
        if (!quest || questId.empty()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such quest");
        if (date != today) return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the quest is not of today");
        if (claim != "FREE" && claim != "AD_REWARD")
            return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        auto done = db.Prepare("SELECT 1 FROM mission_claims WHERE account_id = ? AND mission_type = 'DAILY_QUEST' AND "
                               "mission_date = ? AND quest_id = ?");
        done.Bind(1, account).Bind(2, date).Bind(3, questId);
        if (done.Step()) return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the quest was already redeemed");
        const int64_t coins = CoinsOf(quest->value("coinRewards", Json::object()), claim);
        if (coins < 0) return MissionRefused(account, "ERROR_PROCESSING_REWARD", "the quest has no coins");
        RecordClaim(db, account, type, date, questId, claim);
        AddCoins(db, account, coins);
        return granted("quest redeemed");
    }
    return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
}

Json BackendStore::EventsBoard(Connection& db, int64_t account) {
    EnsurePlayer(db, account);
    Json events = Json::array();
    auto q = db.Prepare("SELECT event_type, edition_id, claim, performed_at FROM event_claims WHERE account_id = ? ORDER BY rowid");
    q.Bind(1, account);
    while (q.Step())
        events.push_back({{"eventType", q.Text(0)}, {"editionId", q.Text(1)}, {"claim", q.Text(2)}, {"performedAt", q.Text(3)}});
    return {{"userId", UserId(account)}, {"events", std::move(events)}};
}

BackendReply BackendStore::StarHuntInfo(Connection& db, const std::string& date) {
    std::optional<int64_t> day = DayOf(date);
    if (!day) day = static_cast<int64_t>(std::time(nullptr) / 86400);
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
    auto scoreIt = body.find("score");
    if (eventType.empty() || editionId.empty() || scoreIt == body.end() || !scoreIt->is_number_integer())
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "the request is incomplete");
    const int64_t score = scoreIt->get<int64_t>();
    auto q = db.Prepare("SELECT enabled, star_count, score_ranks, starts_at, ends_at FROM star_hunt_editions "
                        "WHERE edition_id = ? AND event_type = ?");
    q.Bind(1, editionId).Bind(2, eventType);
    if (!q.Step()) return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "no such edition");
    const std::time_t now = std::time(nullptr);
    if (q.Int(0) == 0 || now < ParseTime(q.Text(3)) || now >= ParseTime(q.Text(4)))
        return EventRefused(account, balance, "CANNOT_REDEEM_EVENT_NOT_ENABLED", "the edition is not running");
    if (score < 0 || score > q.Int(1))
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_REQUEST", "the score is out of range");
    if (claim != "FREE" && claim != "AD_REWARD")
        return EventRefused(account, balance, "CANNOT_REDEEM_INVALID_CLAIM", "this reward is not offered");
    auto done = db.Prepare("SELECT 1 FROM event_claims WHERE account_id = ? AND event_type = ? AND edition_id = ?");
    done.Bind(1, account).Bind(2, eventType).Bind(3, editionId);
    if (done.Step()) return EventRefused(account, balance, "CANNOT_REDEEM_ALREADY_REDEEMED", "the edition was already redeemed");
    int64_t coins = 0;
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
    reply.body = {{"userId", UserId(account)},
                  {"previousBalance", balance},
                  {"currentBalance", Balance(db, account)},
                  {"failureType", "SUCCESS"},
                  {"message", "event redeemed"}};
    return reply;
}

}  // namespace vg
