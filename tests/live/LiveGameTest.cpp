// Checks on the running game, each as a player would notice it: water flows, interface clicks
// sound, block work with the pickaxe and the robot hand brings the block panel in and shows its
// marker, ring, particles and sounds, the back key goes back, the camera under water tints the
// view, the fuel gauge empties in flight, the walls hold.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/InGameResetConfirmationIntent.h"
#include "assets/audio/AudioManager.h"
#include "assets/audio/SoundManager.h"
#include "backend/manager/BrimbleCloudsMessages.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/interface/panels/BlockSelectionUiController.h"
#include "gameplay/interface/panels/ToolSelectionUiController.h"
#include "gameplay/marker/CubeSelectionSign.h"
#include "gameplay/marker/LongPressFeedBackController.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/player/FlyFuelControllerUIDelegate.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/CharacterTool.h"
#include "scenes/player/PlayerSceneWiring.h"
#include "tests/live/InGameTouches.h"
#include "tests/live/LiveGame.h"
#include "tests/support/GlDriverSanitizers.h"
#include "ui/pooling/DynamicObjectPool.h"
#include "vocabulary/bus/MessageBroadcaster.h"
#include "world/Block.h"
#include "world/BlockBase.h"
#include "world/BlockBaseList.h"
#include "world/BlockTypes.h"
#include "world/World.h"
#include "world/effects/CameraUnderWaterEffect.h"
#include "world/models/Custom3DModel.h"
#include "world/models/TwoState3DModel.h"

