// Mission control against the local game backend: boards reach their controllers, the welcome
// gift is asked once per board, the sign-up gift's retries are bounded and spaced, sign-out
// clears the player's missions and fetches the configurations again, and the daily reward's
// first reward follows UTC days.

#include "tests/economy/missions/MissionsFixture.h"

namespace vgtest {
namespace {

using MissionControlFlow = MissionsFixture;

std::size_t Redeems(vg::LocalServer& server) { return server.RequestsFor("/api/mission/v1.1/redeem").size(); }

TEST_F(MissionControlFlow, TheWelcomeGiftIsAskedOncePerBoardUntilTheBoardListsItCompleted) {
    vg::WelcomeMissionController::HasPassedWelcomeScreen() = [] { return true; };
    StartMissions();
    ASSERT_TRUE(Pump([&] { return Redeems(server) == 1; })) << "the first board asks for the gift";
    Settle();
    // Boards arriving while it is asked, or before the backend lists it, ask no more.
    for (int i = 0; i < 3; ++i) control->MissionBoardSuccess({});
    manager->FetchMissions();
    ASSERT_TRUE(Pump([&] { return control->WelcomeMissionController()->Mission().has_value(); }));
    Settle();
    EXPECT_EQ(Redeems(server), 1u);
    EXPECT_TRUE(vg::WelcomeMissionController::HasCompletedWelcomeMission(control->WelcomeMissionController()->Mission()));
    vg::WelcomeMissionController::HasPassedWelcomeScreen() = nullptr;
}

TEST_F(MissionControlFlow, SignUpRedemptionRetriesABoundedNumberOfTimesWithGrowingWaits) {
    StartMissions();
    server.ClearRequests();
    vg::ServerFault broken;
    broken.status = 500;
    broken.times = -1;
    server.AddFault("/api/mission/v1.1/redeem", broken);
    control->RedeemSignUpMission();
    ASSERT_TRUE(Pump([&] { return Redeems(server) == 1; }));
    // Retries come after 2, 4, 8, 16 and 32 seconds of play; none comes sooner.
    float waited = 0;
    std::vector<float> at;
    while (waited < 120) {
        rt.Step(0.25f);
        waited += 0.25f;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (Redeems(server) > at.size() + 1) at.push_back(waited);
        ASSERT_TRUE(Pump([] { return engine::HttpClient::Shared().ActiveTransfers() == 0; }));
    }
    EXPECT_EQ(Redeems(server), 1u + vg::SignUpMissionController::MaxRetries);
    ASSERT_EQ(at.size(), static_cast<std::size_t>(vg::SignUpMissionController::MaxRetries));
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GT(at[i] - at[i - 1], at[i - 1] - (i > 1 ? at[i - 2] : 0.f));
    EXPECT_EQ(bus.Count("Connection"), 0);

    // A refusal for good ends it at once.
    server.ClearFaults();
    control->RedeemSignUpMission();
    ASSERT_TRUE(Pump([&] { return Redeems(server) == 7u && !control->SignUpMissionController()->IsRedeeming(); }));
    control->SignUpMissionController()->SetMission(std::nullopt);
    control->RedeemSignUpMission();
    ASSERT_TRUE(Pump([&] { return Redeems(server) == 8u; }));
    for (int i = 0; i < 200; ++i) rt.Step(0.25f);
    EXPECT_EQ(Redeems(server), 8u) << "CannotRedeemMission is not asked again";
}

TEST_F(MissionControlFlow, SignOutClearsTheMissionsAndFetchesEveryConfigurationAgain) {
    StartMissions();
    ASSERT_TRUE(Pump([&] { return control->SignUpMissionController()->Config().has_value(); }));
    EXPECT_EQ(control->SignUpMissionController()->Config()->CoinReward, 200);
    vg::MissionControl::SetHasOpenedStoreOnceEver(false);
    EXPECT_EQ(engine::Settings::GetInt(vg::MissionControl::HasOpenedStoreKey, -1), 0) << "false stores 0";
    vg::MissionControl::SetHasOpenedStoreOnceEver(true);
    EXPECT_TRUE(vg::MissionControl::HasOpenedStoreOnceEver());

    server.ClearRequests();
    control->SignOut();
    EXPECT_FALSE(Rewards()->IsPrepared());
    EXPECT_FALSE(Quests()->QuestConfig().has_value());
    EXPECT_FALSE(engine::Settings::HasKey(vg::MissionControl::HasOpenedStoreKey));
    ASSERT_TRUE(Pump([&] { return control->SignUpMissionController()->Config().has_value(); }))
        << "the sign-up window's coin amount comes back after a sign-out";
    manager->FetchMissions();
    ASSERT_TRUE(Pump([&] { return Rewards()->IsPrepared() && Quests()->QuestConfig().has_value(); }));
    EXPECT_EQ(server.RequestsFor("/api/catalog/v1/mission/DAILY").size(), 1u);
    EXPECT_EQ(server.RequestsFor("/api/catalog/v1/mission/DAILY_QUEST").size(), 1u);
}

TEST_F(MissionControlFlow, TheFirstDailyRewardFollowsUtcDays) {
    StartMissions();
    EXPECT_EQ(Rewards()->Mission()->Status, vg::MissionStatus::None) << "a board without the daily entry";
    EXPECT_TRUE(Rewards()->IsFirstDailyOfTheDay());
    EXPECT_EQ(Rewards()->FirstDailyValue, 20);
    EXPECT_EQ(Rewards()->RegularDailyValue, 30);

    vg::DailyRewardMission claimed;
    claimed.Type = vg::MissionType::Daily;
    claimed.Status = vg::MissionStatus::Repeating;
    struct Case {
        std::time_t last, at;
        bool first;
    } cases[] = {
        {kNewYearsEve + 23 * 3600, kNewYearsEve + kDay + 1 * 3600, false},  // 23:00 then 01:00: under 5 hours
        {kNewYearsEve + 23 * 3600, kNewYearsEve + kDay + 4 * 3600, true},   // 04:00: a new day, 5 hours on
        {kNewYearsEve + 10 * 3600, kNewYearsEve + 2 * kDay + 9 * 3600, true},  // two days on, any hour
        {kNewYearsEve + 1 * 3600, kNewYearsEve + 22 * 3600, false},  // the same UTC day
        {vg::MissionDates::Earliest, kNewYearsEve, true},            // an empty date reads as the earliest
    };
    for (const auto& c : cases) {
        claimed.LastCompletedAt = c.last;
        Rewards()->SetMission(claimed);
        EXPECT_EQ(Rewards()->IsFirstDailyOfTheDay(c.at), c.first) << c.last << " -> " << c.at;
    }
}

}  // namespace
}  // namespace vgtest
