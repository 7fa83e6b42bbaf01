/*
 * Turns the backend's rules into SQL statements and JSON bodies on a connection the caller
 * supplies, opening no transaction of its own, so a series of calls stands or falls with the
 * caller's. Coins and the loot box progression index share one wallets row, which has to exist
 * before coins are added or the index can advance. Settings kept as JSON text in backend_config
 * feed both the loot box prizes and the star hunt editions. Times are stored as UTC text in one
 * fixed layout, and the edition ids are built from its date part. The refusal helpers only build a
 * 422 reply from values passed in and touch no table.
 */
#include "server/backend/BackendStoreRules.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace vg::backend_rules {

std::string TimeText(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// Relies on the date being the first ten characters of TimeText's layout: "2024-10-03T00:00:00Z"
// gives "2024-10-03".
std::string DateText(std::time_t t) {
    return TimeText(t).substr(0, 10);
}

// Days since 1970-01-01 of a "yyyy-MM-dd" date; empty when it is not one.
std::optional<int64_t> DayOf(const std::string& date) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The extra %c catches trailing text: "2024-1-05x" is ten characters long but yields four
    // conversions instead of three, so it is refused.
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    const std::time_t t = timegm(&tm);
    // timegm rolls impossible days over instead of failing: "2024-02-30" becomes 2024-03-01.
    // Writing the result back and comparing it refuses such dates, as well as any that are not
    // zero-padded.
    if (DateText(t) != date) return std::nullopt;
    return static_cast<int64_t>(t / 86400);
}

// Reads the layout TimeText writes, as UTC. Text that does not yield all six numbers gives 0,
// which is also the value of 1970-01-01T00:00:00Z, so a caller cannot tell the two apart.
std::time_t ParseTime(const std::string& text) {
    std::tm tm{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min, &tm.tm_sec) != 6)
        return 0;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return timegm(&tm);
}