namespace live {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using vg::Block;
using vg::BlockType;
using vg::Vector3i;

// A pooled copy of the template that is out and showing particles.
bool ParticlesShowing(const char* templateName) {
    // A missing pool or a template name it has no row for gives false instead of a failure, so the
    // tests can poll this before the first effect has been shown.
    vg::DynamicObjectPool* pool = vg::DynamicObjectPool::Instance();
    vg::PoolDescription* row = pool ? pool->FindPool(templateName) : nullptr;
    if (!row) return false;
    // A copy that is inactive in the hierarchy is passed over, so one resting in the pool is not
    // mistaken for an effect on screen. An active copy needs at least one particle in one of its
    // systems.
    for (const auto& copy : row->Pool)
        if (engine::Entity* e = copy.Get(); e && e->ActiveInHierarchy())
            for (auto* particles : e->GetComponentsInChildren<engine::ParticleSystem>())
                if (particles->ParticleCount() > 0) return true;
    return false;
}

// Two stages run in the same world. The second patch of ground is searched for with the first in
// the avoid list, which keeps them more than 8 cells apart (x and z distances added), so water
// left from the fall stays clear of the lava check.
TEST_F(LiveGame, PlacedWaterFallsAndHardensLava) {
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_NE(motor, nullptr);
    const Vector3 feet = motor->TransientPosition();
    // The cast drops the fraction, so a player at x = 12.7 gives cell 12. FlatGround uses only the
    // x and z of this point and finds the height itself.
    const Vector3i near{int(feet.x), int(feet.y), int(feet.z)};
    // Looks the cell up again on each call, so a StepUntil condition that uses it sees the world
    // as it is in that frame.
    auto type = [&](Vector3i c) { return world.Get(c.x, c.y, c.z).Type(); };
    auto place = [&](Vector3i c, BlockType t) { return world.Get(c.x, c.y, c.z).Create(t, {}, false); };

    // In the air: it falls a cell every quarter second down to the ground.
    std::optional<Vector3i> spot = FlatGround(world, near, {});
    ASSERT_TRUE(spot) << "no flat ground near the spawn point";
    const Vector3i fallen = *spot;
    // FlatGround promises five open cells from the ground up, so the start and the whole path are
    // free. With ground at y = 20 the water starts at 23 and passes 22 and 21 before it rests at
    // 20.
    const Vector3i high{spot->x, spot->y + 3, spot->z};
    ASSERT_TRUE(place(high, BlockType::Water));
    // One fall step plus two frames of slack. Both halves of the condition are needed: the upper
    // cell must be empty again and the one below must hold water, which tells a fall from a spread
    // downwards.
    EXPECT_TRUE(StepUntil(Frames(0.25f) + 2, [&] {
        return Open(world.Get(high.x, high.y, high.z)) &&
               type({high.x, high.y - 1, high.z}) == BlockType::Water;
    })) << "water in the air did not fall";
    // Two cells are left after the first step, so two quarter seconds and four spare frames.
    EXPECT_TRUE(StepUntil(Frames(0.5f) + 4, [&] { return type(*spot) == BlockType::Water; }))
        << "falling water never reached the ground";

    // On lava: the lava hardens and the water is gone.
    spot = FlatGround(world, near, {fallen});
    ASSERT_TRUE(spot);
    // FlatGround returns the first open cell, so the ground block itself lies one lower. That
    // block becomes the lava, and the water is placed directly on top of it.
    const Vector3i lava{spot->x, spot->y - 1, spot->z};
    world.Get(lava.x, lava.y, lava.z).SetType(BlockType::Lava_003);
    ASSERT_TRUE(place(*spot, BlockType::Water));
    // Checks both cells in the same frame: the lava has turned to stone and the water above it has
    // been used up.
    EXPECT_TRUE(StepUntil(Frames(0.5f), [&] {
        return type(lava) == BlockType::HardStone_011 && Open(world.Get(spot->x, spot->y, spot->z));
    })) << "water on lava did not harden it";
}

TEST_F(LiveGame, PlacedWaterSpreadsOnTheGround) {
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_NE(motor, nullptr);
    const Vector3 feet = motor->TransientPosition();
    const Vector3i near{int(feet.x), int(feet.y), int(feet.z)};
    auto type = [&](Vector3i c) { return world.Get(c.x, c.y, c.z).Type(); };
    auto place = [&](Vector3i c, BlockType t) { return world.Get(c.x, c.y, c.z).Create(t, {}, false); };

    // On the ground: it stays a moment, then spreads one cell at a time.
    std::optional<Vector3i> spot = FlatGround(world, near, {});
    ASSERT_TRUE(spot) << "no flat ground near the spawn point";
    const Vector3i pool = *spot;
    // Placed in the first open cell above the ground, so there is nothing to fall through and the
    // spreading delay starts at once.
    ASSERT_TRUE(place(pool, BlockType::Water));
    const std::vector<Vector3i> sides{{pool.x - 1, pool.y, pool.z},
                                      {pool.x + 1, pool.y, pool.z},
                                      {pool.x, pool.y, pool.z - 1},
                                      {pool.x, pool.y, pool.z + 1}};
    // The two waits bracket the half-second delay. At 0.3 s the neighbour must still be open, and
    // by 0.6 s (0.3 + 0.3) it must be water, so spreading too early and spreading too late both
    // fail.
    Run(Frames(0.3f));
    EXPECT_TRUE(Open(world.Get(sides[0].x, sides[0].y, sides[0].z))) << "water spread before its half second";
    EXPECT_TRUE(StepUntil(Frames(0.3f), [&] { return type(sides[0]) == BlockType::Water; }))
        << "water placed on the ground did not spread";
    // The sides may fill in different frames, so the wait goes on until all four hold water at the
    // same time.
    EXPECT_TRUE(StepUntil(Frames(2.f), [&] {
        return std::all_of(sides.begin(), sides.end(),
                           [&](Vector3i c) { return type(c) == BlockType::Water; });
    })) << "the spread did not reach all four sides";
}

using LiveBlockWork = LiveGame;

// The tools that place and break one block at a time: the pickaxe every player starts with and
// the robot hand, which the tool panel offers once the inventory holds it.
struct BlockToolCase {
    // The tool that must be selected once the setup is done; for a tool from the inventory it is
    // also the one picked in the tool panel.
    vg::ToolKind kind;
    const char* productId;  // empty: the tool in hand at the start
    // Used in the screenshot's file name and as the test's name suffix. GoogleTest needs such
    // suffixes to be unique within the suite and made of letters, digits and underscores.
    const char* name;
};
// LiveGame is not a parameterised fixture, so the parameter interface is mixed in beside it;
// TEST_P and GetParam need both.
class LiveBlockTools : public LiveGame, public ::testing::WithParamInterface<BlockToolCase> {};

// One block goes through its whole life: a tap places it, then a long press on the same cell
// breaks it. The cell found while aiming is kept in `placed`, and the later checks all refer to
// it.
TEST_P(LiveBlockTools, PlacingAndBreakingShowMarkerRingParticlesAndSounds) {
    const BlockToolCase& c = GetParam();
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    auto* marker = rt.FindObjectOfType<vg::CubeSelectionSign>();
    ASSERT_TRUE(skills && motor) << "the scene has no player";
    ASSERT_NE(marker, nullptr) << "the scene has no selection marker";
    // The player has to be standing before anything is aimed, because the distance to the target
    // cell is measured from the feet.
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    // Looks at the first character, so productId may be empty but must not be null.
    if (*c.productId) {
        auto* tools = rt.FindObjectOfType<vg::ToolSelectionUiController>();
        ASSERT_NE(tools, nullptr) << "the player scene has no tool panel";
        // Tells the interface that the inventory now holds the tool, without a purchase. The panel
        // gets two frames to take it up before the tool is chosen from it.
        vg::MessageBroadcaster::Instance().BroadcastMessage(
            vg::BrimbleCloudsInventoryToolsUpdated({c.productId}));
        Run(2);
        ChooseTool(rt, *tools, *skills, c.kind);
        ASSERT_TRUE(skills->ToolsController().CurrentTool()->GetEntity().ActiveInHierarchy())
            << "the tool is not in the player's hand";
    }
    // Checked for both cases: that the starting tool is the pickaxe, and that the choice in the
    // panel took effect.
    ASSERT_EQ(skills->CurrentToolSelected(), c.kind);
    auto* blockPanel = rt.FindObjectOfType<vg::BlockSelectionUiController>();
    ASSERT_NE(blockPanel, nullptr);
    EXPECT_TRUE(StepUntil(30, [&] {
        return blockPanel->CurrentState() == vg::RetractableListUiState::Shown;
    })) << "the tool places blocks: the block panel slides in";
    Run(60);
    Screenshot(rt, std::string("block-work-") + c.name + ".png");

    const Vector3 feet = motor->TransientPosition();
    Vector3i placed{};
    // Accepts a cell that is not solid and lies at least 1.6 away from the feet on the ground
    // plane, so the new block does not land on the player. From feet at x = 10.5, a cell centred
    // at 11.5 in the same row is refused and one at 12.5 is taken. Aim stops at the first accepted
    // cell, so `placed` belongs to the returned screen point.
    std::optional<Vector2> target = Aim(*skills, true, [&](const Block& block) {
        Vector3 c = block.Center();
        if (Block::IsSolid(block.Type()) || std::hypot(c.x - feet.x, c.z - feet.z) < 1.6f) return false;
        placed = block.Position();
        return true;
    });
    ASSERT_TRUE(target) << "no open cell in reach";
    // Reads by position on each call, because the block in this cell changes twice during the
    // test.
    auto cellType = [&] { return world.Get(placed.x, placed.y, placed.z).Type(); };

    // A tap places the block: the marker sits on it, the pieces fly and the placing sound plays.
    bool markerOn = false, createParticles = false, createSound = false;
    Tap(*target);
    // The effects are short and need not fall in the same frame, so each flag stays set once its
    // effect has been seen. The result of the wait is ignored: the expectations below say which
    // effect was missing.
    StepUntil(
        20, [&] { return markerOn && createParticles && createSound; },
        [&] {
            const Vector3 at = marker->GetTransform().Position();
            // The marker belongs at the block's centre, half a cell in from its corner: for a
            // block at (4, 20, 7) that is (4.5, 20.5, 7.5). A marker in the right place with zero
            // alpha is invisible and does not count.
            markerOn =
                markerOn ||
                (Block::IsSolid(cellType()) &&
                 glm::distance(at, Vector3(placed.x + 0.5f, placed.y + 0.5f, placed.z + 0.5f)) < 0.1f &&
                 marker->CurrentColor().a > 0);
            createParticles = createParticles || ParticlesShowing(vg::PlayerSceneWiring::BlockCreateParticle);
            createSound = createSound || EffectPlaying("BlockPlace");
        });
    // An assertion rather than an expectation, since the long press below needs this block to
    // exist.
    ASSERT_TRUE(Block::IsSolid(cellType())) << "the tap placed no block";
    EXPECT_TRUE(markerOn) << "the selection marker did not show on the placed block";
    EXPECT_TRUE(createParticles) << "placing showed no particles";
    EXPECT_TRUE(createSound) << "placing played no sound";
    Run(45);

    // A long press: the ring appears under the finger, then the block breaks.
    target = Aim(*skills, false, [&](const Block& block) { return block.Position() == placed; });
    // This time the aim was made with creation off and accepts only the placed block itself, so
    // the press cannot break a neighbour.
    ASSERT_TRUE(target) << "the placed block is not in view";
    // The search includes inactive objects, because the ring is hidden until a press begins.
    auto* ring = rt.FindObjectOfType<vg::LongPressFeedBackController>(true);
    ASSERT_NE(ring, nullptr) << "the scene has no long-press ring";
    EXPECT_FALSE(ring->GetEntity().ActiveInHierarchy());
    // Compares the ring's x and y directly with the touch point, within one unit. The depth is
    // dropped.
    auto ringAt = [&](Vector2 finger) {
        return ring->GetEntity().ActiveInHierarchy() &&
               glm::distance(Vector2(ring->GetTransform().Position()), finger) < 1.f;
    };
    bool ringShown = false, destroyParticles = false, destroySound = false;
    // The press is scripted in three parts: Began once, Stationary before each following frame,
    // and Ended after the wait. Without the repeated Stationary the finger would not be reported
    // as held.
    engine::Input::InjectTouch(0, TouchPhase::Began, *target);
    rt.Step(kStep);
    StepUntil(
        200, [&] { return !Block::IsSolid(cellType()) && destroyParticles && destroySound; },
        [&] {
            // Noted during the press, because the ring is gone again by the time the expectations
            // run.
            ringShown = ringShown || ringAt(*target);
            engine::Input::InjectTouch(0, TouchPhase::Stationary, *target);
            destroyParticles =
                destroyParticles || ParticlesShowing(vg::PlayerSceneWiring::BlockDestroyParticle);
            destroySound = destroySound || EffectPlaying("BlockBreak");
        });
    // Sent even when the block did not break within 200 frames, so the finger is lifted before the
    // ring is expected to hide.
    engine::Input::InjectTouch(0, TouchPhase::Ended, *target);
    Run(2);
    EXPECT_TRUE(ringShown) << "the long press showed no ring under the finger";
    EXPECT_FALSE(Block::IsSolid(cellType())) << "the long press did not break the block";
    EXPECT_TRUE(destroyParticles) << "breaking showed no particles";
    EXPECT_TRUE(destroySound) << "breaking played no sound";

    // The ring went with the press: hidden again once it ended.
    EXPECT_TRUE(StepUntil(10, [&] { return !ring->GetEntity().ActiveInHierarchy(); }))
        << "the ring stayed after the press";
}

// Runs the test once per tool. The last argument takes the readable name from the case, so results
// end in Pickaxe and RobotHand instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Tools, LiveBlockTools,
                         ::testing::Values(BlockToolCase{vg::ToolKind::Pickaxe, "", "Pickaxe"},
                                           BlockToolCase{vg::ToolKind::RobotHand, "tool_robot_hand",
                                                         "RobotHand"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three taps take the door from closed to open, closed and open again, and it is then broken while
// open. The last part depends on that open state, since the handle has moved away from its closed
// position.
TEST_F(LiveBlockWork, ATapOnADoorOpensItTheNextClosesItAndItsPiecesFlyFromItsHandle) {
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(skills && motor);
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    Run(30);

    // The meadow's theme has no door kind: give its table one that names the game's door model.
    auto door = std::make_shared<vg::BlockBase>();
    door->name = "Door";
    door->model = vg::PlayerSceneWiring::DoorModelTemplate;
    door->modelFill = {{0, 1, 0}};
    door->cannotAttachBlocks = true;
    // Has to come before the door is created. AddBlockKinds rebuilds the whole table with the
    // kinds it already had, so the blocks standing in the meadow keep theirs.
    AddBlockKinds({{BlockType::DoorXEast, door}});

    // A door placed on open ground in view, where a tap reaches it.
    std::optional<Vector3i> cell;
    std::optional<Vector2> target = Aim(*skills, true, [&](const Block& block) {
        const Vector3 c = block.Center();
        const Vector3 feet = motor->TransientPosition();
        if (Block::IsSolid(block.Type()) || std::hypot(c.x - feet.x, c.z - feet.z) < 2.f) return false;
        // The door's modelFill names the cell one higher as well, so that cell must be free too.
        if (world.Get(block.X(), block.Y() + 1, block.Z()).IsSolid()) return false;
        cell = block.Position();
        return true;
    });
    ASSERT_TRUE(target && cell) << "no open ground in reach";
    // Creation reports the block it really used through the callback, and that may differ from the
    // one aimed at. Starting from the aimed cell keeps a sensible value if nothing is reported.
    Vector3i used = *cell;
    ASSERT_TRUE(world.Get(cell->x, cell->y, cell->z)
                    .Create(
                        BlockType::DoorXEast, [&](Block& b) { used = b.Position(); }, false));
    cell = used;
    world.RefreshChunkMesh(world.Get(cell->x, cell->y, cell->z));
    vg::Custom3DModel* model = nullptr;
    // The assignment inside the condition is intended: the wait ends on the first non-null model
    // and leaves it in `model`.
    ASSERT_TRUE(StepUntil(120, [&] { return (model = vg::Custom3DModel::At(cell->x, cell->y, cell->z)); }))
        << "the door block shows no model";
    // Gives null when the model is of a kind without two states, which the next assertion reports.
    auto* leaves = dynamic_cast<vg::TwoState3DModel*>(model);
    ASSERT_NE(leaves, nullptr) << "the door model cannot open";
    engine::Entity* hinge = leaves->GetEntity().Find("Hinge");
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(leaves->CurrentState, vg::ModelState::First);

    // Aimed at the door's upper half: the tap opens it and places nothing.
    Run(45);
    target = Aim(*skills, true, [&](const Block& block) { return block.Position() == *cell; });
    ASSERT_TRUE(target) << "the door is not in view";
    // The size of the dot product of two forward directions: 1 when hinge and door are parallel, 0
    // at a right angle. A quarter turn from parallel therefore lowers it from 1 to 0, whichever
    // way the leaf opens.
    auto swing = [&] {
        const Vector3 hingeForward = hinge->GetTransform().Forward();
        const Vector3 doorForward = leaves->GetTransform().Forward();
        return std::abs(glm::dot(hingeForward, doorForward));
    };
    // Measured before the first tap, so opening and closing are judged against the door's own rest
    // position and not a fixed angle.
    const float closed = swing();
    Tap(*target);
    // The state is checked straight after the tap, while the leaf gets 20 frames to turn before
    // its angle is read.
    EXPECT_EQ(leaves->CurrentState, vg::ModelState::Second) << "the tap did not open the door";
    Run(20);
    EXPECT_LT(swing(), closed - 0.5f) << "the door leaf did not swing open";
    // The cell still holds the door, so the tap worked it and did not replace it with a block.
    EXPECT_EQ(world.Get(cell->x, cell->y, cell->z).Type(), BlockType::DoorXEast);
    Run(45);
    target = Aim(*skills, true, [&](const Block& block) { return block.Position() == *cell; });
    ASSERT_TRUE(target);
    Tap(*target);
    EXPECT_EQ(leaves->CurrentState, vg::ModelState::First) << "the next tap did not close it";
    Run(20);
    EXPECT_NEAR(swing(), closed, 0.05f) << "the door leaf did not swing shut";

    // Opened again and broken: the pieces fly from the door's handle, where it has swung to,
    // not from the middle of its cell.
    Run(45);
    target = Aim(*skills, true, [&](const Block& block) { return block.Position() == *cell; });
    ASSERT_TRUE(target);
    Tap(*target);
    Run(20);
    engine::Entity* handle = model->ParticleSpawnPoint();
    ASSERT_NE(handle, nullptr) << "the door model has no particle spawn point";
    // Copied before the block is destroyed, so the comparison below does not depend on the model
    // outliving its block.
    const Vector3 handleAt = handle->GetTransform().Position();
    const Vector3 middle = Vector3(cell->x, cell->y, cell->z) + 0.5f;
    // Block coordinates are local to the world's transform while the handle's position is not, so
    // the middle is converted when there is a transform.
    const Vector3 cellMiddle = world.WorldTransform ? world.WorldTransform->TransformPoint(middle) : middle;
    // Makes sure the final check can tell the two places apart. The extra half unit moves the
    // point to the middle of a door two cells tall: for a cell at y = 20, from 20.5 to 21. A
    // handle within 0.3 of it would prove nothing.
    ASSERT_GT(glm::distance(handleAt, cellMiddle + Vector3(0, 0.5f, 0)), 0.3f);
    ASSERT_TRUE(world.Get(cell->x, cell->y, cell->z).Destroy(200));
    vg::PoolDescription* pieces = vg::DynamicObjectPool::Instance()->FindPool(vg::PlayerSceneWiring::BlockDestroyParticle);
    ASSERT_NE(pieces, nullptr);
    bool fromHandle = false;
    // No frame is stepped after Destroy, so the pooled pieces are still where they were spawned.
    for (const auto& copy : pieces->Pool)
        if (engine::Entity* e = copy.Get(); e && e->ActiveInHierarchy())
            fromHandle = fromHandle || glm::distance(e->GetTransform().Position(), handleAt) < 0.01f;
    EXPECT_TRUE(fromHandle) << "the door's pieces did not start at its handle";
}

TEST_F(LiveGame, InterfaceClickSoundsAndTheBackKeyClosesTheWindow) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    vg::NavigationManager* nav = vg::NavigationManager::Instance();
    ASSERT_NE(nav, nullptr);
    auto confirmation = [&] {
        return nav->GetCurrentWindowIntentId() == vg::WindowId::InGameResetConfirmation;
    };
    // Searched for on each call, and null while no active Cancel button exists. The return type is
    // spelled out because a button pointer and nullptr would otherwise give the lambda two
    // different types.
    auto cancelButton = [&]() -> engine::Button* {
        for (auto* button : rt.FindObjectsOfType<engine::Button>())
            if (button->GetEntity().GetName() == "Cancel" && button->GetEntity().ActiveInHierarchy())
                return button;
        return nullptr;
    };

    // The world takes several fingers (stick and buttons together); a window over it one.
    EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << "the world is played with one finger only";

    // The world's reset confirmation: a tap on its button clicks.
    nav->NavigateToNextView(std::make_shared<vg::InGameResetConfirmationIntent>(), false, false);
    // Waits for the window, its button and the end of the navigation together. The button is
    // dereferenced for the touch below, so it must exist by then.
    ASSERT_TRUE(StepUntil(120, [&] { return confirmation() && cancelButton() && !nav->IsNavigating(); }))
        << "the reset confirmation did not open";
    EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << "the window takes more than one finger";
    Run(20);
    std::vector<std::string> lines;
    // Gathers what is logged during the click, so that a sound whose clip is missing is reported
    // with its own log line.
    const int hook = engine::Log::AddHook(
        [&](const std::string& line, const std::string&, engine::LogType) { lines.push_back(line); });
    vg::AudioManager* audio = vg::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // Began and Ended are sent in separate frames, so the interface sees a press and then a
    // release on the same button.
    engine::Input::InjectTouch(0, TouchPhase::Began, ScreenCentre(*cancelButton()));
    rt.Step(kStep);
    engine::Input::InjectTouch(0, TouchPhase::Ended, ScreenCentre(*cancelButton()));
    rt.Step(kStep);
    EXPECT_TRUE(audio->SoundPlaying("Click")) << "the click played no sound";
    engine::Log::RemoveHook(hook);
    for (const std::string& line : lines) EXPECT_EQ(line.find("Clip not found"), std::string::npos) << line;
    // An empty stack is not enough: the next window is opened only after the navigation has
    // finished as well.
    ASSERT_TRUE(StepUntil(120, [&] { return !nav->HasSomeWindowOnStack() && !nav->IsNavigating(); }));
    EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << "back in the world, one finger only";

    // The back key closes a window that is open over the world, and leaves the world there.
    nav->NavigateToNextView(std::make_shared<vg::InGameResetConfirmationIntent>(), false, false);
    ASSERT_TRUE(StepUntil(120, [&] { return confirmation() && !nav->IsNavigating(); }));
    Run(5);
    // Down for one frame and up in the next, as with a short key press.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    rt.Step(kStep);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    rt.Step(kStep);
    EXPECT_TRUE(StepUntil(120, [&] { return !nav->HasSomeWindowOnStack() && !nav->IsNavigating(); }))
        << "the back key did not close the window";
    // The world's controller still exists, so the back key closed just the window and did not
    // leave the world.
    EXPECT_NE(rt.FindObjectOfType<vg::VoxelWorldController>(), nullptr);
}

TEST_F(LiveGame, CameraInWaterTintsTheView) {
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* effect = rt.FindObjectOfType<vg::CameraUnderWaterEffect>();
    ASSERT_NE(effect, nullptr) << "the camera has no underwater effect";
    Run(30);
    // A missing image counts as no tint. The lambda also serves directly as the condition for
    // StepUntil.
    auto tint = [&] {
        engine::Image* image = effect->_effectImage.Get();
        return image && image->GetEntity().ActiveInHierarchy();
    };
    EXPECT_FALSE(tint()) << "the view is tinted on land";

    // Water all round the camera.
    const Vector3 eye = engine::Camera::Main()->GetTransform().Position();
    // The two lists run in step: entry i of `kinds` is what stood at entry i of `flooded` before
    // the water.
    std::vector<Vector3i> flooded;
    std::vector<BlockType> kinds;
    // A block of 5 x 5 x 5 cells, 125 in all, so the camera stays within the flooded space if it
    // drifts a little.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -2; z <= 2; ++z) {
                Block b = world.Get(int(eye.x) + x, int(eye.y) + y, int(eye.z) + z);
                // Cells without a chunk are skipped, and so are solid and water cells, so only
                // open ones are changed and later put back.
                if (b.GetChunk() && Open(b)) {
                    flooded.push_back(b.Position());
                    kinds.push_back(b.Type());
                    // Must follow the two lines that record the cell; otherwise Water would be
                    // saved as the old kind.
                    b.SetType(BlockType::Water);
                }
            }
    ASSERT_FALSE(flooded.empty());
    EXPECT_TRUE(StepUntil(5, tint)) << "under water the view is not tinted";
    // Each cell gets its own old kind back, because an open cell may be air or the ground's height
    // marker.
    for (size_t i = 0; i < flooded.size(); ++i)
        world.Get(flooded[i].x, flooded[i].y, flooded[i].z).SetType(kinds[i]);
    EXPECT_TRUE(StepUntil(5, [&] { return !tint(); })) << "the tint stayed out of the water";
}

TEST_F(LiveGame, FuelGaugeEmptiesWhileFlying) {
    // The player wears the jetpack character before the world opens.
    ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr) << "the game holds no player data";
    vg::PlayerDataManager::Instance()->ForceUpdateEquippedCharacterAfterSuccessBuy("initial_jetpack_01");
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    auto* player = rt.FindObjectOfType<vg::PlayerController>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(player && motor);
    ASSERT_TRUE(StepUntil(300, [&] { return motor->GroundingStatus().IsStableOnGround; }));
    Run(10);
    ASSERT_TRUE(player->HasLimitedFlight());
    // Inactive objects are included, so a gauge that is missing and one that is merely hidden fail
    // with different messages.
    auto* gauge = rt.FindObjectOfType<vg::FlyFuelControllerUIDelegate>(true);
    ASSERT_NE(gauge, nullptr) << "the HUD has no fuel gauge";
    EXPECT_TRUE(gauge->GetEntity().ActiveInHierarchy()) << "a limited flyer sees no fuel gauge";
    engine::Image* fill = gauge->_fillImage.Get();
    ASSERT_NE(fill, nullptr);

