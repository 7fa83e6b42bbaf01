// The drill and the TNT on a small real world: which cells each takes, what it announces, when it
// is ready again, and that the light it leaves equals a full relight.

#include "BlockToolsFixture.h"

namespace gameplaytest {
namespace {

// --- drill ---

struct SlabCase {
    const char* name;
    Vector3 forward;
    int count;
    Vector3i lowest, highest;  // the slab's corners around target (8, 4, 8)
};

TEST_F(BlockTools, TheDrillSlabFollowsTheDominantAxisOfTheView) {
    const SlabCase cases[] = {
        {"level along x", {1, 0.2f, 0.3f}, 12, {8, 3, 7}, {8, 6, 9}},
        {"level along -z", {0.1f, -0.4f, -1}, 12, {7, 3, 8}, {9, 6, 8}},
        {"straight down", {0.1f, -1, 0.2f}, 9, {7, 4, 7}, {9, 4, 9}},
        {"x and z tie: x wins", {1, 0, 1}, 12, {8, 3, 7}, {8, 6, 9}},
        {"x and y tie: x wins", {1, 1, 0}, 12, {8, 3, 7}, {8, 6, 9}},
    };
    for (const auto& c : cases) {
        auto cells = vg::CharacterToolDrill::SlabCells({8, 4, 8}, c.forward);
        ASSERT_EQ(int(cells.size()), c.count) << c.name;
        Vector3i lo = cells[0], hi = cells[0];
        for (const auto& p : cells) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        EXPECT_EQ(lo, c.lowest) << c.name;
        EXPECT_EQ(hi, c.highest) << c.name;
    }
}

TEST_F(BlockTools, ADrillStepTakesTheSolidCellsOfTheSlabAndRelightsThroughTheWorker) {
    // A wall at x = 6 from the floor up; one cell of water and one indestructible cell in it.
    Fill({6, 2, 3}, {6, 6, 9}, BlockType::Block_002);
    Set(6, 5, 6, BlockType::Water);
    Set(6, 3, 5, BlockType::Block_004);
    vg::ChunkRenderer::RelightWorld(*world);
    Look({2.5f, 4.5f, 6.5f}, {6.5f, 4.5f, 6.5f});  // level along +x
    auto* drill = MakeTool<vg::CharacterToolDrill>("Drill");

    std::vector<Counts> calls;
    drill->StartRoutine(drill->DestroyBlock(
        *world, world->Get(6, 4, 6), [&](const Counts& c) { calls.push_back(c); }, 0));
    // 3 across (z 5..7) and 4 high (y 3..6): 12 cells less the water and the indestructible one.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Counts{{BlockType::Block_002, 10}}));
    EXPECT_EQ(CountOpen({6, 3, 5}, {6, 6, 7}), 10);
    EXPECT_EQ(At(6, 5, 6), BlockType::Water);
    EXPECT_EQ(At(6, 3, 5), BlockType::Block_004);
    EXPECT_EQ(At(6, 2, 6), BlockType::Block_002) << "the row below the slab stays";
    EXPECT_EQ(At(6, 4, 4), BlockType::Block_002) << "the column beside the slab stays";
    // The step relights on the world's worker, not on this thread: nothing is lit yet.
    EXPECT_TRUE(drill->Busy());

    // Busy for 0.3 seconds, whatever the animation does.
    Run(14);
    EXPECT_TRUE(drill->Busy());
    EXPECT_FALSE(drill->CanStartOperation(false));
    Run(2);
    EXPECT_FALSE(drill->Busy());
    EXPECT_TRUE(drill->CanStartOperation(true));
    RunUntilLit(1);
    EXPECT_EQ(LightDifferences(), 0) << "the drilled cells are not lit as a full relight lights them";
}

TEST_F(BlockTools, ADrillStepWaitsForARunningLightingPassInsteadOfLightingOnThisThread) {
    Fill({6, 2, 3}, {6, 6, 9}, BlockType::Block_002);
    vg::ChunkRenderer::RelightWorld(*world);
    std::vector<uint8_t> before(world->CellCount());
    for (size_t i = 0; i < before.size(); ++i) before[i] = world->RawLight(i);
    // A pass that holds the worker until the test lets it go.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    world->StartLightingPass({1, 3, 1}, 1, [released] { released.wait(); });
    ASSERT_TRUE(vg::World::LightningRunning());

    Look({2.5f, 4.5f, 6.5f}, {6.5f, 4.5f, 6.5f});
    auto* drill = MakeTool<vg::CharacterToolDrill>("Drill");
    drill->StartRoutine(drill->DestroyBlock(*world, world->Get(6, 4, 6), {}, 0));
    Run(3);
    // The cells were opened, but no light changed while the worker's pass runs.
    EXPECT_EQ(CountOpen({6, 3, 5}, {6, 6, 7}), 12);
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != world->RawLight(i);
    EXPECT_EQ(changed, 0) << "the drill lit cells on the main thread while the worker was lighting";
    release.set_value();
    RunUntilLit(3);
    EXPECT_EQ(LightDifferences(), 0);
}

TEST_F(BlockTools, ADrillStepThatFindsNothingStillKeepsTheToolBusy) {
    auto* drill = MakeTool<vg::CharacterToolDrill>("Drill");
    Look({8.5f, 6, 8.4f}, {8.5f, 0, 8.5f});  // straight down, at the world's corner cells
    std::vector<Counts> calls;
    // A target in the open air: nothing to take, nothing announced.
    drill->StartRoutine(drill->DestroyBlock(
        *world, world->Get(0, 5, 0), [&](const Counts& c) { calls.push_back(c); }, 0));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(drill->Busy());
    Run(16);
    EXPECT_FALSE(drill->Busy());
    // Straight down at the floor's corner: the cells outside the world are skipped.
    drill->StartRoutine(drill->DestroyBlock(
        *world, world->Get(0, 1, 0), [&](const Counts& c) { calls.push_back(c); }, 0));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (Counts{{BlockType::Block_001, 4}}));
    EXPECT_EQ(CountOpen({0, 1, 0}, {1, 1, 1}), 4);
}

TEST_F(BlockTools, HoldingTheDrillBoresEveryThreeTenthsAndLiftingLetsTheStepFinish) {
    Fill({6, 2, 3}, {9, 6, 9}, BlockType::Block_002);
    Mesh();
    vg::ToolData drill;
    drill._toolType = vg::ToolKind::Drill;
    drill._characterTool = "TestDrill";
    rt.RegisterTemplate("TestDrill", [](engine::Entity& root) {
        auto* tool = root.AddComponent<vg::CharacterToolDrill>();
        tool->_type = vg::ToolKind::Drill;
        tool->_canDestroyBlock = tool->_canContinuousDestroy = true;
        tool->_range = 8;
    });
    MakeSkills({drill});
    skills->ToolsController().EnableTool(vg::ToolKind::Drill);
    feet->GetTransform().SetPosition({3.5f, 2, 6.5f});
    Look({3.5f, 4.5f, 6.5f}, {6.5f, 4.5f, 6.5f});
    Run(1);
    using LP = vg::VoxelInputEvents::LongPressState;
    skills->LongPressCallback(LP::Begin, Centre());
    skills->LongPressCallback(LP::Detected, Centre());
    int steps = 0;
    for (int frame = 0; frame < 40; ++frame) {  // 0.8 seconds of holding
        skills->LongPressCallback(LP::Hold, Centre());
        Run(1);
        Mesh();  // the colliders follow the tunnel
        steps = int(bus->destroyed.size());
    }
    // Every 0.3 seconds: at 0, 0.3 and 0.6, a cell deeper into the wall each time.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(CountOpen({6, 4, 6}, {8, 4, 6}), 3);
    EXPECT_EQ(At(9, 4, 6), BlockType::Block_002);
    // Lifted during the third step: it runs out, and no other starts.
    auto* drillTool = dynamic_cast<vg::CharacterToolDrill*>(skills->ToolsController().CurrentTool());
    ASSERT_NE(drillTool, nullptr);
    EXPECT_TRUE(drillTool->Busy());
    skills->LongPressCallback(LP::End, Centre());
    EXPECT_FALSE(skills->ProcessingLongPress());
    EXPECT_FALSE(drillTool->AnimationRoutineRunning());
    Run(20);
    EXPECT_FALSE(drillTool->Busy());
    EXPECT_EQ(int(bus->destroyed.size()), 3);
    EXPECT_EQ(At(9, 4, 6), BlockType::Block_002);
}

// --- TNT and impacts ---

TEST_F(BlockTools, TheTntSphereHoldsTheCellsStrictlyInsideItsRadius) {
    auto cells = vg::CharacterToolTNT::SphereCells({8, 4, 8}, 5);
    int far = 0;
    for (const auto& p : cells) {
        const int d = (p.x - 8) * (p.x - 8) + (p.y - 4) * (p.y - 4) + (p.z - 8) * (p.z - 8);
        EXPECT_LT(d, 25);
        far = std::max(far, d);
    }
    EXPECT_EQ(far, 24);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector3i{13, 4, 8}), 0) << "five cells away stays";
    EXPECT_EQ(std::count(cells.begin(), cells.end(), Vector3i{12, 4, 8}), 1);
    EXPECT_EQ(cells.size(), 485u);  // the cells of the ball below 25
}

