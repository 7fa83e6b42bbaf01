// How the controls and the camera feel in the real game, on a desktop-sized and a phone-sized
// window: the stick's full push, the drag-to-turn rate, quick drags that must not place blocks,
// and walking and jumping with the keyboard at once.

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
#include <vector>

#include "assets/AssetBundleCache.h"
#include "assets/BuiltInAssetTypes.h"
#include "economy/player/PlayerDataManager.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/motor/KinematicCharacterMotor.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/camera/OrbitCamera.h"
#include "gameplay/character/CharacterCatalogue.h"
#include "gameplay/character/CharacterModelController.h"
#include "gameplay/input/PressReleaseRelay.h"
#include "gameplay/input/VirtualJoystickController.h"
#include "gameplay/input/VoxelInputEvents.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/skills/CharacterSkills.h"
#include "gameplay/tools/CharacterTool.h"
#include "scenes/ShellScenes.h"
#include "scenes/ShellServices.h"
#include "scenes/player/PlayerScene.h"
#include "scenes/startup/DevWorldLauncher.h"
#include "scenes/startup/StartupScenes.h"
#include "tests/support/GameFixture.h"
#include "world/BlockBase.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/World.h"
#include "world/controller/VoxelWorldController.h"
#include "world/data/WorldDataAssetTypes.h"

// The GL driver suppressions are defined once for this executable, in PlaythroughTest.cpp.

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Opens a world in a running game, feeds it touches and keys frame by frame, and compares the
// motor's motion, the camera's yaw and the scene's objects with expected values. Each test body
// runs once per ScreenSize, which sets the window's size and scales the touch points of the camera
// tests. A test creates a Runtime and hands it to Enter, which fills the fixture's pointers. The
// helpers read those pointers unguarded, so they may be used only after Enter has returned true.
// Stop ends the play while the Runtime is still in scope.
struct ScreenSize {
    int width, height;
};

// GameFixture wraps GoogleTest's parameterised base here, which is what makes GetParam available
// and lets TEST_P repeat each body for every screen size.
class PlayerFeelTest : public vgtest::GameFixture<::testing::TestWithParam<ScreenSize>> {
protected:
    ScreenSize Size() const { return GetParam(); }

    // Starts the game into `worldId` on a screen of the test's size; true once the character
    // stands on the ground.
    bool Enter(engine::Runtime& rt, const char* worldId) {
        // The order matters: the world has to be there before the scene's objects are looked up,
        // and the motor pointer has to be set before Grounded can be polled.
        Start(rt, worldId, Size().width, Size().height);
        world = WaitForWorld(rt);
        if (!world) return false;
        player = rt.FindObjectOfType<vg::PlayerController>();
        motor = rt.FindObjectOfType<engine::KinematicCharacterMotor>();
        camera = rt.FindObjectOfType<vg::OrbitCamera>();
        surface = rt.FindObjectOfType<vg::VoxelInputEvents>(true);  // until the world is built
        if (!player || !motor || !camera || !surface) {
            // ADD_FAILURE records the failure without leaving the function, and GoogleTest's
            // ASSERT macros cannot be used in a function that returns bool. Hence the explicit
            // return, which the callers turn into a stop with ASSERT_TRUE.
            ADD_FAILURE() << "the scene lacks the player, its motor, its camera or the gesture surface";
            return false;
        }
        // Gives the character at most 300 frames to land, so a missing floor ends in a failure and
        // not in an endless loop.
        if (!StepUntil(rt, 300, [&] { return Grounded(); })) {
            ADD_FAILURE() << "the character never landed";
            return false;
        }
        // Ten more frames after the first contact, so that tests take their starting position and
        // yaw from a character that has had time to settle.
        Run(rt, 10);
        return true;
    }
    // Dereferences the motor without a check: call it only once Enter has found one.
    bool Grounded() const { return motor->GroundingStatus().IsStableOnGround; }
    // A finger on the view (above the HUD's controls) moved from `from` to `to` over `frames`
    // frames and lifted.
    static void Drag(engine::Runtime& rt, Vector2 from, Vector2 to, int frames,
                     const std::function<void()>& each = {}) {
        // The finger goes down in a frame of its own, so the game sees the start point before any
        // movement. A drag therefore takes frames + 2 steps in all.
        engine::Input::InjectTouch(0, TouchPhase::Began, from);
        rt.Step(kStep);
        for (int i = 1; i <= frames; ++i) {
            // The count starts at 1 so that the last move lands exactly on `to`: 40 pixels over 3
            // frames gives about 13.3, 26.7 and 40. The cast to float keeps the division from
            // truncating to zero.
            engine::Input::InjectTouch(0, TouchPhase::Moved, from + (to - from) * (float(i) / frames));
            rt.Step(kStep);
            if (each) each();
        }
        engine::Input::InjectTouch(0, TouchPhase::Ended, to);
        rt.Step(kStep);
    }
    // Leaves out the vertical part, so falling or jumping does not count as walking speed: a
    // velocity of (3, -9, 4) gives 5.
    float HorizontalSpeed() const {
        Vector3 v = motor->Velocity();
        return std::hypot(v.x, v.z);
    }

