// What the renderer chooses to draw and upload: culling, layers, sub-meshes, re-uploads,
// index widths, lost contexts, cameras and targets; and what it tells each renderer of being seen.

#include "tests/engine/render/RenderFixture.h"

#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderTexture.h"

namespace enginetest {
namespace {

using FrameStats = RenderFixture;

// Each renderer knows whether the last frame drew it: the same cull, with a context or without
// (then nothing is drawn, but the cameras still tell what they see), and nothing after a frame
// that drew nothing at all.
TEST_F(FrameStats, RenderersOutsideTheFrustumOrBeyondFarClipAreNotDrawn) {
    Camera* cam = PerspectiveCamera(70);
    auto mat = MakeMaterial(shaders::kUnlitColor);
    struct Case {
        const char* what;
        Vector3 position;
        bool drawn;
    };
    // The far clip is at 70. The straddling cube has its centre just past it but its near side
    // within, so culling has to go by the bounds and not by the position alone.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind the camera", {0, 0, -10}, false},
        {"far to the side", {60, 0, 10}, false},
        {"beyond the far clip", {0, 0, 90}, false},
        {"straddling the far clip", {0, 0, 70.2f}, true},
        {"above the view", {0, 40, 10}, false},
    };
    std::vector<MeshRenderer*> renderers;
    for (const Case& c : cases) {
        Entity* e = Drawable(MeshPrimitives::Cube(), {mat}, c.position);
        e->SetName(c.what);
        renderers.push_back(e->GetComponent<MeshRenderer>());
    }
    // Visibility starts as false and is set only by a frame, so a new renderer must not claim to
    // be seen.
    for (MeshRenderer* r : renderers) EXPECT_FALSE(r->IsVisible()) << "visible before any frame";
    rt.Step(1 / 60.f);
    int drawn = 0, culled = 0;
    // The expected counts come from the table, here two drawn and four culled, so a new case needs
    // no other change to these checks.
    for (const Case& c : cases) (c.drawn ? drawn : culled)++;
    EXPECT_EQ(renderer.Stats().drawCalls, drawn);
    EXPECT_EQ(renderer.Stats().renderersVisible, drawn);
    EXPECT_EQ(renderer.Stats().renderersCulled, culled);
    EXPECT_EQ(renderer.Stats().camerasRendered, 1);
    // The pass with a context has to come first, since the second one detaches it. The first pass
    // begins by checking the frame already stepped above.
    for (bool withContext : {true, false}) {
        SCOPED_TRACE(withContext ? "drawn" : "without a context");
        if (!withContext) {
            renderer.DetachContext(false);
            // The first pass left the camera turned by 180 degrees, so it is turned back and
            // stepped again before the table is compared.
            cam->GetTransform().SetEulerAngles({0, 0, 0});
            rt.Step(1 / 60.f);
            EXPECT_EQ(renderer.Stats().drawCalls, 0);
        }
        for (size_t i = 0; i < renderers.size(); ++i)
            EXPECT_EQ(renderers[i]->IsVisible(), cases[i].drawn) << cases[i].what;

        // Turning the camera round swaps what is seen.
        cam->GetTransform().SetEulerAngles({0, 180, 0});
        rt.Step(1 / 60.f);
        // Without a context the draw count stays 0, yet the visibility checks below expect the
        // same answer in both passes.
        EXPECT_EQ(renderer.Stats().drawCalls, withContext ? 1 : 0) << "only the one behind";
        for (size_t i = 0; i < renderers.size(); ++i)
            EXPECT_EQ(renderers[i]->IsVisible(), i == 1) << cases[i].what << ", the camera turned round";
    }
    ASSERT_TRUE(renderer.AttachContext());

