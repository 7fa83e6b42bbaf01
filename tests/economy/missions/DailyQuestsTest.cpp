// The daily quests against the local game backend on one test clock: a day's quests appear,
// progress with placed and removed blocks and NPC taps in their world, complete, are redeemed
// once, and the next UTC day brings new ones.

#include "economy/missions/DailyQuestPersistenceController.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "tests/economy/missions/MissionsFixture.h"
#include "vocabulary/messages/NpcInteractionMessage.h"

namespace vgtest {
namespace {

using vg::BlockType;
using DailyQuests = MissionsFixture;

// Drives daily quests from the backend's board to the paid reward, on a clock the tests set. The
// board's config and mission give each countable quest a counter, and block and NPC messages then
// raise the progress in that quest's record. Progress is also written to the device settings as
// JSON, from which a restarted mission control can go on without the service. The tests watch the
// same record objects throughout, so a change shows up without looking them up again. The last
// test needs no backend and covers only the JSON reading and writing.
TEST_F(DailyQuests, ADaysQuestsProgressCompleteRedeemOnceAndTheNextDayBringsNewOnes) {
    StartMissions();
    // 2026-12-31: place 8 stone in the meadow, remove 12 dirt in the meadow, 6 planks on the isles as the flyer.
    auto build = Record("quest_build_stone");
    auto destroy = Record("quest_destroy_dirt");
    ASSERT_TRUE(build && destroy);
    EXPECT_EQ(build->_questInfo._date, "2026-12-31");
    EXPECT_EQ(build->_questInfo._actionType, vg::ActionTypeEnum::Build);
    EXPECT_EQ(Quests()->ActiveControls(), 3u);

    std::vector<int> realtime;
    const int listener = Quests()->AddDailyRealtimeQuestListener([&](const vg::QuestRecord& r) { realtime.push_back(r->_actionProgress); });
    // Seven of the eight blocks: one short, so a block wrongly counted below would complete the
    // quest and show at once.
    for (int i = 0; i < 7; ++i) Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_000));  // grass: another quest's kind
    EXPECT_EQ(build->_actionProgress, 7);
    world = "flatland";
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));  // the wrong world counts nothing
    EXPECT_EQ(build->_actionProgress, 7);
    world = "Meadow";  // world ids compare in lower case
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    EXPECT_TRUE(build->_isCompleted);
    // Ten blocks were placed, but the grass and the flatland stone raised no callback.
    EXPECT_EQ(realtime, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // One action removing several kinds counts the matching kind's blocks.
    Broadcast(vg::OnBlockDestroyedMessage({{BlockType::Block_002, 5}, {BlockType::Block_000, 9}}));
    // 5 of the 12 dirt blocks; the 9 grass blocks in the same message are left out. The quest
    // stays unfinished, which the change of day below relies on.
    EXPECT_EQ(destroy->_actionProgress, 5);
    // The callback writes to a local list, so it is taken off by its id once the list has been
    // checked.
    Quests()->RemoveRealtimeQuestListener(listener);

    // The progress is on the device.
    std::vector<vg::QuestRecord> stored;
    ASSERT_TRUE(vg::DailyQuestPersistenceController::FromJson(
        engine::Settings::GetString(vg::DailyQuestPersistenceController::Key), stored));
    // All three quests are stored, the untouched one included, with the stone quest first and the
    // dirt quest second.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored[0]->_isCompleted);
    EXPECT_EQ(stored[1]->_actionProgress, 5);

    const int64_t before = ServerCoins();
    int redeemed = 0;
    std::vector<int> errors;
    auto redeem = [&] {
        Quests()->RedeemQuest([&] { ++redeemed; }, [&](int s, const std::string&) { errors.push_back(s); }, "DAILY_QUEST",
                              "FREE", vg::MissionDates::FormatDate(build->_questInfo.Date()), build->_questInfo._id);
    };
    redeem();
    ASSERT_TRUE(Pump([&] { return redeemed == 1; }));
    EXPECT_TRUE(build->_isAlreadyRedeemed);
    EXPECT_EQ(ServerCoins(), before + 20);
    // The record is already marked as redeemed, yet the call still goes out; the refusal arrives
    // through the error callback and the coins stay at before + 20.
    redeem();  // a second claim is refused by the backend
    ASSERT_TRUE(Pump([&] { return errors.size() == 1; }));
    EXPECT_EQ(errors[0], static_cast<int>(vg::BrimbleCloudsStatus::CannotRedeemMission));
    EXPECT_EQ(ServerCoins(), before + 20);

    // The board lists the quest as completed: the next pass keeps the record but counts nothing for it.
    manager->FetchMissions();
    ASSERT_TRUE(Pump([&] { return Quests()->Mission().has_value() && !Quests()->Mission()->Quests.empty(); }));
    EXPECT_TRUE(Record("quest_build_stone")->_isAlreadyRedeemed);

    // Midnight UTC on both clocks: the next board brings the new day's quests; the old unfinished
    // one goes, the redeemed one stays.
    now = kNewYearsEve + kDay + 60;
    int prepared = 0;
    const int preparedId = Quests()->AddDailyIsPreparedListener([&] { ++prepared; });
    // Adding a listener fires it at once, so the count is cleared; otherwise the wait below could
    // take that first call for the new board.
    prepared = 0;
    manager->FetchMissions();
    ASSERT_TRUE(Pump([&] { return prepared > 0 && Quests()->QuestConfig() &&
                                  Quests()->QuestConfig()->DailyQuests.front()._date == "2027-01-01"; }));
    Quests()->RemoveIsPreparedListener(preparedId);
    EXPECT_EQ(Record("quest_destroy_dirt"), nullptr) << "yesterday's unfinished quest is dropped";
    // Both days now have a stone quest, so the date in the id is needed to tell the records apart.
    ASSERT_NE(Record("quest_build_stone_2026"), nullptr) << "the redeemed one stays until it is a week old";
    ASSERT_NE(Record("quest_build_stone_2027-01-01"), nullptr);
    EXPECT_EQ(Record("quest_build_stone_2027-01-01")->_actionProgress, 0) << "a new day's quest starts afresh";
}