    // None of these are owned here: they point into the scene of the Runtime given to Enter,
    // become stale when that scene goes, and are overwritten by the next Enter.
    vg::VoxelWorldController* world = nullptr;
    vg::PlayerController* player = nullptr;
    engine::KinematicCharacterMotor* motor = nullptr;
    vg::OrbitCamera* camera = nullptr;
    vg::VoxelInputEvents* surface = nullptr;
};

TEST_P(PlayerFeelTest, AFullPushOfTheStickWalksAtTheFullWalkingSpeed) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow")) << "the meadow never opened with the character on the ground";
    auto* stick = rt.FindObjectOfType<vg::VirtualJoystickController>();
    ASSERT_NE(stick, nullptr);
    // The centre of the stick's rectangle is used directly as a touch position. The cast is
    // unchecked and relies on the stick being a UI element with a RectTransform.
    const Vector2 centre =
        static_cast<engine::RectTransform&>(stick->GetEntity().GetTransform()).WorldRect().Center();
    engine::Input::InjectTouch(1, TouchPhase::Began, centre);
    rt.Step(kStep);
    float fastest = 0;
    for (int i = 0; i < 45; ++i) {
        // Far past the rim: the stick holds at its full push.
        engine::Input::InjectTouch(1, TouchPhase::Moved, centre + Vector2(0, 400));
        rt.Step(kStep);
        // Keeps the highest speed and not the last or the mean, so the frames spent getting up to
        // speed do not pull the result down.
        fastest = std::max(fastest, HorizontalSpeed());
    }
    engine::Input::InjectTouch(1, TouchPhase::Ended, centre + Vector2(0, 400));
    rt.Step(kStep);
    // The meadow's walker moves at 6 units a second on open grass.
    EXPECT_NEAR(fastest, 6.f, 0.3f);
    Stop(rt);
}

TEST_P(PlayerFeelTest, ADragAcrossTheWholeScreenTurnsTheCameraByHalfATurn) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    const float w = float(Size().width), h = float(Size().height);
    // The second pass starts from the yaw the first one left, so each direction is measured
    // against its own starting value.
    for (float direction : {1.f, -1.f}) {
        const float yaw = camera->Yaw();
        const Vector2 left(0.05f * w, 0.65f * h), right(0.95f * w, 0.65f * h);
        Drag(rt, direction > 0 ? left : right, direction > 0 ? right : left, 30);
        // Brings the difference into the range -180 to 180, so crossing the 0/360 seam does no
        // harm: from 350 to 152 is -198, which becomes 162. The expected 162 degrees plus the
        // tolerance of 10 stays below 180, so the sign still tells the direction.
        const float turned = std::remainder(camera->Yaw() - yaw, 360.f);
        // Nine tenths of the width: nine tenths of half a turn, the same on every width.
        EXPECT_NEAR(turned, direction * 0.9f * 180, 10) << "width " << w;
    }
    Stop(rt);
}

TEST_P(PlayerFeelTest, AQuickShortCameraDragPlacesNoBlockWhileATapStillDoes) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    int taps = 0;
    // Keeps the handler already in place and calls it from the counting one, so a tap still has
    // its usual effect in the game. An empty std::function would throw when called, hence the
    // check.
    auto forward = surface->OnTap;
    // Captures the local counter and handler by reference, so this callback must not be called
    // after the test body ends.
    surface->OnTap = [&](Vector2 at) {
        ++taps;
        if (forward) forward(at);
    };
    const float w = float(Size().width), h = float(Size().height);
    // The touch points scale with the window but the travels below are fixed in pixels, so the
    // same finger movement is tried on both screens.
    const Vector2 at(0.5f * w, 0.3f * h);
    struct Case {
        const char* what;
        Vector2 travel;
        int frames;
        int taps;
    } cases[] = {
        {"a tap with a finger's jitter", {4, 3}, 1, 1},
        {"a flick of 40 pixels in a tenth of a second", {40, 0}, 3, 0},
        {"an upward flick of 30 pixels", {0, 30}, 2, 0},
    };
    for (const Case& c : cases) {
        taps = 0;
        Drag(rt, at, at + c.travel, c.frames);
        // The count is read after these frames, so a tap reported some time after the finger lifts
        // is still caught.
        Run(rt, 40);  // any swing of the pickaxe ends
        EXPECT_EQ(taps, c.taps) << c.what << " on a " << w << "-wide screen";
    }
    Stop(rt);
}