class Tnt : public BlockTools {
protected:
    void SetUp() override {
        BlockTools::SetUp();
        rt.RegisterTemplate("Trail",
                            [](engine::Entity& root) { root.AddComponent<engine::ParticleSystem>(); });
        rt.RegisterTemplate("Blast",
                            [](engine::Entity& root) { root.AddComponent<engine::ParticleSystem>(); });
        engine::Entity* poolEntity = engine::Entity::Create("Pool");
        extra.push_back(poolEntity);
        auto* pool = poolEntity->AddComponent<vg::DynamicObjectPool>();
        ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 10, [pool] { return pool->IsSetUp(); }));
        anchor = engine::Entity::Create("Anchor");
        extra.push_back(anchor);
        anchor->GetTransform().SetPosition({1, 6, 1});
        tnt = MakeTool<vg::CharacterToolTNT>("Tnt");
        tnt->_particleTray = "Trail";
        tnt->_particleExplosion = "Blast";
        tnt->_particleAnchor = anchor;
        tnt->_radius = 3;
        tnt->_particleSpeed = 1 / (10 * kStep);  // ten frames of flight
    }
    engine::Routine Throw(Vector3i at, std::vector<Counts>& calls) {
        return tnt->DestroyBlock(
            *world, world->Get(at.x, at.y, at.z), [&calls](const Counts& c) { calls.push_back(c); }, 0);
    }
    engine::Entity* TrailCopy() const {
        auto* row = vg::DynamicObjectPool::Instance()->FindPool("Trail");
        if (row)
            for (const auto& copy : row->Pool)
                if (engine::Entity* e = copy.Get(); e && e->ActiveSelf()) return e;
        return nullptr;
    }

    engine::Entity* anchor = nullptr;
    vg::CharacterToolTNT* tnt = nullptr;
};

