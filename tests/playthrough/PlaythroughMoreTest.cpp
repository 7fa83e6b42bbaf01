// More scripted play of the real game: climbing a step in a generated world, swimming in the
// meadow's pond, flying a limited flyer until its fuel runs out, and turning the camera by dragging.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "gameplay/motor/MotorInterface.h"
#include "world/OpeningBudget.h"
#include "tests/live/LiveGame.h"
#include "gameplay/movement/SwimMovement.h"
#include "gameplay/player/FlyFuelController.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "tests/support/GameFixture.h"
#include "world/Block.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using vg::Block;
using vg::BlockType;
using vg::Vector3i;

class PlaythroughMoreTest : public vgtest::GameFixture<> {
protected:
    // Waits for the world's lighting pass (a worker thread, slower on a loaded machine) and the
    // rebuild of the chunks it held back, then steps until the main camera holds still for a few
    // frames (at most 150 frames), so that picks see the colliders of every change made so far.
    static void SettleCamera(engine::Runtime& rt) {
        for (int i = 0; i < 5000 && vg::World::LightningRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rt.Step(kStep);
        rt.Step(kStep);
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        int still = 0;
        Vector3 last = camera->GetTransform().Position();
        engine::Quaternion turn = camera->GetTransform().Rotation();
        for (int i = 0; i < 150 && still < 5; ++i) {
            rt.Step(kStep);
            Vector3 now = camera->GetTransform().Position();
            engine::Quaternion nowTurn = camera->GetTransform().Rotation();
            const bool held =
                glm::distance(now, last) < 1e-3f && std::abs(glm::dot(nowTurn, turn)) > 1 - 1e-6f;
            still = held ? still + 1 : 0;
            last = now;
            turn = nowTurn;
        }
    }
    // Starts the game into `worldId` and steps until the character stands on the ground.
    struct Play {
        vg::VoxelWorldController* world = nullptr;
        vg::PlayerController* player = nullptr;
        engine::KinematicCharacterMotor* motor = nullptr;
        bool Grounded() const { return motor->GroundingStatus().IsStableOnGround; }
    };
    Play Enter(engine::Runtime& rt, const char* worldId) {
        Play play;
        Start(rt, worldId);
        play.world = WaitForWorld(rt);
        if (!play.world) return play;
        play.player = rt.FindObjectOfType<vg::PlayerController>();
        play.motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        if (!play.player || !play.motor) return play;
        if (StepUntil(rt, 300, [&] { return play.Grounded(); })) Run(rt, 10);
        return play;
    }
    // The screen centre of the HUD button `name` under the panel `panel`.
    static std::optional<Vector2> ButtonAt(engine::Component& panel, const char* name) {
        engine::Entity* button = panel.GetEntity().Find(name);
        if (!button || !button->ActiveInHierarchy()) return std::nullopt;
        return static_cast<engine::RectTransform&>(button->GetTransform()).WorldRect().Center();
    }
};

TEST_F(PlaythroughMoreTest, WalksAndJumpsOntoAStepInAGeneratedWorld) {
    engine::Runtime rt;
    // The generated trees draw from the shared random source: a fixed start gives this test the
    // same forest on every run and every processor, and an opening that does one unit of work a
    // frame draws in the same order on a busy machine as on an idle one.
    engine::Random::InitState(20261231);
    vg::OpeningBudget::SetSeconds(0);
    struct RestoreBudget {
        ~RestoreBudget() { vg::OpeningBudget::SetSeconds(vg::OpeningBudget::DefaultSeconds); }
    } restoreBudget;
    Play play = Enter(rt, "flatland");
    ASSERT_NE(play.world, nullptr) << "the flatland never finished loading";
    ASSERT_TRUE(play.player && play.motor) << "the scene has no player";
    ASSERT_TRUE(play.Grounded()) << "the character never landed";
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    ASSERT_NE(skills, nullptr);
    vg::World& voxels = *play.world->GetWorld();
    engine::KinematicCharacterMotor& motor = *play.motor;
    // The character may land on a tree crown (the trees are not the same on every run): it starts
    // on a flat patch of ground near where it landed.
    const Vector3 landed = motor.TransientPosition();
    // Ground, not a crown: solid all the way down under all of the patch (a crown of several
    // trees can be a thick floor, but has air below its leaves).
    std::vector<Vector3i> crowns;
    std::optional<Vector3i> patch;
    for (int tries = 0; tries < 50 && !patch; ++tries) {
        patch = live::FlatGround(voxels, {int(std::floor(landed.x)), 0, int(std::floor(landed.z))}, crowns);
        if (!patch) break;
        for (int ax = -1; ax <= 1; ++ax)
            for (int az = -1; az <= 1; ++az)
                for (int y = 1; y < patch->y; ++y)
                    if (patch && !Block::IsSolid(voxels.Get(patch->x + ax, y, patch->z + az).Type())) {
                        crowns.push_back(*patch);
                        patch.reset();
                    }
    }
    ASSERT_TRUE(patch) << "no flat ground near the spawn";
    play.player->TeleportPlayer(Vector3(patch->x + 0.5f, patch->y + 0.2f, patch->z + 0.5f));
    Run(rt, 10);
    ASSERT_TRUE(StepUntil(rt, 120, [&] { return play.Grounded(); })) << "the character did not land on the patch";
    Run(rt, 10);
    const Vector3 feet = motor.TransientPosition();
    const int groundCell = int(std::floor(feet.y + 0.01f));

    // The step: a block a tap builds a few blocks off on level ground at the height the character
    // stands on, with room above it to stand.
    SettleCamera(rt);
    auto open = [&](int x, int y, int z) { return !Block::IsSolid(voxels.Get(x, y, z).Type()); };
    // The walk to `to` crosses level ground only (no pit to fall into, no rise to climb on the
    // way, wherever the body's width passes), and nothing higher stands around the step for the
    // body to catch on.
    auto levelWay = [&](const Vector3i& to) {
        const int g = groundCell;
        auto walkable = [&](int x, int z) {
            return !open(x, g - 1, z) && open(x, g, z) && open(x, g + 1, z) && open(x, g + 2, z);
        };
        const Vector2 from(feet.x, feet.z), end(to.x + 0.5f, to.z + 0.5f);
        const Vector2 along = glm::normalize(end - from), side(-along.y, along.x);
        for (float t = 0; t < glm::distance(from, end); t += 0.25f)
            for (float s : {-0.45f, 0.f, 0.45f}) {
                const Vector2 at = from + along * t + side * s;
                const int x = int(std::floor(at.x)), z = int(std::floor(at.y));
                if ((x != to.x || z != to.z) && !walkable(x, z)) return false;
            }
        for (int x = to.x - 1; x <= to.x + 1; ++x)
            for (int z = to.z - 1; z <= to.z + 1; ++z)
                for (int y = g + 1; y <= g + 3; ++y)
                    if (!open(x, y, z)) return false;
        return true;
    };
    Vector3i step{0, 0, 0};
    std::optional<Vector2> buildAt;
    bool found = false;
    // A tree may stand in front: then the camera turns by an eighth of a turn with a drag and the
    // search goes on.
    auto turnCamera = [&] {
        Vector2 at(900, 500);
        engine::Input::InjectTouch(0, TouchPhase::Began, at);
        rt.Step(kStep);
        for (int i = 0; i < 16; ++i) {
            at.x -= 20;
            engine::Input::InjectTouch(0, TouchPhase::Moved, at);
            rt.Step(kStep);
        }
        engine::Input::InjectTouch(0, TouchPhase::Ended, at);
        SettleCamera(rt);
    };
    for (int turn = 0; turn < 8 && !found; ++turn) {
        if (turn > 0) turnCamera();
        // The generated trees differ from run to run, so the search spreads wide of the middle.
        for (float y = 440; y >= 150 && !found; y -= 10)  // below the block panel
            for (float x : {640.f, 600.f, 680.f, 560.f, 720.f, 520.f, 760.f, 480.f, 800.f, 440.f, 840.f}) {
                if (found) break;
                engine::RaycastHit hit;
                Block block = skills->GetBlock(hit, {x, y}, true, true);
                if (!block.GetChunk()) continue;
                const Vector3i cell = block.Position();
                const float away = std::hypot(cell.x + 0.5f - feet.x, cell.z + 0.5f - feet.z);
                if (away < 1.8f || !open(cell.x, cell.y, cell.z) || open(cell.x, cell.y - 1, cell.z))
                    continue;
                if (cell.y == groundCell && levelWay(cell)) {
                    step = cell;
                    buildAt = Vector2(x, y);
                } else {
                    continue;
                }
                found = true;
                break;
            }
    }
    ASSERT_TRUE(found) << "no step and no open cell on the ground in front of the character";
    if (buildAt) {
        Tap(rt, *buildAt);
        ASSERT_TRUE(StepUntil(rt, 10, [&] { return !open(step.x, step.y, step.z); }))
            << "the tap placed no block";
        ASSERT_TRUE(WaitForChunks(rt)) << "the step's chunk was never rebuilt";
        Run(rt, 40);
        SettleCamera(rt);  // the step's collider is there before the walk
    }

    // Walk at it with the joystick, steering through the camera's view, and jump when close.
    auto* stick = rt.FindObjectOfType<vg::VirtualJoystickController>();
    auto* jumpButton = rt.FindObjectOfType<vg::OnlyJumpButtonHandler>();
    ASSERT_TRUE(stick && jumpButton);
    ASSERT_TRUE(jumpButton->GetEntity().ActiveInHierarchy());
    const Vector2 stickCentre = ScreenCentre(*stick);
    const Vector2 jumpAt = ScreenCentre(*jumpButton);
    const Vector3 stepCentre(step.x + 0.5f, 0, step.z + 0.5f);
    // Standing on it, not passing over it in the air: at full walking speed a jump can carry the
    // character across a one-block step.
    auto onTop = [&] {
        Vector3 p = motor.TransientPosition();
        return play.Grounded() && p.y > feet.y + 0.9f && std::abs(p.x - stepCentre.x) < 0.5f &&
               std::abs(p.z - stepCentre.z) < 0.5f;
    };
    auto stickFor = [&] {
        engine::Camera* camera = engine::Camera::Main();
        Vector3 to = stepCentre - motor.TransientPosition();
        to.y = 0;
        Vector3 forward = camera->GetTransform().Forward(), right = camera->GetTransform().Right();
        forward.y = right.y = 0;
        Vector2 dir(glm::dot(to, glm::normalize(right)), glm::dot(to, glm::normalize(forward)));
        if (glm::length(dir) < 1e-3f) return stickCentre;
        return stickCentre + glm::normalize(dir) * 120.f;
    };
    engine::Input::InjectTouch(1, TouchPhase::Began, stickCentre);
    rt.Step(kStep);
    Vector2 pushed = stickCentre;
    int jumpFrames = 0, sinceJump = 100;
    const bool climbed = StepUntil(rt, 600, onTop, [&] {
        pushed = stickFor();
        engine::Input::InjectTouch(1, TouchPhase::Moved, pushed);
        Vector3 p = motor.TransientPosition();
        const float dist = std::hypot(p.x - stepCentre.x, p.z - stepCentre.z);
        ++sinceJump;
        if (jumpFrames > 0) {
            if (--jumpFrames == 0)
                engine::Input::InjectTouch(2, TouchPhase::Ended, jumpAt);
            else
                engine::Input::InjectTouch(2, TouchPhase::Stationary, jumpAt);
        } else if (dist < 1.6f && sinceJump > 30 && play.Grounded()) {
            engine::Input::InjectTouch(2, TouchPhase::Began, jumpAt);
            jumpFrames = 3;
            sinceJump = 0;
        }
    });
    if (jumpFrames > 0) engine::Input::InjectTouch(2, TouchPhase::Ended, jumpAt);
    engine::Input::InjectTouch(1, TouchPhase::Ended, pushed);
    ASSERT_TRUE(climbed) << "the character never got onto the step at " << step.x << "," << step.y << ","
                         << step.z;
    EXPECT_NEAR(motor.TransientPosition().y, feet.y + 1, 0.1f) << "the feet did not rise by one block";
    // Once the stick is let go the character stays up: the walk's last momentum may carry it
    // against higher ground beside the step, never back down.
    ASSERT_TRUE(StepUntil(rt, 300, [&] { return play.Grounded(); }));
    Run(rt, 10);
    EXPECT_TRUE(play.Grounded());
    EXPECT_GT(motor.TransientPosition().y, feet.y + 0.9f) << "the character fell off the step";
    Stop(rt);
}

TEST_F(PlaythroughMoreTest, SwimsInThePondAndWalksOutOfIt) {
    engine::Runtime rt;
    Play play = Enter(rt, "meadow");
    ASSERT_NE(play.world, nullptr) << "the meadow never finished loading";
    ASSERT_TRUE(play.player && play.motor) << "the scene has no player";
    ASSERT_TRUE(play.Grounded()) << "the character never landed";
    EXPECT_FALSE(play.player->IsSwimming());
    const Vector3 land = play.motor->TransientPosition();
    vg::World& voxels = *play.world->GetWorld();

    // The deepest water column of the pond.
    std::optional<Vector3i> bottom;
    int deepest = 0;
    for (int x = 0; x <= 24; ++x)
        for (int z = 24; z <= 48; ++z) {
            int depth = 0;
            for (int y = 127; y >= 0; --y) {
                if (Block::IsWater(voxels.Get(x, y, z).Type())) {
                    ++depth;
                    if (depth > deepest) {
                        deepest = depth;
                        bottom = Vector3i{x, y, z};
                    }
                } else if (depth > 0) {
                    break;
                }
            }
        }
    ASSERT_TRUE(bottom) << "no pond around the spawn";
    ASSERT_GE(deepest, 2) << "the pond is too shallow to swim in";

    // Walk into the pond with the joystick, pushed towards its deepest point whichever way
    // the camera looks.
    auto* stick = rt.FindObjectOfType<vg::VirtualJoystickController>();
    ASSERT_NE(stick, nullptr);
    const Vector2 stickCentre = ScreenCentre(*stick);
    auto pushTowards = [&](Vector3 goal) {
        engine::Transform& view = engine::Camera::Main()->GetTransform();
        auto flat = [](Vector3 v) {
            v.y = 0;
            return glm::length(v) > 1e-4f ? glm::normalize(v) : v;
        };
        const Vector3 want = flat(goal - play.motor->TransientPosition());
        const Vector2 dir(glm::dot(want, flat(view.Right())), glm::dot(want, flat(view.Forward())));
        return stickCentre + (glm::length(dir) > 1e-4f ? glm::normalize(dir) : dir) * 120.f;
    };
    const Vector3 deep(bottom->x + 0.5f, float(bottom->y), bottom->z + 0.5f);
    engine::Input::InjectTouch(1, TouchPhase::Began, stickCentre);
    rt.Step(kStep);
    // The horizontal speed over some frames with the stick held towards `goal`.
    constexpr int kFrames = 20;
    auto speedTowards = [&](Vector3 goal) {
        StepUntil(
            rt, 15, [] { return false; },
            [&] { engine::Input::InjectTouch(1, TouchPhase::Moved, pushTowards(goal)); });
        const Vector3 from = play.motor->TransientPosition();
        StepUntil(
            rt, kFrames, [] { return false; },
            [&] { engine::Input::InjectTouch(1, TouchPhase::Moved, pushTowards(goal)); });
        const Vector3 to = play.motor->TransientPosition();
        return std::hypot(to.x - from.x, to.z - from.z) / (kFrames * kStep);
    };
    // On the beach first, at the walking speed.
    const std::shared_ptr<vg::IHorizontalMovement> walk = play.player->_motorInterface->HorizontalMovement();
    ASSERT_NE(walk, nullptr);
    const float walkSpeed = speedTowards(deep);
    ASSERT_FALSE(play.player->IsSwimming()) << "the beach is too narrow to walk on";
    ASSERT_GT(walkSpeed, 0.5f) << "the joystick did not move the character";
    EXPECT_TRUE(StepUntil(
        rt, 600, [&] { return play.player->IsSwimming(); },
        [&] { engine::Input::InjectTouch(1, TouchPhase::Moved, pushTowards(deep)); }))
        << "walking into the pond did not put the swim movement to use";
    const Vector3 inWater = play.motor->TransientPosition();
    EXPECT_TRUE(Block::IsWater(
        voxels.Get(int(std::floor(inWater.x)), int(std::floor(inWater.y)) + 1, int(std::floor(inWater.z)))
            .Type()))
        << "the character is not in the water";
    EXPECT_FALSE(play.player->IsFlying());

    // On the pond's floor it walks at the swim movement's speed, slower than on land.
    auto swim =
        std::dynamic_pointer_cast<vg::SwimMovement>(play.player->_motorInterface->HorizontalMovement());
    ASSERT_NE(swim, nullptr) << "in the water the motor does not move with the swim movement";
    StepUntil(
        rt, 120, [&] { return play.Grounded(); },
        [&] { engine::Input::InjectTouch(1, TouchPhase::Moved, pushTowards(deep)); });
    // Across the floor, along the line through the deepest point.
    const float swimSpeed = speedTowards(deep + (deep - land) * 2.f);
    EXPECT_TRUE(play.player->IsSwimming());
    // The same push moves it slower in the water, in the ratio of the two movements' speeds.
    const float ratio = swim->GetGroundMaxSpeed() / walk->GetGroundMaxSpeed();
    EXPECT_LT(ratio, 1.f);
    EXPECT_NEAR(swimSpeed / walkSpeed, ratio, 0.15f * ratio)
        << "the character does not move at the swim speed";

    // Back to the beach: pushed towards it, with strokes of the jump button to climb the bank.
    auto* jumpOnly = rt.FindObjectOfType<vg::OnlyJumpButtonHandler>();
    ASSERT_NE(jumpOnly, nullptr);
    int frame = 0;
    EXPECT_TRUE(StepUntil(
        rt, 900, [&] { return !play.player->IsSwimming() && play.Grounded(); },
        [&] {
            engine::Input::InjectTouch(1, TouchPhase::Moved, pushTowards(land));
            const Vector2 jumpAt = ScreenCentre(*jumpOnly);
            const int phase = frame++ % 10;
            if (phase == 0) engine::Input::InjectTouch(2, TouchPhase::Began, jumpAt);
            if (phase == 3) engine::Input::InjectTouch(2, TouchPhase::Ended, jumpAt);
        }))
        << "the character did not get out of the water";
    engine::Input::InjectTouch(2, TouchPhase::Ended, ScreenCentre(*jumpOnly));
    engine::Input::InjectTouch(1, TouchPhase::Ended, stickCentre);
    Run(rt, 10);
    EXPECT_FALSE(play.player->IsSwimming());
    EXPECT_FALSE(play.player->IsFlying());
    EXPECT_TRUE(play.Grounded());
    Stop(rt);
}

TEST_F(PlaythroughMoreTest, LimitedFlyerRisesRunsOutOfFuelAndLands) {
    // The player wears the jetpack character from the start.
    engine::Settings::SetString(vg::EquipmentController::EquipmentControllerKey,
                                vg::EquipmentController("initial_jetpack_01").ToJson());
    engine::Settings::Save();
    engine::Runtime rt;
    Play play = Enter(rt, "meadow");
    ASSERT_NE(play.world, nullptr) << "the meadow never finished loading";
    ASSERT_TRUE(play.player && play.motor) << "the scene has no player";
    ASSERT_TRUE(play.Grounded()) << "the character never landed";
    vg::PlayerController& player = *play.player;
    engine::KinematicCharacterMotor& motor = *play.motor;
    ASSERT_TRUE(player.HasLimitedFlight()) << "the jetpack is not a limited flyer";
    const float groundY = motor.TransientPosition().y;
    auto* fuel = rt.FindObjectOfType<vg::FlyFuelController>();
    ASSERT_NE(fuel, nullptr);

    // The flyer's jump panel has the button that starts flying.
    auto* jumpPanel = rt.FindObjectOfType<vg::JumpButtonHandler>();
    ASSERT_NE(jumpPanel, nullptr);
    std::optional<Vector2> enable = ButtonAt(*jumpPanel, "FlyEnable");
    ASSERT_TRUE(enable) << "a flyer shows no fly button";
    Tap(rt, *enable);
    ASSERT_TRUE(StepUntil(rt, 10, [&] { return player.IsFlying(); }))
        << "the fly button did not start flight";

    // Hold the ascend button for a while.
    auto* flyPanel = rt.FindObjectOfType<vg::FlyButtonHandler>();
    ASSERT_NE(flyPanel, nullptr);
    std::optional<Vector2> ascend = ButtonAt(*flyPanel, "Ascend");
    ASSERT_TRUE(ascend) << "flying shows no ascend button";
    engine::Input::InjectTouch(3, TouchPhase::Began, *ascend);
    rt.Step(kStep);
    float peak = groundY;
    StepUntil(
        rt, 60, [] { return false; },
        [&] {
            engine::Input::InjectTouch(3, TouchPhase::Stationary, *ascend);
            peak = std::max(peak, motor.TransientPosition().y);
        });
    engine::Input::InjectTouch(3, TouchPhase::Ended, *ascend);
    rt.Step(kStep);
    EXPECT_GT(peak, groundY + 2) << "the ascend button did not lift the flyer";
    EXPECT_TRUE(player.IsFlying());

    // In flight the tank empties at the configured rate: all of it over the fuel time.
    const float before = fuel->CurrentFuel();
    Run(rt, 30);
    ASSERT_TRUE(player.IsFlying());
    const float perFrame = kStep / player._flyFuelConfig->MaxTime();
    EXPECT_NEAR(before - fuel->CurrentFuel(), 30 * perFrame, perFrame) << "fuel did not drain at its rate";

    // The tank lasts seconds, not minutes: flight ends on its own.
    EXPECT_TRUE(StepUntil(
        rt, 900, [&] { return !player.IsFlying(); },
        [&] { peak = std::max(peak, motor.TransientPosition().y); }))
        << "the fuel never ran out";
    // It hovered until the tank was dry, not dropped early.
    EXPECT_LE(fuel->CurrentFuel(), 0.f);
    EXPECT_EQ(fuel->State(), vg::FlyFuelController::FlyFuelControllerState::Refill);
    EXPECT_GT(motor.TransientPosition().y, groundY + 2);
    EXPECT_TRUE(StepUntil(rt, 600, [&] { return play.Grounded() && motor.TransientPosition().y < peak - 1; }))
        << "the flyer did not come down";
    Run(rt, 10);
    EXPECT_TRUE(play.Grounded());
    EXPECT_FALSE(player.IsFlying());
    EXPECT_NEAR(motor.TransientPosition().y, groundY, 1.05f);
    Stop(rt);
}

TEST_F(PlaythroughMoreTest, DraggingOnTheViewTurnsTheCamera) {
    engine::Runtime rt;
    Play play = Enter(rt, "meadow");
    ASSERT_NE(play.world, nullptr) << "the meadow never finished loading";
    auto* camera = rt.FindObjectOfType<vg::OrbitCamera>();
    ASSERT_NE(camera, nullptr);
    SettleCamera(rt);
    const float yaw = camera->Yaw();
    // A point straight ahead of the view before the drag.
    engine::Camera* view = engine::Camera::Main();
    ASSERT_NE(view, nullptr);
    const Vector3 ahead = view->GetTransform().Position() + view->GetTransform().Forward() * 10.f;

    // A finger on an empty part of the view, dragged sideways over a few frames.
    Vector2 at(900, 500);
    engine::Input::InjectTouch(0, TouchPhase::Began, at);
    rt.Step(kStep);
    for (int i = 0; i < 20; ++i) {
        at.x += 10;
        engine::Input::InjectTouch(0, TouchPhase::Moved, at);
        rt.Step(kStep);
    }
    engine::Input::InjectTouch(0, TouchPhase::Ended, at);
    rt.Step(kStep);
    SettleCamera(rt);
    const float turned = std::remainder(camera->Yaw() - yaw, 360.f);
    EXPECT_GT(std::abs(turned), 5.f) << "the drag did not turn the camera";
    // Turned to the right: what was straight ahead now lies left of the screen's centre.
    const Vector3 onScreen = view->WorldToScreenPoint(ahead);
    EXPECT_GT(onScreen.z, 0.f) << "the point ahead went behind the camera";
    EXPECT_LT(onScreen.x, kWidth / 2.f - 20) << "a drag to the right did not turn the view to the right";
    Stop(rt);
}

}  // namespace
