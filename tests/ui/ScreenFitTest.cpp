/*
 * Tests small helpers that fit interface elements to the screen, to their content or to one
 * another, along with fades and an input field. A typical test sets up the simulated Screen or
 * some rectangles, attaches the component under test and then runs frames, since several of these
 * components act only once a frame has passed. The expected numbers follow from a starting screen
 * of 800 x 600 and from rectangles that measure 100 x 100 unless given a size.
 */
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/layout/BoolTrigger.h"
#include "ui/layout/CanvasGroupUtils.h"
#include "ui/layout/CanvasResolutionController.h"
#include "ui/layout/ContentFitter.h"
#include "ui/layout/ImprovedInputText.h"
#include "ui/layout/RectSafeAreaAdjustment.h"
#include "ui/layout/ScreenSizeHelper.h"
#include "ui/layout/ScreenSizeUiScaler.h"
#include "ui/layout/SnapRightSideToLeftSideOfRectTransform.h"
#include "ui/layout/UpdateColliderSize.h"
#include "engine/physics/BoxCollider2D.h"

namespace vg::testing {
namespace {

using engine::Entity;
using engine::Screen;
using engine::Vector2;

class ScreenFitTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        // The scaler's cache is static, so a scale worked out at one density could carry over into
        // the next test.
        ScreenSizeUiScaler::ResetCache();
    }
    void TearDown() override {
        ScreenSizeUiScaler::ResetCache();
        UiKitFixture::TearDown();
    }
};

TEST_F(ScreenFitTest, SafeAreaIsAppliedOnTheFirstFrameAndAfterRotation) {
    auto& panel = Rect("panel", nullptr);
    auto* adjust = Entity::Create("adjust")->AddComponent<RectSafeAreaAdjustment>();
    adjust->panel = panel;
    // 80 / 800 = 0.1 and (80 + 640) / 800 = 0.9, so the anchors are the safe area as fractions of
    // the screen.
    Screen::SetSafeArea({80, 0, 640, 600});
    Frames(1);
    EXPECT_EQ(panel.anchorMin, Vector2(0.1f, 0));
    EXPECT_EQ(panel.anchorMax, Vector2(0.9f, 1));
    Screen::SetSize(600, 800);  // turned to portrait
    Screen::SetSafeArea({0, 60, 600, 680});
    Frames(1);
    EXPECT_EQ(panel.anchorMin, Vector2(0, 0.075f));
    EXPECT_EQ(panel.anchorMax, Vector2(1, 0.925f));
}

TEST_F(ScreenFitTest, OnlyScreensOverTabletInchesGetTheLargerResolution) {
    struct Case {
        const char* name;
        int w, h;
        float dpi;
        Vector2 expected;
    };
    // At 100 pixels per inch, 800 x 600 is 8 by 6 inches and 10 across. The last case has the same
    // pixels but falls back to the default density, which makes it 6.25 inches, and it keeps the
    // smaller resolution.
    const Case cases[] = {{"6.5 inches", 600, 250, 100, {800, 600}},  // 6 by 2.5 inches
                          {"10 inches", 800, 600, 100, {1000, 750}},
                          {"no density reported", 800, 600, 0, {800, 600}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.w, c.h);
        Screen::SetDpi(c.dpi);
        Entity* e = Entity::Create("canvas");
        e->AddComponent<engine::CanvasScaler>()->referenceResolution = {800, 600};
        auto* controller = e->AddComponent<CanvasResolutionController>();
        Frames(1);
        EXPECT_EQ(e->GetComponent<engine::CanvasScaler>()->referenceResolution, c.expected);
        EXPECT_EQ(controller->TabletResolution(), Vector2(1000, 750));
    }
}

TEST_F(ScreenFitTest, AnUnknownDensityNeverGivesAnEndlessDiagonalOrAZeroScale) {
    Screen::SetDpi(0);  // taken as the default density: 800 x 600 pixels are 6.25 inches across
    float inches = ScreenSizeHelper::DeviceDiagonalSizeInInches();
    EXPECT_TRUE(std::isfinite(inches));
    EXPECT_FLOAT_EQ(inches, 1000 / Screen::kDefaultDpi);
    auto& target = Rect("target", nullptr);
    Entity::Create("scaler")->AddComponent<ScreenSizeUiScaler>()->_transformToScale = &target.GetEntity();
    Frames(1);
    // A diagonal of 6.25 inches for 1000 pixels means 160 per inch, so the height is 600 / 160 =
    // 3.75 inches and the scale 3 / 3.75 = 0.8.
    EXPECT_FLOAT_EQ(target.LocalScale().x, 3 / (600 / Screen::kDefaultDpi));
    EXPECT_GT(target.LocalScale().x, 0);
}

