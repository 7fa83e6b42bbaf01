// The drill, the TNT, the futuristic TNT and the multi-block builder in the running game, taken
// out the way the tool panel asks for them (the futuristic TNT once the inventory brings it, as
// a purchase does): each changes the world as a player would see it, the chunks it touched are
// re-meshed (their colliders follow) and lit as a full relight lights them, and a screenshot of
// each is written to the test's data folder.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backend/manager/BrimbleCloudsMessages.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/motor/AddImpact.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/skills/OnBlockCreatedMessage.h"
#include "gameplay/skills/OnBlockDestroyedMessage.h"
#include "gameplay/tools/CharacterToolDrill.h"
#include "gameplay/tools/CharacterToolMultiBlock.h"
#include "gameplay/tools/CharacterToolTNT.h"
#include "gameplay/tools/ToolContent.h"
#include "gameplay/tools/ToolTwoStepController.h"
#include "tests/gameplay/BlockBusRecorder.h"
#include "tests/live/InGameTouches.h"
#include "tests/live/LiveGame.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "vocabulary/messages/ChangeToolMessage.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/controller/VoxelWorldController.h"

namespace live {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using vg::BlockType;
using vg::ToolKind;
using MBState = vg::CharacterToolMultiBlock::MultiBlockState;

using BlockBus = gameplaytest::BlockBusRecorder;

class LiveTools : public LiveGame {
protected:
    // The meadow loaded, the player standing, the world's light that of a full relight.
    void Enter() {
        controller = WaitForWorld();
        ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
        world = controller->GetWorld();
        skills = rt.FindObjectOfType<vg::CharacterSkills>();
        motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        ASSERT_TRUE(skills && motor) << "the scene has no player";
        ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
        Run(30);
        bus = engine::Entity::Create("BlockBus")->AddComponent<BlockBus>();
        vg::ChunkRenderer::RelightWorld(*world);
        Settle();
    }

    // As the tool panel does: asks on the bus, the skills answer.
    void Select(ToolKind kind) {
        vg::MessageBroadcaster::Instance().BroadcastMessage(vg::ChangeToolMessage(kind));
        Run(2);
        ASSERT_EQ(skills->CurrentToolSelected(), kind);
    }

    // Waits for the lighting worker and the rebuild of every chunk it held back.
    void Settle() {
        ASSERT_TRUE(StepUntil(2000, [&] {
            world->WaitForLighting();  // the worker's time, not frames, bounds a pass
            if (vg::World::LightningRunning() || vg::ChunkObject::Building() > 0) return false;
            for (auto* chunk : rt.FindObjectsOfType<vg::ChunkObject>())
                if (chunk->IsDirty()) return false;
            return true;
        })) << "the chunks never settled";
        Run(3);
    }

    // The cells within `reach` of `centre` whose light differs from a full relight of the world.
    int LightDifferences(const Vector3i& centre, int reach) {
        world->WaitForLighting();
        std::vector<std::pair<Vector3i, uint8_t>> before;
        ForBox(centre, reach,
               [&](const Vector3i& p) { before.emplace_back(p, world->Get(p.x, p.y, p.z).Light()); });
        vg::ChunkRenderer::RelightWorld(*world);
        int differences = 0;
        for (const auto& [p, light] : before) differences += world->Get(p.x, p.y, p.z).Light() != light;
        return differences;
    }
    void ForBox(const Vector3i& centre, int reach, const std::function<void(const Vector3i&)>& each) const {
        for (int x = centre.x - reach; x <= centre.x + reach; ++x)
            for (int y = centre.y - reach; y <= centre.y + reach; ++y)
                for (int z = centre.z - reach; z <= centre.z + reach; ++z)
                    if (world->Contains(x, y, z)) each({x, y, z});
    }
    // The chunk colliders follow the re-meshed chunks: every pick through the screen points round
    // `centre` lands on a cell the world holds as solid (a stale collider would leave a face where
    // a cell was opened). The number of picks that landed.
    int PicksAgree(Vector2 centre) {
        int landed = 0;
        for (float dx = -80; dx <= 80; dx += 20)
            for (float dy = -80; dy <= 80; dy += 20) {
                engine::RaycastHit hit;
                const Block b = skills->GetBlock(hit, centre + Vector2(dx, dy), false, false);
                if (!b.GetChunk()) continue;
                ++landed;
                EXPECT_TRUE(b.IsSolid() || b.IsWater() || b.HasModelInstance())
                    << "a pick landed on an open cell at " << b.X() << "," << b.Y() << "," << b.Z();
            }
        return landed;
    }
    // The solid cells within `reach` of `centre`.
    std::vector<Vector3i> SolidCells(const Vector3i& centre, int reach) const {
        std::vector<Vector3i> cells;
        ForBox(centre, reach, [&](const Vector3i& p) {
            if (world->Get(p.x, p.y, p.z).IsSolid()) cells.push_back(p);
        });
        return cells;
    }

