// The multi-block builder on a small real world: the corners it takes and refuses, the box it
// fills or clears with what it announces, and the hand-off between the skills and its area.

#include "BlockToolsFixture.h"

namespace gameplaytest {
namespace {

// --- multi-block builder ---

class MultiBlock : public BlockTools {
protected:
    // Builds a builder with nothing but its panel attached, so the tests can drive it by direct
    // calls without skills, marker or player.
    void SetUp() override {
        BlockTools::SetUp();
        engine::Entity* builderEntity = engine::Entity::Create("MultiBlock");
        extra.push_back(builderEntity);
        builder = builderEntity->AddComponent<vg::CharacterToolMultiBlock>();
        // Compared with the squared distance between the corners. 27 is 9 + 9 + 9, so the largest
        // cube is four cells along each side.
        builder->_maxBuildSize = 27;
        panelEntity = engine::Entity::Create("Panel");
        extra.push_back(panelEntity);
        panel = panelEntity->AddComponent<vg::ToolTwoStepController>();
        panel->_confirmButton =
            engine::Entity::Create("Confirm", panelEntity)->AddComponent<engine::Button>();
        panel->_cancelButton = engine::Entity::Create("Cancel", panelEntity)->AddComponent<engine::Button>();
        panel->_feedbackText = engine::Entity::Create("Text", panelEntity)->AddComponent<engine::Text>();
        builder->Setup(nullptr, nullptr, nullptr, panel, nullptr, nullptr, nullptr);
        // Switched off and on after Setup, so that the builder enters its first state with the
        // panel already in place and can write the opening hint to it.
        builder->GetEntity().SetActive(false);
        builder->GetEntity().SetActive(true);  // taken out: waiting for corner A
    }
    // Offers a cell as a corner and returns whether it was taken. The block is read afresh from
    // the world, and nothing is written to the world before Confirm.
    bool Tap(Vector3i cell, BlockType type) {
        Block b = world->Get(cell.x, cell.y, cell.z);
        return builder->CreateBlock(*world, b, type, {});
    }
    // Confirms and steps until the build (if any) has ended; the worker's time bounds the waits
    // between chunks, so each step waits for it.
    void ConfirmAndWait() {
        builder->Confirm();
        // A confirm that is refused never enters Building, so the wait ends at once and the caller
        // has to check the state. A failed assertion here leaves just this helper, and the calling
        // test goes on.
        ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 200, [&] {
            world->WaitForLighting();
            return builder->State() != MBState::Building;
        }));
        Run(2);
    }
    // Offers a cell as a corner through the removal path, which is a routine. Its first part runs
    // inside StartRoutine, so tests can check the new state without stepping a frame.
    void Press(Vector3i cell) {
        builder->StartRoutine(builder->DestroyBlock(*world, world->Get(cell.x, cell.y, cell.z), {}, 0));
    }

    vg::CharacterToolMultiBlock* builder = nullptr;
    engine::Entity* panelEntity = nullptr;
    vg::ToolTwoStepController* panel = nullptr;
};

TEST_F(MultiBlock, CornersOutsideTheWorldAndBoxesTooLargeAreRefused) {
    EXPECT_EQ(builder->State(), MBState::WaitingPointA);
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockUI 01Key");
    // Outside the world the indexer gives its shared bound block at (0, 0, 0): never a corner.
    Block outside = world->Get(-1, 3, 2);
    EXPECT_FALSE(builder->CreateBlock(*world, outside, BlockType::Block_002, {}));
    // The removal path has to refuse a cell outside the world just as the creation path does.
    Press({20, 3, 2});
    EXPECT_EQ(builder->State(), MBState::WaitingPointA);

    ASSERT_TRUE(Tap({2, 2, 2}, BlockType::Block_002));
    EXPECT_EQ(builder->State(), MBState::WaitingPointB);
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockUI 02Key");
    EXPECT_FALSE(panel->_confirmButton->interactable);
    EXPECT_TRUE(panel->_cancelButton->interactable);
    // The limit is a squared distance of 27: (5, 5, 5) is exactly that far from (2, 2, 2).
    ASSERT_TRUE(Tap({5, 5, 5}, BlockType::Block_002));
    EXPECT_EQ(builder->State(), MBState::WaitingConfirmation);
    EXPECT_TRUE(panel->_confirmButton->interactable);
    EXPECT_EQ(panel->FeedbackText(), "");
    // One cell more is too large: refused as a failure, corner B stays.
    EXPECT_FALSE(Tap({6, 5, 5}, BlockType::Block_002));
    EXPECT_EQ(builder->PointB(), (Vector3i{5, 5, 5}));
    EXPECT_EQ(builder->State(), MBState::WaitingConfirmation);
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockError 02Key");
    // A later tap moves corner B again.
    ASSERT_TRUE(Tap({3, 3, 3}, BlockType::Block_002));
    EXPECT_EQ(builder->PointB(), (Vector3i{3, 3, 3}));
}

