/*
 * Checks how UI elements turn into vertices and draw commands. The tests build small trees of
 * images through the fixture, then take one of two paths: Draw collects the whole UI into a list
 * of commands in screen pixels, while BuildMesh asks one image for its mesh in local units around
 * its centre. Order, inherited alpha and mesh effects are checked on the first path, fill and
 * slicing on the second.
 */
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

// Overwrites the whole colour, alpha included, so its effect is easy to tell from an image's own
// white.
class PaintRed : public BaseMeshEffect {
public:
    void ModifyMesh(UiMesh& mesh) override {
        for (auto& v : mesh.vertices) v.color = {255, 0, 0, 255};
    }
};

class DrawListTest : public UiFixture {
protected:
    // Collects into a fresh list for an 800 by 600 screen, so calling it again shows the tree as
    // it is then, with nothing left from the call before.
    UiDrawList Draw() {
        UiDrawList list;
        UiDrawSource::Collect(list, 800, 600);
        return list;
    }
};

TEST_F(DrawListTest, ImagesBecomeScreenPixelQuadsInTreeOrder) {
    Image* a = AddImage("a", nullptr, {-100, 0}, {50, 40});
    a->color = {10, 20, 30, 255};
    Image* b = AddImage("b", &a->GetEntity(), {0, 0}, {10, 10});
    auto tex = std::make_shared<Texture2D>(4, 4);
    b->sprite = Sprite::Create(tex);
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    auto& cmd = list.commands[0];
    ASSERT_EQ(cmd.vertices.size(), 4u);
    // Two triangles of three indices share the four corners.
    EXPECT_EQ(cmd.indices.size(), 6u);
    // The offset is from the screen centre: 400 - 100 = 300 across and 300 down. Half of 50 by 40
    // on each side gives corners (275, 280) and (325, 320), and vertices 0 and 2 are opposite
    // corners.
    EXPECT_EQ(cmd.vertices[0].position, Vector2(275, 280));
    EXPECT_EQ(cmd.vertices[2].position, Vector2(325, 320));
    EXPECT_EQ(cmd.vertices[0].color, (Color32{10, 20, 30, 255}));
    EXPECT_EQ(cmd.texture, nullptr);
    EXPECT_EQ(list.commands[1].texture, tex);
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownAndInactiveIsSkipped) {
    Image* panel = AddImage("panel", nullptr);
    auto* group = panel->GetEntity().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* child = AddImage("child", &panel->GetEntity());
    child->GetEntity().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* off = AddImage("off", nullptr);
    off->GetEntity().SetActive(false);
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    // Alpha is rounded, not cut off: 0.5 * 255 = 127.5 gives 128, and the child, under both
    // groups, has 0.25 * 255 = 63.75, which gives 64.
    EXPECT_EQ(list.commands[0].vertices[0].color.a, 128);
    EXPECT_EQ(list.commands[1].vertices[0].color.a, 64);
    // At zero the panel and its child yield no commands at all, instead of invisible ones.
    group->alpha = 0;
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(DrawListTest, MeshEffectsEditTheVerticesBeforeTheyAreDrawn) {
    Image* img = AddImage("img", nullptr);
    auto* effect = img->GetEntity().AddComponent<PaintRed>();
    EXPECT_EQ(Draw().commands[0].vertices[0].color, (Color32{255, 0, 0, 255}));
    // The white that returns shows that the effect worked on a mesh built for that draw and left
    // the image's own colour alone.
    effect->SetEnabled(false);
    EXPECT_EQ(Draw().commands[0].vertices[0].color, (Color32{255, 255, 255, 255}));
}

TEST_F(DrawListTest, HigherCanvasesDrawLater) {
    Entity* top = Entity::Create("top");
    // The image on this canvas is made first, so drawing in order of creation would give the wrong
    // result.
    top->AddComponent<Canvas>()->sortingOrder = 3;
    AddImage("on top", top)->color = {1, 1, 1, 255};
    AddImage("below", nullptr)->color = {2, 2, 2, 255};
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].vertices[0].color.r, 2);
    EXPECT_EQ(list.commands[1].vertices[0].color.r, 1);
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    Vector2 min, max;  // of the vertex positions, local
};

