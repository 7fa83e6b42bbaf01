// The renderer's stages around a camera, read back as pixels: image effects (the bloom passes, a
// plain copy, effects in a chain), the callbacks before culling and before drawing, and
// anti-aliasing of what reaches the screen.

#include "tests/engine/render/RenderFixture.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/CameraHooks.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"

namespace enginetest {
namespace {

// The glow of bright parts in the three passes the bloom shader has: bright pass into a quarter
// of the image, blur down to an eighth and back up, then the glow added to the picture.
class TestBloom : public ImageEffect {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>(shaders::kBloom);
    bool wants = true;
    bool WantsImage() const override { return wants; }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                       ImageBlitter& blit) override {
        Material& m = *material;
        m.SetFloat("_BlurAmount", 1);
        m.SetFloat("_FadeAmount", 0.2f);
        const int qw = source->Width() / 4, qh = source->Height() / 4;
        auto t1 = blit.GetTemporary(qw, qh);
        blit.Blit(source, t1, m, 0);
        auto t2 = blit.GetTemporary(qw / 2, qh / 2);
        blit.Blit(t1, t2, m, 1);
        blit.ReleaseTemporary(t1);
        auto t3 = blit.GetTemporary(qw, qh);
        blit.Blit(t2, t3, m, 1);
        blit.ReleaseTemporary(t2);
        m.SetFloat("_BloomAmount", 1);
        blit.SetTexture(m, "_BloomTex", t3);
        blit.Blit(source, destination, m, 2);
        blit.ReleaseTemporary(t3);
        ++runs;
    }
    int runs = 0;
};

// Writes its source on unchanged, through a material of no post-processing shader.
class TestCopy : public ImageEffect {
public:
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                       ImageBlitter& blit) override {
        Material plain;
        blit.Blit(source, destination, plain, 0);
        sources.insert(source.get());
    }
    std::set<const RenderTexture*> sources;
};

// Culls with a wider angle than the camera draws with, and records the order of its calls.
class WideCulling : public CameraCallbacks {
public:
    float cullingFov = 80;
    std::vector<std::string> calls;
    void OnPreCull(Camera& camera) override {
        calls.push_back("cull");
        drawFov = camera.fieldOfView;
        camera.fieldOfView = cullingFov;
    }
    void OnPreRender(Camera& camera) override {
        calls.push_back("render");
        camera.fieldOfView = drawFov;
    }
    float drawFov = 0;
};

int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

class PostProcess : public RenderFixture {
protected:
    void TearDown() override {
        QualitySettings::Reset();
        RenderFixture::TearDown();
    }
    // A white square of a quarter of the screen's width in the middle of a black view.
    Camera* BrightSquare() {
        Camera* camera = OrthoCamera();
        Drawable(QuadMesh(-0.125f, -0.125f, 0.125f, 0.125f, 5), {MakeMaterial(shaders::kUnlitColor)});
        return camera;
    }
};

TEST_F(PostProcess, BloomBrightensAroundABrightSquareAndLeavesTheDarkFarAway) {
    Camera* camera = BrightSquare();
    const Texture2D plain = Frame();
    auto* bloom = camera->GetEntity().AddComponent<TestBloom>();
    const Texture2D glowing = Frame();
    ASSERT_EQ(renderer.Stats().glErrors, 0);
    EXPECT_EQ(renderer.Stats().imageEffects, 1);
    EXPECT_EQ(bloom->runs, 1);

    // Three pixels outside the square's edge, and in its corner's diagonal.
    for (auto [x, y] : {std::pair{0.22f, 0.f}, std::pair{0.f, -0.22f}, std::pair{0.2f, 0.2f}}) {
        EXPECT_EQ(Brightness(At(plain, x, y)), 0) << x << "," << y;
        EXPECT_GT(Brightness(At(glowing, x, y)), 30) << "no glow at " << x << "," << y;
    }
    EXPECT_TRUE(Near(At(glowing, 0, 0), {255, 255, 255, 255})) << "the square itself stays white";
    EXPECT_TRUE(Near(At(glowing, -0.9f, 0.9f), {0, 0, 0, 255})) << "the far corner lit up";

    // Switched off (its component disabled, or it declines the image) the camera draws straight.
    bloom->wants = false;
    Texture2D declined = Frame();
    EXPECT_EQ(renderer.Stats().imageEffects, 0);
    bloom->wants = true;
    bloom->SetEnabled(false);
    Texture2D disabled = Frame();
    EXPECT_EQ(renderer.Stats().imageEffects, 0);
    for (const Texture2D* img : {&declined, &disabled})
        EXPECT_EQ(Brightness(At(*img, 0.22f, 0)), 0) << "glow without the effect";
    EXPECT_EQ(bloom->runs, 1);
}

