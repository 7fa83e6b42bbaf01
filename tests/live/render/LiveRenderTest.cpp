// Checks on the running game's picture, each as a player would notice it: the bloom glows round a
// bright object once a world asks for it, the wider culling angle keeps what the curved world
// bends into view, the world turns anti-aliasing off, the round HUD buttons ignore touches on
// their see-through corners, and the meadow's toadstool shows its own colour. Frames are drawn
// headless and read back; the screenshots go to the test's data folder.

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/camera/PerspectiveChangerController.h"
#include "gameplay/input/JumpButtonHandler.h"
#include "gameplay/interface/ingame/UiController.h"
#include "gameplay/marker/SetupImageAlphaTest.h"
#include "gameplay/player/PlayerController.h"
#include "tests/live/LiveGame.h"
#include "world/data/WorldData.h"
#include "world/effects/BloomPostFX.h"
#include "world/effects/ChangeCameraCulling.h"
#include "world/effects/FadeOnContact.h"
#include "world/effects/PerformanceManager.h"

namespace live {
namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

class LiveRender : public LiveGame {
protected:
    void SetUp() override {
        LiveGame::SetUp();
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        ASSERT_TRUE(renderer.AttachContext());
        renderer.SetScreenSize(kWidth, kHeight);
    }
    void TearDown() override {
        renderer.DetachContext(false);
        engine::QualitySettings::Reset();
        LiveGame::TearDown();
    }
    // One frame of the game as it stands (nothing steps), read back and written to `name`.
    engine::Texture2D Draw(const std::string& name) {
        renderer.RenderFrame(rt);
        engine::Texture2D frame = renderer.ReadScreenPixels();
        const std::string path = _dir + "/" + name;
        EXPECT_TRUE(engine::ImageWriter::WritePng(path, frame)) << path;
        std::printf("live screenshot: %s\n", path.c_str());
        return frame;
    }
    // A cube of one flat colour that ignores the world's light.
    engine::Entity* Cube(const char* name, Vector3 at, float size, engine::Vector4 color) {
        engine::Entity* e = engine::Entity::Create(name);
        e->GetTransform().SetPosition(at);
        e->GetTransform().SetLocalScale(Vector3(size));
        e->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::Cube();
        auto material = std::make_shared<engine::Material>(engine::shaders::kUnlitColor);
        material->SetColor("_Color", color);
        material->SetFloat("_Cull", 0);
        e->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};
        return e;
    }

    engine::Renderer renderer;
};

int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

// The mean brightness of the pixels in a square ring between `inner` and `outer` pixels from `at`.
float RingBrightness(const engine::Texture2D& img, Vector2 at, int inner, int outer) {
    long sum = 0, n = 0;
    for (int dy = -outer; dy <= outer; ++dy)
        for (int dx = -outer; dx <= outer; ++dx) {
            if (std::max(std::abs(dx), std::abs(dy)) < inner) continue;
            const int x = int(at.x) + dx, y = int(at.y) + dy;
            if (x < 0 || y < 0 || x >= img.Width() || y >= img.Height()) continue;
            sum += Brightness(img.GetPixel(x, y));
            ++n;
        }
    return n ? float(sum) / float(n) : 0.f;
}