    void Hold(Vector2 at, int frames, const std::function<void(int)>& each = {}) {
        GameFixture::Hold(rt, at, frames, each);
    }

    vg::VoxelWorldController* controller = nullptr;
    vg::World* world = nullptr;
    vg::CharacterSkills* skills = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    BlockBus* bus = nullptr;
};

TEST_F(LiveTools, TheDrillBoresALineIntoAWall) {
    Enter();
    // A wall of stone across the view, three cells ahead of the player and four deep.
    const Vector3 feet = motor->TransientPosition();
    Vector3 ahead = skills->_camera ? skills->_camera->GetTransform().Forward() : Vector3(0, 0, 1);
    ahead.y = 0;
    const bool alongX = std::fabs(ahead.x) > std::fabs(ahead.z);
    const int sign = (alongX ? ahead.x : ahead.z) > 0 ? 1 : -1;
    const Vector3i base(int(std::floor(feet.x)), int(std::floor(feet.y)), int(std::floor(feet.z)));
    std::vector<Vector3i> wall;
    for (int depth = 3; depth < 7; ++depth)
        for (int across = -3; across <= 3; ++across)
            for (int up = 0; up < 5; ++up) {
                const Vector3i p = alongX ? Vector3i{base.x + sign * depth, base.y + up, base.z + across}
                                          : Vector3i{base.x + across, base.y + up, base.z + sign * depth};
                if (!world->Contains(p.x, p.y, p.z)) continue;
                Block b = world->Get(p.x, p.y, p.z);
                if (b.IsSolid() || b.IsWater()) continue;
                b.SetType(BlockType::Block_002);
                world->RefreshChunkMesh(b);
                wall.push_back(p);
            }
    ASSERT_GT(wall.size(), 60u);
    Settle();
    vg::ChunkRenderer::RelightWorld(*world);
    Settle();

    Select(ToolKind::Drill);
    auto* drill = dynamic_cast<vg::CharacterToolDrill*>(skills->ToolsController().CurrentTool());
    ASSERT_NE(drill, nullptr) << "the drill's template makes no drill";
    const std::unordered_set<Vector3i, vg::Vector3iHash> wallCells(wall.begin(), wall.end());
    std::optional<Vector2> target =
        Aim(*skills, false, [&](const Block& b) { return wallCells.count(b.Position()) > 0; });
    ASSERT_TRUE(target) << "the wall is not in view";

    const std::vector<Vector3i> solidBefore = SolidCells(wall[wall.size() / 2], 8);
    // Two seconds on the wall: a step every 0.3 seconds, each a cell deeper.
    bool shot = false;
    Hold(*target, Frames(2.0f), [&](int frame) {
        world->WaitForLighting();  // each step's relight lands before the next frame's rebuild
        if (frame == Frames(1.0f) && !shot) {
            Screenshot(rt, "drill-in-use.png");
            shot = true;
        }
    });
    Settle();
    int opened = 0;
    for (const Vector3i& p : solidBefore) opened += !world->Get(p.x, p.y, p.z).IsSolid();
    int removed = 0;
    std::set<int> depths;
    for (const Vector3i& p : wall)
        if (!world->Get(p.x, p.y, p.z).IsSolid()) {
            ++removed;
            depths.insert(alongX ? std::abs(p.x - base.x) : std::abs(p.z - base.z));
        }
    EXPECT_GE(depths.size(), 2u) << "the drill did not bore deeper than the first layer";
    EXPECT_GE(removed, 9) << "the drill removed " << removed << " cells";
    EXPECT_EQ(bus->DestroyedBlocks(), opened) << "the removals were not all announced";
    EXPECT_GE(int(bus->destroyed.size()), 2);
    EXPECT_GT(PicksAgree(*target), 0);
    const Vector3i mid = wall[wall.size() / 2];
    EXPECT_EQ(LightDifferences(mid, 10), 0) << "the tunnel is not lit as a full relight lights it";
}

// The two throwing tools: the TNT every player has and the futuristic one, which the tool panel
// offers once the inventory holds it.
struct ThrowCase {
    ToolKind kind;
    const char* productId;  // empty: a basic tool, always on the panel
    const char* shot;
    const char* name;
};

class LiveThrows : public LiveTools, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(LiveThrows, AThrowRemovesASphereAndPushesThePlayer) {
    const ThrowCase& c = GetParam();
    Enter();
    auto* panel = rt.FindObjectOfType<vg::ToolSelectionUiController>();
    ASSERT_NE(panel, nullptr) << "the player scene has no tool panel";
    vg::ToolListCell* toolCell = ToolCell(*panel, c.kind);
    ASSERT_NE(toolCell, nullptr) << "the tool panel has no cell for the tool";
    if (*c.productId) {
        EXPECT_FALSE(toolCell->GetEntity().ActiveSelf()) << "a tool the player does not own is offered";
        vg::MessageBroadcaster::Instance().BroadcastMessage(
            vg::BrimbleCloudsInventoryToolsUpdated({c.productId}));
        Run(2);
    }
    ASSERT_TRUE(toolCell->GetEntity().ActiveSelf()) << "the panel does not offer the tool";
    ChooseTool(rt, *panel, *skills, c.kind);
    auto* tnt = dynamic_cast<vg::CharacterToolTNT*>(skills->ToolsController().CurrentTool());
    ASSERT_NE(tnt, nullptr) << "the tool's template makes no throwing tool";
    EXPECT_EQ(tnt->ToolType(), c.kind);
    EXPECT_TRUE(tnt->GetEntity().ActiveInHierarchy()) << "the tool is not in the player's hand";
    const Vector3 feet = motor->TransientPosition();
    // Ground two to seven cells from the player, near enough for the blast to reach it.
    std::optional<Vector3i> cell;
    std::optional<Vector2> target = Aim(*skills, false, [&](const Block& b) {
        const float d = std::hypot(b.Center().x - feet.x, b.Center().z - feet.z);
        if (!b.IsSolid() || b.Indestructible() || d < 2 || d > 7) return false;
        cell = b.Position();
        return true;
    });
    ASSERT_TRUE(target && cell) << "no ground in reach";
    std::vector<Vector3i> sphere;
    for (const Vector3i& p : vg::CharacterToolTNT::SphereCells(*cell, tnt->_radius)) {
        const Block b = world->Get(p.x, p.y, p.z);
        if (b.GetChunk() && b.IsSolid() && !b.Indestructible() && b.Type() != BlockType::ModelFill)
            sphere.push_back(p);
    }
    ASSERT_GT(sphere.size(), 50u);

