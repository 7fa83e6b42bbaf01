// The statistics of one stay in a world: counting, use and flight time, what is sent and when.

#include <gtest/gtest.h>

#include "services/events/AnalyticsController.h"
#include "tests/support/RecordingAnalytics.h"

using namespace vg;

namespace {

class StayTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        AnalyticsStopwatch::SetClock([this] { return now; });
        events = vg::testing::InstallRecordingAnalytics();
        rt.Step(1 / 60.f);
    }
    void TearDown() override { AnalyticsStopwatch::SetClock({}); }
    void Wait(int ms) { now += std::chrono::milliseconds(ms); }
    std::vector<vg::testing::RecordedEvent> Named(const std::string& name) const {
        std::vector<vg::testing::RecordedEvent> out;
        for (auto& e : *events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    engine::Runtime rt;
    std::chrono::steady_clock::time_point now;
    vg::testing::RecordedEvents events;
};

TEST_F(StayTest, AMultipleRemovalCountsEverywhereOnce) {
    AnalyticsController stay("meadow");
    stay.ToolSelected(ToolKind::Drill);
    Wait(2000);
    stay.MultipleBlocksRemoved({{"Block_001", 5}, {"Block_002", 3}}, ToolKind::Drill);
    stay.BlockAdded("Block_002", ToolKind::Drill);
    for (int i = 0; i < 3; ++i) stay.NpcInteractionMade("baker");
    stay.NpcInteractionMade("smith");
    ASSERT_TRUE(stay.SendAnalyticsEvents("meadow", 120.5f));
    auto session = Named("game_session");
    ASSERT_EQ(session.size(), 1u);
    EXPECT_EQ(session[0].Get("blocksRemoved"), "8");
    EXPECT_EQ(session[0].Get("blocksAdded"), "1");
    EXPECT_EQ(session[0].Get("npcInteractions"), "4");
    EXPECT_EQ(session[0].Get("flyTime"), "0.00000") << "a stay without flight";
    EXPECT_EQ(session[0].Get("farClipPlane"), "120.50000");
    EXPECT_EQ(session[0].Get("elapsedTime"), "2.00000");
    auto blocks = Named("block_interaction");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Get("blockType"), "Block_001");
    EXPECT_EQ(blocks[0].Get("removed"), "5");
    EXPECT_EQ(blocks[1].Get("removed"), "3");
    EXPECT_EQ(blocks[1].Get("added"), "1");
    auto npcs = Named("npc_interaction");
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[0].Get("npcType"), "baker");
    EXPECT_EQ(npcs[0].Get("interactionCount"), "3");
    auto tools = Named("tool_interaction");
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0].Get("toolType"), "Drill");
    EXPECT_EQ(tools[0].Get("blocksRemoved"), "8");
    EXPECT_EQ(tools[0].Get("timeUsed"), "2.00000");
}

TEST_F(StayTest, UseUnderASecondIsNotReported) {
    struct Case {
        int ms;
        bool sent;
    };
    for (const Case& c : {Case{1000, false}, Case{1001, true}}) {
        events->clear();
        AnalyticsController stay("meadow");
        stay.ToolSelected(ToolKind::Pickaxe);
        stay.CharacterEquipped("hero");
        Wait(c.ms);
        stay.SendAnalyticsEvents("meadow", 0);
        EXPECT_EQ(Named("tool_interaction").size(), c.sent ? 1u : 0u) << c.ms;
        EXPECT_EQ(Named("character_equip").size(), c.sent ? 1u : 0u) << c.ms;
    }
}

TEST_F(StayTest, UseAndFlightTimeFollowTheSelection) {
    AnalyticsController stay("meadow");
    stay.ToolSelected(ToolKind::Pickaxe);
    stay.CharacterEquipped("hero");
    Wait(1500);
    stay.ToolSelected(ToolKind::TNT);
    stay.StartFlyTimer("hero");
    Wait(2000);
    // Switching characters while flying moves the flight to the new one.
    stay.CharacterEquipped("pilot");
    stay.StartFlyTimer("pilot");
    Wait(3000);
    stay.StopFlyTimer("pilot");
    stay.StopFlyTimer("ghost");
    ASSERT_NE(stay.FindCharacter("ghost"), nullptr) << "stopping a flight first equips the character";
    stay.SendAnalyticsEvents("meadow", 0);
    std::map<std::string, std::string> toolTime, flyTime, useTime;
    for (auto& e : Named("tool_interaction")) toolTime[e.Get("toolType")] = e.Get("timeUsed");
    for (auto& e : Named("character_equip")) {
        flyTime[e.Get("characterId")] = e.Get("flyTime");
        useTime[e.Get("characterId")] = e.Get("timeUsed");
        EXPECT_EQ(e.Get("levelName"), "meadow");
    }
    EXPECT_EQ(toolTime, (std::map<std::string, std::string>{{"Pickaxe", "1.50000"}, {"TNT", "5.00000"}}));
    EXPECT_EQ(flyTime["hero"], "2.00000");
    EXPECT_EQ(flyTime["pilot"], "3.00000");
    EXPECT_EQ(useTime["hero"], "3.50000");
    EXPECT_EQ(flyTime.count("ghost"), 0u) << "under a second of use: not sent";
    EXPECT_EQ(Named("game_session")[0].Get("flyTime"), "5.00000");
}

TEST_F(StayTest, AStayAndAPlayAreSentOnce) {
    AnalyticsController stay("meadow");
    PlayGameEventController play("voxel", "meadow", "world_selector");
    Wait(4000);
    // Paused, then destroyed without a resume in between.
    EXPECT_TRUE(stay.SendAnalyticsEvents("meadow", 0));
    EXPECT_TRUE(play.LogEvent());
    EXPECT_FALSE(stay.SendAnalyticsEvents("meadow", 0));
    EXPECT_FALSE(play.LogEvent());
    EXPECT_EQ(Named("game_session").size(), 1u);
    auto plays = Named("play_game");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].revision, 3);
    EXPECT_EQ(plays[0].Get("timeUsage"), "4.00000");
    EXPECT_EQ(plays[0].Get("origin"), "world_selector");
    // The stay made at a resume starts from zero.
    AnalyticsController resumed("meadow");
    resumed.SetLoadingTime(0);
    resumed.SendAnalyticsEvents("meadow", 0);
    EXPECT_EQ(Named("game_session")[1].Get("loadTime"), "0.00000");
    EXPECT_EQ(Named("game_session")[1].Get("elapsedTime"), "0.00000");
}

}  // namespace