TEST_F(LiveRender, BloomGlowsRoundABrightObjectOnceTheWorldAsksForIt) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    Run(30);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* bloom = camera->GetEntity().GetComponent<vg::BloomPostFX>();
    ASSERT_NE(bloom, nullptr) << "the main camera has no bloom";
    auto* performance = rt.FindObjectOfType<vg::PerformanceManager>();
    ASSERT_NE(performance, nullptr);
    EXPECT_EQ(performance->_bloom.Get(), bloom) << "the detail level does not drive the bloom";
    EXPECT_FALSE(bloom->Enabled()) << "the meadow's data leaves bloom off";
    EXPECT_EQ(bloom->_material ? bloom->_material->shader : "", engine::shaders::kBloom);

    // A white cube four units in front of the camera, about 100 pixels across.
    const engine::Transform& eye = camera->GetTransform();
    const Vector3 at = eye.Position() + eye.Forward() * 4.f;
    Cube("BrightCube", at, 0.5f, {1, 1, 1, 1});
    const Vector3 screen = camera->WorldToScreenPoint(at);
    ASSERT_GT(screen.z, 0.f);
    const Vector3 edge = camera->WorldToScreenPoint(at + eye.Right() * 0.25f);
    const int half = int(std::abs(edge.x - screen.x));
    ASSERT_GT(half, 10);
    const Vector2 centre{screen.x, screen.y};

    const engine::Texture2D off = Draw("bloom-off.png");
    EXPECT_EQ(renderer.Stats().imageEffects, 0) << "bloom ran while off";

    // What the world's graphics set-up does for a world whose data turns bloom on.
    vg::BloomData data;
    data._enabled = true;
    performance->SetupBloom(data);
    ASSERT_TRUE(bloom->Enabled()) << "the high detail level keeps bloom off";
    const engine::Texture2D on = Draw("bloom-on.png");
    ASSERT_EQ(renderer.Stats().glErrors, 0);
    EXPECT_EQ(renderer.Stats().imageEffects, 1);

    EXPECT_GE(Brightness(on.GetPixel(int(centre.x), int(centre.y))), 3 * 250) << "the cube is not white";
    // Just outside the cube, a band 4 to 20 pixels wide.
    const float ringOff = RingBrightness(off, centre, half + 4, half + 20);
    const float ringOn = RingBrightness(on, centre, half + 4, half + 20);
    EXPECT_GT(ringOn, ringOff + 40) << "no glow round the cube: " << ringOff << " -> " << ringOn;

    // Off again (a world without bloom) the picture is the plain one.
    data._enabled = false;
    performance->SetupBloom(data);
    const engine::Texture2D again = Draw("bloom-off-again.png");
    EXPECT_EQ(renderer.Stats().imageEffects, 0);
    EXPECT_NEAR(RingBrightness(again, centre, half + 4, half + 20), ringOff, 2.f);
}

// Where a cube sits above the top of the view, outside the camera's own angle but inside the
// culling angle, and close enough to be bent by the world's curvature back into the picture.
struct BentIntoView {
    Vector3 position;
    Vector2 pixel;  // where the bent cube shows
};

std::optional<BentIntoView> FindBentIntoView(const engine::Camera& camera, float curvature, float size,
                                             float cullingFov) {
    const engine::Transform& eye = camera.GetTransform();
    const Vector3 origin = eye.Position();
    Vector3 ahead = eye.Forward();
    ahead.y = 0;
    if (glm::length(ahead) < 1e-3f) return std::nullopt;
    ahead = glm::normalize(ahead);
    const float w = float(camera.PixelWidth()), h = float(camera.PixelHeight());
    const auto culling = engine::CalculateFrustumPlanes(
        glm::perspective(glm::radians(cullingFov), camera.Aspect(), camera.nearClipPlane, camera.farClipPlane) *
        camera.ViewMatrix());
    for (float d = 30; d <= 160; d += 2)
        for (float up = 0; up <= d; up += 0.5f) {
            const Vector3 p = origin + ahead * d + Vector3(0, up, 0);
            const Vector3 drawn = camera.WorldToScreenPoint(p);
            // The whole cube above the top edge as the camera sees it unbent.
            const Vector3 lowest = camera.WorldToScreenPoint(p - Vector3(0, size, 0));
            if (drawn.z <= 0 || lowest.y < h + 4) continue;
            if (!engine::TestPlanesAABB(culling, engine::Bounds{p, Vector3(size * 0.5f)})) continue;
            // The curved world lowers it by the curvature times the square of its ground distance.
            const Vector3 bent = camera.WorldToScreenPoint(p - Vector3(0, curvature * d * d, 0));
            if (bent.y < h * 0.55f || bent.y > h * 0.9f || bent.x < w * 0.2f || bent.x > w * 0.8f) continue;
            return BentIntoView{p, {bent.x, bent.y}};
        }
    return std::nullopt;
}

TEST_F(LiveRender, TheWiderCullingAngleKeepsWhatTheCurvedWorldBendsIntoView) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    Run(30);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* culling = camera->GetEntity().GetComponent<vg::ChangeCameraCulling>();
    ASSERT_NE(culling, nullptr) << "the main camera has no wider culling";
    ASSERT_TRUE(culling->IsActiveAndEnabled()) << "the high detail level left the wider culling off";
    EXPECT_FLOAT_EQ(culling->_cullingFov, 80);
    const float curvature = engine::Shader::GetGlobalFloat("_Curvature").value_or(0);
    ASSERT_GT(curvature, 0.f) << "the meadow is not curved";

    const float size = 3;
    std::optional<BentIntoView> spot = FindBentIntoView(*camera, curvature, size, culling->_cullingFov);
    ASSERT_TRUE(spot) << "no place above the view that the curvature bends back in";
    Cube("BentCube", spot->position, size, {1, 0, 1, 1});
    // The in-game panels cover the top of the view; the check is on the world behind them.
    if (auto* ui = rt.FindObjectOfType<vg::UiController>()) ui->GetEntity().SetActive(false);
    auto magenta = [](Color32 c) { return c.r > 200 && c.b > 200 && c.g < 60; };
    const int px = int(spot->pixel.x), py = int(spot->pixel.y);

    const engine::Texture2D wide = Draw("culling-wide.png");
    const int culledWide = renderer.Stats().renderersCulled;
    EXPECT_TRUE(magenta(wide.GetPixel(px, py))) << "the cube bent into view is missing at " << px << "," << py;
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "the camera was left with the culling angle";

    // Without the wider angle the renderer drops it, though the curvature would have shown it.
    culling->SetEnabled(false);
    const engine::Texture2D narrow = Draw("culling-narrow.png");
    EXPECT_FALSE(magenta(narrow.GetPixel(px, py))) << "the cube shows without the wider culling";
    EXPECT_GT(renderer.Stats().renderersCulled, culledWide);
}