    float pushAway = 0;
    bool shot = false;
    const Vector3 blast = Vector3(cell->x, cell->y, cell->z) + Vector3(0.5f);
    auto* pool = vg::DynamicObjectPool::Instance();
    ASSERT_NE(pool, nullptr);
    auto sample = [&] {
        Vector3 away = motor->TransientPosition() - blast;
        away.y = 0;
        if (glm::length(away) > 0)
            pushAway = std::max(pushAway, glm::dot(motor->BaseVelocity(), glm::normalize(away)));
    };
    auto watch = [&] {
        world->WaitForLighting();
        sample();
        if (!shot && pool->FindPool(tnt->_particleExplosion)) {
            // The push may land in these frames: they are watched too.
            for (int i = 0; i < 4; ++i) {
                rt.Step(kStep);
                sample();
            }
            Screenshot(rt, c.shot);
            shot = true;
        }
        return int(bus->destroyed.size()) > 0;
    };
    // A long press (detected after a second) throws once.
    Hold(*target, Frames(1.2f), [&](int) { watch(); });
    ASSERT_TRUE(StepUntil(Frames(3), watch)) << "the throw never announced its removal";
    // The blast's push may reach the character a few frames after the removal is announced.
    for (int i = 0; i < Frames(0.5f) && pushAway <= 1.0f; ++i) {
        rt.Step(kStep);
        watch();
    }
    EXPECT_TRUE(shot) << "no explosion effect was shown";
    EXPECT_GT(pushAway, 1.0f) << "the player was not pushed away from the blast";
    Settle();
    int left = 0;
    for (const Vector3i& p : sphere) left += world->Get(p.x, p.y, p.z).IsSolid();
    EXPECT_EQ(left, 0) << left << " cells of the sphere are still solid";
    EXPECT_EQ(int(bus->destroyed.size()), 1) << "a throw announces once";
    EXPECT_EQ(bus->DestroyedBlocks(), int(sphere.size()));
    EXPECT_GT(PicksAgree(*target), 0);
    EXPECT_EQ(LightDifferences(*cell, 10), 0) << "the crater is not lit as a full relight lights it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LiveThrows,
                         ::testing::Values(ThrowCase{ToolKind::TNT, "", "tnt-explosion.png", "Tnt"},
                                           ThrowCase{ToolKind::TNTFuturistic, "tool_tnt_futuristic",
                                                     "tnt-futuristic-explosion.png", "TntFuturistic"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveTools, TheMultiBlockBuilderFillsABoxOnConfirmAndNothingOnCancel) {
    Enter();
    Select(ToolKind::MultiBlock);
    auto* builder = dynamic_cast<vg::CharacterToolMultiBlock*>(skills->ToolsController().CurrentTool());
    ASSERT_NE(builder, nullptr) << "the builder's template makes no builder";
    auto* panel = rt.FindObjectOfType<vg::ToolTwoStepController>();
    ASSERT_NE(panel, nullptr) << "the scene has no confirm and cancel panel";
    Run(20);  // the panel fades in
    EXPECT_TRUE(panel->ButtonsShown());
    EXPECT_EQ(builder->State(), MBState::WaitingPointA);
    EXPECT_FALSE(panel->FeedbackText().empty()) << "the first step's text is missing";
    EXPECT_EQ(panel->FeedbackText().find("ConstructionMultiblock"), std::string::npos)
        << "the first step's text is not localised: " << panel->FeedbackText();

    const Vector3 feet = motor->TransientPosition();
    // Corner A: a tap on the ground two to five cells away (the cell above it).
    std::optional<Vector3i> a;
    auto pickA = [&] {
        return Aim(*skills, true, [&](const Block& b) {
            const float d = std::hypot(b.Center().x - feet.x, b.Center().z - feet.z);
            if (b.IsSolid() || d < 3 || d > 6) return false;
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y)
                    for (int z = 0; z < 3; ++z) {
                        const Block c = world->Get(b.X() + x, b.Y() + y, b.Z() + z);
                        if (!c.GetChunk() || c.IsSolid() || c.IsWater()) return false;
                    }
            a = b.Position();
            return true;
        });
    };
    std::optional<Vector2> tapA = pickA();
    ASSERT_TRUE(tapA && a) << "no open ground in reach";
    const Vector3i boxA = *a;
    Tap(*tapA);
    ASSERT_EQ(builder->State(), MBState::WaitingPointB) << "the tap did not mark corner A";
    EXPECT_EQ(builder->PointA(), boxA);
    // Corner B two cells further on every axis, in the open air where no face is tapped.
    Block b = world->Get(boxA.x + 2, boxA.y + 2, boxA.z + 2);
    ASSERT_TRUE(builder->CreateBlock(*world, b, BlockType::Block_002, {}));
    ASSERT_EQ(builder->State(), MBState::WaitingConfirmation);
    Run(5);
    Screenshot(rt, "multiblock-preview.png");
    auto* marker = rt.FindObjectOfType<vg::CubeSelectionSign>();
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->GetTransform().LocalScale().x, 3.07f, 1e-3f) << "the marker does not span the box";

