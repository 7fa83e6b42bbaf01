// Opening a world (generated, saved, built in), saving it, relighting it and refusing what
// cannot be opened.

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "WorldControllerFixture.h"
#include "world/Block.h"
#include "world/ChunkObject.h"
#include "world/OpeningBudget.h"
#include "world/WorldExceptions.h"
#include "world/data/BlockTypeNames.h"

namespace wctest {
namespace {

// Strips the header so that a file can be compared with World::ToByteArray. A file shorter than
// the header gives an empty body instead of a range that starts past its end.
std::vector<uint8_t> FileBody(const std::vector<char>& file) {
    if (file.size() < size_t(WorldSaveFileController::HeaderSize)) return {};
    return {file.begin() + WorldSaveFileController::HeaderSize, file.end()};
}

TEST_F(WorldControllerTest, AGeneratedWorldIsSavedOnPauseAndLoadsBackOnTheNextVisit) {
    Open();
    RunUntilLoaded();
    ASSERT_TRUE(controller->FinishedWorldLoad());
    EXPECT_EQ(generated, 1);
    EXPECT_EQ(loading->shown, 1);
    EXPECT_TRUE(loading->faded);
    EXPECT_FLOAT_EQ(loading->fadeTime, 0.5f);
    ASSERT_FALSE(loading->progress_.empty());
    EXPECT_FLOAT_EQ(loading->progress_.back(), 1.0f) << "no NPCs: meshing fills the whole bar";
    EXPECT_EQ(player->spawn, engine::Vector3(4, 9, 4));
    // The whole vector is compared, so an extra, missing or reordered call fails the test, not
    // just an absent one.
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{"Freeze", "Init", "FirstPerson", "Unfreeze", "Start", "Respawn"}));
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(LogCount("World save failure - world not loaded"), 1)
        << "the generation's own save writes nothing";
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(VoxelWorldController::WorldId(), "testworld");

    // Every chunk has its object, named by its index, under the controller.
    EXPECT_NE(controller->GetEntity().Find("Chunk[1,1,1]"), nullptr);

    World& world = *controller->GetWorld();
    // Generated ground covers y = 0 to 3, so (5, 4, 5) is the first air cell above it, while (10,
    // 3, 10) lies outside the pond and is a stone cell of the top layer. One placement and one
    // removal make this world differ from a freshly generated one.
    Block placed = world.Get(5, 4, 5);
    ASSERT_TRUE(placed.Create(BlockType::Block_002, {}, true));
    world.RefreshChunkMesh(placed);
    Block broken = world.Get(10, 3, 10);
    ASSERT_TRUE(broken.Destroy(world.AmbientLight));
    world.RefreshChunkMesh(broken);
    // Pausing while the relight of those changes may still run: the save waits for it.
    rt.SendApplicationPause(true);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    // Taken once the pause has returned, then used as the reference three times: for the file
    // after the pause, for the file after leaving, and for the world loaded on the second visit.
    const std::vector<uint8_t> saved = world.ToByteArray();
    EXPECT_EQ(FileBody(ReadFile(SavePath())), saved);
    rt.SendApplicationPause(false);

    CloseWorld();
    EXPECT_EQ(FileBody(ReadFile(SavePath())), saved) << "leaving saves the same world again";

    Open();
    RunUntilLoaded();
    ASSERT_TRUE(controller->FinishedWorldLoad());
    EXPECT_EQ(generated, 1) << "the second visit loads the file instead of generating";
    EXPECT_EQ(controller->GetWorld()->Get(5, 4, 5).Type(), BlockType::Block_002);
    EXPECT_NE(controller->GetWorld()->Get(10, 3, 10).Type(), BlockType::Block_001)
        << "the broken block stays gone";
    EXPECT_EQ(controller->GetWorld()->ToByteArray(), saved);
}

