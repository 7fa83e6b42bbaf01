// The chunk material contract on screen: vertex light, atlas, alpha-tested cutout, blended water,
// fog and the sky, read back as pixels.

#include "tests/engine/render/RenderFixture.h"

#include "engine/render/MeshPrimitives.h"

namespace enginetest {
namespace {

using RenderPasses = RenderFixture;

// All the materials share one frame, each in its own part of the view, so a wrong pixel points to
// one shader. Smaller z is nearer: the water at 5 and the model at 4 both lie in front of the
// white face at 6.
TEST_F(RenderPasses, ChunkLightCutoutAndWaterShadeAsTheContractSays) {
    OrthoCamera({0, 0, 1, 1});  // blue behind everything
    // Opaque chunk face: atlas colour times the vertex light (128/255).
    auto opaque = MakeMaterial(shaders::kChunkOpaque);
    opaque->SetTexture("_MainTex", SolidTexture({200, 100, 50, 255}));
    Drawable(QuadMesh(-1, 0, 0, 1, 5, 128), {opaque});

    // Cutout: the left half of its texture is see-through.
    auto cutTex = std::make_shared<Texture2D>(2, 1);
    // Point sampling keeps a hard step at u = 0.5; filtering would mix the two alphas around it.
    cutTex->filter = FilterMode::Point;
    // The see-through texel is red as well, so if the alpha test failed, red would show here
    // instead of the blue background.
    cutTex->SetPixel(0, 0, {255, 0, 0, 0});
    cutTex->SetPixel(1, 0, {255, 0, 0, 255});
    auto cutout = MakeMaterial(shaders::kChunkCutout, kQueueCutout);
    cutout->SetTexture("_MainTex", cutTex);
    Drawable(QuadMesh(0, 0, 1, 1, 5), {cutout});

    // Water at half alpha over a white opaque face.
    auto white = MakeMaterial(shaders::kUnlitColor);
    Drawable(QuadMesh(-1, -1, 1, 0, 6), {white});
    // The water colour is a shader global, not a material value; the fixture clears it again in
    // TearDown.
    Shader::SetGlobalColor("_WaterColor", {0, 1, 0, 0.5f});
    auto water = MakeMaterial(shaders::kChunkWater, kQueueTransparent);
    Drawable(QuadMesh(-1, -1, 0, 0, 5), {water});

    // A model material reads "_AmbientLight".
    auto model = MakeMaterial(shaders::kModelLit);
    model->SetColor("_Color", {1, 1, 1, 1});
    model->SetFloat("_AmbientLight", 0.25f);
    Drawable(QuadMesh(0.5f, -1, 1, -0.5f, 4), {model});

    Texture2D img = Frame();
    ASSERT_EQ(renderer.Stats().glErrors, 0);
    struct Case {
        const char* what;
        float x, y;
        Color32 want;
    };
    // Expected values: 200 * 128 / 255 is about 100 for the opaque face; half green over white
    // leaves red and blue at about 128 and green at 255; 0.25 * 255 is about 64 for the model.
    const Case cases[] = {
        {"opaque: atlas x light", -0.5f, 0.5f, {100, 50, 25, 255}},
        {"cutout: cut half shows the background", 0.25f, 0.5f, {0, 0, 255, 255}},
        {"cutout: solid half", 0.75f, 0.5f, {255, 0, 0, 255}},
        {"water blended over white", -0.5f, -0.5f, {128, 255, 128, 255}},
        {"white beside the water", 0.25f, -0.25f, {255, 255, 255, 255}},
        {"model dimmed by ambient light", 0.75f, -0.75f, {64, 64, 64, 255}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(At(img, c.x, c.y), c.want)) << c.what;
}

TEST_F(RenderPasses, TransparentFacesBlendBackToFront) {
    OrthoCamera({0, 0, 0, 1});
    auto red = MakeMaterial(shaders::kUnlitColor, kQueueTransparent);
    red->SetColor("_Color", {1, 0, 0, 0.5f});
    auto green = MakeMaterial(shaders::kUnlitColor, kQueueTransparent);
    green->SetColor("_Color", {0, 1, 0, 0.5f});
    // Listed near first: the far one must still be drawn first.
    Drawable(QuadMesh(-1, -1, 1, 1, 0), {green}, {0, 0, 3});
    // Drawing in list order instead would put red over green and give about (128, 64, 0), so the
    // final pixel tells the two orders apart.
    Drawable(QuadMesh(-1, -1, 1, 1, 0), {red}, {0, 0, 6});
    Texture2D img = Frame();
    // red over black = (128,0,0); green over that = (64,128,0)
    EXPECT_TRUE(Near(At(img, 0, 0), {64, 128, 0, 255}));
}

TEST_F(RenderPasses, FogThickensTowardsItsColourWithDistance) {
    struct Case {
        const char* what;
        bool keyword;
        bool engineFog;
    };
    const Case cases[] = {{"FOG_ON with the fog planes", true, false},
                          {"engine linear fog", false, true},
                          {"no fog", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keywords, shader globals and render settings outlive a single case, so without these two
        // resets the fog of one case would leak into the next, and the last case needs none at
        // all.
        Shader::ClearGlobals();
        RenderSettings::Reset();
        // Each case gets its own runtime and renderer, so this test steps and reads these two
        // rather than calling Frame(), which uses the fixture's pair. The renderer is declared
        // second and is therefore destroyed before the runtime it is installed in.
        Runtime local;
        Renderer r;
        ASSERT_TRUE(r.AttachContext());
        r.SetScreenSize(kScreen, kScreen);
        r.Install(local);
        RenderSettings::Current().fogColor = {1, 0, 0, 1};
        if (c.keyword) {
            Shader::EnableKeyword("FOG_ON");
            Shader::SetGlobalFloat("_fogNearClipPlane", 10);
            Shader::SetGlobalFloat("_fogDeltaClipPlane", 20);
        }
        if (c.engineFog) {
            RenderSettings::Current().fog = true;
            RenderSettings::Current().fogStartDistance = 10;
            RenderSettings::Current().fogEndDistance = 30;
        }
        PerspectiveCamera(100);
        // White faces straight ahead at growing distance, one per column band.
        auto white = MakeMaterial(shaders::kChunkOpaque);
        // Both fog setups run from 10 to 30, so the depths fall before the start, a quarter of the
        // way in, three quarters in, and past the end.
        const float depths[4] = {5, 15, 25, 60};
        for (int i = 0; i < 4; ++i) {
            float d = depths[i];
            float half = d * std::tan(30 * kDeg2Rad);  // half the view at that depth
            // Scaling with depth gives each face the same quarter of the screen. At d = 5, half is
            // about 2.89, so face 0 spans x from -2.89 to -1.44, which is pixel columns 0 to 15.
            float x0 = -half + 2 * half * static_cast<float>(i) / 4, x1 = x0 + 2 * half / 4;
            Drawable(QuadMesh(x0, -half, x1, half, d), {white});
        }
        local.Step(1 / 60.f);
        Texture2D img = r.ReadScreenPixels();
        int reds[4], greens[4];
        for (int i = 0; i < 4; ++i) {
            // Samples the middle of each 16-pixel band: columns 8, 24, 40 and 56.
            Color32 p = img.GetPixel(kScreen * i / 4 + kScreen / 8, kScreen / 2);
            reds[i] = p.r;
            greens[i] = p.g;
        }
        // White faces and red fog both have full red, so red stays at 255 for any amount of fog. A
        // face that was not drawn would show the black background and fail here, although its
        // green of 0 would pass as full fog.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(reds[i], 255) << "column " << i;
        if (c.keyword || c.engineFog) {
            EXPECT_GT(greens[0], 250) << "nearer than the fog start: clear";
            EXPECT_LT(greens[1], greens[0]);
            EXPECT_LT(greens[2], greens[1]);
            EXPECT_LT(greens[3], 5) << "past the fog end: the fog colour";
        } else {
            for (int g : greens) EXPECT_GT(g, 250);
        }
    }
}

TEST_F(RenderPasses, SkyDomeGradientStaysBehindTheScene) {
    Camera* cam = PerspectiveCamera(100);
    auto sky = MakeMaterial(shaders::kSkyGradient, 1000);
    sky->SetColor("_TopColor", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {1, 1, 1, 1});
    sky->SetColor("_BottomColor", {0, 0, 0, 1});
    Drawable(MeshPrimitives::SkySphere(5), {sky});  // nearer than the face, yet drawn behind it
    auto red = MakeMaterial(shaders::kUnlitColor);
    red->SetColor("_Color", {1, 0, 0, 1});
    // At depth 10 the view reaches about 5.77 up and down, so this face covers roughly rows 15 to
    // 20 and columns 29 to 34, below the horizon and clear of the three sky samples.
    Drawable(QuadMesh(-0.5f, -3, 0.5f, -2, 10), {red});
    (void)cam;
    Texture2D img = Frame();
    Color32 horizon = img.GetPixel(kScreen / 2, kScreen / 2);
    Color32 top = img.GetPixel(kScreen / 2, kScreen - 1);
    Color32 bottom = img.GetPixel(4, 0);
    // The centre of row 32 lies half a pixel above the horizon, where the gradient may already
    // have begun, hence the wider tolerance.
    EXPECT_TRUE(Near(horizon, {255, 255, 255, 255}, 12));
    EXPECT_LT(top.r, horizon.r - 40) << "above the horizon the sky turns to the top colour";
    EXPECT_GT(top.b, 200);
    EXPECT_LT(bottom.b, horizon.b - 40) << "below it, to the bottom colour";
    // The dome is pinned to the far plane, so the face 10 units away stays in front of it.
    EXPECT_TRUE(Near(img.GetPixel(kScreen / 2, kScreen / 2 - 12), {255, 0, 0, 255}));
}

TEST_F(RenderPasses, BorderChannelDarkensFaceEdgesOnlyWhereItReachesTheEdge) {
    OrthoCamera();
    auto mat = MakeMaterial(shaders::kChunkOpaque);
    mat->SetFloat("_BorderWidth", 0.05f);
    mat->SetFloat("_BorderStrength", 0.5f);
    // Left face: border coordinates 0..1 (edges drawn); right face: inset 0.06..0.94 (none).
    auto edged = QuadMesh(-1, -1, 0, 1, 5);
    auto inset = QuadMesh(0, -1, 1, 1, 5);
    // The nearest these coordinates come to an edge is 0.06, just more than the border width of
    // 0.05, so no pixel of this face may darken.
    inset->uv2 = {{0.06f, 0.06f}, {0.06f, 0.94f}, {0.94f, 0.94f}, {0.94f, 0.06f}};
    edged->uv2 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Drawable(edged, {mat});
    Drawable(inset, {mat});
    Texture2D img = Frame();
    // The left face is 32 pixels wide, so the centre of pixel 0 has u = 0.5 / 32, about 0.016,
    // inside the border. Strength 0.5 halves white to about 128.
    EXPECT_TRUE(Near(img.GetPixel(0, kScreen / 2), {128, 128, 128, 255}, 4)) << "edge of the edged face";
    EXPECT_TRUE(Near(img.GetPixel(kScreen / 4, kScreen / 2), {255, 255, 255, 255})) << "its middle";
    EXPECT_TRUE(Near(img.GetPixel(kScreen - 1, kScreen / 2), {255, 255, 255, 255}))
        << "edge of the inset face";
}

TEST_F(RenderPasses, CurvatureLowersDistantGeometry) {
    Camera* cam = PerspectiveCamera(200);
    (void)cam;
    auto red = MakeMaterial(shaders::kUnlitColor);
    red->SetColor("_Color", {1, 0, 0, 1});
    // A thin band straight ahead at eye height, 40 units away.
    Drawable(QuadMesh(-20, -0.5f, 20, 0.5f, 40), {red});
    // At depth 40 the centre of row 32 looks at a height of about 0.36, within the band's 0.5. A
    // much thinner band could slip between pixel centres.
    Texture2D flat = Frame();
    EXPECT_EQ(flat.GetPixel(kScreen / 2, kScreen / 2).r, 255);
    // The drop grows with the square of the distance: 0.004 * 40 * 40 = 6.4. The band then spans
    // about -6.9 to -5.9, still in view but well below the centre pixel.
    Shader::SetGlobalFloat("_Curvature", 0.004f);  // 40 units away: 6.4 units lower
    Texture2D bent = Frame();
    EXPECT_EQ(bent.GetPixel(kScreen / 2, kScreen / 2).r, 0) << "the band has sunk below the centre";
}

}  // namespace
}  // namespace enginetest