TEST_P(PlayerFeelTest, TheKeyboardWalksAndJumpsAtOnce) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    // Taken before any key goes down: its height is the baseline for the jump and its x and z for
    // the distance walked.
    const Vector3 start = motor->TransientPosition();
    engine::Input::InjectKey(KeyCode::W, true);
    float fastest = 0;
    for (int i = 0; i < 20; ++i) {
        rt.Step(kStep);
        fastest = std::max(fastest, HorizontalSpeed());
    }
    EXPECT_NEAR(fastest, 6.f, 0.3f) << "W does not walk at the walking speed";
    // W stays down from here until the jump has been measured, so both keys are held together.
    engine::Input::InjectKey(KeyCode::Space, true);
    float peak = start.y;
    for (int i = 0; i < 15; ++i) {
        rt.Step(kStep);
        peak = std::max(peak, motor->TransientPosition().y);
    }
    engine::Input::InjectKey(KeyCode::Space, false);
    EXPECT_GT(peak, start.y + 0.5f) << "space does not jump while walking";
    engine::Input::InjectKey(KeyCode::W, false);
    // Leaves 30 frames for the jump to finish and the walk to slow down before the speed is read.
    Run(rt, 30);
    EXPECT_LT(HorizontalSpeed(), 0.5f) << "the character walks on after W is released";
    const Vector3 end = motor->TransientPosition();
    // Guards against speed without progress: 3 units is half a second of walking at 6 units a
    // second.
    EXPECT_GT(std::hypot(end.x - start.x, end.z - start.z), 3.f);
    Stop(rt);
}

TEST_P(PlayerFeelTest, TheIslesSeaFloorHoldsTheCharacterAndWaterShowsFromBelow) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "isles"));
    vg::World& voxels = *world->GetWorld();
    // Water is drawn from both sides, so a swimmer sees the surface from below.
    const auto& materials = vg::ChunkObject::Materials();
    // Checks the list, its length and the entry in that order, since the next line dereferences
    // all three.
    ASSERT_TRUE(materials && materials->size() > 1 && (*materials)[1]);
    EXPECT_EQ((*materials)[1]->GetFloat("_Cull", 2), 0) << "the water material culls its back faces";
    // Open sea all over the world, near the spawn and out to the edges: the floor holds
    // everywhere, whatever its kind.
    const int size = voxels.WorldVisibleSizeX();
    // Accepts a column only if it and its eight neighbours have water at height 2 and nothing
    // solid at height 3, so the character drops clear of shores and rocks.
    auto openSea = [&](int x, int z) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz)
                if (!voxels.Get(x + dx, 2, z + dz).IsWater() || voxels.Get(x + dx, 3, z + dz).IsSolid())
                    return false;
        return true;
    };
    int tried = 0;
    // Samples every ninth column. The margin of 3 keeps the neighbours read by openSea inside the
    // visible size.
    for (int x = 3; x < size - 3; x += 9)
        for (int z = 3; z < size - 3; z += 9) {
            if (!openSea(x, z)) continue;
            ++tried;
            const vg::BlockType floorKind = voxels.Get(x, 1, z).Type();
            // Dropped over the middle of the cell, above the water cell at height 2. The floor
            // block at height 1 has its top at 2, so the limit of 1.9 below leaves a tenth of a
            // block for contact.
            motor->SetPosition({x + 0.5f, 4.5f, z + 0.5f}, true);
            float lowest = 100;
            for (int i = 0; i < 60; ++i) {
                rt.Step(kStep);
                // Tracks the lowest point and not the final one, so a character that dips through
                // the floor and comes back up still fails.
                lowest = std::min(lowest, motor->TransientPosition().y);
            }
            EXPECT_GT(lowest, 1.9f) << "the character sank through the sea floor at " << x << ", " << z
                                    << " (kind " << int(floorKind) << ")";
        }
    // Without this the test would pass having checked nothing if no column qualified.
    EXPECT_GT(tried, 0) << "no open sea in the isles";
    Stop(rt);
}

TEST_P(PlayerFeelTest, TheStartingCharacterIsOneOfTheCatalogue) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    auto* models = rt.FindObjectOfType<vg::CharacterModelController>();
    ASSERT_NE(models, nullptr);
    const std::string id = models->CurrentCharacterId();
    EXPECT_NE(vg::CharacterCatalogue::RetrieveConfigById(id), nullptr) << id;
    ASSERT_NE(vg::PlayerDataManager::Instance(), nullptr) << "the game holds no player data";
    EXPECT_EQ(models->CurrentCharacterId(), id);
    Stop(rt);
}