TEST_F(ScreenFitTest, ScreensTallerThanThreeInchesScaleDown) {
    struct Case {
        float dpi;
        float scale;
    };
    // The scale is 3 / height but at most 1: 6 inches give 0.5, while 2 inches stay at 1 rather
    // than growing to 1.5.
    for (auto c : {Case{200, 1}, Case{300, 1}, Case{100, 0.5f}}) {  // 3, 2 and 6 inches tall
        SCOPED_TRACE(c.dpi);
        ScreenSizeUiScaler::ResetCache();
        Screen::SetDpi(c.dpi);
        auto& target = Rect("target", nullptr);
        Entity::Create("scaler")->AddComponent<ScreenSizeUiScaler>()->_transformToScale = &target.GetEntity();
        Frames(1);
        EXPECT_FLOAT_EQ(target.LocalScale().x, c.scale);
    }
}

TEST_F(ScreenFitTest, FadeWithoutTimeSetsTheFinalAlphaAtOnce) {
    auto* group = Rect("g", nullptr).GetEntity().AddComponent<engine::CanvasGroup>();
    int finished = 0;
    // With a duration of 0 the routine must finish inside StartRoutine(), as no frame runs before
    // the checks.
    group->StartRoutine(CanvasGroupUtils::Fade(group, 1, 0.25f, 0, [&] { ++finished; }));
    EXPECT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenFitTest, FadeFollowsAnEaseInOutCurve) {
    auto* group = Rect("g", nullptr).GetEntity().AddComponent<engine::CanvasGroup>();
    int finished = 0;
    group->StartRoutine(CanvasGroupUtils::Fade(group, 0, 1, 1, [&] { ++finished; }));
    EXPECT_EQ(group->alpha, 0);
    Frames(5, 0.1f);
    // Half the time gives 0.5 on this curve. One frame more would give 0.648, so the tolerance
    // absorbs rounding but not a miscounted frame.
    EXPECT_NEAR(group->alpha, CanvasGroupUtils::EaseInOut(0, 1, 0.5f), 0.02f);
    // Agrees with 3t^2 - 2t^3, which is 0.1875 - 0.03125 at t = 0.25.
    EXPECT_NEAR(CanvasGroupUtils::EaseInOut(0, 1, 0.25f), 0.15625f, 1e-6);
    // Twelve frames make 1.2 s, past the end of the fade, so alpha must stop at 1 and the callback
    // must not repeat.
    Frames(7, 0.1f);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 1);
}

TEST(BoolTriggerTest, ReadingClearsTheFlag) {
    BoolTrigger trigger;
    trigger.SetValue(true);
    EXPECT_TRUE(trigger.Value());
    EXPECT_FALSE(trigger.Value());
}

TEST_F(ScreenFitTest, ContentFitterEnclosesItsChildren) {
    auto& box = Rect("box", nullptr, {10, 10});
    auto* fitter = box.GetEntity().AddComponent<ContentFitter>();
    fitter->_fitHorizontal = fitter->_fitVertical = true;
    auto& a = Rect("a", &box.GetEntity(), {40, 20});
    a.pivot = {0, 1};
    auto& b = Rect("b", &box.GetEntity(), {30, 60});
    b.pivot = {0.5f, 0.5f};
    // This first pass moves the children's anchors to the top left corner, so the positions set
    // next are measured from there, with y negative downwards.
    fitter->Fit();
    a.SetAnchoredPosition({100, -10});
    b.SetAnchoredPosition({20, -50});
    fitter->Fit();
    EXPECT_EQ(a.anchorMin, Vector2(0, 1));
    // a is held by its top left corner, so it ends at 100 + 40; b is held by its centre, so it
    // reaches 20 + 15 = 35 across and 50 + 30 = 80 down, against 30 down for a.
    EXPECT_FLOAT_EQ(box.Size().x, 140);  // a: 100 + 40
    EXPECT_FLOAT_EQ(box.Size().y, 80);   // b: 50 + 30
    Layout();                            // the layout pass keeps it
    EXPECT_FLOAT_EQ(box.Size().x, 140);
}

