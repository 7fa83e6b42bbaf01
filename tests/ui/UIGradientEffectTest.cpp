/*
 * Checks how the gradient effect rewrites the mesh of an image: its vertex colours, the extra
 * vertices it inserts, and the replacement shapes for radial and diamond gradients. Each test sets
 * properties on the effect, calls Build to run the image's mesh generation with the effect
 * applied, and inspects the resulting vertices and indices. The fixture's image is 100 x 50 and,
 * unless a test moves the pivot, centred on its origin, so gradient times translate directly into
 * positions.
 */
#include <set>

#include "engine/ui/Image.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/effects/UIGradientEffect.h"

namespace vg::testing {
namespace {

using engine::Color32;
using engine::UiMesh;
using engine::Vector2;

class UIGradientEffectTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        auto& r = Rect("img", nullptr, {100, 50});
        image = r.GetEntity().AddComponent<engine::Image>();
        effect = r.GetEntity().AddComponent<UIGradientEffect>();
        // Override makes a vertex colour equal to the gradient colour, so the tests can read
        // gradient times straight from the colours.
        effect->SetBlendMode(UIGradientEffect::Blend::Override);
        rect = &r;
    }
    UiMesh Build() {
        UiMesh mesh;
        image->BuildMesh(mesh);
        return mesh;
    }
    // Makes each key a grey whose brightness equals its time, so a colour byte reveals the time it
    // was sampled at: 0.25 gives 0.25 * 255 = 63.75, rounded to 64.
    static ColorGradient KeysAt(std::vector<float> times) {
        ColorGradient g;
        g.colorKeys.clear();
        for (float t : times) g.colorKeys.push_back({{t, t, t}, t});
        return g;
    }
    // Twice the signed area of every triangle, summed.
    static float Area(const UiMesh& m) {
        // The absolute value keeps triangles of opposite winding from cancelling out. For the
        // plain 100 x 50 quad the two triangles contribute 5000 each, and halving 10000 gives the
        // true area of 5000.
        float sum = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            Vector2 a(m.vertices[m.indices[i]].position), b(m.vertices[m.indices[i + 1]].position),
                c(m.vertices[m.indices[i + 2]].position);
            sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
        return sum / 2;
    }
    // The set merges vertices that share an x, leaving one entry per column; the comparison is
    // exact, with no tolerance.
    static std::set<float> Xs(const UiMesh& m) {
        std::set<float> xs;
        for (auto& v : m.vertices) xs.insert(v.position.x);
        return xs;
    }

    engine::Image* image = nullptr;
    UIGradientEffect* effect = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(UIGradientEffectTest, KeysOnlyAtTheEndsKeepTheGeometry) {
    UiMesh m = Build();
    EXPECT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.indices.size(), 6u);
    // Zoom 1 and offset 0 map the mesh's extent onto times 0 to 1: black on the left, white on the right.
    for (auto& v : m.vertices) EXPECT_EQ(v.color.r, v.position.x < 0 ? 0 : 255);
}

TEST_F(UIGradientEffectTest, InnerKeysBecomeVertexRows) {
    effect->SetEffectGradient(KeysAt({0, 0.25f, 0.5f, 1}));
    UiMesh m = Build();
    // A key at time t lands at x = -50 + 100 * t, so 0.25 gives -25 and 0.5 gives 0.
    EXPECT_EQ(Xs(m), (std::set<float>{-50, -25, 0, 50}));
    EXPECT_NEAR(Area(m), 100 * 50, 1e-2);  // the pieces cover the quad exactly
    for (auto& v : m.vertices) {
        if (v.position.x == -25) {
            EXPECT_EQ(v.color.r, 64);
        }
        if (v.position.x == 0) {
            EXPECT_EQ(v.color.r, 128);
        }
    }
    effect->SetGradientType(UIGradientEffect::Type::Vertical);
    UiMesh vm = Build();
    std::set<float> ys;
    for (auto& v : vm.vertices) ys.insert(v.position.y);
    // The same keys now run along the height of 50: time 0.25 gives -25 + 0.25 * 50 = -12.5.
    EXPECT_EQ(ys, (std::set<float>{-25, -12.5f, 0, 25}));
    EXPECT_NEAR(Area(vm), 100 * 50, 1e-2);
}

TEST_F(UIGradientEffectTest, StopsCloserThanTwoUnitsMakeOneRow) {
    // Over a width of 100, times 0.5 and 0.505 lie only 0.5 units apart, so the second adds no row
    // of its own.
    effect->SetEffectGradient(KeysAt({0, 0.5f, 0.505f, 1}));
    EXPECT_EQ(Xs(Build()), (std::set<float>{-50, 0, 50}));
}