TEST_F(Tnt, TheTrailFliesAlongTheCurveThenTheSphereGoesChunkByChunkAndIsAnnouncedOnce) {
    // Solid ground up to y = 5 and an indestructible target on the chunk border at x = 8.
    Fill({0, 2, 0}, {15, 5, 15}, BlockType::Block_002);
    Set(8, 4, 8, BlockType::Block_004);
    Set(8, 5, 10, BlockType::Water);
    vg::ChunkRenderer::RelightWorld(*world);
    tnt->_particleMotionCurve = engine::AnimationCurve({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    std::vector<Counts> calls;
    tnt->StartRoutine(Throw({8, 4, 8}, calls));
    engine::Entity* trail = TrailCopy();
    ASSERT_NE(trail, nullptr) << "no trail was sent";
    const Vector3 from(1, 6, 1), to(8.5f, 4.5f, 8.5f);
    // The first step of the flight runs with the throw; each frame then adds a tenth.
    for (int frame = 0; frame <= 7; ++frame) {
        if (frame > 0) Run(1);
        const float fraction = tnt->_particleMotionCurve.Evaluate((frame + 1) / 10.f);
        EXPECT_NEAR(glm::distance(trail->GetTransform().Position(), glm::mix(from, to, fraction)), 0, 1e-3f)
            << "frame " << frame;
        EXPECT_TRUE(calls.empty()) << "blocks went before the trail landed";
    }
    ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 30, [&] {
        world->WaitForLighting();  // between chunks the throw waits for the worker
        return !calls.empty();
    }));
    Run(3);
    ASSERT_EQ(calls.size(), 1u) << "one announcement after the last chunk";
    // Radius 3: the 123 cells below 9, of which the target is indestructible, and those above y = 5
    // and the water cell are no solid cells.
    int expected = 0;
    for (const auto& p : vg::CharacterToolTNT::SphereCells({8, 4, 8}, 3))
        expected += p.y >= 2 && p.y <= 5 && !(p == Vector3i{8, 4, 8}) && !(p == Vector3i{8, 5, 10});
    EXPECT_EQ(calls[0], (Counts{{BlockType::Block_002, expected}}));
    EXPECT_EQ(At(8, 4, 8), BlockType::Block_004) << "the indestructible target stays";
    EXPECT_EQ(At(8, 5, 10), BlockType::Water);
    EXPECT_EQ(At(11, 4, 8), BlockType::Block_002) << "three cells away stays";
    EXPECT_FALSE(world->Get(10, 4, 8).IsSolid());
    EXPECT_EQ(At(5, 4, 8), BlockType::Block_002);
    EXPECT_FALSE(world->Get(6, 4, 8).IsSolid())
        << "the chunk on the other side of the border was not cleared";
    EXPECT_FALSE(tnt->Busy());
    RunUntilLit(2);
    EXPECT_EQ(LightDifferences(), 0) << "the crater is not lit as a full relight lights it";
}

