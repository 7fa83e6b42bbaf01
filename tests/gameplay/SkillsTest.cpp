/*
 * Checks how the skills turn a screen point into a cell and what a tap, a long press or a tool
 * change then does. The tests share one pattern: set cells, build the colliders with Mesh, create
 * the skills, then place the feet and aim the camera. Rays hit the colliders of the last Mesh
 * while cell contents are read live, and some tests use that difference on purpose. Block
 * listeners are told of a change at once, whereas bus messages arrive with the next frame.
 */
#include <gtest/gtest.h>

#include "GameplayWorldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ToolChangedMessage.h"
#include "world/BlockTypes.h"
#include "world/controller/IBlockListener.h"
#include "world/models/Custom3DModel.h"

namespace gameplaytest {
namespace {

using vg::BlockVolume;

// One aimed pick with its expected results: the solid cell that is hit, the cell in front of the
// face that is hit, and the half of that front cell where the hit point lies.
struct PickCase {
    const char* name;
    Vector3 from, to;  // the camera looks from `from` at `to`
    Vector3i hitCell, neighbour;
    BlockVolume volume;
};

using Picks = GameplayWorld;

TEST_F(Picks, EveryFaceGivesItsCellAndTheNeighbourInFrontOfIt) {
    // A stone block at (10, 2, 10) standing on the floor.
    Set(10, 2, 10, BlockType::Block_002);
    Mesh();
    MakeSkills();
    // On a side face the height of the hit within the cell chooses the half: 2.25 is 0.25 up and
    // gives the bottom, 2.75 is 0.75 up and gives the top. A hit on an upper face always touches
    // the bottom of the cell above.
    const PickCase cases[] = {
        {"top", {10.5f, 8, 10.3f}, {10.5f, 3, 10.5f}, {10, 2, 10}, {10, 3, 10}, BlockVolume::HalfBottom},
        {"west low", {5, 2.25f, 10.5f}, {10, 2.25f, 10.5f}, {10, 2, 10}, {9, 2, 10}, BlockVolume::HalfBottom},
        {"west high", {5, 2.75f, 10.5f}, {10, 2.75f, 10.5f}, {10, 2, 10}, {9, 2, 10}, BlockVolume::HalfTop},
        {"east", {15, 2.3f, 10.5f}, {11, 2.3f, 10.5f}, {10, 2, 10}, {11, 2, 10}, BlockVolume::HalfBottom},
        {"south", {10.5f, 2.7f, 5}, {10.5f, 2.7f, 10}, {10, 2, 10}, {10, 2, 9}, BlockVolume::HalfTop},
        {"north", {10.5f, 2.3f, 15}, {10.5f, 2.3f, 11}, {10, 2, 10}, {10, 2, 11}, BlockVolume::HalfBottom},
        {"floor", {4.5f, 8, 4.4f}, {4.5f, 2, 4.5f}, {4, 1, 4}, {4, 2, 4}, BlockVolume::HalfBottom},
    };
    for (const auto& c : cases) {
        Look(c.from, c.to);
        feet->GetTransform().SetPosition(c.from);
        engine::RaycastHit hit;
        Block cell = skills->GetBlock(hit, Centre(), false, false);
        EXPECT_EQ(cell.Position(), c.hitCell) << c.name;
        // The two flags switch from the cell that was hit to the one a block would be placed in.
        // LastBlockVolume describes the latest pick, so it is read after this call.
        Block front = skills->GetBlock(hit, Centre(), true, true);
        EXPECT_EQ(front.Position(), c.neighbour) << c.name;
        EXPECT_EQ(skills->LastBlockVolume(), c.volume) << c.name;
    }
}

TEST_F(Picks, TheUnderSideGivesTheCellBelowAsATopHalf) {
    Set(6, 5, 6, BlockType::Block_002);  // a floating block
    Mesh();
    MakeSkills();
    // Looking up from y = 3.2, the ray meets the underside of the block at y = 5. This is the
    // ceiling of the cell at y = 4, so the hit lies in its upper half.
    Look({6.5f, 3.2f, 6.4f}, {6.5f, 5, 6.5f});
    feet->GetTransform().SetPosition({6.5f, 3.2f, 6.4f});
    engine::RaycastHit hit;
    Block front = skills->GetBlock(hit, Centre(), true, true);
    EXPECT_EQ(front.Position(), Vector3i(6, 4, 6));
    EXPECT_EQ(skills->LastBlockVolume(), BlockVolume::HalfTop);
}

TEST_F(Picks, TheOpenHalfOfABottomHalfBrickIsTheSameCell) {
    Set(8, 2, 8, BlockType::HalfBottom_BrickA_081);
    Mesh();
    MakeSkills();
    Look({8.5f, 7, 8.4f}, {8.5f, 2.5f, 8.5f});
    feet->GetTransform().SetPosition({3, 2, 3});
    engine::RaycastHit hit;
    Block front = skills->GetBlock(hit, Centre(), true, true);
    // The ray ends at y = 2.5, on top of the half brick and still inside its cell. Its free upper
    // half is offered, and not the cell at y = 3.
    EXPECT_EQ(front.Position(), Vector3i(8, 2, 8));
    EXPECT_EQ(skills->LastBlockVolume(), BlockVolume::HalfTop);
    // With a top half selected the two halves merge into a full brick.
    skills->OnMessageReceived(vg::ChangeBlockMessage(BlockType::HalfTop_BrickA_080));
    skills->Tap(Centre());
    // The half bricks 081 and 080 are the bottom and top of the same brick, so the tap replaces
    // the cell with the full kind instead of refusing it as occupied.
    EXPECT_EQ(At(8, 2, 8), BlockType::BrickA_006);
}

TEST_F(Picks, AnOccupiedNeighbourMovesTheTargetUpWhenThatIsFree) {
    Set(9, 2, 11, BlockType::Block_002);
    Mesh();
    MakeSkills();
    Look({9.5f, 2.5f, 15}, {9.5f, 2.5f, 12});  // the north face of (9, 2, 11)
    feet->GetTransform().SetPosition({9.5f, 2.5f, 15});
    // The cell in front of the face fills after the colliders were built.
    Set(9, 2, 12, BlockType::Block_002);
    engine::RaycastHit hit;
    // There is no Mesh after the change, so the ray still reaches the north face of (9, 2, 11).
    // The cell in front of it reads as solid, and the pick moves up by one.
    EXPECT_EQ(skills->GetBlock(hit, Centre(), true, true).Position(), Vector3i(9, 3, 12));
    // With that one taken too, the solid cell stays the result.
    Set(9, 3, 12, BlockType::Block_002);
    // The search goes up one cell only. With that cell taken too, the caller receives a solid cell
    // and has to check it before placing anything.
    EXPECT_EQ(skills->GetBlock(hit, Centre(), true, true).Position(), Vector3i(9, 2, 12));
}

// A door that counts its interactions.
class CountingDoor : public vg::Custom3DModel {
public:
    void PlayInteraction() override { ++interactions; }
    int interactions = 0;
};

TEST_F(Picks, ATapOnADoorOpensItInItsOwnCellAndPlacesNothing) {
    // A two-cell-tall door standing on the floor at (10, 2, 10); its kind carries no blocks.
    vg::BlockBaseList theme = GameplayTheme();
    // The door kind is appended to the fixture's theme and the whole list is registered again,
    // before the cell is set to that kind. Its flag says that nothing may be placed against it.
    auto door = std::make_shared<vg::BlockBase>();
    door->name = "door";
    door->cannotAttachBlocks = true;
    theme.list.push_back({"", BlockType::DoorXEast, door, ""});
    vg::BlockTypes::Init(theme);
    Set(10, 2, 10, BlockType::DoorXEast);
    Mesh();
    engine::Entity* holder = engine::Entity::Create("DoorHolder");
    // The holder carries the tag of custom models, and the component below it stores the door's
    // cell. Together they let a hit on a child's collider lead back to the cell (10, 2, 10).
    holder->tag = vg::Custom3DModel::kDefaultTag;
    engine::Entity* model = engine::Entity::Create("Door", holder);
    auto* counting = model->AddComponent<CountingDoor>();
    counting->X = 10, counting->Y = 2, counting->Z = 10;
    engine::Entity* leaf = engine::Entity::Create("Leaf", model);
    leaf->GetTransform().SetPosition({10.5f, 3, 10.5f});
    // Centred at y = 3 with a height of 2, the collider spans y = 2 to 4 and so covers two cells,
    // although only the lower one holds the door.
    leaf->AddComponent<engine::BoxCollider>()->size = {0.9f, 2, 0.9f};
    MakeSkills();
    Run(2);

    // Aimed at the door's upper half, which lies over the cell above the door's own.
    Look({5, 3.6f, 10.5f}, {10.5f, 3.6f, 10.5f});
    feet->GetTransform().SetPosition({5, 2, 10.5f});
    engine::RaycastHit hit;
    // The hit at y = 3.6 would fall in the cell at y = 3 by its position alone. Both kinds of pick
    // return the door's own cell instead.
    EXPECT_EQ(skills->GetBlock(hit, Centre(), false, false).Position(), Vector3i(10, 2, 10));
    EXPECT_EQ(skills->GetBlock(hit, Centre(), true, true).Position(), Vector3i(10, 2, 10));
    skills->Tap(Centre());
    EXPECT_EQ(counting->interactions, 1) << "the tap did not play the door";
    EXPECT_EQ(At(9, 3, 10), BlockType::Air) << "a block was placed against the door";
    EXPECT_EQ(At(10, 3, 10), BlockType::Air);
    EXPECT_EQ(At(10, 2, 10), BlockType::DoorXEast);
    rt.DestroyImmediate(holder);
}

TEST_F(Picks, NothingHitGivesTheDetachedMiss) {
    Mesh();
    MakeSkills();
    Look({4, 6, 4}, {4, 20, 4});  // straight up at the sky
    engine::RaycastHit hit;
    Block miss = skills->GetBlock(hit, Centre(), true, true);
    // A miss is an ordinary block value and not a null pointer. Callers recognise it by its
    // unknown type or its missing chunk.
    EXPECT_EQ(miss.Type(), BlockType::Unknown);
    EXPECT_EQ(miss.GetChunk(), nullptr);
}

// Writes each callback as text into one list, so a test can compare kinds, counts and order in a
// single check. A removal adds one entry per block kind, in the order of the map's keys.
struct Listener : vg::IBlockListener {
    std::vector<std::string> calls;
    void OnBlockCreated(BlockType t) override { calls.push_back("created " + std::to_string(int(t))); }
    void OnBlockChanged(BlockType) override { calls.push_back("changed"); }
    void OnMultipleBlocksRemoved(const std::map<BlockType, int>& d) override {
        for (auto [t, n] : d) calls.push_back("removed " + std::to_string(int(t)) + " x" + std::to_string(n));
    }
};

class BusRecorder : public engine::Component,
                    public vg::IMessageSubscriber<vg::OnBlockCreatedMessage>,
                    public vg::IMessageSubscriber<vg::OnBlockDestroyedMessage> {
public:
    // Points at the list of the direct listener, so that both channels write into one sequence and
    // their order can be seen. It must be set before a message arrives.
    std::vector<std::string>* calls = nullptr;
    void OnCreate() override {
        vg::MessageBroadcaster::Instance().Subscribe<vg::OnBlockCreatedMessage>(this);
    }
    void OnDestroy() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::OnBlockCreatedMessage>(this);
    }
    void OnMessageReceived(const vg::OnBlockCreatedMessage& m) override {
        calls->push_back("bus created " + std::to_string(int(m.BlockType)));
    }
    void OnMessageReceived(const vg::OnBlockDestroyedMessage& m) override {
        for (auto [t, n] : m.BlockDestroyCount) calls->push_back("bus removed " + std::to_string(int(t)));
    }
};

using Placing = GameplayWorld;

TEST_F(Placing, TapPlacesAndAnnouncesToListenersBeforeTheBus) {
    Mesh();
    MakeSkills();
    Listener listener;
    skills->RegisterBlockListener(&listener);
    auto* recorder = engine::Entity::Create("Recorder")->AddComponent<BusRecorder>();
    recorder->calls = &listener.calls;
    recorder->OnCreate();
    feet->GetTransform().SetPosition({1.5f, 2, 1.5f});
    Look({6.5f, 7, 6.4f}, {6.5f, 2, 6.5f});
    skills->OnMessageReceived(vg::ChangeBlockMessage(BlockType::Block_002));
    skills->Tap(Centre());
    EXPECT_EQ(At(6, 2, 6), BlockType::Block_002);
    // The direct listener has been called within the tap itself, while the bus message is still
    // waiting for a frame.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"created 2"}));
    Run(1);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"created 2", "bus created 2"}));
    // The skills keep a pointer to the listener, which is a local variable here, so it has to be
    // removed before the test body ends.
    skills->UnregisterBlockListener(&listener);
}

