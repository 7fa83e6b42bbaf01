// The local game backend's missions on the service's own clock: the day's quests change at UTC
// midnight, finished quests are collected once, the daily reward's first and regular rewards
// follow their days and intervals, and parallel redemptions grant once.

#include <thread>
#include <vector>

#include "server/ServiceClock.h"
#include "server/backend/MissionsStore.h"
#include "tests/server/backend/BackendServiceFixture.h"

namespace vgtest {
namespace {

constexpr std::time_t kDay = 86400;
// 2026-12-31T00:00:00Z.
constexpr std::time_t kNewYearsEve = 1798675200;

class MissionsService : public BackendServiceFixture {
public:
    // The clock is replaced before the base SetUp, so the mounting of the routes and the issuing
    // of the token already run on the test's time.
    void SetUp() override {
        vg::ServiceClock::Source() = [this] { return now; };
        BackendServiceFixture::SetUp();
    }
    // The reverse order: the server stops first, then the source is cleared. The lambda holds this
    // fixture's address, so it must not stay installed after the test.
    void TearDown() override {
        BackendServiceFixture::TearDown();
        vg::ServiceClock::Source() = nullptr;
    }
    Reply Redeem(const std::string& type, const std::string& claim, const std::string& date = "",
                 const std::string& quest = "") {
        return Post("mission/v1.1/redeem",
                    {{"missionType", type}, {"missionClaims", claim}, {"missionDate", date}, {"questId", quest}});
    }
    int64_t Coins() { return Get("economy/v1/user/coins").body["balance"].get<int64_t>(); }
    Json Quests() { return Get("catalog/v1/mission/DAILY_QUEST").body["quests"]; }
    // Returns a copy, since the list is local, and a null Json when the board has no mission of
    // that type; callers can tell by is_object.
    Json Board(const std::string& type) {
        const Json missions = Get("user/v1/missionBoard").body["missions"];
        for (const auto& m : missions)
            if (m["missionType"] == type) return m;
        return Json();
    }