    // Disabled, or after a frame that drew nothing: not visible.
    MeshRenderer* behind = renderers[1];
    // The camera still faces backwards, so this cube is in view and only being disabled can hide
    // it.
    behind->SetEnabled(false);
    rt.Step(1 / 60.f);
    EXPECT_FALSE(behind->IsVisible()) << "a disabled renderer";
    behind->SetEnabled(true);
    rt.Step(1 / 60.f);
    // Seen again first, so that the false after the suspended frame can't be left over from the
    // disabled one.
    ASSERT_TRUE(behind->IsVisible());
    renderer.SetSuspended(true);
    rt.Step(1 / 60.f);
    EXPECT_FALSE(behind->IsVisible()) << "after a suspended frame";
    renderer.SetSuspended(false);
}

TEST_F(FrameStats, LayersOutsideTheCullingMaskAndInactiveOrDisabledRenderersAreSkipped) {
    Camera* cam = PerspectiveCamera();
    auto mat = MakeMaterial(shaders::kUnlitColor);
    Drawable(MeshPrimitives::Cube(), {mat}, {0, 0, 5});
    Drawable(MeshPrimitives::Cube(), {mat}, {1, 0, 5})->layer = 5;
    Drawable(MeshPrimitives::Cube(), {mat}, {-1, 0, 5})->SetActive(false);
    Drawable(MeshPrimitives::Cube(), {mat}, {0, 1, 5})->GetComponent<MeshRenderer>()->SetEnabled(false);
    rt.Step(1 / 60.f);
    // Of four cubes, the inactive one and the disabled one drop out, leaving the default layer and
    // layer 5.
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    // Clears bit 5 alone, so the cube on layer 5 goes and the one on the default layer stays.
    cam->cullingMask = ~(1u << 5);
    rt.Step(1 / 60.f);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

TEST_F(FrameStats, OneDrawPerSubMeshThatHasMaterialAndTriangles) {
    PerspectiveCamera();
    auto mesh = QuadMesh(-1, -1, 1, 1, 0);
    mesh->subMeshes = {{0, 1, 2}, {2, 3, 0}, {}};  // the third (say, water) is empty
    auto a = MakeMaterial(shaders::kChunkOpaque), b = MakeMaterial(shaders::kChunkCutout, kQueueCutout),
         c = MakeMaterial(shaders::kChunkWater, kQueueTransparent);
    struct Case {
        std::vector<std::shared_ptr<Material>> materials;
        int draws;
    };
    // Materials pair with sub-meshes by index. Three materials give two draws because the third
    // part is empty; one material leaves the second part without any; a null in the middle skips
    // that part only; no materials draw nothing.
    const Case cases[] = {{{a, b, c}, 2}, {{a}, 1}, {{a, nullptr, c}, 1}, {{}, 0}};
    for (const Case& k : cases) {
        Entity* e = Drawable(mesh, k.materials, {0, 0, 5});
        rt.Step(1 / 60.f);
        EXPECT_EQ(renderer.Stats().drawCalls, k.draws) << k.materials.size() << " materials";
        // Removed at once, or its draws would be added to the next case's count.
        rt.DestroyImmediate(e);
    }
}

TEST_F(FrameStats, MeshesUploadOnceAndAgainOnlyWhenChanged) {
    OrthoCamera();
    auto white = MakeMaterial(shaders::kUnlitColor);
    auto left = QuadMesh(-1, -1, 0, 1, 5), right = QuadMesh(0, -1, 1, 1, 5);
    Drawable(left, {white});
    Drawable(right, {white});
    rt.Step(1 / 60.f);
    // The upload count runs on from frame to frame, so the checks below compare against this value
    // and not against zero.
    const long first = renderer.Stats().meshUploads;
    EXPECT_EQ(first, 2);
    rt.Step(1 / 60.f);
    EXPECT_EQ(renderer.Stats().meshUploads, first) << "nothing changed";

    // Move the left face's right edge in to x = -0.5 and announce it.
    left->vertices[2].x = left->vertices[3].x = -0.5f;
    left->MarkChanged();
    Texture2D img = Frame();
    EXPECT_EQ(renderer.Stats().meshUploads, first + 1);
    EXPECT_TRUE(Near(At(img, -0.25f, 0), {0, 0, 0, 255})) << "the new shape is on screen";
    EXPECT_TRUE(Near(At(img, -0.75f, 0), {255, 255, 255, 255}));
}

TEST_F(FrameStats, LostContextRebuildsEveryResourceFromTheCpuCopies) {
    OrthoCamera();
    auto mat = MakeMaterial(shaders::kChunkOpaque);
    mat->SetTexture("_MainTex", SolidTexture({10, 200, 30, 255}));
    Drawable(QuadMesh(-1, -1, 1, 1, 5), {mat});
    Texture2D before = Frame();
    // Kept as a copy, so that the totals from before the rebuild can be compared with the later
    // ones.
    const RenderStats s = renderer.Stats();
    renderer.RecreateGpuResources(/*oldContextAlive=*/true);
    Texture2D after = Frame();
    // The totals carry on across the rebuild: one mesh and one texture in the scene each add
    // exactly one upload.
    EXPECT_EQ(renderer.Stats().meshUploads, s.meshUploads + 1);
    EXPECT_EQ(renderer.Stats().textureUploads, s.textureUploads + 1);
    EXPECT_GT(renderer.Stats().programBuilds, s.programBuilds);
    EXPECT_EQ(renderer.Stats().glErrors, 0);
    EXPECT_TRUE(Near(At(after, 0, 0), At(before, 0, 0), 0));
    // Two blank frames would also match each other, so the colour is checked against the texture
    // itself.
    EXPECT_TRUE(Near(At(after, 0, 0), {10, 200, 30, 255}));
}

TEST_F(FrameStats, WideIndexMeshesDrawVerticesPastTheSixteenBitRange) {
    OrthoCamera();
    auto mesh = std::make_shared<Mesh>();
    // More vertices than the 65536 that a 16-bit index can reach.
    mesh->vertices.assign(70000, Vector3(50, 50, 50));  // far off screen
    mesh->colors.assign(70000, Color32{255, 255, 255, 255});
    // The visible face uses the last four vertices.
    const uint32_t n = 70000 - 4;
    mesh->vertices[n] = {-1, -1, 5};
    mesh->vertices[n + 1] = {-1, 1, 5};
    mesh->vertices[n + 2] = {1, 1, 5};
    mesh->vertices[n + 3] = {1, -1, 5};
    // Index n is 69996. Cut to 16 bits it would be 4460, one of the off-screen vertices, and the
    // middle of the image would stay black.
    mesh->subMeshes = {{n, n + 1, n + 2, n + 2, n + 3, n}};
    ASSERT_TRUE(mesh->Uses32BitIndices());
    Drawable(mesh, {MakeMaterial(shaders::kUnlitColor)});
    Texture2D img = Frame();
    EXPECT_TRUE(Near(At(img, 0, 0), {255, 255, 255, 255}));
    EXPECT_EQ(renderer.Stats().glErrors, 0);
}

TEST_F(FrameStats, SubMeshWithIndicesOutsideTheVerticesIsSkippedNotRead) {
    OrthoCamera();
    auto mesh = QuadMesh(-1, -1, 1, 1, 5);
    // The quad has four vertices, so index 99 is out of range. That drops the whole second part,
    // while the first, with its six indices in range, still draws.
    mesh->subMeshes = {{0, 1, 2, 2, 3, 0}, {0, 1, 99}};
    auto m = MakeMaterial(shaders::kUnlitColor);
    Drawable(mesh, {m, m});
    Texture2D img = Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_TRUE(Near(At(img, 0, 0), {255, 255, 255, 255}));
}

// A mesh that is also a collider can keep vertices only collided with after the drawn ones,
// without drawing channels: the part that uses them is not drawn, nor do they widen the indices.
TEST_F(FrameStats, VerticesOnlyCollidedWithAreNeitherDrawnNorCountedForIndexWidth) {
    OrthoCamera();
    auto mesh = QuadMesh(0, -1, 1, 1, 5);  // the right half of the view
    // A face over the left half, then far-off corners enough to need 32-bit indices if drawn.
    mesh->vertices.insert(mesh->vertices.end(), {{-1, -1, 5}, {-1, 1, 5}, {0, 1, 5}, {0, -1, 5}});
    mesh->vertices.resize(70000, Vector3(50, 50, 50));
    // Vertices 0 to 3 are for drawing and those from 4 on are only for collision.
    mesh->colliderOnlyFrom = 4;
    // The second part uses only indices from 4 up, so it is left out although it has a material.
    mesh->subMeshes = {{0, 1, 2, 2, 3, 0}, {4, 5, 6, 6, 7, 4, 69999, 69998, 69997}};
    // The vertex list is 70000 long, but only the first four count here, and those fit 16 bits.
    EXPECT_FALSE(mesh->Uses32BitIndices());
    auto m = MakeMaterial(shaders::kUnlitColor);
    Drawable(mesh, {m, m});
    Texture2D img = Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().glErrors, 0);
    EXPECT_TRUE(Near(At(img, 0.5f, 0), {255, 255, 255, 255})) << "the drawn part";
    EXPECT_TRUE(Near(At(img, -0.5f, 0), {0, 0, 0, 255})) << "the part only collided with";
}

// Texture coordinates held packed draw as the plain ones do: here a quad showing only the right
// half of a two-coloured texture, and the border channel of the chunk shader.
TEST_F(FrameStats, PackedTextureCoordinatesDrawAsThePlainOnes) {
    OrthoCamera();
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->filter = FilterMode::Point;
    // The left texel is red and the right one green; point filtering keeps them from blending
    // where they meet.
    tex->MutablePixels() = {{200, 40, 40, 255}, {40, 200, 40, 255}};
    auto mat = MakeMaterial(shaders::kChunkOpaque);
    mat->SetTexture("_MainTex", tex);
    mat->SetFloat("_BorderWidth", 0.2f);
    auto quad = [&](bool packed) {
        auto mesh = QuadMesh(-1, -1, 1, 1, 5);
        // With u running from 0.5 to 1, only the right texel is ever shown.
        mesh->uv = {{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
        mesh->uv2 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        if (packed) {
            // Packed copies are made before the plain lists are emptied. Emptying them leaves the
            // packed values as the only source of coordinates for the draw.
            for (const auto& uv : mesh->uv) mesh->packedUv.push_back(PackedUv::From(uv));
            for (const auto& uv : mesh->uv2) mesh->packedUv2.push_back(PackedUv::From(uv));
            mesh->uv.clear();
            mesh->uv2.clear();
        }
        return Drawable(mesh, {mat});
    };
    Entity* plain = quad(false);
    const Texture2D expected = Frame();
    // The plain quad has to go before the packed one is added, or it would still cover the same
    // pixels and hide a difference.
    rt.DestroyImmediate(plain);
    quad(true);
    const Texture2D img = Frame();
    EXPECT_TRUE(Near(At(img, 0, 0), {40, 200, 40, 255})) << "the right half of the texture";
    EXPECT_FALSE(Near(At(img, -0.95f, 0), At(img, 0, 0))) << "the border darkens the edge";
    // The points take in both the darkened edges and the inside, so the packed border coordinates
    // are compared as well as the texture ones.
    for (float x : {-0.95f, -0.5f, 0.0f, 0.5f, 0.95f})
        for (float y : {-0.95f, 0.0f, 0.95f})
            EXPECT_TRUE(Near(At(img, x, y), At(expected, x, y), 0)) << x << "," << y;
}

TEST_F(FrameStats, OverlayCameraDrawsAfterTheMainOneAndKeepsItsImage) {
    Camera* overlay = OrthoCamera();
    // The overlay is created first but has the higher depth, so the order of drawing has to come
    // from depth and not from creation.
    overlay->depth = 1;
    // Clearing depth alone keeps the main camera's colours, and lets the green face at 50 cover
    // the red one at 2.
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->cullingMask = 1u << 3;
    Camera* main = OrthoCamera({0, 0, 1, 1});
    // Each camera sees one layer only: bit 0 for the red face, bit 3 for the green one.
    main->cullingMask = 1u;
    auto red = MakeMaterial(shaders::kUnlitColor);
    red->SetColor("_Color", {1, 0, 0, 1});
    auto green = MakeMaterial(shaders::kUnlitColor);
    green->SetColor("_Color", {0, 1, 0, 1});
    Drawable(QuadMesh(-1, -1, 0, 1, 2), {red});                   // main, near
    Drawable(QuadMesh(-0.5f, -1, 1, 1, 50), {green})->layer = 3;  // overlay, far: still on top
    Texture2D img = Frame();
    EXPECT_EQ(renderer.Stats().camerasRendered, 2);
    EXPECT_TRUE(Near(At(img, -0.75f, 0), {255, 0, 0, 255}));
    // Both faces cover this point: red spans x from -1 to 0 and green from -0.5 to 1.
    EXPECT_TRUE(Near(At(img, -0.25f, 0), {0, 255, 0, 255})) << "overlay over the main camera's face";
    EXPECT_TRUE(Near(At(img, 0.5f, 0), {0, 255, 0, 255}));
}

TEST_F(FrameStats, CameraWithTargetTextureDrawsOffScreen) {
    Camera* screen = OrthoCamera({0, 0, 1, 1});
    // A yellow background here and a blue one for the screen tell which camera filled which image.
    Camera* offscreen = OrthoCamera({1, 1, 0, 1});
    offscreen->targetTexture = std::make_shared<RenderTexture>(16, 8);
    offscreen->depth = -1;
    auto red = MakeMaterial(shaders::kUnlitColor);
    red->SetColor("_Color", {1, 0, 0, 1});
    Drawable(QuadMesh(-1, -1, 0, 1, 5), {red});
    (void)screen;
    Texture2D shown = Frame();
    Texture2D target = renderer.ReadPixels(offscreen->targetTexture);
    ASSERT_EQ(target.Width(), 16);
    ASSERT_EQ(target.Height(), 8);
    // Twice as wide as tall: x from -2 to 2, so the face covers columns 4 to 7.
    EXPECT_TRUE(Near(target.GetPixel(6, 4), {255, 0, 0, 255}));
    // At four columns per unit, column 2 is near x -1.4 and column 13 near 1.4, on either side of
    // the face, so both show the background.
    EXPECT_TRUE(Near(target.GetPixel(2, 4), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(target.GetPixel(13, 4), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(shown, 0.5f, 0), {0, 0, 255, 255})) << "the screen keeps its own background";
}

TEST_F(FrameStats, CaptureCameraDrawsOneCameraOffScreenAtScreenSize) {
    Camera* cam = OrthoCamera({0, 0, 1, 1});
    auto red = MakeMaterial(shaders::kUnlitColor);
    red->SetColor("_Color", {1, 0, 0, 1});
    Drawable(QuadMesh(-1, -1, 0, 1, 5), {red});
    // No frame has been stepped yet, so the capture has to draw the scene by itself.
    auto shot = renderer.CaptureCamera(*cam);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), kScreen);
    EXPECT_EQ(shot->Height(), kScreen);
    EXPECT_TRUE(Near(At(*shot, -0.5f, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*shot, 0.5f, 0), {0, 0, 255, 255}));
    EXPECT_EQ(cam->targetTexture, nullptr) << "the camera keeps drawing to the screen";
}

// Builds its own Runtime and Renderer instead of using the fixture, because this renderer must
// never be given a context.
TEST(RendererWithoutContext, KeepsTheSceneAndDrawsNothing) {
    Runtime rt;
    Renderer renderer;  // never attached: no window
    renderer.Install(rt);
    Entity* e = Entity::Create("Cube");
    auto mesh = MeshPrimitives::Cube();
    e->AddComponent<MeshFilter>()->mesh = mesh;
    e->AddComponent<MeshRenderer>()->sharedMaterials = {std::make_shared<Material>(shaders::kUnlitColor)};
    Entity::Create("Camera")->AddComponent<Camera>();
    // The step must still run with the renderer installed, a camera present and something to draw.
    rt.Step(1 / 60.f);
    EXPECT_FALSE(renderer.HasContext());
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    EXPECT_EQ(renderer.Stats().meshUploads, 0);
    // Each call reports the missing context in its own way: an image of width 0, false, or a null
    // pointer. Callers have to check for the one that applies.
    EXPECT_EQ(renderer.ReadScreenPixels().Width(), 0);
    EXPECT_FALSE(renderer.SaveScreenshot("unused.png"));
    EXPECT_EQ(renderer.CaptureCamera(*rt.FindObjectOfType<Camera>()), nullptr);
    // Six faces with four corners each: the CPU copy of the mesh is still whole.
    EXPECT_EQ(mesh->vertices.size(), 24u);
}

}  // namespace
}  // namespace enginetest