TEST_F(WorldControllerTest, ASaveKilledBeforeItsRenameLeavesTheOldFileIntact) {
    Open();
    RunUntilLoaded();
    controller->SaveWorld();
    const std::vector<char> before = ReadFile(SavePath());
    ASSERT_FALSE(before.empty());

    // This edit is what makes the next file differ from the old one. Without it the last check
    // could not tell a completed save from one that wrote nothing.
    Block b = controller->GetWorld()->Get(3, 4, 3);
    ASSERT_TRUE(b.Create(BlockType::Block_002, {}, true));
    // Throwing from the hook ends the save just before the rename, so the old bytes must still be
    // under the save path afterwards. The exception must also not escape from the pause.
    WorldSaveFileController::BeforeRenameHook() = [] { throw WorldSaveException("killed mid-save"); };
    rt.SendApplicationPause(true);  // must not crash the game
    EXPECT_EQ(ReadFile(SavePath()), before);
    EXPECT_GE(LogCount("World save failure"), 1);

    // The hook outlives the save that ran it, so it has to be cleared or the following save would
    // throw as well.
    WorldSaveFileController::BeforeRenameHook() = {};
    controller->SaveWorld();
    EXPECT_NE(ReadFile(SavePath()), before);
}

TEST_F(WorldControllerTest, TheLightingVersionRelightsOnceWhenItChanges) {
    // First visit: generated and saved; the configured version 0 matches the missing key.
    Open();
    RunUntilLoaded();
    CloseWorld();
    EXPECT_EQ(LogCount("World Light recalculated in:"), 0);

    // Darken the saved file's light bytes so a relight is visible.
    {
        auto file = ReadFile(SavePath());
        // Each cell is two bytes, the kind and then its light. Starting one past the header and
        // stepping by two therefore changes light only, and the kinds still load as before.
        for (size_t i = WorldSaveFileController::HeaderSize + 1; i < file.size(); i += 2) file[i] = 51;
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.write(file.data(), std::streamsize(file.size()));
    }
    struct Case {
        int version;
        int expectedRelights;  // in total so far
        bool lit;
    };
    // The cases share one file and one settings folder, so their order matters. Version 0 equals
    // the stored value and leaves the cell at 51. The first 3 differs from it, relights once and
    // gives 240. The second 3 matches what was stored, so the total stays at 1, and the cell is
    // lit because the previous close saved the relit world.
    for (const Case& c : {Case{0, 0, false}, Case{3, 1, true}, Case{3, 1, true}}) {
        data->_lightningSystemVersion = c.version;
        Open();
        RunUntilLoaded();
        ASSERT_TRUE(controller->FinishedWorldLoad()) << c.version;
        EXPECT_EQ(LogCount("World Light recalculated in:"), c.expectedRelights) << c.version;
        // The key begins with the selection's name, "TestSelection" in this fixture.
        EXPECT_EQ(engine::Settings::GetInt("TestSelectionLightVer"), c.version == 0 ? 0 : c.version);
        EXPECT_EQ(controller->GetWorld()->Get(8, 12, 8).Light() == 240, c.lit) << c.version;
        CloseWorld();
    }
}

TEST_F(WorldControllerTest, LeavingDuringTheRelightWaitsForItBeforeFreeingTheWorld) {
    Open();
    RunUntilLoaded();
    CloseWorld();
    // Differs from the version the first visit ran with, so the second visit has a relight to do.
    data->_lightningSystemVersion = 7;
    data->_size = {2, 2, 2};
    // The first visit has already logged one "World Loaded in:", so the loop below waits for the
    // second. Its cap of 200 frames keeps a load that never completes from hanging the test.
    Open();
    // Step until the relight has begun (the file load takes a frame or more), then leave.
    for (int i = 0; i < 200 && LogCount("World Loaded in:") < 2; ++i) rt.Step(1 / 30.f);
    CloseWorld();
    // The exclamation mark matters: LogCount matches any part of a line, and a pattern without it
    // would also count "World save failure - world not loaded".
    EXPECT_EQ(LogCount("World save failure!"), 1) << "leaving before meshing never writes the file";
    EXPECT_EQ(World::Instance(), nullptr);
}

