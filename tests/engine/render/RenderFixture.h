/*
 * Gives render tests a GL context, a scene and a way to look at the result. The window is opened
 * once per test suite, while each test gets its own runtime and renderer, joined in SetUp. Tests
 * create a camera and drawables, call Frame() to step the runtime and read the screen, then
 * compare pixels with Near. Shader globals, render settings and the UI provider are shared by the
 * whole process, so they are reset on both sides of each test.
 */
#pragma once
// A small headless screen (SDL's offscreen driver) shared by the render tests, a runtime per
// test and helpers to place quads and read pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/UiDrawList.h"
#include "tests/support/GlDriverSanitizers.h"

namespace enginetest {

using namespace engine;

// Small enough to read back quickly, and even, so the view's centre falls on the border between
// pixels 31 and 32.
inline constexpr int kScreen = 64;

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before the window opens, and the final 1 replaces a value already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);  // never a real window from a test
        window = std::make_unique<Window>();
        WindowOptions o;
        o.width = o.height = kScreen;
        o.resizable = false;
        window->Open(o);
        vgtest::KeepGlDriverLoaded();
    }
    static void TearDownTestSuite() { window.reset(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // context.
        ASSERT_TRUE(window->HasContext()) << "no GLES context from the offscreen driver";
        Shader::ClearGlobals();
        RenderSettings::Reset();
        UiDrawSource::SetProvider(nullptr);
        ASSERT_TRUE(renderer.AttachContext());
        renderer.SetScreenSize(kScreen, kScreen);
        renderer.Install(rt);
    }
    void TearDown() override {
        // A provider may hold captured textures, so it is dropped here, before the renderer and
        // runtime are destroyed.
        UiDrawSource::SetProvider(nullptr);
        Shader::ClearGlobals();
        RenderSettings::Reset();
    }

    // An orthographic camera at the origin looking along +z; x and y from -1 to 1 fill the screen.
    Camera* OrthoCamera(Vector4 background = {0, 0, 0, 1}) {
        Entity* e = Entity::Create("Camera");
        auto* cam = e->AddComponent<Camera>();
        cam->orthographic = true;
        // This is half the view's height; as the screen is square, the width also runs from -1 to
        // 1.
        cam->orthographicSize = 1;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 100;
        cam->backgroundColor = background;
        return cam;
    }
    Camera* PerspectiveCamera(float farClip = 100) {
        Entity* e = Entity::Create("Camera");
        auto* cam = e->AddComponent<Camera>();
        // With 60 degrees, the view at depth d reaches d * tan(30) from the centre, about 0.577 *
        // d; tests place their quads by this.
        cam->fieldOfView = 60;
        cam->farClipPlane = farClip;
        cam->backgroundColor = {0, 0, 0, 1};
        return cam;
    }

    // A quad facing the camera (-z) covering [x0,x1]x[y0,y1] at depth z, every vertex lit by light.
    static std::shared_ptr<Mesh> QuadMesh(float x0, float y0, float x1, float y1, float z,
                                          uint8_t light = 255) {
        auto m = std::make_shared<Mesh>();
        // Corners run bottom left, top left, top right, bottom right, which is clockwise as the
        // camera sees them. Tests that replace uv or uv2 must keep this order.
        m->vertices = {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
        m->colors.assign(4, Color32{light, light, light, light});
        m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // All corners sit at the middle of the border coordinates, so a quad shows no darkened
        // edge unless a test sets its own.
        m->uv2 = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        m->subMeshes = {{0, 1, 2, 2, 3, 0}};
        return m;
    }
    static std::shared_ptr<Material> MakeMaterial(const char* shader, int queue = kQueueOpaque) {
        auto m = std::make_shared<Material>(shader);
        m->renderQueue = queue;
        return m;
    }
    static std::shared_ptr<Texture2D> SolidTexture(Color32 c, int size = 4) {
        auto t = std::make_shared<Texture2D>(size, size);
        t->filter = FilterMode::Point;
        for (auto& p : t->MutablePixels()) p = c;
        return t;
    }
    Entity* Drawable(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                     Vector3 position = {0, 0, 0}) {
        Entity* e = Entity::Create("Drawable");
        e->AddComponent<MeshFilter>()->mesh = std::move(mesh);
        e->AddComponent<MeshRenderer>()->sharedMaterials = std::move(materials);
        e->GetTransform().SetPosition(position);
        return e;
    }

    Texture2D Frame() {
        // Each call moves time on by one step and draws the scene as it now stands, so a test can
        // change something and call again to compare.
        rt.Step(1 / 60.f);
        return renderer.ReadScreenPixels();
    }
    // The pixel at a point of the orthographic view (-1..1 on both axes).
    static Color32 At(const Texture2D& img, float x, float y) {
        // Maps -1..1 to pixels: 0.5 gives 1.5 * 0.5 * 64 = 48. An x of exactly 1 would give 64,
        // one past the last column, and is clamped to 63.
        int px = glm::clamp(static_cast<int>((x + 1) * 0.5f * kScreen), 0, kScreen - 1);
        int py = glm::clamp(static_cast<int>((y + 1) * 0.5f * kScreen), 0, kScreen - 1);
        return img.GetPixel(px, py);
    }

    static inline std::unique_ptr<Window> window;
    // Members are destroyed in reverse order, so the renderer goes before the runtime; the static
    // window, and with it the context, outlives both.
    Runtime rt;
    Renderer renderer;
};

// Channel-wise comparison with a small tolerance for rounding in the GPU.
inline ::testing::AssertionResult Near(Color32 got, Color32 want, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    // Alpha is left out of the comparison, so the fourth number of an expected colour has no
    // effect.
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want (" << int(want.r)
               << "," << int(want.g) << "," << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace enginetest
