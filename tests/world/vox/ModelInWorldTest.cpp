/*
 * Builds a small grass world and a voxel house in memory, renders one frame through an offscreen
 * window, and checks a handful of pixels. The fixture opens a single window for the whole suite,
 * while each test gets its own renderer attached to that window's context. The test body sets up
 * the chunks first, then the model and the camera, steps the runtime once and reads the screen
 * back. The colour checks project known world points through the same camera, so they depend on
 * the positions given to the house and the camera.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "VoxTestWriter.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GlDriverSanitizers.h"
#include "tests/world/WorldTestSupport.h"
#include "world/ThemeData.h"
#include "world/vox/VOXPolygonCruncher.h"
#include "world/vox/VoxFileImport.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
const engine::Vector4 kSky{0.55f, 0.78f, 1.0f, 1};
const engine::Color32 kGrass{70, 160, 50, 255};

// Palette index i takes the file's colour i - 1: the house's path, walls and roofs.
voxtest::Palette HousePalette() {
    // Slots that are not set below stay mid grey. Colours are packed with red in the lowest byte
    // and alpha in the highest: set(10, 150, 110, 60) writes 0xff3c6e96 to slot 9.
    voxtest::Palette p;
    p.fill(0xff808080u);
    auto set = [&p](int index, uint32_t r, uint32_t g, uint32_t b) {
        p[size_t(index - 1)] = 0xff000000u | b << 16 | g << 8 | r;
    };
    set(10, 150, 110, 60);
    set(20, 210, 40, 40);
    set(21, 230, 200, 50);
    set(30, 40, 60, 200);
    set(31, 90, 140, 255);
    return p;
}

// Compares each channel on its own and leaves alpha out.
bool Near(engine::Color32 c, int r, int g, int b, int tolerance) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

class ModelInWorldTest : public worldtest::WorldFixture {
protected:
    static void SetUpTestSuite() {
        // The last argument replaces a driver already named in the environment. It has to be set
        // before the window opens below.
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
        WorldFixture::SetUp();
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        // Shader globals and render settings outlive a single test, so they are cleared here and
        // again in TearDown.
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
        ASSERT_TRUE(renderer.AttachContext());
        renderer.SetScreenSize(kWidth, kHeight);
        renderer.Install(rt);
    }
    void TearDown() override {
        engine::Shader::ClearGlobals();
        engine::RenderSettings::Reset();
        WorldFixture::TearDown();
    }

    // Static, so it is opened once and outlives each test's fixture object.
    static inline std::unique_ptr<engine::Window> window;
    engine::Renderer renderer;
};

// A house read from a model file, crunched and meshed, stands on the grass of a small world.
TEST_F(ModelInWorldTest, AVoxelModelStandsInAWorld) {
    // The world: two by two chunks of grass, three blocks deep, with its light computed.
    MakeWorld({2, 1, 2});
    Terrain(3);
    vg::ChunkRenderer::ForceUpdateHeightMap(*world);
    vg::ChunkRenderer::ForceLightningFloodArea(*world);
    // With one colour in every texel, a chunk face samples the same green whatever its uv is.
    auto atlas = std::make_shared<engine::Texture2D>(16, 16);
    for (auto& p : atlas->MutablePixels()) p = kGrass;
    vg::ThemeData theme;
    // The three slots get separate materials that share one atlas.
    for (auto* slot :
         {&theme.opaqueMaterialAsset, &theme.transparentMaterialAsset, &theme.cutoutMaterialAsset}) {
        *slot = std::make_shared<engine::Material>(engine::shaders::kChunkOpaque);
        (*slot)->SetTexture("_MainTex", atlas);
    }
    for (int cx = 0; cx < 2; ++cx)
        for (int cz = 0; cz < 2; ++cz) {
            auto* e = engine::Entity::Create("Chunk");
            auto* object = e->AddComponent<vg::ChunkObject>();
            object->chunkMesh = e->AddComponent<engine::MeshFilter>();
            object->chunkCollider = e->AddComponent<vg::MeshColliderData>();
            object->chunkRenderer = e->AddComponent<engine::MeshRenderer>();
            object->Setup(theme);
            e->GetTransform().SetPosition({8.0f * cx, 0, 8.0f * cz});
            world->CreateChunkMesh(cx, 0, cz, *object, true);
        }

    // The model, from its file to a mesh with its palette texture.
    vg::VoxFileData data;
    vg::VoxFileImport::LoadFromBytes(voxtest::Write({voxtest::House()}, false, HousePalette()), data);
    const auto palette = vg::VoxFileImport::ToColor32(data.palette.values);
    auto model = vg::VOXPolygonCruncher::CalcVoxelCruncher(data.chunkChild[0].xyzi.voxels, palette,
                                                           vg::VOXCruncherMode::Greedy);
    // Stops here on a null result, since the model is dereferenced below.
    ASSERT_TRUE(model);
    auto* house = engine::Entity::Create("House");
    // Height 3 is the top of the three blocks of ground. Model cell (a, b, c) then lies at world
    // (4 + a, 3 + b, 4 + c), which the pixel probes below count on.
    house->GetTransform().SetPosition({4, 3, 4});
    house->AddComponent<engine::MeshFilter>()->mesh = model->CreateMesh("House");
    auto material = std::make_shared<engine::Material>(engine::shaders::kUnlitTexture);
    material->SetTexture("_MainTex", vg::VOXModel::CreatePaletteTexture(palette));
    house->AddComponent<engine::MeshRenderer>()->sharedMaterials = {material};

    auto* cam = engine::Entity::Create("Camera")->AddComponent<engine::Camera>();
    cam->fieldOfView = 60;
    cam->farClipPlane = 100;
    cam->backgroundColor = kSky;
    // Above the house and on its low z side, so the front wall and the roof tops are both in view.
    cam->GetTransform().SetPosition({15, 12, -6});
    cam->GetTransform().LookAt({8, 5, 8});

    // The installed renderer draws during this step, so it must run before the pixels are read.
    rt.Step(1 / 60.f);
    engine::Texture2D frame = renderer.ReadScreenPixels();
    // The picture is saved before the colour checks, so it is there to look at when one of them
    // fails.
    const std::string path = (std::filesystem::path(voxtest::ScratchDir("")) / "model_in_world.png").string();
    ASSERT_TRUE(engine::ImageWriter::WritePng(path, frame)) << path;
    std::printf("rendered the house in the world to %s\n", path.c_str());

    // A positive z means the point is in front of the camera. The clamp keeps the lookup inside
    // the image, so a point off the screen reads the nearest edge pixel.
    auto pixelAt = [&](engine::Vector3 world) {
        const engine::Vector3 s = cam->WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0);
        return frame.GetPixel(std::clamp(int(s.x), 0, kWidth - 1), std::clamp(int(s.y), 0, kHeight - 1));
    };
    // The front wall (file y = 1 is grid z = 1) beside the door, lit as a side face.
    const engine::Color32 wall = pixelAt({4 + 2.5f, 3 + 2.5f, 4 + 1.0f});
    // The wall may show palette index 20 or 21, each darkened by 178/255: (146, 27, 27) or (160,
    // 139, 34).
    EXPECT_TRUE(Near(wall, 210 * 178 / 255, 40 * 178 / 255, 40 * 178 / 255, 12) ||
                Near(wall, 230 * 178 / 255, 200 * 178 / 255, 50 * 178 / 255, 12))
        << "wall pixel " << int(wall.r) << "," << int(wall.g) << "," << int(wall.b);
    // The top of the upper roof faces the light.
    const engine::Color32 roof = pixelAt({4 + 4.0f, 3 + 7.0f, 4 + 4.0f});
    // Index 31 is expected at its full palette colour, without the wall's darkening.
    EXPECT_TRUE(Near(roof, 90, 140, 255, 12))
        << "roof pixel " << int(roof.r) << "," << int(roof.g) << "," << int(roof.b);
    // Grass of the world in front of the house, sky above it.
    const engine::Color32 grass = pixelAt({13.5f, 3.0f, 1.5f});
    // Only the lead of green is checked, not an exact shade. Unshaded grass leads red by 90 and
    // blue by 110, which leaves room for lighting.
    EXPECT_TRUE(grass.g > grass.r + 40 && grass.g > grass.b + 40)
        << "grass pixel " << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
    // Rows count from the bottom, so row 238 of 240 is near the top edge. The sky there should be
    // about (140, 198, 255).
    const engine::Color32 sky = frame.GetPixel(kWidth / 2, kHeight - 2);
    EXPECT_TRUE(Near(sky, int(kSky.r * 255), int(kSky.g * 255), int(kSky.b * 255), 6));
}

}  // namespace