TEST_F(WorldControllerTest, LeavingBeforeMeshingFinishedNeverOverwritesTheFile) {
    Open();
    RunUntilLoaded();
    CloseWorld();
    const auto before = ReadFile(SavePath());
    Open();
    rt.Step(1 / 30.f);
    // Guards the premise. Had one frame been enough to load the world, the back, pause and close
    // below would be allowed to save, and equal bytes would prove nothing.
    ASSERT_FALSE(controller->WorldLoaded());
    controller->OnBack();
    rt.SendApplicationPause(true);
    CloseWorld();
    EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(WorldControllerTest, AutoSaveWritesEveryIntervalOnceMeshed) {
    int disabled = 0;
    selection.WorldDisableAction = [&] { ++disabled; };
    Open([](VoxelWorldController& c) {
        c._autoSaveWorld = true;
        c._saveInterval = 1;
    });
    RunUntilLoaded();
    // Saves made while opening are counted first and left out. The loop then covers 75 / 30 = 2.5
    // s, which holds two whole intervals of 1 s; the spare half second keeps rounding of the frame
    // time from deciding the result.
    const int saves = LogCount("World Saved in:");
    for (int i = 0; i < 75; ++i) rt.Step(1 / 30.f);  // 2.5 s
    EXPECT_EQ(LogCount("World Saved in:"), saves + 2);
    // Closed here and not left to TearDown, because the action captures the local counter by
    // reference and would otherwise run after that counter is gone.
    CloseWorld();
    EXPECT_EQ(disabled, 1) << "leaving runs the intent's world-disable action";
}

TEST_F(WorldControllerTest, BackTwiceSavesOnce) {
    Open();
    RunUntilLoaded();
    const int saves = LogCount("World Saved in:");
    // No frame is stepped between the two calls, so the second one arrives before the runtime has
    // moved on from the first.
    controller->OnBack();
    controller->OnBack();
    EXPECT_EQ(LogCount("World Saved in:"), saves + 1);
    EXPECT_EQ(LogCount("World Saved!"), 1);
}

TEST_F(WorldControllerTest, TheBuiltInWorldIsUsedWhenThereIsNoSaveAndACorruptOneIsReplaced) {
    // Make the built-in world: a saved file of another run, then take its bytes.
    Open();
    RunUntilLoaded();
    // A marker that the generator never produces: it writes only stone and water, up to y = 3, and
    // air elsewhere. Finding Block_002 at (1, 6, 1) later shows that the world came from these
    // bytes.
    Block b = controller->GetWorld()->Get(1, 6, 1);
    ASSERT_TRUE(b.Create(BlockType::Block_002, {}, true));
    controller->SaveWorld();
    CloseWorld();
    auto file = ReadFile(SavePath());
    map->_serializedWorldAsset = std::make_shared<std::vector<uint8_t>>(file.begin(), file.end());

    struct Case {
        const char* name;
        std::function<void()> prepare;
        int expectedGenerations;
    };
    // Making the built-in world already counted one generation, so an expected 1 means none was
    // added and 2 means the last case fell back to the generator. That case replaces the asset for
    // good and has to stay last.
    const std::vector<Case> cases = {
        {"no save file: built in", [&] { std::filesystem::remove(SavePath()); }, 1},
        {"corrupt save file: built in",
         [&] {
             std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
             out << "not a world";
         },
         1},
        {"corrupt built-in too: generated",
         [&] {
             std::filesystem::remove(SavePath());
             map->_serializedWorldAsset = std::make_shared<std::vector<uint8_t>>(10, uint8_t(7));
         },
         2},
    };
    for (const Case& c : cases) {
        c.prepare();
        Open();
        RunUntilLoaded();
        ASSERT_TRUE(controller->FinishedWorldLoad()) << c.name;
        EXPECT_EQ(generated, c.expectedGenerations) << c.name;
        EXPECT_EQ(controller->GetWorld()->Get(1, 6, 1).Type() == BlockType::Block_002,
                  c.expectedGenerations == 1)
            << c.name;
        // The same two steps as CloseWorld. The pointer must be cleared, since TearDown would
        // otherwise destroy the entity a second time.
        rt.DestroyImmediate(&controller->GetEntity());
        controller = nullptr;
    }
}

TEST_F(WorldControllerTest, AnUnreadableSaveIsMovedAsideBeforeTheFallbackIsSaved) {
    const std::string corrupt = "not a world";
    // Nothing has been saved in this test yet, and an ofstream does not create missing folders.
    std::filesystem::create_directories(std::filesystem::path(SavePath()).parent_path());
    std::ofstream(SavePath(), std::ios::binary) << corrupt;
    Open();
    RunUntilLoaded();
    ASSERT_TRUE(controller->FinishedWorldLoad());
    EXPECT_EQ(generated, 1);
    CloseWorld();

    // The moved file is found by the start of its name, as the rest of it is not known here; rfind
    // with position 0 is a prefix test. The size assertion that follows also guards the access to
    // aside[0].
    std::vector<std::string> aside;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SavePath()).parent_path()))
        if (entry.path().filename().string().rfind("testworld.dat.corrupt-", 0) == 0)
            aside.push_back(entry.path().string());
    ASSERT_EQ(aside.size(), 1u);
    auto kept = ReadFile(aside[0]);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), corrupt);
    EXPECT_EQ(LogCount("Unreadable world file moved aside to " + aside[0]), 1);
    // The generated fallback is saved in the file's place and loads on the next visit.
    EXPECT_EQ(std::filesystem::file_size(SavePath()), 12u + 2u * 16 * 16 * 16);
    // The size checked above is 12 bytes of header plus two bytes for each of 16 x 16 x 16 cells,
    // 8204 in all. A count that is still 1 after this visit shows that the saved fallback was
    // loaded and not generated again.
    Open();
    RunUntilLoaded();
    EXPECT_EQ(generated, 1);
}