    auto* jumpPanel = rt.FindObjectOfType<vg::JumpButtonHandler>();
    ASSERT_NE(jumpPanel, nullptr);
    engine::Entity* enable = jumpPanel->GetEntity().Find("FlyEnable");
    ASSERT_TRUE(enable && enable->ActiveInHierarchy()) << "a flyer shows no fly button";
    // The button is an interface element, so its transform is a RectTransform and the centre of
    // its rectangle serves as the touch point.
    Tap(static_cast<engine::RectTransform&>(enable->GetTransform()).WorldRect().Center());
    ASSERT_TRUE(StepUntil(10, [&] { return player->IsFlying(); })) << "the fly button did not start flight";
    Run(5);
    // Read a few frames into the flight and again a second later. Only the direction of the change
    // is tested, so the check does not depend on how fast fuel is used.
    const float early = fill->fillAmount;
    Run(Frames(1.f));
    const float later = fill->fillAmount;
    EXPECT_LT(later, early) << "the gauge did not drain in flight";
    // No finger is held after the tap, so the flight has to end by itself within 900 frames.
    EXPECT_TRUE(StepUntil(900, [&] { return !player->IsFlying(); })) << "the fuel never ran out";
    EXPECT_LE(fill->fillAmount, 0.01f) << "the gauge is not empty when flight ends";
}