TEST_F(MultiBlock, TheMarkerBoxSpansBothCornersFromCornerA) {
    // Both corner cells count in full: the spans are 3 + 1, 0 + 1 and 1 + 1, each padded by 0.02.
    // The centre is half the way from A to B, (-3, 0, 1) / 2, measured from A, so it can be
    // negative.
    const engine::Bounds b = vg::CharacterToolMultiBlock::BoxBounds({5, 2, 5}, {2, 2, 6});
    EXPECT_NEAR(glm::distance(b.Size(), Vector3(4.02f, 1.02f, 2.02f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(b.center, Vector3(-1.5f, 0, 0.5f)), 0, 1e-5f);
}

TEST_F(MultiBlock, ConfirmFillsTheBoxAroundSolidCellsAndAnnouncesEveryCell) {
    Set(4, 3, 4, BlockType::Block_002);           // kept
    // The bottom half placed into this cell completes the top half, and the cell becomes one full
    // brick.
    Set(5, 2, 5, BlockType::HalfTop_BrickA_080);  // merges with a bottom half
    // The cells above were written directly, so the light is brought up to date first. The
    // comparison at the end then tests the light left by the build.
    vg::ChunkRenderer::RelightWorld(*world);
    ASSERT_TRUE(Tap({3, 2, 3}, BlockType::HalfBottom_BrickA_081));
    ASSERT_TRUE(Tap({5, 4, 5}, BlockType::HalfBottom_BrickA_081));
    ConfirmAndWait();
    EXPECT_EQ(builder->State(), MBState::WaitingPointA);
    // The box has 27 cells. One is solid and kept, and one becomes a full brick, which leaves 25
    // bottom halves.
    EXPECT_EQ(Count({3, 2, 3}, {5, 4, 5}, BlockType::HalfBottom_BrickA_081), 25);
    EXPECT_EQ(At(4, 3, 4), BlockType::Block_002);
    EXPECT_EQ(At(5, 2, 5), BlockType::BrickA_006);
    // The merged cell is announced as well, so the count is 25 + 1; the kept cell is not.
    EXPECT_EQ(bus->created.size(), 26u) << "one announcement per filled cell";
    EXPECT_TRUE(bus->destroyed.empty());
    RunUntilLit(2);
    EXPECT_EQ(LightDifferences(), 0);

    // A box reaching the top layer fills below it only.
    ASSERT_TRUE(Tap({10, 5, 10}, BlockType::Block_001));
    // A corner in the top layer is accepted. The limit applies when the box is filled, so the
    // build leaves out y = 7 and still succeeds.
    ASSERT_TRUE(Tap({10, 7, 10}, BlockType::Block_001));
    ConfirmAndWait();
    EXPECT_EQ(At(10, 6, 10), BlockType::Block_001);
    EXPECT_NE(At(10, 7, 10), BlockType::Block_001) << "a block was written into the top layer";
}

TEST_F(MultiBlock, ClearingABoxAcrossAChunkBorderAnnouncesEachChunkItsOwnCount) {
    Fill({6, 2, 2}, {9, 3, 2}, BlockType::Block_002);
    // Sits inside the box on the first chunk's side, which makes the two chunks' counts differ.
    Set(7, 3, 2, BlockType::Block_004);  // indestructible: stays
    vg::ChunkRenderer::RelightWorld(*world);
    feet->GetTransform().SetPosition({0.5f, 2, 0.5f});
    Press({6, 2, 2});
    EXPECT_EQ(builder->State(), MBState::WaitingPointB);
    // The first corner was picked by removal, and that decides that Confirm will clear the box
    // instead of filling it.
    EXPECT_FALSE(builder->IsCreationFlow());
    Press({9, 3, 2});
    ASSERT_EQ(builder->State(), MBState::WaitingConfirmation);
    ConfirmAndWait();
    // The box is 4 * 2 * 1 = 8 cells, and all but the indestructible one are opened.
    EXPECT_EQ(CountOpen({6, 2, 2}, {9, 3, 2}), 7);
    EXPECT_EQ(At(7, 3, 2), BlockType::Block_004);
    // Chunk x 0..7 lost 3 cells, chunk x 8..15 lost 4; nothing was created.
    ASSERT_EQ(bus->destroyed.size(), 2u);
    EXPECT_EQ(bus->destroyed[0], (Counts{{BlockType::Block_002, 3}}));
    EXPECT_EQ(bus->destroyed[1], (Counts{{BlockType::Block_002, 4}}));
    EXPECT_TRUE(bus->created.empty());
    RunUntilLit(2);
    EXPECT_EQ(LightDifferences(), 0);
}

TEST_F(MultiBlock, WaterAndModelKindsAreRefusedWithTheirReasonAndCancelStartsOver) {
    // Water is accepted while the corners are picked; the kind is judged at Confirm, which is
    // where the refusal comes.
    ASSERT_TRUE(Tap({3, 2, 3}, BlockType::Water));
    ASSERT_TRUE(Tap({4, 2, 4}, BlockType::Water));
    builder->Confirm();
    EXPECT_EQ(builder->State(), MBState::WaitingConfirmation);
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockError 04Key");
    // Tapping the same cell again with another kind replaces the kind to build, so the next
    // refusal gives a different reason.
    ASSERT_TRUE(Tap({4, 2, 4}, BlockType(120)));
    builder->Confirm();
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockError 03Key");
    EXPECT_FALSE(world->Get(3, 2, 3).IsSolid());
    builder->Cancel();
    EXPECT_EQ(builder->State(), MBState::WaitingPointA);
    EXPECT_FALSE(panel->_cancelButton->interactable);
    builder->Confirm();  // nothing to confirm
    Run(2);
    EXPECT_FALSE(world->Get(3, 2, 3).IsSolid());
    EXPECT_TRUE(bus->created.empty());
}

TEST_F(MultiBlock, ConfirmWhileThePlayerStandsInTheBoxRefusesUntilThePlayerStepsOut) {
    // The player's box and the marker's box, both in the physics world.
    engine::Entity* markerEntity = engine::Entity::Create("Marker");
    extra.push_back(markerEntity);
    markerEntity->GetTransform().SetPosition({4, 3, 4});
    auto* markerBox = markerEntity->AddComponent<engine::BoxCollider>();
    markerBox->size = Vector3(3);
    engine::Entity* playerEntity = engine::Entity::Create("OverlapTrigger");
    extra.push_back(playerEntity);
    playerEntity->GetTransform().SetPosition({4, 3, 4});
    auto* playerBox = playerEntity->AddComponent<engine::BoxCollider>();
    playerBox->isTrigger = true;
    auto* overlap = playerEntity->AddComponent<vg::CharacterOverlapTrigger>();
    overlap->_objectTriggerName = "Marker";
    overlap->_box = playerBox;
    // A second Setup adds the overlap check, which the fixture had left null.
    builder->Setup(nullptr, overlap, nullptr, panel, nullptr, nullptr, nullptr);
    Run(2);
    // Called by hand, so the test does not depend on when the physics step reports the contact.
    overlap->OnTriggerEnter(*markerBox);
    ASSERT_TRUE(overlap->IsInsideCollider());

    ASSERT_TRUE(Tap({3, 2, 3}, BlockType::Block_002));
    ASSERT_TRUE(Tap({5, 4, 5}, BlockType::Block_002));
    builder->Confirm();
    // The refusal keeps both corners, so the later confirm works without picking them again.
    EXPECT_EQ(builder->State(), MBState::WaitingConfirmation);
    EXPECT_EQ(panel->FeedbackText(), "ConstructionMultiblockError 01Key");
    EXPECT_FALSE(world->Get(4, 3, 4).IsSolid());

    // The player is moved before the exit is reported, so position and overlap state agree when
    // the builder asks.
    playerEntity->GetTransform().SetPosition({12, 3, 12});
    Run(2);
    overlap->OnTriggerExit(*markerBox);
    ASSERT_FALSE(overlap->IsInsideCollider());
    ConfirmAndWait();
    // The full 3 * 3 * 3 box, including the cell the player stood in.
    EXPECT_EQ(Count({3, 2, 3}, {5, 4, 5}, BlockType::Block_002), 27);
}

TEST_F(MultiBlock, TheSkillsHandTheBuilderToTheAreaControllerAndOnlyItTakesConfirm) {
    Mesh();
    rt.RegisterTemplate("TestMultiBlock", [](engine::Entity& root) {
        auto* tool = root.AddComponent<vg::CharacterToolMultiBlock>();
        tool->_type = vg::ToolKind::MultiBlock;
        tool->_canCreateBlock = tool->_canDestroyBlock = true;
        // The corners picked below are 4 + 0 + 4 = 8 apart, squared, well within this limit.
        tool->_maxBuildSize = 100;
        tool->_range = 8;
    });
    vg::ToolData data;
    data._toolType = vg::ToolKind::MultiBlock;
    data._characterTool = "TestMultiBlock";
    engine::Entity* motorEntity = engine::Entity::Create("Motor");
    extra.push_back(motorEntity);
    auto* motor = motorEntity->AddComponent<vg::MotorInterface>();
    engine::Entity* markerEntity = engine::Entity::Create("Marker");
    extra.push_back(markerEntity);
    auto* markerBox = markerEntity->AddComponent<engine::BoxCollider>();
    auto* marker = markerEntity->AddComponent<vg::CubeSelectionSign>();
    marker->_boxCollider = markerBox;
    engine::Entity* areaEntity = engine::Entity::Create("Area");
    extra.push_back(areaEntity);
    auto* area = areaEntity->AddComponent<vg::MultiBlockToolAreaController>();
    area->_motorInterface = motor;
    // The same collider is given to the marker and to the area controller, so the box the player
    // sees is the one that blocks or lets through.
    area->_cubeSignCollider = markerBox;

    skillsEntity = engine::Entity::Create("Skills");
    skills = skillsEntity->AddComponent<vg::CharacterSkills>();
    skills->_camera = camera;
    skills->_motorTransform = feet;
    skills->_cubeSelectionSign = marker;
    skills->_multiBlockToolAreaController = area;
    rt.RegisterTemplate("TestPickaxe2", [](engine::Entity& root) {
        auto* tool = root.AddComponent<vg::CharacterToolPickaxe>();
        tool->_type = vg::ToolKind::Pickaxe;
        tool->_canCreateBlock = tool->_canDestroyBlock = true;
        tool->_range = 6;
    });
    vg::ToolData pickaxe;
    pickaxe._toolType = vg::ToolKind::Pickaxe;
    pickaxe._characterTool = "TestPickaxe2";
    for (auto* set :
         {&skills->_toolsController._firstPersonTools, &skills->_toolsController._thirdPersonTools}) {
        // The pickaxe goes in first and is the tool in hand after the start, as the check of the
        // idle buttons needs.
        set->_tools.push_back(pickaxe);
        set->_tools.push_back(data);
    }
    skills->Init(*world, nullptr);
    skills->OnMessageReceived(vg::WorldCreationFinishedMessage("gameplay"));

    // With the pickaxe in hand the buttons do nothing.
    skills->ConfirmToolAction();
    skills->CancelToolAction();
    EXPECT_EQ(area->Tool(), nullptr);

    skills->OnMessageReceived(vg::ChangeToolMessage(vg::ToolKind::MultiBlock));
    // The controller hands out the base type; the cast both checks the kind and gives access to
    // the builder's state.
    auto* tool = dynamic_cast<vg::CharacterToolMultiBlock*>(skills->ToolsController().CurrentTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(area->Tool(), tool);

    // Two taps on the floor pick the corners; the skills announce nothing for this tool.
    feet->GetTransform().SetPosition({1.5f, 2, 1.5f});
    // The eye is 0.1 off the target in z, so the view is not exactly vertical. The ray meets the
    // floor's top at y = 2, and the corner is the empty cell above it, (6, 2, 6).
    Look({6.5f, 7, 6.4f}, {6.5f, 2, 6.5f});
    skills->Tap(Centre());
    EXPECT_EQ(tool->State(), MBState::WaitingPointB);
    // While the corners are chosen the player walks through the marker box.
    ASSERT_EQ(motor->IgnoredColliders.size(), 1u);
    EXPECT_EQ(motor->IgnoredColliders[0].Get(), markerBox);
    Look({8.5f, 7, 8.4f}, {8.5f, 2, 8.5f});
    skills->Tap(Centre());
    ASSERT_EQ(tool->State(), MBState::WaitingConfirmation);
    // Both corners are chosen, yet the world is unchanged until the confirm button is used.
    EXPECT_FALSE(world->Get(6, 2, 6).IsSolid());
    Run(1);
    EXPECT_TRUE(markerBox->Enabled()) << "the marker box shows with its collider";
    skills->ConfirmToolAction();
    ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 200, [&] {
        world->WaitForLighting();  // the worker's time, not frames, bounds the wait between chunks
        return tool->State() == MBState::WaitingPointA;
    }));
    Run(2);
    // One layer of 3 * 3 cells between (6, 2, 6) and (8, 2, 8).
    EXPECT_EQ(Count({6, 2, 6}, {8, 2, 8}, BlockType::Block_001), 9);
    // Nine messages for nine cells: had the skills announced the two taps as placed blocks, there
    // would be more.
    EXPECT_EQ(bus->created.size(), 9u);
    EXPECT_EQ(tool->State(), MBState::WaitingPointA);
    // The box blocked the player while it was built; waiting again, it lets the player through.
    EXPECT_EQ(motor->IgnoredColliders.size(), 1u);
    // A value outside the known states is rejected with an exception instead of being ignored.
    EXPECT_THROW(area->OnStateChanged(MBState(7)), std::invalid_argument);
}

}  // namespace
}  // namespace gameplaytest