TEST_F(PostProcess, BloomWithoutBrightPartsChangesNothing) {
    Camera* camera = OrthoCamera({0.2f, 0.3f, 0.4f, 1});
    auto mid = MakeMaterial(shaders::kUnlitColor);
    mid->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    Drawable(QuadMesh(-0.5f, -0.5f, 0.5f, 0.5f, 5), {mid});
    const Texture2D plain = Frame();
    camera->GetEntity().AddComponent<TestBloom>();
    const Texture2D after = Frame();
    for (float x : {-0.8f, 0.f, 0.45f, 0.6f})
        EXPECT_TRUE(Near(At(after, x, x), At(plain, x, x))) << "below the bright cut nothing glows, at " << x;
}

TEST_F(PostProcess, EffectsChainIntoOneAnotherAndIntoTheCamerasTarget) {
    Camera* camera = BrightSquare();
    const Texture2D direct = Frame();
    auto* first = camera->GetEntity().AddComponent<TestCopy>();
    auto* second = camera->GetEntity().AddComponent<TestCopy>();
    const Texture2D chained = Frame();
    EXPECT_EQ(renderer.Stats().imageEffects, 2);
    for (float x : {-0.9f, -0.1f, 0.f, 0.1f, 0.5f}) EXPECT_TRUE(Near(At(chained, x, 0), At(direct, x, 0))) << x;
    ASSERT_EQ(first->sources.size(), 1u);
    ASSERT_EQ(second->sources.size(), 1u);
    EXPECT_NE(*first->sources.begin(), *second->sources.begin()) << "the second reads what the first wrote";

    // Frame after frame the same temporaries serve.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(first->sources.size(), 1u);

    // An overlay camera with an effect keeps what the cameras before it drew this frame (the
    // temporaries still hold last frame's black background).
    Camera* overlay = OrthoCamera();
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->depth = 1;
    overlay->cullingMask = 0;
    overlay->GetEntity().AddComponent<TestCopy>();
    camera->backgroundColor = {1, 0, 0, 1};
    first->SetEnabled(false);
    second->SetEnabled(false);
    const Texture2D layered = Frame();
    EXPECT_EQ(renderer.Stats().imageEffects, 1);
    EXPECT_TRUE(Near(At(layered, -0.9f, 0), {255, 0, 0, 255})) << "the overlay lost the picture under it";
    EXPECT_TRUE(Near(At(layered, 0, 0), {255, 255, 255, 255}));
    overlay->GetEntity().SetActive(false);
    camera->backgroundColor = {0, 0, 0, 1};
    first->SetEnabled(true);
    second->SetEnabled(true);

    // Into a camera's own target: the screen gets none of it.
    camera->targetTexture = std::make_shared<RenderTexture>(kScreen, kScreen);
    const Texture2D screen = Frame();
    EXPECT_EQ(Brightness(At(screen, 0, 0)), 0);
    const Texture2D target = renderer.ReadPixels(camera->targetTexture);
    EXPECT_TRUE(Near(At(target, 0, 0), {255, 255, 255, 255}));
}

