// A scripted play of the real game: start-up into the meadow, walk with the joystick, jump with
// the HUD button, build and break a block through the gesture surface, switch to first person,
// pause, leave and come back to find the block that was left standing.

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

#include "app/navigation/NavigationManager.h"
#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/input/VirtualJoystickController.h"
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
#include "world/WorldSaveFileController.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using vg::Block;
using vg::BlockType;
using vg::Vector3i;

constexpr const char* kWorld = "meadow";

class PlaythroughTest : public vgtest::GameFixture<> {
protected:
    static void Start(engine::Runtime& rt) { GameFixture::Start(rt, kWorld); }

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
};

TEST_F(PlaythroughTest, WalkJumpBuildBreakSwitchViewPauseLeaveAndComeBack) {
    Vector3i placed{0, 0, 0};
    BlockType placedType = BlockType::Air;
    {
        engine::Runtime rt;
        Start(rt);
        vg::VoxelWorldController* world = WaitForWorld(rt);
        ASSERT_NE(world, nullptr) << "the meadow never finished loading";
        auto* player = rt.FindObjectOfType<vg::PlayerController>();
        auto* motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
        ASSERT_TRUE(player && motor && skills) << "the scene has no player";
        EXPECT_FALSE(player->IsFirstPerson);
        EXPECT_TRUE(player->CharacterShown());

        // The character drops onto the ground at the spawn point and stays there.
        auto grounded = [&] { return motor->GroundingStatus().IsStableOnGround; };
        ASSERT_TRUE(StepUntil(rt, 300, grounded)) << "the character never landed";
        Run(rt, 10);
        ASSERT_TRUE(grounded());
        const Vector3 spawn = motor->TransientPosition();

        // Walk: a finger on the joystick pushed up.
        auto* stick = rt.FindObjectOfType<vg::VirtualJoystickController>();
        ASSERT_NE(stick, nullptr);
        const Vector2 stickCentre = ScreenCentre(*stick);
        engine::Input::InjectTouch(1, TouchPhase::Began, stickCentre);
        rt.Step(kStep);
        const Vector2 pushed = stickCentre + Vector2(0, 120);
        auto walked = [&] {
            Vector3 p = motor->TransientPosition();
            return std::hypot(p.x - spawn.x, p.z - spawn.z) > 3;
        };
        EXPECT_TRUE(StepUntil(rt, 300, walked, [&] {
            engine::Input::InjectTouch(1, TouchPhase::Moved, pushed);
        })) << "the joystick did not move the character";
        engine::Input::InjectTouch(1, TouchPhase::Ended, pushed);
        Run(rt, 2);
        ASSERT_TRUE(StepUntil(rt, 300, grounded));
        Run(rt, 10);

        // Jump with the HUD's jump button: up, then down onto the ground again.
        auto* jumpButton = rt.FindObjectOfType<vg::OnlyJumpButtonHandler>();
        ASSERT_NE(jumpButton, nullptr);
        ASSERT_TRUE(jumpButton->GetEntity().ActiveInHierarchy()) << "a walker shows the jump-only button";
        const float groundY = motor->TransientPosition().y;
        const Vector2 jumpAt = ScreenCentre(*jumpButton);
        engine::Input::InjectTouch(2, TouchPhase::Began, jumpAt);
        float peak = groundY;
        auto rose = [&] {
            peak = std::max(peak, motor->TransientPosition().y);
            return peak > groundY + 0.5f;
        };
        EXPECT_TRUE(StepUntil(rt, 60, rose, [&] {
            engine::Input::InjectTouch(2, TouchPhase::Stationary, jumpAt);
        })) << "the jump button did not lift the character";
        engine::Input::InjectTouch(2, TouchPhase::Ended, jumpAt);
        rt.Step(kStep);
        EXPECT_TRUE(StepUntil(rt, 300, [&] {
            return grounded() && motor->TransientPosition().y < peak - 0.4f;
        })) << "the character never came down";
        EXPECT_NEAR(motor->TransientPosition().y, groundY, 1.05f);
        Run(rt, 10);

        // Build: a tap on the gesture surface where the pickaxe reaches an open cell on the ground.
        vg::World& voxels = *world->GetWorld();
        const Vector3 feet = motor->TransientPosition();
        auto settle = [&] { SettleCamera(rt); };
        // The first screen point (over the middle of the view, below the character) whose ray
        // picks a block that `wanted` accepts.
        auto aim = [&](bool creation,
                       const std::function<bool(const Block&)>& wanted) -> std::optional<Vector2> {
            for (float y = 340; y >= 150; y -= 10)  // below the block panel
                for (float x : {640.f, 600.f, 680.f, 560.f, 720.f}) {
                    engine::RaycastHit hit;
                    Block block = skills->GetBlock(hit, {x, y}, creation, creation);
                    if (block.GetChunk() && wanted(block)) return Vector2(x, y);
                }
            return std::nullopt;
        };
        settle();
        std::optional<Vector2> target = aim(true, [&](const Block& block) {
            Vector3i cell = block.Position();
            Vector3 centre(cell.x + 0.5f, cell.y + 0.5f, cell.z + 0.5f);
            if (Block::IsSolid(block.Type()) || std::hypot(centre.x - feet.x, centre.z - feet.z) < 1.6f)
                return false;
            placed = cell;
            return true;
        });
        ASSERT_TRUE(target) << "no open cell in reach in front of the character";
        auto cellType = [&] { return voxels.Get(placed.x, placed.y, placed.z).Type(); };
        Tap(rt, *target);
        EXPECT_TRUE(StepUntil(rt, 10, [&] { return Block::IsSolid(cellType()); }))
            << "the tap placed no block";
        placedType = cellType();
        EXPECT_EQ(placedType, skills->CurrentBlockSelected())
            << "the tap placed another kind than the selected one";
        Run(rt, 40);  // the pickaxe's swing ends

        // Break it again with a long press; the character turned to the block, so aim anew.
        settle();
        target = aim(false, [&](const Block& block) { return block.Position() == placed; });
        ASSERT_TRUE(target) << "the placed block is not in view";
        engine::Input::InjectTouch(0, TouchPhase::Began, *target);
        rt.Step(kStep);
        EXPECT_TRUE(StepUntil(
            rt, 200, [&] { return !Block::IsSolid(cellType()); },
            [&] { engine::Input::InjectTouch(0, TouchPhase::Stationary, *target); }))
            << "the long press did not break the block";
        engine::Input::InjectTouch(0, TouchPhase::Ended, *target);
        Run(rt, 40);

        // And build it once more, to find it after coming back.
        settle();
        target = aim(true, [&](const Block& block) { return block.Position() == placed; });
        ASSERT_TRUE(target) << "the emptied cell is not in reach";
        Tap(rt, *target);
        EXPECT_TRUE(StepUntil(rt, 10, [&] { return cellType() == placedType; }))
            << "the second tap placed no block";
        Run(rt, 40);
        settle();

        Screenshot(rt, "third-person.png");

        // First person through the HUD's perspective button.
        auto* perspective = rt.FindObjectOfType<vg::PerspectiveChangerController>();
        ASSERT_NE(perspective, nullptr);
        Tap(rt, ScreenCentre(*perspective));
        EXPECT_TRUE(StepUntil(rt, 10, [&] { return player->IsFirstPerson; }))
            << "the button did not switch the view";
        EXPECT_FALSE(player->CharacterShown());
        Run(rt, 30);
        Screenshot(rt, "first-person.png");

        // Pausing saves the world with the block in it.
        const std::string path = vg::WorldSaveFileController::FullFilePath(kWorld, false, true);
        std::filesystem::remove(path);
        rt.SendApplicationPause(true);
        EXPECT_TRUE(std::filesystem::exists(path));
        rt.SendApplicationPause(false);
        Run(rt, 2);

        // Leave the world.
        engine::Ref<vg::VoxelWorldController> open = world;
        ASSERT_NE(vg::NavigationManager::Instance(), nullptr);
        vg::NavigationManager::Instance()->BackFromScene({});
        EXPECT_TRUE(StepUntil(rt, 600, [&] { return !open.Get(); })) << "leaving never closed the world";
        Stop(rt);
    }
    {
        // Come back: the block is where it was left.
        engine::Runtime rt;
        Start(rt);
        vg::VoxelWorldController* world = WaitForWorld(rt);
        ASSERT_NE(world, nullptr) << "the meadow never opened again";
        EXPECT_EQ(world->GetWorld()->Get(placed.x, placed.y, placed.z).Type(), placedType);
        Stop(rt);
    }
}

}  // namespace