TEST_F(DailyQuests, ControlsFollowTheirQuestsRules) {
    StartMissions();
    // Hand-made quests, as the backend could send them.
    auto quest = [](const char* id, const char* map, const char* target, vg::ActionTypeEnum action, int quantity,
                    const char* character = "") {
        // Fields not set here keep their defaults. The date is the fixture's day, so the quests
        // count as current.
        vg::DailyQuest q;
        q._date = "2026-12-31";
        q._id = id;
        q._mapId = map;
        q._target._id = target;
        q._actionType = action;
        q._actionQuantity = quantity;
        q._characterId = character;
        return q;
    };
    vg::DailyQuestConfig config;
    // Each quest tries one rule: the case of the target, an empty map, a required character,
    // several blocks in one message, an NPC target, and a missing action kind.
    config.DailyQuests = {quest("upper", "", "Stone", vg::ActionTypeEnum::Build, 1),
                          quest("any_world", "", "stone", vg::ActionTypeEnum::Build, 2),
                          quest("flyer_only", "MEADOW", "stone", vg::ActionTypeEnum::Build, 1, "Initial_Flyer_01"),
                          quest("three_at_once", "meadow", "dirt", vg::ActionTypeEnum::Destroy, 2),
                          quest("villager", "meadow", "npcvillager", vg::ActionTypeEnum::Interact, 2),
                          quest("no_action", "meadow", "stone", vg::ActionTypeEnum::None, 1)};
    Quests()->SetQuestConfig(config);
    // Counters run for the new config although no mission is given.
    Quests()->SetMission(std::nullopt);
    EXPECT_EQ(Quests()->ActiveControls(), 5u) << "a quest without an action kind has no counter";

    world = "isles";
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    EXPECT_EQ(Record("upper")->_actionProgress, 0) << "an upper-case target never matches";
    EXPECT_EQ(Record("any_world")->_actionProgress, 1) << "no map: every world";
    // Neither the world nor the character fits yet, so this block proves nothing about either rule
    // alone; the next one meets both.
    EXPECT_EQ(Record("flyer_only")->_actionProgress, 0);
    world = "meadow";
    player->ForceUpdateEquippedCharacterAfterSuccessBuy("initial_flyer_01");
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    // The default character returns only after the block has been handled, because the character
    // is compared when the message arrives.
    player->EquipDefaultCharacter();
    EXPECT_TRUE(Record("flyer_only")->_isCompleted) << "with its character equipped, in any case";

    Broadcast(vg::OnBlockDestroyedMessage({{BlockType::Block_002, 3}}));
    // Progress is not cut off at the quantity: 3 blocks against a goal of 2 are kept as 3.
    EXPECT_EQ(Record("three_at_once")->_actionProgress, 3);
    EXPECT_TRUE(Record("three_at_once")->_isCompleted);
    // Completed quests stop counting, also for messages already on their way.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::OnBlockDestroyedMessage({{BlockType::Block_002, 1}}));
    // Both messages are sent before either is handled. Counting them would give 3 + 1 + 1 = 5.
    vg::MessageBroadcaster::Instance().BroadcastMessage(vg::OnBlockDestroyedMessage({{BlockType::Block_002, 1}}));
    Settle();
    EXPECT_EQ(Record("three_at_once")->_actionProgress, 3);

    Broadcast(vg::NpcInteractionMessage("NpcVillager"));
    // A different NPC, which must leave the villager quest at 1 of 2.
    Broadcast(vg::NpcInteractionMessage("NpcPup"));
    EXPECT_EQ(Record("villager")->_actionProgress, 1) << "the tapped NPC's id in lower case";

    // A reset stops every counter and forgets the progress.
    Quests()->ResetDailyQuestInfo();
    // Counters and stored progress go together, so the block placed next finds no quest to count
    // for and must not bring the stored key back.
    EXPECT_EQ(Quests()->ActiveControls(), 0u);
    EXPECT_FALSE(engine::Settings::HasKey(vg::DailyQuestPersistenceController::Key));
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    EXPECT_TRUE(Quests()->GetCurrentQuestsAvailable().empty());
}