TEST_F(Placing, RefusalsPlaceNothing) {
    struct Case {
        const char* name;
        BlockType selected;
        Vector3 feetAt;
    };
    // The target is the cell (6, 2, 6) above the floor, centre (6.5, 2.5, 6.5).
    const Case cases[] = {
        {"closer than 1.5", BlockType::Block_002, {6.5f, 1.0f, 6.5f}},
        {"exactly 1.5", BlockType::Block_002, {6.5f, 3.0f - 0.0f, 6.5f}},
        {"mixed brick has no half", BlockType::Mixed_BrickA_BrickB_084, {1.5f, 2, 1.5f}},
    };
    Mesh();
    MakeSkills();
    Listener listener;
    skills->RegisterBlockListener(&listener);
    // The rows share one world. Since nothing may be placed, the target cell is still empty when
    // the next row starts.
    for (const auto& c : cases) {
        feet->GetTransform().SetPosition(c.feetAt);
        Look({6.5f, 7, 6.4f}, {6.5f, 2, 6.5f});
        skills->OnMessageReceived(vg::ChangeBlockMessage(c.selected));
        skills->Tap(Centre());
        EXPECT_EQ(At(6, 2, 6), BlockType::Air) << c.name;
    }
    EXPECT_TRUE(listener.calls.empty());
    skills->UnregisterBlockListener(&listener);
}