TEST_F(PostProcess, CallbacksCullWithTheirAngleAndTheCameraDrawsWithItsOwn) {
    Camera* camera = PerspectiveCamera();
    // A quad 5 units away whose lower edge is 31 degrees up: just outside the 30 of half the
    // camera's angle, well inside the 40 of the culling angle.
    const float up = 5 * std::tan(glm::radians(33.f));
    auto mesh = QuadMesh(-0.5f, up - 0.25f, 0.5f, up + 0.25f, 5);
    Drawable(mesh, {MakeMaterial(shaders::kUnlitColor)});
    Drawable(QuadMesh(-0.5f, -0.5f, 0.5f, 0.5f, 5), {MakeMaterial(shaders::kUnlitColor)});
    Texture2D without = Frame();
    EXPECT_EQ(renderer.Stats().renderersCulled, 1) << "the quad outside the view is culled";
    EXPECT_EQ(renderer.Stats().renderersVisible, 1);

    auto* wide = camera->GetEntity().AddComponent<WideCulling>();
    Texture2D with = Frame();
    EXPECT_EQ(renderer.Stats().renderersCulled, 0) << "the wider angle keeps the quad";
    EXPECT_EQ(renderer.Stats().renderersVisible, 2);
    EXPECT_EQ(wide->calls, (std::vector<std::string>{"cull", "render"}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60) << "the camera keeps its own angle";
    for (float y : {-0.9f, 0.f, 0.5f, 0.95f})
        EXPECT_TRUE(Near(At(with, 0, y), At(without, 0, y))) << "drawn with the culling angle, at y " << y;

    wide->SetEnabled(false);
    Frame();
    EXPECT_EQ(renderer.Stats().renderersCulled, 1);
    EXPECT_EQ(wide->calls.size(), 2u) << "a disabled callback is not called";
}

// The pixels along a slanted edge: how many take neither the shape's nor the background's colour.
int BlendedEdgePixels(const Texture2D& img) {
    int blended = 0;
    for (const Color32& p : img.Pixels())
        if (p.r > 8 && p.r < 247) ++blended;
    return blended;
}

TEST_F(PostProcess, AntiAliasingSoftensEdgesOnlyWhileSwitchedOn) {
#ifdef VG_TESTS_UNDER_EMULATION
    GTEST_SKIP() << "the software GL driver crashes on multisampled drawing under qemu-aarch64";
#endif
    if (renderer.MaxAntiAliasingSamples() < 2) GTEST_SKIP() << "the driver cannot multisample";
    Camera* camera = OrthoCamera();
    auto tri = std::make_shared<Mesh>();
    tri->vertices = {{-0.9f, -0.9f, 5}, {-0.7f, 0.9f, 5}, {0.9f, -0.3f, 5}};
    tri->colors.assign(3, Color32{255, 255, 255, 255});
    tri->subMeshes = {{0, 1, 2}};
    auto white = MakeMaterial(shaders::kUnlitColor);
    white->SetFloat("_Cull", 0);
    Drawable(tri, {white});
    (void)camera;

    Texture2D hard = Frame();
    EXPECT_EQ(renderer.Stats().antiAliasingSamples, 0);
    EXPECT_EQ(BlendedEdgePixels(hard), 0) << "edges blended with anti-aliasing off";

    QualitySettings::SetAntiAliasing(4);
    Texture2D soft = Frame();
    ASSERT_EQ(renderer.Stats().glErrors, 0);
    EXPECT_GE(renderer.Stats().antiAliasingSamples, 2);
    EXPECT_GT(BlendedEdgePixels(soft), 20) << "no softened edge pixels with anti-aliasing on";
    EXPECT_TRUE(Near(At(soft, -0.5f, -0.5f), {255, 255, 255, 255})) << "inside stays white";

    // An image effect still gets the multisampled picture.
    camera->GetEntity().AddComponent<TestCopy>();
    Texture2D throughEffect = Frame();
    EXPECT_GT(BlendedEdgePixels(throughEffect), 20);

    QualitySettings::SetAntiAliasing(0);
    Texture2D again = Frame();
    EXPECT_EQ(renderer.Stats().antiAliasingSamples, 0);
    EXPECT_EQ(BlendedEdgePixels(again), 0) << "switching it off did not take";
}

TEST(QualitySettings, AntiAliasingTakesTheSampleCountsTheRendererOffers) {
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {64, 8}};
    for (auto [asked, got] : cases) {
        QualitySettings::SetAntiAliasing(asked);
        EXPECT_EQ(QualitySettings::AntiAliasing(), got) << asked;
    }
    QualitySettings::Reset();
}

}  // namespace
}  // namespace enginetest