TEST_F(WorldControllerTest, WhatCannotBeOpenedIsRefusedWithAWayBack) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* logPart;
    };
    // Each entry spoils one input and names a part of the log line that tells its refusal from the
    // others. The two large sizes differ from 24 x 8 x 24 by one on a single axis.
    const std::vector<Case> cases = {
        {"no intent", [&] { withIntent = false; }, "opened without its intent"},
        {"too wide",
         [&] {
             data->_size = {25, 8, 24};
         },
         "outside"},
        {"too tall",
         [&] {
             data->_size = {24, 9, 24};
         },
         "outside"},
        {"empty",
         [&] {
             data->_size = {0, 1, 1};
         },
         "outside"},
        {"no theme", [&] { theme->blockBaseListAsset = nullptr; }, "theme could not be loaded"},
    };
    // The cases change shared fixture state, so the inputs are put back first. Otherwise the
    // missing intent of the first case would refuse all the later ones for the wrong reason.
    // Refusals accumulate as well, hence the comparison with the count before.
    for (const Case& c : cases) {
        withIntent = true;
        data->_size = {2, 2, 2};
        theme->blockBaseListAsset = std::make_shared<BlockBaseList>();
        const int before = refusals;
        c.prepare();
        Open();
        // With a limit of 20 the wait ends at the first frame from the twentieth on at which the
        // controller reports a refusal, instead of lasting until the deadline.
        RunUntilLoaded(20);
        EXPECT_FALSE(controller->FinishedWorldLoad()) << c.name;
        EXPECT_EQ(refusals, before + 1) << c.name;
        EXPECT_GE(LogCount(c.logPart), 1) << c.name;
        rt.SendApplicationPause(true);
        CloseWorld();
        EXPECT_FALSE(std::filesystem::exists(SavePath())) << c.name;
    }
}

