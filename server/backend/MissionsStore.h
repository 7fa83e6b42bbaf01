#pragma once
// The local game backend's missions: the player's mission board, the four mission
// configurations (the daily quests change with every UTC day) and redemption, each inside the
// caller's transaction, so a reward is granted with its claim or not at all, and never twice.
// Every date is taken from the service's own clock, which tests set.

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "server/backend/BackendStore.h"

namespace vg {

class MissionsStore {
public:
    using Json = BackendStore::Json;

    // The service's clock (seconds since 1970, UTC), ServiceClock's.
    static std::time_t Now();

    static Json MissionBoard(store::Connection& db, int64_t account);
    static BackendReply MissionConfiguration(store::Connection& db, const std::string& type);
    static BackendReply RedeemMission(store::Connection& db, int64_t account, const Json& body);

    // The daily quests of the UTC day `day` (days since 1970): the day's set of the quest
    // catalogue, each id made unique to the day, dated that day.
    static Json DailyQuests(store::Connection& db, int64_t day);
    // How long a finished quest can still be collected.
    static constexpr int64_t QuestRedeemDays = 7;
};

}  // namespace vg