TEST_F(DrawListTest, FilledImagesCoverTheirAmount) {
    Image* img = AddImage("fill", nullptr, {0, 0}, {100, 100});
    img->type = Image::Type::Filled;
    // The image spans -50 to 50 both ways. A quarter from the right starts at 50 - 25 = 25, and a
    // tenth from the bottom ends at -50 + 10 = -40.
    const FillCase cases[] = {
        {"left half", Image::FillMethod::Horizontal, 0, 0.5f, {-50, -50}, {0, 50}},
        {"from the right", Image::FillMethod::Horizontal, 1, 0.25f, {25, -50}, {50, 50}},
        {"bottom", Image::FillMethod::Vertical, 0, 0.1f, {-50, -50}, {50, -40}},
        {"radial full", Image::FillMethod::Radial360, 0, 1, {-50, -50}, {50, 50}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        UiMesh mesh;
        img->BuildMesh(mesh);
        ASSERT_FALSE(mesh.vertices.empty());
        // The bounds start inverted, so the first vertex replaces both. The check above matters
        // because an empty mesh would leave these huge values in place.
        Vector2 mn(1e9f), mx(-1e9f);
        for (auto& v : mesh.vertices) {
            mn = glm::min(mn, Vector2(v.position));
            mx = glm::max(mx, Vector2(v.position));
        }
        EXPECT_NEAR(mn.x, c.min.x, 1e-3);
        EXPECT_NEAR(mn.y, c.min.y, 1e-3);
        EXPECT_NEAR(mx.x, c.max.x, 1e-3);
        EXPECT_NEAR(mx.y, c.max.y, 1e-3);
    }
    // Nothing to show means no vertices, not a quad of zero width.
    img->fillAmount = 0;
    UiMesh empty;
    img->BuildMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST_F(DrawListTest, HalfRadialFillStaysOnOneSide) {
    Image* img = AddImage("fill", nullptr, {0, 0}, {100, 100});
    img->type = Image::Type::Filled;
    // The fill method and direction are left at the image's defaults, so this test relies on those
    // as well.
    img->fillOrigin = 2;  // from the top, clockwise: the right half
    img->fillAmount = 0.5f;
    UiMesh mesh;
    img->BuildMesh(mesh);
    for (auto& v : mesh.vertices) EXPECT_GE(v.position.x, -1e-3);
}

TEST_F(DrawListTest, SlicedImagesKeepTheirBorders) {
    Image* img = AddImage("sliced", nullptr, {0, 0}, {200, 100});
    img->sprite = Sprite::Create(std::make_shared<Texture2D>(30, 30), Vector4(0), Vector4(10, 10, 10, 10));
    img->type = Image::Type::Sliced;
    UiMesh mesh;
    img->BuildMesh(mesh);
    // Nine patches with four vertices of their own: 9 * 4 = 36.
    EXPECT_EQ(mesh.vertices.size(), 36u);
    // Looks for the point where the borders meet inside the lower left corner: (-100 + 10, -50 +
    // 10) = (-90, -40), with u = 10 / 30. Had the border been stretched with the image, the point
    // would lie elsewhere.
    bool innerCorner = false;
    for (auto& v : mesh.vertices)
        innerCorner = innerCorner ||
                      (v.position.x == -90 && v.position.y == -40 && std::abs(v.uv0.x - 1 / 3.0f) < 1e-5);
    EXPECT_TRUE(innerCorner);
}

TEST_F(DrawListTest, PreserveAspectFitsTheSpriteInside) {
    Image* img = AddImage("img", nullptr, {0, 0}, {200, 100});
    img->sprite = Sprite::Create(std::make_shared<Texture2D>(10, 10));
    img->preserveAspect = true;
    // The result holds x, y, width and height. A square sprite is limited by the height of 100, so
    // it becomes 100 by 100 and is centred, starting at -50 both ways.
    Vector4 r = img->DrawingRect();
    EXPECT_EQ(r, Vector4(-50, -50, 100, 100));
}

TEST_F(DrawListTest, RawImageUsesItsUvRect) {
    auto& r = Rect("raw", nullptr);
    auto* raw = r.GetEntity().AddComponent<RawImage>();
    // Given as x, y, width and height, so u runs from 0.5 to 0.5 + 0.5 = 1 and the right half of
    // the texture is used.
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    auto list = Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].vertices[0].uv, Vector2(0.5f, 0));
    EXPECT_EQ(list.commands[0].vertices[2].uv, Vector2(1, 1));
}

}  // namespace
}  // namespace engine::testing