TEST_F(Placing, AHalfBrickOnFoliageHasNoVolumeAndIsRefused) {
    Set(6, 2, 6, BlockType::Foliage_007);
    Mesh();
    MakeSkills();
    feet->GetTransform().SetPosition({1.5f, 2, 1.5f});
    Look({6.5f, 7, 5.4f}, {6.5f, 2, 5.5f});  // the floor in front of the foliage's column
    // Set after Mesh, so the ray passes through to the floor, and the cell in front of the hit is
    // this foliage. A half brick needs a half to go into, but the pick reports the full volume.
    Set(6, 2, 5, BlockType::Foliage_007);
    Set(6, 3, 5, BlockType::Block_002);  // a roof, so the pick stays on the foliage
    skills->OnMessageReceived(vg::ChangeBlockMessage(BlockType::HalfBottom_BrickA_081));
    skills->Tap(Centre());
    EXPECT_EQ(skills->LastBlockVolume(), BlockVolume::Full);
    EXPECT_EQ(At(6, 2, 5), BlockType::Foliage_007);
}

TEST_F(Placing, LongPressRemovesTheBlockAndCountsIt) {
    Set(6, 2, 6, BlockType::Block_002);
    Mesh();
    MakeSkills();
    Listener listener;
    skills->RegisterBlockListener(&listener);
    feet->GetTransform().SetPosition({1.5f, 2, 1.5f});
    Look({6.5f, 8, 6.4f}, {6.5f, 3, 6.5f});
    using LP = vg::VoxelInputEvents::LongPressState;
    skills->LongPressCallback(LP::Begin, Centre());
    EXPECT_TRUE(skills->ProcessingLongPress());
    // The block goes on the first hold after the begin, without any frame being stepped.
    skills->LongPressCallback(LP::Hold, Centre());
    // The relight that follows may already have marked the opened cell as open to the sky.
    const BlockType opened = At(6, 2, 6);
    EXPECT_TRUE(opened == BlockType::Air || opened == BlockType::Height) << int(opened);
    // The entry reads as kind 2, one block, which is how the listener above formats a removal.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"removed 2 x1"}));
    EXPECT_FALSE(skills->ProcessingLongPress());  // the pickaxe removes one block per press
    skills->UnregisterBlockListener(&listener);
}