TEST_F(LiveRender, TheWorldTurnsAntiAliasingOff) {
    // A start-up whose quality set-up multisamples.
    engine::QualitySettings::SetAntiAliasing(4);
    Draw("before-world.png");
    const int before = renderer.Stats().antiAliasingSamples;
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    EXPECT_EQ(engine::QualitySettings::AntiAliasing(), 0) << "the world's graphics set-up left anti-aliasing on";
    Draw("world-aliased.png");
    EXPECT_EQ(renderer.Stats().antiAliasingSamples, 0) << "the world is drawn multisampled";
    // The start-up frame was multisampled where the driver can.
    if (renderer.MaxAntiAliasingSamples() >= 2) {
        EXPECT_GE(before, 2);
    }
}

TEST_F(LiveRender, RoundHudButtonsIgnoreTouchesOnTheirClearCorners) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    Run(10);
    // The jump button on show: the panel of a flyer or the button alone.
    engine::Entity* jump = nullptr;
    if (auto* panel = rt.FindObjectOfType<vg::JumpButtonHandler>(); panel && panel->GetEntity().ActiveInHierarchy())
        jump = panel->GetEntity().Find("Jump");
    else if (auto* only = rt.FindObjectOfType<vg::OnlyJumpButtonHandler>())
        jump = &only->GetEntity();
    ASSERT_TRUE(jump && jump->ActiveInHierarchy()) << "no jump button on the HUD";
    auto* image = jump->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->sprite) << "the jump button has no picture";
    ASSERT_NE(jump->GetComponent<vg::SetupImageAlphaTest>(), nullptr);
    EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);

    const engine::UiRect rect = static_cast<engine::RectTransform&>(jump->GetTransform()).WorldRect();
    auto held = [&](Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        rt.Step(kStep);
        const bool down = engine::VirtualInput::GetButton("Jump");
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        rt.Step(kStep);
        Run(5);
        return down;
    };
    EXPECT_FALSE(held({rect.x + 3, rect.y + 3})) << "a touch on the clear corner pressed the button";
    EXPECT_TRUE(held(rect.Center())) << "a touch on the picture did not press the button";
}

TEST_F(LiveRender, TheMeadowsToadstoolIsDrawnInItsOwnRed) {
    ASSERT_NE(WaitForWorld(), nullptr) << "the meadow never finished loading";
    auto* toadstool = rt.FindObjectOfType<vg::FadeOnContact>();
    ASSERT_NE(toadstool, nullptr) << "the meadow has no toadstool";
    engine::Entity* cap = toadstool->GetEntity().Find("Cap");
    ASSERT_NE(cap, nullptr);
    // Through the player's eyes, three steps south of it.
    auto* player = rt.FindObjectOfType<vg::PlayerController>();
    auto* perspective = rt.FindObjectOfType<vg::PerspectiveChangerController>();
    ASSERT_TRUE(player && perspective);
    player->TeleportPlayer(toadstool->GetTransform().Position() + Vector3(0, 0.2f, -3));
    Tap(ScreenCentre(*perspective));
    ASSERT_TRUE(StepUntil(10, [&] { return player->IsFirstPerson; }));
    Run(30);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Vector3 screen = camera->WorldToScreenPoint(cap->GetTransform().Position());
    ASSERT_GT(screen.z, 0.f) << "the toadstool is behind the camera";

    const engine::Texture2D frame = Draw("toadstool.png");
    const Color32 c = frame.GetPixel(int(screen.x), int(screen.y));
    EXPECT_TRUE(c.r > 120 && c.g < 90 && c.b < 90)
        << "the cap is drawn " << int(c.r) << "," << int(c.g) << "," << int(c.b) << ", not red";
}

}  // namespace
}  // namespace live
