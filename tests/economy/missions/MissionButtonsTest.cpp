// The quest button's badge and the daily reward button's countdown, on mission control against
// the local game backend with the test clock.

#include "economy/missions/ui/DailyQuestButtonController.h"
#include "economy/missions/ui/DailyRewardUiController.h"
#include "engine/ui/Text.h"
#include "ui/extensions/DateTimeUtil.h"
#include "tests/economy/missions/MissionsFixture.h"

namespace vgtest {
namespace {

using MissionButtons = MissionsFixture;

std::shared_ptr<vg::WorldSelectionConfig> World(const char* id) {
    auto config = std::make_shared<vg::WorldSelectionConfig>();
    config->WorldData.WorldId = id;
    return config;
}

TEST_F(MissionButtons, OnlyQuestsTheBoardCanShowLightTheBadge) {
    StartMissions();
    auto* entity = engine::Entity::Create("QuestButton");
    auto* button = entity->AddComponent<vg::DailyQuestButtonController>();
    button->_badge = engine::Entity::Create("Badge", entity);
    button->_worldConfigs = {World("Flatland")};
    rt.Step(1 / 60.f);
    // 2026-12-31: two meadow quests and one of the isles; the button knows only the flatland.
    EXPECT_FALSE(button->BadgeShown()) << "quests of worlds the board does not know never light it";
    button->_worldConfigs.push_back(World("MEADOW"));
    button->DailyQuestEnabled();
    EXPECT_TRUE(button->BadgeShown());

    // Interact quests and redeemed ones do not count.
    for (const auto& r : Quests()->GetCurrentQuestsAvailable())
        if (r->_questInfo._mapId == "meadow") r->_isAlreadyRedeemed = true;
    vg::DailyQuest tap;
    tap._id = "tap";
    tap._date = "2026-12-31";
    tap._mapId = "meadow";
    tap._target._id = "npcvillager";
    tap._actionType = vg::ActionTypeEnum::Interact;
    tap._actionQuantity = 1;
    auto config = *Quests()->QuestConfig();
    config.DailyQuests.push_back(tap);
    Quests()->SetQuestConfig(config);
    Quests()->SetMission(Quests()->Mission());
    EXPECT_FALSE(button->BadgeShown());

    // The button going drops only its own callback.
    int other = 0;
    const int kept = Quests()->AddDailyIsPreparedListener([&] { ++other; });
    engine::Runtime::Get().Destroy(entity);
    Settle();
    other = 0;
    Quests()->SetMission(std::nullopt);
    EXPECT_EQ(other, 1);
    Quests()->RemoveIsPreparedListener(kept);
}

TEST_F(MissionButtons, TheDailyRewardCountsDownFrameTimeAndRestartsForAnotherAccount) {
    StartMissions();
    auto* entity = engine::Entity::Create("DailyReward");
    entity->SetActive(false);
    auto* daily = entity->AddComponent<vg::DailyRewardUiController>();
    daily->_timerText = engine::Entity::Create("Timer", entity)->AddComponent<engine::Text>();
    daily->_badge = engine::Entity::Create("Badge", entity);
    daily->_available = engine::Entity::Create("Available", entity);
    daily->_unavailable = engine::Entity::Create("Unavailable", entity);
    entity->SetActive(true);
    rt.Step(1 / 60.f);
    EXPECT_TRUE(daily->IsFirstReward()) << "never claimed: the day's first reward";
    EXPECT_TRUE(daily->_badge->ActiveSelf());

    // Claimed at 09:00: the regular reward is four hours on; the countdown runs on frame time.
    vg::DailyRewardMission claimed;
    claimed.Type = vg::MissionType::Daily;
    claimed.Status = vg::MissionStatus::Repeating;
    claimed.LastCompletedAt = kNewYearsEve + 9 * 3600;
    claimed.NextAvailableAt = kNewYearsEve + 13 * 3600;
    Rewards()->SetMission(claimed);
    EXPECT_TRUE(daily->CountingDown());
    EXPECT_FALSE(daily->IsFirstReward() || daily->IsRegularReward());
    EXPECT_FALSE(daily->_available->ActiveSelf());
    for (int i = 0; i < 60; ++i) rt.Step(60.f);  // an hour of frames; the wall clock stays
    EXPECT_TRUE(daily->CountingDown());
    EXPECT_EQ(daily->_timerText->text, vg::DateTimeUtil::GetFormattedRichText(2 * 3600));

    // Another account signs in: its board restarts the countdown from its own time.
    claimed.NextAvailableAt = kNewYearsEve + 10 * 3600 + 30 * 60;
    Rewards()->SetMission(claimed);
    rt.Step(1.f);
    EXPECT_EQ(daily->_timerText->text, vg::DateTimeUtil::GetFormattedRichText(30 * 60 - 1));
    for (int i = 0; i < 31; ++i) rt.Step(60.f);
    EXPECT_FALSE(daily->CountingDown());
    EXPECT_TRUE(daily->IsRegularReward()) << "when the countdown ends, the regular reward waits";
    EXPECT_TRUE(daily->_available->ActiveSelf());
    engine::Runtime::Get().Destroy(entity);
}

}  // namespace
}  // namespace vgtest