    std::time_t now = kNewYearsEve + 10 * 3600;
};

TEST_F(MissionsService, EachUtcDayHasItsOwnQuestsDatedThatDay) {
    // One second before midnight, so the single second added below is enough to change the day.
    now = kNewYearsEve + kDay - 1;  // 23:59:59
    const Json eve = Quests();
    ASSERT_FALSE(eve.empty());
    for (const auto& q : eve) {
        EXPECT_EQ(q["date"], "2026-12-31");
        EXPECT_NE(q["id"].get<std::string>().find("2026-12-31"), std::string::npos) << "ids are the day's own";
    }
    now += 1;  // midnight: the next day's quests, under other ids
    const Json newYear = Quests();
    ASSERT_FALSE(newYear.empty());
    for (const auto& q : newYear) EXPECT_EQ(q["date"], "2027-01-01");
    // Ids must differ between days, or a quest collected on one day would count as collected on
    // the next.
    EXPECT_NE(eve[0]["id"], newYear[0]["id"]);
}

TEST_F(MissionsService, AQuestIsCollectedOnceWithinItsWeekAndTheBoardListsIt) {
    const Json quest = Quests()[0];
    const std::string id = quest["id"], date = quest["date"];
    const int64_t before = Coins();
    ASSERT_EQ(Redeem("DAILY_QUEST", "AD_REWARD", date, id).status, 200);
    EXPECT_EQ(Coins(), before + quest["coinRewards"]["AD_REWARD"].get<int64_t>());
    // The quest was taken with AD_REWARD, and asking with FREE is still refused: the two claims
    // share one collection.
    EXPECT_EQ(Redeem("DAILY_QUEST", "FREE", date, id).body["resultType"], "ERROR_CANNOT_REDEEM_MISSION");
    const Json board = Board("DAILY_QUEST");
    ASSERT_TRUE(board.is_object());
    EXPECT_EQ(board["quests"][0]["questId"], id);
    EXPECT_EQ(board["nextAvailableAt"], "2027-01-01T00:00:00Z") << "new quests come at the next UTC midnight";

    // Yesterday's finished quest can still be collected the next day, not a week later.
    const Json second = Quests()[1];
    // The second quest was read on 31 December and is collected on 1 January at 10:00, with its
    // own date in the request.
    now += kDay;
    EXPECT_EQ(Redeem("DAILY_QUEST", "FREE", second["date"], second["id"]).status, 200);
    // This quest is dated 1 January. Seven days later it is 8 January, and the quest can no longer
    // be collected.
    const Json third = Quests()[2];  // today's
    now += 7 * kDay;
    EXPECT_EQ(Redeem("DAILY_QUEST", "FREE", third["date"], third["id"]).body["resultType"],
              "ERROR_CANNOT_REDEEM_MISSION");
    // A quest of a day not yet come is refused too.
    now -= 9 * kDay;
    // Nine days back from 8 January is 30 December, two days before the quest's date.
    EXPECT_EQ(Redeem("DAILY_QUEST", "FREE", third["date"], third["id"]).body["resultType"],
              "ERROR_CANNOT_REDEEM_MISSION");
}

TEST_F(MissionsService, TheFirstDailyRewardNeedsANewUtcDayAndFiveHoursTheRegularOnesFourHours) {
    now = kNewYearsEve + 23 * 3600;  // 23:00
    const int64_t start = Coins();
    ASSERT_EQ(Redeem("DAILY", "FREE").status, 200);  // first of the day: 20
    EXPECT_EQ(Coins(), start + 20);
    EXPECT_EQ(Board("DAILY")["lastCompletedAt"], "2026-12-31T23:00:00Z");
    // 23:00 plus the four hours of a regular reward. A first reward would need five hours, so
    // 04:00, and the board gives the earlier time.
    EXPECT_EQ(Board("DAILY")["nextAvailableAt"], "2027-01-01T03:00:00Z");

    // The steps build on each other, as a success restarts the interval. At 01:00 the day is new
    // but only two hours have passed, so the reward still counts as a regular one. At 03:00 four
    // hours have passed, not five, so it pays the regular 30. At 05:00 only two hours have passed
    // since then. The last step comes 31 hours after the 03:00 reward, on a new day, and pays 20
    // again.
    struct Step {
        std::time_t at;
        const char* claim;
        const char* result;
        int64_t coins;
    } steps[] = {
        {kNewYearsEve + kDay + 1 * 3600, "AD_REWARD", "ERROR_CANNOT_REDEEM_MISSION", 0},  // 01:00: a regular one, too soon
        {kNewYearsEve + kDay + 1 * 3600, "FREE", "ERROR_INVALID_REWARD", 0},  // regular rewards are ad-only
        {kNewYearsEve + kDay + 3 * 3600, "AD_REWARD", "SUCCESS", 30},         // 03:00: the regular one
        {kNewYearsEve + kDay + 5 * 3600, "AD_REWARD", "ERROR_CANNOT_REDEEM_MISSION", 0},  // 05:00: 4 hours not passed
        {kNewYearsEve + 2 * kDay + 10 * 3600, "FREE", "SUCCESS", 20},  // the next day: a first reward again
    };
    int64_t expected = start + 20;
    for (const auto& s : steps) {
        now = s.at;
        EXPECT_EQ(Redeem("DAILY", s.claim).body["resultType"], s.result) << s.at;
        expected += s.coins;
        // Checked after refusals too, where the step adds 0.
        EXPECT_EQ(Coins(), expected) << s.at;
    }
    // The 23:00 reward and the two successful steps; refusals do not count.
    EXPECT_EQ(Board("DAILY")["completionTimes"], 3);
}

TEST_F(MissionsService, ParallelRedemptionsOfOneGiftGrantItOnce) {
    const int64_t before = Coins();
    std::vector<std::thread> threads;
    std::vector<int> statuses(6);
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] {
            // Each thread has its own client, because requests through one shared client would
            // wait for each other and never meet in the server.
            httplib::Client own("127.0.0.1", server.Port());
            auto r = own.Post("/api/mission/v1.1/redeem", {{"Authorization", "Bearer " + token}},
                              Json{{"missionType", "SIGN_UP"}, {"missionClaims", "FREE"}, {"missionDate", ""}, {"questId", ""}}.dump(),
                              "application/json; charset=utf-8");
            // The vector already has its six elements and each thread writes only its own, so no
            // lock is needed. 0 means that no response came.
            statuses[i] = r ? r->status : 0;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    // Counting the refusals as well shows that the other five got a proper answer, not a server
    // error or a lost connection.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 422), 5);
    // One grant of the 200 coins that SIGN_UP pays; two grants would show as 400.
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(Board("SIGN_UP")["completionTimes"], 1);
}

}  // namespace
}  // namespace vgtest