TEST_F(Tnt, WithAnEarlyReloadTheFirstThrowsEndLeavesTheSecondBusy) {
    tnt->_canReloadBeforeExplosion = true;
    tnt->_reloadTime = 8 * kStep;
    std::vector<Counts> first, second;
    // Thrown into the open air: nothing to remove, so neither throw waits on the lighting worker
    // and the frames alone set the timeline.
    tnt->StartRoutine(Throw({4, 6, 4}, first));
    EXPECT_TRUE(tnt->Busy());
    Run(9);  // reloaded before the first throw lands
    EXPECT_FALSE(tnt->Busy());
    tnt->StartRoutine(Throw({12, 6, 12}, second));
    EXPECT_TRUE(tnt->Busy());
    // The first throw lands and ends while the second's reload still runs.
    ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 20, [&] { return !first.empty(); }));
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(tnt->Busy()) << "the first throw's end made the second ready before its reload";
    ASSERT_TRUE(vgtest::StepUntil(rt, kStep, 20, [&] { return !tnt->Busy(); }));
    EXPECT_TRUE(vgtest::StepUntil(rt, kStep, 20, [&] { return !second.empty(); }));
}

TEST_F(Tnt, TheBlastPushesEachCharacterOnceAwayAndNeverDown) {
    // A character with a capsule and a trigger box, below and beside the blast.
    engine::Entity* npc = engine::Entity::Create("Npc");
    extra.push_back(npc);
    npc->GetTransform().SetPosition({11, 2, 8});
    npc->AddComponent<engine::CapsuleCollider>();
    engine::Entity* box = engine::Entity::Create("Trigger", npc);
    auto* trigger = box->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    auto* impact = npc->AddComponent<vg::AddImpact>();
    impact->_mass = 2;
    // One at the blast's very centre, one out of reach.
    engine::Entity* centre = engine::Entity::Create("Centre");
    extra.push_back(centre);
    centre->GetTransform().SetPosition({8, 4, 8});
    centre->AddComponent<engine::SphereCollider>();
    auto* atCentre = centre->AddComponent<vg::AddImpact>();
    engine::Entity* away = engine::Entity::Create("Away");
    extra.push_back(away);
    away->GetTransform().SetPosition({1, 3, 1});
    away->AddComponent<engine::SphereCollider>();
    auto* outOfReach = away->AddComponent<vg::AddImpact>();
    Run(1);

    EXPECT_EQ(tnt->PushBack({8, 4, 8}), 2);
    // Along (3, 0, 0) once the downward part is dropped: power 10 over mass 2.
    const Vector3 push = impact->PendingImpact();
    EXPECT_NEAR(push.x, 10 / 2.f * 3 / std::sqrt(13.f), 1e-4f);
    EXPECT_NEAR(push.y, 0, 1e-6f);
    EXPECT_NEAR(push.z, 0, 1e-6f);
    EXPECT_EQ(atCentre->PendingImpact(), Vector3(0)) << "no direction at the centre is no push, not NaN";
    EXPECT_EQ(outOfReach->PendingImpact(), Vector3(0));
    EXPECT_EQ(vg::AddImpact::PushDirection({0, 5, 0}, {0, 1, 0}), Vector3(0))
        << "straight down is never pushed";

    // The push dies away; a long frame takes it to rest, never past it.
    rt.Step(kStep);
    EXPECT_LT(impact->PendingImpact().x, push.x);
    EXPECT_GT(impact->PendingImpact().x, 0);
    rt.Step(0.5f);
    EXPECT_EQ(impact->PendingImpact(), Vector3(0));
}

}  // namespace
}  // namespace gameplaytest