TEST_F(Placing, FeetBelowTheWorldAskForARespawnEveryFrame) {
    Mesh();
    MakeSkills();
    int respawns = 0;
    skills->SetRespawnPlayer([&] { ++respawns; });
    feet->GetTransform().SetPosition({3, -1, 3});
    Run(3);
    // The hook only counts and leaves the feet at y = -1, so the condition still holds in each of
    // the three frames and each one asks again.
    EXPECT_EQ(respawns, 3);
}

class ToolRecorder : public engine::Component, public vg::IMessageSubscriber<vg::ToolChangedMessage> {
public:
    std::vector<vg::ToolKind> kinds;
    void OnCreate() override { vg::MessageBroadcaster::Instance().Subscribe<vg::ToolChangedMessage>(this); }
    void OnDestroy() override {
        vg::MessageBroadcaster::Instance().Unsubscribe<vg::ToolChangedMessage>(this);
    }
    void OnMessageReceived(const vg::ToolChangedMessage& m) override { kinds.push_back(m.ToolTypeSelected); }
};

TEST_F(Placing, AToolKindNotHeldPutsTheOldToolAwayAndIsStillAnnounced) {
    Mesh();
    MakeSkills();
    // This frame lets announcements from the setup go out before the recorder exists, so its list
    // holds nothing but the drill.
    Run(1);
    auto* recorder = skillsEntity->AddComponent<ToolRecorder>();
    Run(1);
    EXPECT_EQ(skills->CurrentToolSelected(), vg::ToolKind::Pickaxe);
    // The pickaxe is the tool in hand and no drill is held. The call reports failure, yet it still
    // hides the pickaxe and announces the requested kind.
    EXPECT_FALSE(skills->ToolsController().EnableTool(vg::ToolKind::Drill));
    Run(1);
    // The pickaxe stays the current tool, out of the hand.
    EXPECT_EQ(skills->CurrentToolSelected(), vg::ToolKind::Pickaxe);
    // The tool is hidden by deactivating its entity, so the current tool stays valid and can be
    // shown again without being created anew.
    EXPECT_FALSE(skills->ToolsController().CurrentTool()->GetEntity().ActiveSelf());
    EXPECT_EQ(recorder->kinds, std::vector<vg::ToolKind>{vg::ToolKind::Drill});
    // Asking for it again brings it back.
    EXPECT_TRUE(skills->ToolsController().EnableTool(vg::ToolKind::Pickaxe));
    EXPECT_TRUE(skills->ToolsController().CurrentTool()->GetEntity().ActiveSelf());
}

}  // namespace
}  // namespace gameplaytest