// A missing member and one that is not a string both give an empty string, so request bodies can
// be read without exceptions over a wrong type.
std::string Text(const Json& body, const char* member) {
    auto it = body.find(member);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string UserId(int64_t account) {
    return std::to_string(account);
}

// Maps an item type to the name of its list. An unknown type gives nullptr, which must be checked
// before the result is used as a string.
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

// OR IGNORE skips a row that would break a uniqueness constraint instead of failing the statement,
// so the row already there keeps its acquired_at.
void Grant(Connection& db, int64_t account, const std::string& itemId, const std::string& type) {
    db.Prepare("INSERT OR IGNORE INTO inventory (account_id, item_id, item_type, acquired_at) VALUES (?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, itemId)
        .Bind(3, type)
        .Bind(4, BackendStore::NowText())
        .Run();
}

// An account without a wallet row reads as 0 coins, the same as an empty wallet.
int64_t Balance(Connection& db, int64_t account) {
    auto q = db.Prepare("SELECT balance FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    return q.Step() ? q.Int(0) : 0;
}

// Adds (or with a negative amount takes) coins; the table refuses a negative balance.
void AddCoins(Connection& db, int64_t account, int64_t amount) {
    // The sum is done inside the UPDATE, so no balance read earlier is written back. Without a
    // wallet row it changes nothing and reports nothing.
    db.Prepare("UPDATE wallets SET balance = balance + ?, updated_at = ? WHERE account_id = ?")
        .Bind(1, amount)
        .Bind(2, BackendStore::NowText())
        .Bind(3, account)
        .Run();
}

Json OfferJson(Connection& db, const std::string& offerId) {
    // An unknown offer is returned in this shape: empty id, no items, price 0 and disabled.
    // Callers can still read each member, and OwnsOffer answers false for it.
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
    // Without this check the loop below would find nothing missing and report an empty offer as
    // owned.
    if (offer["items"].empty()) return false;
    for (const auto& item : offer["items"])
        if (!Owns(db, account, item["id"].get<std::string>())) return false;
    return true;
}

// A missing key gives null and unparsable text gives a discarded value, since parse exceptions are
// switched off. Neither is an array or an object, so one type check by the caller covers both.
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

// Picks the prize when the box is created and stores it in the row, so a later change to the
// lootBoxPrizes setting does not alter boxes already handed out.
void AddLootBox(Connection& db, int64_t account) {
    const Json prizes = Setting(db, "lootBoxPrizes");
    auto q = db.Prepare("SELECT prize_progression_index FROM wallets WHERE account_id = ?");
    q.Bind(1, account);
    const int64_t index = q.Step() ? q.Int(0) : 0;
    Json prize = DefaultPrize(), fallback = DefaultPrize();
    if (prizes.is_array() && !prizes.empty()) {
        // The index grows without limit and the remainder cycles through the list: with 3 prizes,
        // index 4 takes entry 1, and the box id ends in "-5".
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
    // Moves the account to its next prize. The box id is built from the same index, so skipping
    // this step would repeat the id as well as the prize.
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
    // Both balances carry the same value because a refused redemption moves no coins.
    reply.body = {{"userId", UserId(account)},
                  {"previousBalance", balance},
                  {"currentBalance", balance},
                  {"failureType", code},
                  {"message", message}};
    return reply;
}

// With anyDate true, the default in the header, `date` is ignored; counting a single day takes
// both a date and anyDate false.
int64_t ClaimCount(Connection& db, int64_t account, const std::string& type, const std::string& date,
                   bool anyDate) {
    auto q = db.Prepare(anyDate ? "SELECT COUNT(*) FROM mission_claims WHERE account_id = ? AND mission_type = ?"
                                : "SELECT COUNT(*) FROM mission_claims WHERE account_id = ? AND mission_type = ? "
                                  "AND mission_date = ?");
    q.Bind(1, account).Bind(2, type);
    // The third placeholder exists only in the dated query, so it is bound only there.
    if (!anyDate) q.Bind(3, date);
    // COUNT(*) without grouping returns one row even when nothing matches, so the result can be
    // read without testing Step.
    q.Step();
    return q.Int(0);
}

// `key` is stored in the quest_id column. The time comes from the caller, not from the clock here.
void RecordClaim(Connection& db, int64_t account, const std::string& type, const std::string& date,
                 const std::string& key, const std::string& claim, const std::string& performedAt) {
    db.Prepare("INSERT INTO mission_claims (account_id, mission_type, mission_date, quest_id, claim, performed_at) "
               "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, account)
        .Bind(2, type)
        .Bind(3, date)
        .Bind(4, key)
        .Bind(5, claim)
        .Bind(6, performedAt)
        .Run();
}

// Gives -1 when the rewards are not an object, the claim is absent or its value is not an integer,
// which keeps a configured reward of 0 coins distinct from no reward.
int64_t CoinsOf(const Json& rewards, const std::string& claim) {
    if (!rewards.is_object()) return -1;
    auto it = rewards.find(claim);
    return it != rewards.end() && it->is_number_integer() ? it->get<int64_t>() : -1;
}

// Looks for an exact, case-sensitive match among the option's filters. Entries that are not
// strings are skipped, and an option without filters offers nothing.
bool Offered(const Json& option, const std::string& claim) {
    for (const auto& filter : option.value("filters", Json::array()))
        if (filter.is_string() && filter.get<std::string>() == claim) return true;
    return false;
}

// The star hunt edition that covers `day`, written to the table when first asked for.
std::optional<Json> Edition(Connection& db, int64_t day) {
    const Json hunt = Setting(db, "starHunt");
    if (!hunt.is_object()) return std::nullopt;
    // The minimum of 1 keeps the division below from dividing by zero.
    const int64_t length = std::max<int64_t>(1, hunt.value("editionDays", 7));
    // Integer division cuts time into fixed blocks counted from 1970-01-01. With 7 days, day 20000
    // gives 2857 * 7 = 19999, so the edition starts on 2024-10-03 and ends at the start of day
    // 20006, which belongs to the next one.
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
    // Reads the row back instead of answering from the setting, so an edition stored earlier is
    // returned with the values it was written with.
    auto q = db.Prepare("SELECT edition_id, starts_at, ends_at, enabled, created_at, map_id, time_in_seconds, "
                        "star_count, score_ranks, event_type FROM star_hunt_editions WHERE edition_id = ?");
    q.Bind(1, editionId);
    if (!q.Step()) return std::nullopt;
    // updatedAt repeats created_at, as the query selects no separate update time.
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

}  // namespace vg::backend_rules