    // Cancel: nothing is built, the builder waits for corner A again.
    auto count = [&](BlockType type) {
        int n = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z)
                    n += world->Get(boxA.x + x, boxA.y + y, boxA.z + z).Type() == type;
        return n;
    };
    Tap(ScreenCentre(*panel->_cancelButton));
    EXPECT_EQ(builder->State(), MBState::WaitingPointA) << "the cancel button did not cancel";
    Run(30);
    EXPECT_EQ(count(BlockType::Block_002), 0) << "a cancelled box left blocks";
    EXPECT_EQ(int(bus->created.size()), 0);

    // Again, and confirmed: the whole box fills, one announcement per cell.
    Tap(*tapA);
    ASSERT_EQ(builder->State(), MBState::WaitingPointB);
    b = world->Get(boxA.x + 2, boxA.y + 2, boxA.z + 2);
    ASSERT_TRUE(builder->CreateBlock(*world, b, BlockType::Block_002, {}));
    Run(5);
    Tap(ScreenCentre(*panel->_confirmButton));
    ASSERT_TRUE(StepUntil(600, [&] {
        world->WaitForLighting();
        return builder->State() == MBState::WaitingPointA;
    })) << "the build never finished";
    Settle();
    EXPECT_EQ(count(BlockType::Block_002), 27);
    EXPECT_EQ(int(bus->created.size()), 27);
    const Vector3i middle{boxA.x + 1, boxA.y + 1, boxA.z + 1};
    EXPECT_GT(PicksAgree(*tapA), 0);
    Screenshot(rt, "multiblock-built.png");
    EXPECT_EQ(LightDifferences(middle, 10), 0) << "the box is not lit as a full relight lights it";
}

}  // namespace
}  // namespace live
