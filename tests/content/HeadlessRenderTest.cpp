/*
 * Draws the built-in map into an offscreen window and judges the picture by counting pixels of
 * expected colours, or by comparing two frames of the same scene. One window with its GL context
 * serves a whole suite, while the renderer, the world and the global shader and render settings
 * start afresh for each test. BuildMeadow has to finish before rt.Step, which draws the scene
 * through the installed renderer; ReadScreenPixels then fetches that frame. Row 0 of a frame is
 * the bottom of the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "ContentTestSupport.h"
#include "assets/loading/Resources.h"
#include "engine/core/Entity.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "tests/support/GlDriverSanitizers.h"
#include "world/Block.h"
#include "world/BlockTypes.h"
#include "world/ChunkObject.h"
#include "world/ChunkRenderer.h"
#include "world/MeshColliderData.h"
#include "world/World.h"
#include "world/data/MapData.h"
#include "world/data/ThemeDataJson.h"
#include "world/data/WorldData.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
const engine::Vector4 kSky{0.55f, 0.78f, 1.0f, 1};

class HeadlessRenderTest : public contenttest::BundlesFixture {
protected:
    static void SetUpTestSuite() {
        // Has to be set before the window opens, as SDL reads it when its video part starts. The
        // final 1 replaces a value the environment already holds.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);  // never a real window from a test
        window = std::make_unique<engine::Window>();
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.resizable = false;
        window->Open(o);
        vgtest::KeepGlDriverLoaded();
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        BundlesFixture::SetUp();
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
        ASSERT_TRUE(renderer.AttachContext());
        // The tests index pixels with kWidth and kHeight, so the renderer's screen takes the same
        // size as the window.
        renderer.SetScreenSize(kWidth, kHeight);
        renderer.Install(rt);
    }
    void TearDown() override {
        // The world goes first, while the block tables and the chunk renderer's static state still
        // exist; the base fixture is torn down last.
        world.reset();
        vg::ChunkObject::Free();
        vg::BlockTypes::Free();
        vg::Block::Free();
        vg::ChunkRenderer::Free();
        vg::World::Free();
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
        BundlesFixture::TearDown();
    }

    // The built-in map drawn the way a world is set up: theme kinds and materials, world data
    // colours, the map's curvature, light computed by the world core, one chunk object per chunk,
    // a camera looking over it and, when asked, the sky dome around the camera.
    void BuildMeadow(const char* bundle, const char* themeName, bool skyDome = false) {
        // A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test too.
        LoadBundles({"theme-0-common", bundle, "map-meadow"});
        auto data = vg::Resources::Load<vg::WorldData>("MeadowWorld.json");
        ASSERT_TRUE(data);
        auto map = data->MapData().Asset<vg::MapData>();
        // An empty name, not a null one, picks the theme the world data refers to; any other name
        // is loaded from `bundle`.
        auto theme = *themeName ? vg::Resources::Load<vg::ThemeData>(themeName, bundle)
                                : data->ThemeData().Asset<vg::ThemeData>();
        ASSERT_TRUE(map && theme);

        vg::Block::Init();
        vg::BlockTypes::Init(*theme->GetBlockBaseList(), theme->ParticleMaterial());
        vg::ChunkRenderer::SetupWorld(true, {});
        vg::ChunkRenderer::SetupLightSystem(data->LightSpread(), 0, true);
        world = std::make_unique<vg::World>(data->WorldId(), map->SerializedWorld(), data->Size(),
                                            data->AmbientLight());
        ASSERT_TRUE(world->LoadEmbeddedWorld());
        // Both passes take the whole world, so they run once LoadEmbeddedWorld has filled it and
        // before the loop below builds the first mesh.
        vg::ChunkRenderer::ForceUpdateHeightMap(*world);
        vg::ChunkRenderer::ForceLightningFloodArea(*world);

        engine::Shader::SetGlobalColor("_WaterColor", data->WaterColor());
        engine::Shader::SetGlobalFloat("_Curvature", map->WorldCurvature());
        engine::Shader::SetGlobalFloat("_fogNearClipPlane", 70);
        engine::Shader::SetGlobalFloat("_fogDeltaClipPlane", 60);
        // Fog has the colour of the camera's background, so ground lost entirely in fog would
        // count as sky in IsSky.
        engine::RenderSettings::Current().fogColor = kSky;

        // Summed over all chunks to prove that the map has real geometry before any pixel is
        // judged. A chunk without a mesh adds nothing.
        int vertices = 0;
        for (int cx = 0; cx < data->Size().x; ++cx)
            for (int cy = 0; cy < data->Size().y; ++cy)
                for (int cz = 0; cz < data->Size().z; ++cz) {
                    auto* e = engine::Entity::Create("Chunk[" + std::to_string(cx) + "," +
                                                     std::to_string(cy) + "," + std::to_string(cz) + "]");
                    auto* object = e->AddComponent<vg::ChunkObject>();
                    object->chunkMesh = e->AddComponent<engine::MeshFilter>();
                    object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
                    object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
                    object->Setup(*theme);
                    // Chunks stand 8 units apart on each axis: chunk (2, 1, 0) is placed at (16,
                    // 8, 0).
                    e->GetTransform().SetPosition({8.0f * cx, 8.0f * cy, 8.0f * cz});
                    world->CreateChunkMesh(cx, cy, cz, *object, true);
                    if (auto mesh = object->ChunkMesh()->mesh) vertices += int(mesh->vertices.size());
                }
        EXPECT_GT(vertices, 10000);

        auto* cam = engine::Entity::Create("Camera")->AddComponent<engine::Camera>();
        cam->fieldOfView = 60;
        cam->farClipPlane = 200;
        cam->backgroundColor = kSky;
        cam->GetTransform().SetPosition({44, 24, 52});
        cam->GetTransform().LookAt({20, 8, 20});
        if (!skyDome) return;
        auto* dome = engine::Entity::Create("SkyDome");
        dome->AddComponent<engine::MeshFilter>()->mesh = engine::MeshPrimitives::SkySphere(100);
        auto skyMaterial = std::make_shared<engine::Material>(engine::shaders::kSkyGradient);
        skyMaterial->renderQueue = 1000;
        // Only the top colour differs from kSky (its red is 51 against 140), so a pixel high on
        // the dome can be told from the clear colour. The horizon and below equal kSky, so dome
        // showing where ground belongs still reads as sky.
        skyMaterial->SetColor("_TopColor", {0.2f, 0.35f, 0.8f, 1});
        skyMaterial->SetColor("_HorizonColor", kSky);
        skyMaterial->SetColor("_BottomColor", kSky);
        dome->AddComponent<engine::MeshRenderer>()->sharedMaterials = {skyMaterial};
        // The camera's own position, which keeps the dome centred on the view; the two have to
        // change together.
        dome->GetTransform().SetPosition({44, 24, 52});
    }

    // Static, so the tests of a suite share one context. The themed suite inherits the same
    // variable and opens and closes its own window through it.
    static inline std::unique_ptr<engine::Window> window;
    engine::Renderer renderer;
    std::unique_ptr<vg::World> world;
};

// Allows 6 steps per channel around kSky's bytes 140, 198 and 255, so red passes from 134 to 146.
// Alpha is not looked at.
bool IsSky(engine::Color32 c) {
    auto near = [](int a, float want) { return std::abs(a - int(want * 255)) <= 6; };
    return near(c.r, kSky.r) && near(c.g, kSky.g) && near(c.b, kSky.b);
}

struct ThemeCase {
    const char* bundle;
    const char* theme;  // empty: the world's own theme
    // File name in the scratch directory; it differs per case so that one picture does not
    // overwrite the other.
    const char* image;
    bool snowy;  // the ground is snow, not grass
};

class HeadlessRenderThemeTest : public HeadlessRenderTest, public ::testing::WithParamInterface<ThemeCase> {};

// The built-in map as a world sets it up (see BuildMeadow). The second theme draws the same map, since both
// offer the same kinds.
TEST_P(HeadlessRenderThemeTest, TheBuiltInMapRendersWithTheThemeAtlas) {
    const ThemeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BuildMeadow(c.bundle, c.theme));

    rt.Step(1 / 60.f);
    engine::Texture2D frame = renderer.ReadScreenPixels();
    const std::string path = contenttest::ScratchDir("render") + "/" + c.image;
    // Written before the colour checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(engine::ImageWriter::WritePng(path, frame)) << path;
    std::printf("rendered the meadow to %s\n", path.c_str());

    // Sky above, ground below.
    EXPECT_TRUE(IsSky(frame.GetPixel(kWidth / 2, kHeight - 2)));
    EXPECT_TRUE(IsSky(frame.GetPixel(4, kHeight - 2)));
    const bool snowy = c.snowy;
    int sky = 0, grass = 0, water = 0;
    for (int y = 0; y < kHeight / 3; ++y)
        for (int x = 0; x < kWidth; ++x) sky += IsSky(frame.GetPixel(x, y));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            auto p = frame.GetPixel(x, y);
            // Snow is bright in all three channels; grass has green more than 30 above both red
            // and blue, so (90, 140, 60) counts and (120, 140, 60) does not.
            grass += snowy ? (p.r > 200 && p.g > 200 && p.b > 200 && !IsSky(p))
                           : (p.g > p.r + 30 && p.g > p.b + 30);
            // The sky itself would pass the two blue tests, since 255 is above 140 + 60 and above
            // 198 + 20, hence it is ruled out first.
            water += !IsSky(p) && p.b > p.r + 60 && p.b > p.g + 20;
        }
    // The lower third has 25600 pixels, so fewer than 1280 may be sky. The ground limit below is a
    // tenth of the whole frame, 7680 pixels.
    EXPECT_LT(sky, kWidth * kHeight / 3 / 20) << "the lower third should be ground, not sky";
    EXPECT_GT(grass, kWidth * kHeight / 10) << "the meadow's ground should fill much of the view";
    EXPECT_GT(water, 50) << "the pond should show";
}

// Drawing the sky after the solid world and opaque draws without the alpha test leave the picture
// as the former order and program drew it: grass, leaves, water and the sky's gradient alike.
TEST_F(HeadlessRenderTest, TheSkyLastAndTheOpaqueProgramKeepThePicture) {
    ASSERT_NO_FATAL_FAILURE(BuildMeadow("theme-greenhills", "", true));
    // The two frames show one unchanged scene and differ in this flag alone, so any difference in
    // the pixels comes from the way the passes are drawn.
    renderer.referencePasses = true;
    rt.Step(1 / 60.f);
    const engine::Texture2D reference = renderer.ReadScreenPixels();
    renderer.referencePasses = false;
    rt.Step(1 / 60.f);
    const engine::Texture2D frame = renderer.ReadScreenPixels();
    const std::string dir = contenttest::ScratchDir("render");
    ASSERT_TRUE(engine::ImageWriter::WritePng(dir + "/meadow-reference.png", reference));
    ASSERT_TRUE(engine::ImageWriter::WritePng(dir + "/meadow-passes.png", frame));
    // The loop below reads both frames at the same coordinates, so unequal sizes end the test
    // here.
    ASSERT_EQ(frame.Width(), reference.Width());
    ASSERT_EQ(frame.Height(), reference.Height());

    // Both show the dome's gradient at the top and the meadow below, or the comparison proves little.
    for (const auto* image : {&reference, &frame}) {
        EXPECT_FALSE(IsSky(image->GetPixel(kWidth / 2, kHeight - 2)))
            << "the dome should cover the clear colour";
        EXPECT_FALSE(IsSky(image->GetPixel(kWidth / 2, kHeight / 4))) << "the meadow should cover the dome";
    }
    // A pixel differs when its worst colour channel is more than 2 steps off: (100, 150, 50)
    // against (102, 150, 47) gives 3 and counts. No such pixel is allowed, and the largest
    // difference is kept for the failure message.
    int differing = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto a = reference.GetPixel(x, y), b = frame.GetPixel(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            differing += d > 2;
        }
    EXPECT_EQ(differing, 0) << "largest channel difference " << worst;
}

// The first case leaves the theme name empty and so tests the world's own theme reference; the
// second names a theme file and expects snow for ground.
INSTANTIATE_TEST_SUITE_P(Themes, HeadlessRenderThemeTest,
                         ::testing::Values(ThemeCase{"theme-greenhills", "", "meadow.png", false},
                                           ThemeCase{"theme-frostpeak", "FrostPeakTheme.json",
                                                     "meadow-frostpeak.png", true}));

}  // namespace