TEST_F(WorldControllerTest, MeshingPausesWhenTheFramesShareIsSpent) {
    // The budget is static and would carry over into other tests. A destructor puts it back even
    // if the test body is left early.
    struct Restore {
        ~Restore() { vg::OpeningBudget::SetSeconds(vg::OpeningBudget::DefaultSeconds); }
    } restore;
    struct Case {
        double seconds;
        std::vector<float> progress;
    };
    // 2 x 2 x 2 chunks. No share at all: a pause after every chunk but the last, each with its
    // progress. A share far above the work: the whole world in one frame.
    const Case cases[] = {{0, {0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}},
                          {600, {0, 1.0f}}};
    // Eight chunks are worth 0.125 each, so a zero budget records nine values and a large one only
    // the first and the last. These fractions are exact in binary, which allows comparing the
    // vectors directly. The second round loads the file saved by the first close, and its progress
    // must look the same.
    for (const Case& c : cases) {
        vg::OpeningBudget::SetSeconds(c.seconds);
        Open();
        RunUntilLoaded();
        EXPECT_EQ(controller->ProgressHistory(), c.progress) << c.seconds;
        CloseWorld();
    }
}

// Stands in for the NPC factory: it keeps the range and listener it is given, waits a frame and
// reports 1.0, the upper end of that range.
class RecordingNpcFactory : public engine::Component, public INPCFactory {
public:
    engine::Routine Create(World&, const ResourceAsset&, float start, float max, INPCListener* listener,
                           std::function<void(float)> onProgress) override {
        range = {start, max};
        this->listener = listener;
        co_await engine::NextFrame{};
        onProgress(1.0f);
    }
    std::pair<float, float> range{0, 0};
    INPCListener* listener = nullptr;
};

TEST_F(WorldControllerTest, AMapWithNpcsLeavesTheLastQuarterToTheFactory) {
    map->_npcAsset.SetInfoRecord(ResourceInfo{"npc-guid", "theme-greenhills", "Npcs.json"});
    RecordingNpcFactory* npcs = nullptr;
    // The callback runs inside Open, before any frame is stepped, so the factory is in place when
    // loading gets to it.
    Open([&](VoxelWorldController& c) {
        npcs = c.GetEntity().AddComponent<RecordingNpcFactory>();
        c._npcFactory = npcs;
    });
    RunUntilLoaded();
    ASSERT_TRUE(controller->FinishedWorldLoad());
    // The last value comes from the factory's report and the one before it from meshing. The size
    // assertion is needed because size() - 2 is unsigned and would wrap on a shorter history.
    const auto& history = controller->ProgressHistory();
    ASSERT_GE(history.size(), 2u);
    EXPECT_FLOAT_EQ(history[history.size() - 2], 0.75f) << "meshing ends at three quarters";
    EXPECT_FLOAT_EQ(history.back(), 1.0f);
    EXPECT_EQ(npcs->range, (std::pair<float, float>{0.75f, 1.0f}));
    EXPECT_EQ(npcs->listener, static_cast<INPCListener*>(controller));
}

TEST_F(WorldControllerTest, JumpAndFlyButtonsFollowTheCharacter) {
    RecordingButton *jump = nullptr, *fly = nullptr, *onlyJump = nullptr, *marker = nullptr;
    Open([&](VoxelWorldController& c) {
        auto& e = c.GetEntity();
        c._jumpMode = jump = e.AddComponent<RecordingButton>();
        c._flyMode = fly = e.AddComponent<RecordingButton>();
        c._onlyJumpMode = onlyJump = e.AddComponent<RecordingButton>();
        c._limitedFlightIndicator = marker = e.AddComponent<RecordingButton>();
    });
    RunUntilLoaded();
    // One letter for each button in a fixed order, with a dash when it is off: "J--M" means that
    // jump and marker are on while fly and only-jump are off.
    auto state = [&] {
        return std::string(jump->on ? "J" : "-") + (fly->on ? "F" : "-") + (onlyJump->on ? "O" : "-") +
               (marker->on ? "M" : "-");
    };
    controller->SetIfCharacterCanFly(false, false);
    EXPECT_EQ(state(), "--O-");
    controller->SetIfCharacterCanFly(true, true);
    EXPECT_EQ(state(), "J--M");
    controller->FlyEnable();
    EXPECT_EQ(state(), "-F-M");
    EXPECT_TRUE(controller->Analytics()->voxelGameSessionEvent.flightStopwatch.IsRunning());
    // Submerging in mid-flight leaves only-jump alone on. Ascending brings back jump and marker
    // but not flight itself, so the stopwatch must have stopped.
    controller->OnMessageReceived(OnCharacterSubmergeMessage{});
    EXPECT_EQ(state(), "--O-");
    controller->OnMessageReceived(OnCharacterAscendMessage{});
    EXPECT_EQ(state(), "J--M");
    EXPECT_FALSE(controller->Analytics()->voxelGameSessionEvent.flightStopwatch.IsRunning());
    // The player's answer is read when flight is requested, so changing the field now is enough to
    // turn the next request down.
    player->canFly = false;
    controller->FlyEnable();
    EXPECT_EQ(state(), "J--M") << "no flight without fuel";
}