TEST_F(DailyQuests, ListenersAreDroppedOnlyByTheirOwnersAndStoredProgressSurvivesARestartWithoutConnection) {
    StartMissions();
    int first = 0, second = 0;
    const int a = Quests()->AddDailyIsPreparedListener([&] { ++first; });
    const int b = Quests()->AddDailyIsPreparedListener([&] { ++second; });
    // The first add calls the first callback, the second add calls both: first is 2 and second is
    // 1. After the removal, SetMission calls only the second, which makes it 2 as well.
    EXPECT_EQ(first, 2) << "adding fires every registered callback at once";
    Quests()->RemoveIsPreparedListener(a);
    Quests()->SetMission(std::nullopt);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2) << "the other owner's callback stays";
    Quests()->RemoveIsPreparedListener(b);

    // Three of eight keeps the quest open, so it can go on counting after the restart.
    for (int i = 0; i < 3; ++i) Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    ASSERT_EQ(Record("quest_build_stone")->_actionProgress, 3);

    // The next run starts with the service unreachable: the stored quest keeps counting.
    engine::Runtime::Get().Destroy(&control->GetEntity());
    control = nullptr;
    Settle();
    vg::ServerFault down;
    down.status = 408;
    // The fault is in place before the new control exists, so its first request for the daily
    // quests already fails.
    server.AddFault("/api/catalog/v1/mission/DAILY_QUEST", down);
    control = engine::Entity::Create("MissionControl")->AddComponent<vg::MissionControl>();
    rt.Step(1 / 60.f);
    ASSERT_TRUE(Pump([&] { return Quests()->ActiveControls() == 3; }));
    // With no config received, the three counters can only come from the records stored on the
    // device.
    EXPECT_FALSE(Quests()->QuestConfig().has_value());
    Broadcast(vg::OnBlockCreatedMessage(BlockType::Block_001));
    // 3 from before the restart plus 1: the stored count is continued, not started again.
    EXPECT_EQ(Record("quest_build_stone")->_actionProgress, 4);
}

TEST(DailyQuestPersistence, UnreadableOrPartialStoredValues) {
    std::vector<vg::QuestRecord> list;
    EXPECT_FALSE(vg::DailyQuestPersistenceController::FromJson("not json", list));
    // Valid JSON is not enough: a bare array without the DataList object is refused just like
    // plain text.
    EXPECT_FALSE(vg::DailyQuestPersistenceController::FromJson("[1,2]", list));
    // One entry mixes what the reader has to bear: a text where a number belongs, an unknown
    // field, and many fields left out. It is still accepted, and the readable values are kept.
    ASSERT_TRUE(vg::DailyQuestPersistenceController::FromJson(
        R"({"DataList":[{"_questInfo":{"_id":"q","_actionType":2,"_rewards":{"_free":5}},"_actionProgress":"x","_isCompleted":true,"extra":1}]})",
        list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->_questInfo._id, "q");
    EXPECT_EQ(list[0]->_questInfo._actionType, vg::ActionTypeEnum::Build);
    EXPECT_EQ(list[0]->_questInfo._rewards._free, 5);
    EXPECT_EQ(list[0]->_actionProgress, 0) << "a value of the wrong kind keeps its default";
    EXPECT_TRUE(list[0]->_isCompleted);
    std::vector<vg::QuestRecord> again;
    ASSERT_TRUE(vg::DailyQuestPersistenceController::FromJson(vg::DailyQuestPersistenceController::ToJson(list), again));
    // The comparison is between two written texts, not with the input above, whose wrong-kind
    // value and extra field are not carried over.
    EXPECT_EQ(vg::DailyQuestPersistenceController::ToJson(again), vg::DailyQuestPersistenceController::ToJson(list));
}

}  // namespace
}  // namespace vgtest
