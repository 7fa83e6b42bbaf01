/*
 * Builds the mission board, the mission configurations and the redemption replies from two
 * sources: settings named "mission." plus a type, and the rows of mission_claims. A redemption
 * checks the setting, the offered reward and earlier claims first, and a refusal returns before a
 * claim or reward is written. Only then does it record the claim and grant the reward, relying on
 * the caller's transaction to keep the two together. Daily quests are computed from the catalogue
 * for a given UTC day, so the configuration and the redemption of that day see the same ids.
 */
#include "server/backend/MissionsStore.h"

#include <algorithm>
#include <optional>

#include "server/ServiceClock.h"
#include "server/backend/BackendStoreRules.h"

namespace vg {

using Json = MissionsStore::Json;
using store::Connection;
using namespace backend_rules;

namespace {

// Integer division of a Unix time by this gives its UTC day: 172799 / 86400 is 1, and 172800 /
// 86400 is 2.
constexpr int64_t kDay = 86400;
// The first reward of a day needs a new UTC day and this long since the last reward.
constexpr int64_t kFirstOfDayGapSeconds = 5 * 3600;

void Record(Connection& db, int64_t account, const std::string& type, const std::string& date, const std::string& key,
            const std::string& claim) {
    // The stamp comes from the service clock, like the `now` of the checks, so a clock set by a
    // test governs both.
    RecordClaim(db, account, type, date, key, claim, TimeText(MissionsStore::Now()));
}

std::optional<std::time_t> LastClaim(Connection& db, int64_t account, const std::string& type) {
    // An aggregate without GROUP BY yields one row even when no claim matches. MAX is then NULL,
    // so the count is tested before the time is parsed.
    auto q = db.Prepare("SELECT COUNT(*), MAX(performed_at) FROM mission_claims WHERE account_id = ? AND mission_type = ?");
    q.Bind(1, account).Bind(2, type);
    q.Step();
    if (q.Int(0) == 0) return std::nullopt;
    return ParseTime(q.Text(1));
}

// Whether the next daily reward is the first of a day, and when the next one may be taken.
bool FirstOfTheDay(std::optional<std::time_t> last, std::time_t now) {
    if (!last) return true;
    // Both conditions must hold. After a reward at 22:00, a request at 01:00 is on a new day but
    // only 3 hours later, so it is a regular reward; from 03:00 on it is the first of the day.
    return now / kDay != *last / kDay && now - *last >= kFirstOfDayGapSeconds;
}

BackendReply Granted(int64_t account, const std::string& message) {
    BackendReply reply;
    reply.body = {{"user", UserId(account)}, {"message", message}, {"resultType", "SUCCESS"}};
    return reply;
}

}  // namespace

std::time_t MissionsStore::Now() { return ServiceClock::Now(); }

Json MissionsStore::DailyQuests(Connection& db, int64_t day) {
    const Json config = Setting(db, "mission.DAILY_QUEST");
    // A setting that is not an object goes back unchanged, so callers must test is_object() before
    // reading quests from the result.
    if (!config.is_object()) return config;
    const std::string date = DateText(static_cast<std::time_t>(day * kDay));
    Json quests = Json::array();
    const Json days = config.value("days", Json::array());
    if (days.is_array() && !days.empty()) {
        const int64_t count = static_cast<int64_t>(days.size());
        // The sets rotate by day number: with 7 sets, day 20000 takes index 1. Adding count before
        // the second remainder keeps the index in range for days before 1970, as day -1 of 3 sets
        // gives -1, then 2. Each quest is a copy, so the id and date can be changed.
        for (Json quest : days[static_cast<std::size_t>(((day % count) + count) % count)]) {
            quest["id"] = quest.value("id", std::string()) + "_" + date;
            quest["date"] = date;
            quests.push_back(std::move(quest));
        }
    } else {
        // Without a list of day sets the same quests serve each day. They keep their catalogue
        // ids, and only the date tells one day's claim from another's.
        for (Json quest : config.value("quests", Json::array())) {
            quest["date"] = date;
            quests.push_back(std::move(quest));
        }
    }
    return {{"quests", std::move(quests)}, {"type", "DAILY_QUEST"}};
}

Json MissionsStore::MissionBoard(Connection& db, int64_t account) {
    BackendStore::EnsurePlayer(db, account);
    Json missions = Json::array();
    // This order is also the order of the entries on the board; a type without claims is left out.
    for (const char* type : {"WELCOME", "DAILY", "SIGN_UP", "DAILY_QUEST"}) {
        auto q = db.Prepare("SELECT COUNT(*), MAX(performed_at) FROM mission_claims WHERE account_id = ? AND mission_type = ?");
        q.Bind(1, account).Bind(2, type);
        q.Step();
        const int64_t count = q.Int(0);
        if (count == 0) continue;
        const std::string last = q.Text(1);
        Json entry = {{"missionType", type},     {"status", "COMPLETED"}, {"completionTimes", count},
                      {"lastCompletedAt", last}, {"nextAvailableAt", ""}, {"quests", Json::array()}};
        const std::string t = type;
        if (t == "DAILY") {
            entry["status"] = "REPEATING";
            // The next time is counted from the latest claim, whichever option that claim used.
            entry["nextAvailableAt"] = TimeText(ParseTime(last) + kRegularDailyIntervalSeconds);
        } else if (t == "DAILY_QUEST") {
            entry["status"] = "REPEATING";
            // Rounds up to the next UTC midnight: one hour into day 20000 gives 20001 * 86400 =
            // 1728086400. Exactly at midnight it gives the following one.
            entry["nextAvailableAt"] = TimeText(static_cast<std::time_t>((Now() / kDay + 1) * kDay));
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

BackendReply MissionsStore::MissionConfiguration(Connection& db, const std::string& type) {
    BackendReply reply;
    // Daily quests need today's set and dated ids; the other types return their setting as stored.
    // A missing setting fails the object test below in both cases and becomes a 404.
    Json config = type == "DAILY_QUEST" ? DailyQuests(db, Now() / kDay) : Setting(db, "mission." + type);
    if (!config.is_object()) {
        reply.status = 404;
        reply.body = {{"message", "no such mission"}};
        return reply;
    }
    reply.body = std::move(config);
    return reply;
}

BackendReply MissionsStore::RedeemMission(Connection& db, int64_t account, const Json& body) {
    BackendStore::EnsurePlayer(db, account);
    const std::string type = Text(body, "missionType"), claim = Text(body, "missionClaims");
    const std::string date = Text(body, "missionDate"), questId = Text(body, "questId");
    const std::time_t now = Now();
    // These two types can be redeemed once per account, so an earlier claim of the type refuses
    // the request whatever its date.
    if (type == "WELCOME" || type == "SIGN_UP") {
        const Json config = Setting(db, "mission." + type);
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        if (claim != "FREE") return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        if (ClaimCount(db, account, type) > 0)
            return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the mission was already redeemed");
        // The date and key stay empty because the claim belongs to no day and no quest.
        Record(db, account, type, "", "", claim);
        if (type == "WELCOME") {
            for (const auto& item : config.value("itemRewards", Json::array()))
                Grant(db, account, item.value("id", std::string()), item.value("type", std::string()));
        } else {
            // The single item is optional: a missing itemReward or an empty id skips the grant,
            // and the coins are still added.
            const Json item = config.value("itemReward", Json::object());
            if (!item.value("id", std::string()).empty())
                Grant(db, account, item.value("id", std::string()), item.value("type", std::string()));
            // A missing coinReward counts as 0 and a negative one is raised to 0, so signing up
            // cannot take coins away.
            AddCoins(db, account, std::max<int64_t>(0, config.value("coinReward", int64_t{0})));
        }
        return Granted(account, "mission redeemed");
    }
    if (type == "DAILY") {
        const Json config = Setting(db, "mission.DAILY");
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        const auto last = LastClaim(db, account, type);
        const bool first = FirstOfTheDay(last, now);
        // The option is chosen before the claim is checked, so a claim offered only in the other
        // option is refused.
        const Json option = config.value(first ? "firstOfTheDayOption" : "regularOption", Json::object());
        if (!Offered(option, claim)) return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        // `last` is empty only when `first` is true, so the dereference is reached only with an
        // earlier claim. The first reward of a day skips this wait.
        if (!first && now < *last + kRegularDailyIntervalSeconds)
            return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the next reward is not available yet");
        const int64_t coins = CoinsOf(option.value("coinRewards", Json::object()), claim);
        // A negative amount means the claim has no coin reward. Refusing before Record leaves the
        // player's claim unused.
        if (coins < 0) return MissionRefused(account, "ERROR_PROCESSING_REWARD", "the reward has no coins");
        const std::string today = DateText(now);
        // The key numbers the claims of the day: with two counted today, the new one gets "3".
        Record(db, account, type, today, std::to_string(ClaimCount(db, account, type, today, false) + 1), claim);
        AddCoins(db, account, coins);
        return Granted(account, "daily reward redeemed");
    }
    if (type == "DAILY_QUEST") {
        const auto day = DayOf(date);
        const int64_t today = now / kDay;
        if (questId.empty() || !day) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such quest");
        // The catalogue is built for the quest's own day, not today, because the ids may carry
        // that date. Otherwise a quest from yesterday would not be found.
        const Json config = DailyQuests(db, *day);
        if (!config.is_object()) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
        std::optional<Json> quest;
        // The loop runs to the end, so among quests with the same id the last one counts.
        for (const auto& q : config.value("quests", Json::array()))
            if (q.value("id", std::string()) == questId) quest = q;
        if (!quest) return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such quest");
        // The window includes today and the six days before it: when today is day 100, days 94 to
        // 100 pass, while 93 and 101 are refused.
        if (*day > today || *day <= today - QuestRedeemDays)
            return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the quest is not of these days");
        if (claim != "FREE" && claim != "AD_REWARD")
            return MissionRefused(account, "ERROR_INVALID_REWARD", "this reward is not offered");
        // The claim kind is not part of this lookup, so a quest redeemed as FREE cannot be
        // redeemed again as AD_REWARD.
        auto done = db.Prepare("SELECT 1 FROM mission_claims WHERE account_id = ? AND mission_type = 'DAILY_QUEST' AND "
                               "mission_date = ? AND quest_id = ?");
        done.Bind(1, account).Bind(2, date).Bind(3, questId);
        if (done.Step()) return MissionRefused(account, "ERROR_CANNOT_REDEEM_MISSION", "the quest was already redeemed");
        const int64_t coins = CoinsOf(quest->value("coinRewards", Json::object()), claim);
        if (coins < 0) return MissionRefused(account, "ERROR_PROCESSING_REWARD", "the quest has no coins");
        Record(db, account, type, date, questId, claim);
        AddCoins(db, account, coins);
        return Granted(account, "quest redeemed");
    }
    return MissionRefused(account, "ERROR_MISSION_NOT_FOUND", "no such mission");
}

}  // namespace vg