TEST_F(ScreenFitTest, SnapsItsRightSideOneFrameAfterEnabling) {
    auto& target = Rect("target", nullptr);
    target.SetAnchoredPosition({130, 0});
    auto& own = Rect("own", nullptr);
    own.SetAnchoredPosition({100, 0});
    auto* snap = own.GetEntity().AddComponent<SnapRightSideToLeftSideOfRectTransform>();
    snap->_snapInto = target;
    // 100 + 50 and 0 + 50: the upper right corner of the 100 x 100 rectangle where it was placed.
    EXPECT_EQ(own.OffsetMax(), Vector2(150, 50));  // untouched at first
    Frames(1);
    EXPECT_EQ(own.OffsetMax(), Vector2(30, 0));
}

TEST_F(ScreenFitTest, ImprovedInputTextHidesThePlaceholderOnlyWhilePressed) {
    engine::Entity::Create("events")->AddComponent<engine::EventSystem>();
    auto& field = Rect("field", nullptr, {200, 40});
    field.GetEntity().AddComponent<engine::Image>();
    auto& ph = Rect("placeholder", &field.GetEntity());
    auto* placeholder = ph.GetEntity().AddComponent<engine::Text>();
    Entity* outline = Entity::Create("outline", &field.GetEntity());
    auto* input = field.GetEntity().AddComponent<ImprovedInputText>();
    input->placeholder = placeholder;
    input->_outline = outline;
    input->_makePlaceholderDisappearWhenHighlighted = true;
    Frames(1);
    EXPECT_EQ(placeholder->AlphaFactor(), 1);
    EXPECT_FALSE(outline->ActiveSelf());
    // Pressed counts as selected.
    engine::PointerEventData press;
    input->OnPointerDown(press);
    Frames(1);
    EXPECT_EQ(placeholder->AlphaFactor(), 0);
    EXPECT_TRUE(outline->ActiveSelf());
    // Focused but no longer pressed does not.
    input->OnPointerUp(press);
    input->ActivateInputField();
    Frames(1);
    EXPECT_EQ(placeholder->AlphaFactor(), 1);
    EXPECT_FALSE(outline->ActiveSelf());
}

TEST_F(ScreenFitTest, TheFlatColliderTakesTheRectangleAfterTheFirstFrameAndHoldsWhatLiesInIt) {
    auto& parent = Rect("parent", nullptr, {400, 300});
    // A scaled parent makes a mix-up of local and screen units visible: size and offset stay in
    // local units, 100 x 50, while the hit area on the screen doubles.
    parent.SetLocalScale({2, 2, 1});
    auto& rect = Rect("cell", &parent.GetEntity(), {100, 50});
    rect.SetAnchoredPosition({30, -20});
    auto* collider = rect.GetEntity().AddComponent<engine::BoxCollider2D>();
    rect.GetEntity().AddComponent<UpdateColliderSize>();  // finds its entity's collider
    // Still the collider's starting size, because the component copies the rectangle only once a
    // frame has run.
    EXPECT_EQ(collider->size, Vector2(1, 1));
    Frames(1);
    EXPECT_EQ(collider->size, Vector2(100, 50));
    EXPECT_EQ(collider->offset, Vector2(30, -20));

    // In the cell's own units, around its position moved by the offset: the cell sits at
    // parent + 2 x (30, -20), its collider 2 x (30, -20) further, 200 by 100 on the screen.
    const Vector2 centre = Vector2(parent.Position()) + Vector2(120, -80);
    struct Case {
        Vector2 at;
        bool inside;
    } cases[] = {{centre, true},
                 {centre + Vector2(99, 49), true},
                 {centre + Vector2(101, 0), false},
                 {centre - Vector2(0, 51), false},
                 {centre - Vector2(101, 0), false}};
    for (const Case& c : cases)
        EXPECT_EQ(collider->OverlapPoint(c.at), c.inside) << c.at.x << ", " << c.at.y;
    auto all = engine::BoxCollider2D::OverlapPointAll(centre);
    EXPECT_EQ(all, std::vector<engine::BoxCollider2D*>{collider});
    // A collider on an inactive entity is left out of the search.
    rect.GetEntity().SetActive(false);
    EXPECT_TRUE(engine::BoxCollider2D::OverlapPointAll(centre).empty());
}

}  // namespace
}  // namespace vg::testing