TEST_F(LiveGame, WorldWallsStopTheCharacterAtTheEdge) {
    vg::VoxelWorldController* controller = WaitForWorld();
    ASSERT_NE(controller, nullptr) << "the meadow never finished loading";
    vg::World& world = *controller->GetWorld();
    auto* player = rt.FindObjectOfType<vg::PlayerController>();
    auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
    ASSERT_TRUE(player && motor);
    // Beside the low edge of x, a few cells above the ground, pushed outwards every frame.
    const int z = world.WorldVisibleSizeZ() / 2;
    const int ground = GroundHeight(world, 1, z);
    // GroundHeight gives -1 for a column without solid ground, which would put the character below
    // the world.
    ASSERT_GT(ground, 0);
    // A walker: no fuel gauge on the HUD.
    auto* gauge = rt.FindObjectOfType<vg::FlyFuelControllerUIDelegate>(true);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->GetEntity().ActiveInHierarchy()) << "a walker sees a fuel gauge";
    // The centre of the column at x = 1, a little above its ground, so the character does not
    // start inside a block.
    player->TeleportPlayer(Vector3(1.5f, ground + 0.2f, z + 0.5f));
    Run(10);
    float lowest = motor->TransientPosition().x;
    // Without a wall, 60 pushes of 0.2 would carry the character 12 units, from x = 1.5 to about
    // -10.5, so a missing wall shows clearly.
    for (int i = 0; i < 60; ++i) {
        motor->MoveCharacter(motor->TransientPosition() + Vector3(-0.2f, 0, 0));
        rt.Step(kStep);
        // Keeps the lowest x over all frames, so a character that slips out and is put back is
        // noticed too.
        lowest = std::min(lowest, motor->TransientPosition().x);
    }
    EXPECT_GE(lowest, 0.f) << "the character left the world at x = 0";
}

}  // namespace
}  // namespace live