TEST_F(UIGradientEffectTest, SplitVerticesAreWhiteAndInterpolated) {
    auto a = engine::UiMeshVertex{};
    a.position = {0, 0, 3};
    a.uv0 = {0, 0};
    a.color = {1, 2, 3, 4};
    auto b = a;
    b.position = {10, 20, 3};
    b.uv0 = {1, 1};
    // The split at x = 5 lies halfway between 0 and 10, so y and uv0 are halved as well. The
    // colour is not interpolated from the inputs.
    auto v = effect->CreateSplitVertex(a, b, 5);
    EXPECT_EQ(v.position, engine::Vector3(5, 10, 3));
    EXPECT_EQ(v.uv0, Vector2(0.5f, 0.5f));
    EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
}

TEST_F(UIGradientEffectTest, WithoutModifyingVerticesOnlyColoursChange) {
    effect->SetModifyVertices(false);
    // The inner key at 0.3 would add a row if vertices could be modified, and radial and diamond
    // would replace the quad.
    effect->SetEffectGradient(KeysAt({0, 0.3f, 1}));
    for (auto type : {UIGradientEffect::Type::Horizontal, UIGradientEffect::Type::Vertical,
                      UIGradientEffect::Type::Radial, UIGradientEffect::Type::Diamond}) {
        SCOPED_TRACE(static_cast<int>(type));
        effect->SetGradientType(type);
        UiMesh m = Build();
        EXPECT_EQ(m.vertices.size(), 4u);
        EXPECT_EQ(m.indices.size(), 6u);
    }
}

TEST_F(UIGradientEffectTest, RadialMakesAnEllipseOf65Vertices) {
    effect->SetGradientType(UIGradientEffect::Type::Radial);
    UiMesh m = Build();
    ASSERT_EQ(m.vertices.size(), 65u);
    EXPECT_EQ(m.indices.size(), 64u * 3);
    // The rim takes indices 0 to 63 and the centre comes last. Index 16 is a quarter turn and
    // index 32 a half turn from index 0.
    EXPECT_EQ(Vector2(m.vertices[64].position), Vector2(0, 0));
    EXPECT_NEAR(m.vertices[0].position.x, 50, 1e-4);
    EXPECT_NEAR(m.vertices[32].position.x, -50, 1e-3);
    EXPECT_NEAR(m.vertices[16].position.y, 25, 1e-3);
    EXPECT_EQ(m.vertices[64].color.r, 0);   // the centre is time 0
    EXPECT_EQ(m.vertices[0].color.r, 255);  // the rim is time 1
}

TEST_F(UIGradientEffectTest, DiamondCentresOnTheGraphicEvenAwayFromItsOrigin) {
    rect->pivot = {0, 0};  // bounds from (0, 0) to (100, 50)
    effect->SetGradientType(UIGradientEffect::Type::Diamond);
    UiMesh m = Build();
    ASSERT_EQ(m.vertices.size(), 7u);  // six stream vertices and the centre
    EXPECT_EQ(Vector2(m.vertices[6].position), Vector2(50, 25));
    EXPECT_EQ(m.vertices[6].uv0, Vector2(0.5f, 0.5f));
    EXPECT_EQ(m.vertices[6].color.r, 0);
    EXPECT_EQ(m.indices.size(), 6u * 3);
}

TEST_F(UIGradientEffectTest, BlendModes) {
    image->color = {200, 100, 40, 255};
    ColorGradient grey;
    // Two equal keys make the gradient flat, so checking one vertex is enough. Grey 0.4 is byte
    // 102: Multiply gives 200 * 0.4 = 80, and Add gives 100 + 102 = 202, while 200 + 102 is capped
    // at 255.
    grey.colorKeys = {{{0.4f, 0.4f, 0.4f}, 0}, {{0.4f, 0.4f, 0.4f}, 1}};
    effect->SetEffectGradient(grey);
    struct Case {
        UIGradientEffect::Blend blend;
        Color32 expected;
    };
    // Add saturates at a byte instead of wrapping round.
    for (auto c : {Case{UIGradientEffect::Blend::Override, {102, 102, 102, 255}},
                   Case{UIGradientEffect::Blend::Multiply, {80, 40, 16, 255}},
                   Case{UIGradientEffect::Blend::Add, {255, 202, 142, 255}}}) {
        SCOPED_TRACE(static_cast<int>(c.blend));
        effect->SetBlendMode(c.blend);
        EXPECT_EQ(Build().vertices[0].color, c.expected);
    }
}

TEST_F(UIGradientEffectTest, PropertyWritesMarkTheGraphicDirty) {
    int before = image->VerticesDirtyCount();
    effect->SetZoom(2);
    effect->SetOffset(0.1f);
    // Each setter must request exactly one rebuild.
    EXPECT_EQ(image->VerticesDirtyCount(), before + 2);
    effect->SetEnabled(false);
    UiMesh m = Build();
    // A disabled effect leaves the image's own white in place.
    EXPECT_EQ(m.vertices[0].color, (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace vg::testing