TEST_P(PlayerFeelTest, ThePickaxePreviewShowsTheSelectedKindAndNoModelEffect) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    auto* skills = rt.FindObjectOfType<vg::CharacterSkills>();
    ASSERT_NE(skills, nullptr);
    // First person comes second because the loop enters it and never goes back.
    for (bool firstPerson : {false, true}) {
        if (firstPerson) {
            skills->EnterFirstPerson(nullptr);
            Run(rt, 2);
        }
        // Fetched again on each pass, so the checks apply to the tool in use after the change of
        // view.
        vg::CharacterTool* tool = skills->ToolsController().CurrentTool();
        ASSERT_NE(tool, nullptr);
        engine::Entity* effect = tool->GetEntity().Find("PreviewModel");
        engine::Entity* full = tool->GetEntity().Find("PreviewFull");
        ASSERT_TRUE(effect && full);
        // A block kind is selected, so the model kinds' effect stays off: no squares rise from the hand.
        EXPECT_FALSE(effect->ActiveInHierarchy()) << "first person " << firstPerson;
        EXPECT_TRUE(full->ActiveInHierarchy());
        auto* renderer = full->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && !renderer->sharedMaterials.empty());
        const auto& face = renderer->sharedMaterials[0]->textures["_MainTex"];
        const vg::BlockBase* base = vg::BlockTypes::Find(skills->CurrentBlockSelected());
        ASSERT_NE(base, nullptr);
        // 0.0625 is 1/16: the face shows a sixteenth of the texture along each axis, and the
        // offset below must pick the top face of the selected kind.
        EXPECT_EQ(face.scale, engine::Vector2(0.0625f)) << "the preview shows the whole atlas";
        EXPECT_EQ(face.offset, base->TextureTopUV());
    }
    Stop(rt);
}

TEST_P(PlayerFeelTest, EveryHudButtonHasAPictureThatShowsOnSnowAndGrass) {
    engine::Runtime rt;
    ASSERT_TRUE(Enter(rt, "meadow"));
    // Every control a finger presses, shown or hidden: the hold buttons, the perspective button
    // and the stick.
    std::vector<engine::Entity*> controls;
    for (auto* relay : rt.FindObjectsOfType<vg::PressReleaseRelay>(true))
        controls.push_back(&relay->GetEntity());
    for (auto* button : rt.FindObjectsOfType<engine::Button>(true)) controls.push_back(&button->GetEntity());
    auto* stick = rt.FindObjectOfType<vg::VirtualJoystickController>(true);
    ASSERT_NE(stick, nullptr);
    controls.push_back(&stick->GetEntity());
    // Find may yield null when there is no knob. The null goes into the list and is caught by the
    // assertion at the top of the loop.
    controls.push_back(stick->GetEntity().Find("Knob"));
    ASSERT_GE(controls.size(), 9u) << "jump, fly, climb, sink, land, jump only, perspective, stick, knob";
    for (engine::Entity* control : controls) {
        ASSERT_NE(control, nullptr);
        // Adds the control's name to any failure below, which would otherwise not say which
        // picture is at fault.
        SCOPED_TRACE(control->GetName());
        auto* image = control->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->sprite && image->sprite->texture) << "a plain square";
        // Drawn with light and dark parts, so it stands out on snow as on grass.
        int light = 0, dark = 0;
        for (const auto& p : image->sprite->texture->Pixels()) {
            // Mostly transparent pixels are skipped, as they hardly show on screen.
            if (p.a < 150) continue;
            // A weighted brightness from 0 to 255, with green counting most: white gives 255,
            // black 0, and pure green 153, which counts as neither light nor dark.
            const int luma = (p.r * 3 + p.g * 6 + p.b) / 10;
            light += luma > 200;
            dark += luma < 80;
        }
        EXPECT_GT(light, 0);
        EXPECT_GT(dark, 0) << "nothing dark to show against snow";
    }
    Stop(rt);
}

TEST_P(PlayerFeelTest, EachWorldOpensRightAfterAnother) {
    // Thirty openings in a row, each with its own Runtime that is destroyed before the next
    // begins. From the second round on, the meadow also opens right after the flatland.
    for (int round = 0; round < 10; ++round)
        for (const char* id : {"meadow", "isles", "flatland"}) {
            engine::Runtime rt;
            const bool opened = Enter(rt, id);
            EXPECT_TRUE(opened) << id << " did not open in round " << round;
            // Runs before the early return, so a world that failed to open is shut down as well.
            Stop(rt);
            if (!opened) return;
        }
}

// The names become "1280wide" and "854wide". GoogleTest needs them to be unique, so a further size
// with one of these widths would need the height in its name too.
INSTANTIATE_TEST_SUITE_P(Screens, PlayerFeelTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{854, 480}),
                         [](const auto& info) { return std::to_string(info.param.width) + "wide"; });

}  // namespace
