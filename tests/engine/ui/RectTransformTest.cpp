/*
 * Checks how anchors, pivot, size and anchored position combine into a world rectangle, and how a
 * canvas scaler changes the units that rectangle is measured in. The rect tests write the inputs
 * directly and read WorldRect back, mostly with no layout pass in between. World coordinates start
 * at the bottom-left of the screen with y upward. The scale factor is first tested alone with
 * explicit screen sizes, then through a real canvas, where a layout pass is needed to apply it.
 */
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

class RectTransformTest : public UiFixture {};

// One set of inputs and the rectangle it must give. The world value holds x and y of the
// bottom-left corner, then width and height.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    UiRect world;  // on the 800 x 600 canvas
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    // In "offset" the pivot lands at (400 + 10, 300 - 20) = (410, 280), and half the size back
    // from it is (360, 255). With spread anchors sizeDelta is added to the anchored span:
    // "stretched" is 800 - 20 = 780 wide. The "stretch-top row" has its top at 600 - 10 = 590 and
    // so its bottom at 530.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275, 100, 50}},
        {"offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {360, 255, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {5, 5, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {0, 0}, {720, 560, 80, 40}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20, 780, 560}},
        {"stretch-top row", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, {0, 530, 800, 60}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = Rect("r", nullptr);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        // The anchored position is the distance from the anchors to the pivot, so it is set once
        // both are in place.
        r.SetAnchoredPosition(c.anchored);
        UiRect w = r.WorldRect();
        EXPECT_NEAR(w.x, c.world.x, 1e-3);
        EXPECT_NEAR(w.y, c.world.y, 1e-3);
        EXPECT_NEAR(w.width, c.world.width, 1e-3);
        EXPECT_NEAR(w.height, c.world.height, 1e-3);
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAndKeepTheOthers) {
    auto& r = Rect("r", nullptr);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    // Each offset is measured from its own anchor corner, the minimum from the bottom-left and the
    // maximum from the top-right. The second call must leave the edges placed by the first alone.
    // The right edge ends at 800 - 30 = 770 and the top at 600 - 40 = 560.
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    EXPECT_EQ(r.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(r.OffsetMax(), Vector2(-30, -40));
    UiRect w = r.WorldRect();
    EXPECT_FLOAT_EQ(w.x, 10);
    EXPECT_FLOAT_EQ(w.y, 20);
    EXPECT_FLOAT_EQ(w.XMax(), 770);
    EXPECT_FLOAT_EQ(w.YMax(), 560);
    auto corners = r.GetWorldCorners();
    EXPECT_EQ(Vector2(corners[1]), Vector2(10, 560));  // top-left
    EXPECT_EQ(Vector2(corners[3]), Vector2(770, 20));  // bottom-right
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    auto& parent = Rect("parent", nullptr, {0, 0}, {200, 200});
    auto& child = Rect("child", &parent.GetEntity(), {0, 0}, {20, 20});
    child.anchorMin = child.anchorMax = {0, 1};  // pinned to the parent's top-left
    child.pivot = {0, 1};
    child.SetAnchoredPosition({0, 0});
    // The parent is centred at y = 300, so its top is at 400 while it is 200 high and at 450 once
    // it is 300 high.
    EXPECT_FLOAT_EQ(child.WorldRect().YMax(), 400);
    // No layout pass follows this write: the next WorldRect call must already see the new parent
    // size.
    parent.sizeDelta = {200, 300};
    EXPECT_FLOAT_EQ(child.WorldRect().YMax(), 450);
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransformTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    auto& r = Rect("r", nullptr, {0, 0}, {10, 10});
    r.anchorMin = r.anchorMax = {0, 0};
    r.SetAnchoredPosition({50, 50});
    // On an 800 x 600 canvas the bottom-left anchor is at local (-400, -300), so local (-300,
    // -200) is (100, 100) away from it.
    r.SetLocalPosition({-300, -200, 0});  // the parent's pivot is its centre
    EXPECT_EQ(r.AnchoredPosition(), Vector2(100, 100));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForStretching) {
    auto& r = Rect("r", nullptr);
    r.anchorMin = {0.25f, 0};
    r.anchorMax = {0.75f, 0};
    // The anchors already span half of 800, so only 500 - 400 = 100 is stored in sizeDelta.
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(r.sizeDelta.x, 100);
    EXPECT_FLOAT_EQ(r.Size().x, 500);
}

// A match of 0 follows the width, 1 follows the height, and values between blend the two. The
// Expand and Shrink cases leave it at 0.
struct ScalerCase {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int w, h;
    float expected;
};

TEST(CanvasScalerTest, ScaleWithScreenSize) {
    // Entity::Create is not told which runtime to use, so one has to exist before the scaler's
    // entity is made.
    Runtime rt;
    auto* scaler = Entity::Create("c")->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    // Each axis gives a ratio of screen to reference. At 3200 x 600 these are 4 and 1, and half
    // way between them is sqrt(4 x 1) = 2, not 2.5. At 1600 x 900 they are 2 and 1.5, from which
    // Expand picks 1.5 and Shrink 2.
    const ScalerCase cases[] = {
        {"same size", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 800, 600, 1},
        {"match width", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1600, 600, 2},
        {"match height", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1600, 600, 1},
        {"half way is the geometric mean", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 3200, 600,
         2},
        {"expand takes the smaller", CanvasScaler::ScreenMatchMode::Expand, 0, 1600, 900, 1.5f},
        {"shrink takes the larger", CanvasScaler::ScreenMatchMode::Shrink, 0, 1600, 900, 2},
        {"zero screen falls back to 1", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0, 0, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.w, c.h), c.expected, 1e-4);
    }
    // A zero reference would put a zero in the divisor, so the factor falls back to 1 here too.
    scaler->referenceResolution = {0, 0};
    EXPECT_EQ(scaler->ComputeScaleFactor(800, 600), 1);
}

TEST_F(RectTransformTest, ScaledCanvasLaysOutInReferenceUnits) {
    auto* scaler = canvasEntity->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    auto& r = Rect("r", nullptr);
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};
    r.sizeDelta = {100, 50};
    // The scaler was added after the fixture's first layout pass, so another is needed before the
    // canvas has its new scale and size.
    Layout();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(canvas->Rect().Size(), Vector2(400, 300));
    // Sizes are set in reference units and WorldRect answers in screen units. At scale 2 the 100 x
    // 50 rect covers 200 x 100, and in the top-right corner it starts at (600, 500).
    UiRect w = r.WorldRect();
    EXPECT_FLOAT_EQ(w.x, 600);
    EXPECT_FLOAT_EQ(w.y, 500);
    EXPECT_FLOAT_EQ(w.width, 200);
}

}  // namespace
}  // namespace engine::testing