TEST_F(WorldControllerTest, BlockAndToolEventsReachTheWorldAnalytics) {
    Open();
    controller->OnMessageReceived(ToolChangedMessage(ToolKind::Drill));
    RunUntilLoaded();
    EXPECT_EQ(controller->Analytics()->FindTool(ToolKind::Drill), nullptr)
        << "tools count only once the world runs";
    controller->OnMessageReceived(ToolChangedMessage(ToolKind::TNT));
    controller->OnBlockCreated(BlockType::Block_002);
    controller->OnMultipleBlocksRemoved({{BlockType::Block_001, 3}, {BlockType::Water, 2}});
    controller->OnNpcInteraction("baker");
    AnalyticsController& stay = *controller->Analytics();
    ASSERT_NE(stay.FindTool(ToolKind::TNT), nullptr);
    EXPECT_TRUE(stay.FindTool(ToolKind::TNT)->useStopwatch.IsRunning());
    // Blocks count for the tool the character holds (none in this fixture), not the last message's.
    ASSERT_NE(stay.FindTool(ToolKind::None), nullptr);
    EXPECT_EQ(stay.FindTool(ToolKind::None)->blocksAdded, 1);
    // Three stone and two water make 5 for the tool and for the session, while the lookup by block
    // name below gives only the 3 of stone.
    EXPECT_EQ(stay.FindTool(ToolKind::None)->blocksRemoved, 5);
    EXPECT_EQ(stay.voxelGameSessionEvent.totalAdded, 1);
    EXPECT_EQ(stay.voxelGameSessionEvent.totalRemoved, 5);
    ASSERT_NE(stay.FindBlock(std::string(BlockTypeNames::Name(BlockType::Block_001))), nullptr);
    EXPECT_EQ(stay.FindBlock(std::string(BlockTypeNames::Name(BlockType::Block_001)))->blocksRemoved, 3);
    ASSERT_NE(stay.FindNpc("baker"), nullptr);
    EXPECT_EQ(stay.FindNpc("baker")->interactionCount, 1);
    EXPECT_EQ(controller->FilterSupportedLanguage("Klingon"), "English");
}

TEST_F(WorldControllerTest, ALanguageCodeGivesTheLanguageWhenItIsSupported) {
    Open();
    struct Case {
        const char* code;
        std::vector<std::string> supported;
        const char* language;
    };
    // Only the language part of a code counts, so "pt-BR" gives the same as "pt". "Portuguese" is
    // a name and not a code, so it falls back to English, even though English is missing from that
    // case's supported list.
    const Case cases[] = {
        {"pt", {"English", "Portuguese"}, "Portuguese"},
        {"pt-BR", {"English", "Portuguese"}, "Portuguese"},
        {"pt", {"English"}, "English"},
        {"en", {"English", "Portuguese"}, "English"},
        {"Portuguese", {"Portuguese"}, "English"},
        {"", {"English"}, "English"},
    };
    for (const Case& c : cases) {
        controller->_supportedLanguages = c.supported;
        EXPECT_EQ(controller->FilterSupportedLanguage(c.code), c.language) << c.code;
    }
}

}  // namespace
}  // namespace wctest
