/*
 * Replaces the clocks, the world id and the block list that mission code reads through
 * process-wide hooks, then starts mission control and gives tests short ways to reach its quests
 * and rewards. SetUp installs the hooks before the base fixture sets up, and TearDown removes them
 * last. A test calls StartMissions before Quests, Rewards or Record, since these go through
 * control, which is null until then. The hooks read now and world at each call, so a test moves
 * time or changes world by assigning the member.
 */
#pragma once
// Mission control in a real runtime against the local game backend, with one test clock set
// into both the game and the service, block names of the green-hills kinds, and a world id.

#include <chrono>
#include <ctime>

#include "economy/missions/BaseQuestControl.h"
#include "economy/missions/MissionControl.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/core/Time.h"
#include "server/ServiceClock.h"
#include "server/backend/MissionsStore.h"
#include "tests/backend/BackendFixture.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"

namespace vgtest {

// 2026-12-31T00:00:00Z.
constexpr std::time_t kNewYearsEve = 1798675200;
constexpr std::time_t kDay = 86400;

class MissionsFixture : public BackendFixture {
public:
    void SetUp() override {
        engine::Clock::SetUtcSource([this] { return std::chrono::system_clock::from_time_t(now); });
        vg::ServiceClock::Source() = [this] { return now; };
        vg::BaseQuestControl::CurrentWorldId() = [this] { return world; };
        vg::BlockBaseList list;
        // Only the first pair spells out its type; the braced ones after it are converted to the
        // same type.
        for (auto [type, name] : {std::pair{vg::BlockType::Block_000, "Grass"}, {vg::BlockType::Block_001, "Stone"},
                                  {vg::BlockType::Block_002, "Dirt"}}) {
            auto base = std::make_shared<vg::BlockBase>();
            base->name = name;
            list.list.push_back({name, type, base, ""});
        }
        vg::BlockTypes::Init(list);
        BackendFixture::SetUp();
    }
    // The hooks capture this fixture, so they must be gone before it is destroyed. They are
    // cleared after the control's entity is destroyed and settled, so code running during that
    // teardown still finds a clock and a world.
    void TearDown() override {
        BackendFixture::TearDown();
        // A test that never called StartMissions has no control to destroy.
        if (control) engine::Runtime::Get().Destroy(&control->GetEntity());
        Settle();
        vg::BlockTypes::Free();
        vg::BaseQuestControl::CurrentWorldId() = nullptr;
        vg::ServiceClock::Source() = nullptr;
        engine::Clock::Reset();
    }

    // Starts mission control and waits for the first board and the quests.
    void StartMissions() {
        if (!player) {
            player = engine::Entity::Create("PlayerDataManager")->AddComponent<vg::PlayerDataManager>();
            player->Setup();
        }
        control = engine::Entity::Create("MissionControl")->AddComponent<vg::MissionControl>();
        // A frame runs before the controllers are read, and the check below it stops the helper
        // before a null controller is used.
        rt.Step(1 / 60.f);
        ASSERT_NE(control->DailyQuestController(), nullptr);
        manager->FetchMissions();
        ASSERT_TRUE(Pump([&] { return Quests()->QuestConfig().has_value() && Rewards()->IsPrepared(); }));
    }
    vg::DailyQuestController* Quests() { return control->DailyQuestController(); }
    vg::DailyRewardMissionController* Rewards() { return control->DailyRewardMissionController(); }
    // Finds the first available quest whose id starts with the prefix, or null. The match is not
    // exact: "q1" would also find "q10" if that came first.
    vg::QuestRecord Record(const std::string& prefix) {
        for (const auto& r : Quests()->GetCurrentQuestsAvailable())
            if (r->_questInfo._id.rfind(prefix, 0) == 0) return r;
        return nullptr;
    }
    void Broadcast(auto message) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(std::move(message));
        Settle();
    }

    // 10:00 UTC, 14 hours short of the next midnight.
    std::time_t now = kNewYearsEve + 10 * 3600;
    std::string world = "meadow";
    vg::MissionControl* control = nullptr;
    vg::PlayerDataManager* player = nullptr;
};

}  // namespace vgtest
