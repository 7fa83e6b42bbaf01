/*
 * Builds small rect trees under the fixture's 800 x 600 canvas and checks the sizes and positions
 * that layout components give them. The tests set up a parent and its children first and then
 * force a rebuild on the parent, because the rebuild is what turns preferred and flexible sizes
 * into rects. Children that should state a preferred size come from Child, and plain ones from
 * Rect. Positions are compared through TopLeft, which measures down from the parent's top edge, so
 * expected values read like a page layout.
 */
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestFixture.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiFixture {
protected:
    // The LayoutElement is what states the preferred size; the rect itself keeps the fixture's
    // default of 100 x 100 until a group resizes it. With flexW left at -1 the child claims no
    // share of spare width, as "fixed" shows in FlexibleChildrenShareTheSurplus.
    RectTransform& Child(RectTransform& parent, const std::string& name, float prefW, float prefH,
                         float flexW = -1) {
        auto& r = Rect(name, &parent.GetEntity());
        auto* le = r.GetEntity().AddComponent<LayoutElement>();
        le->preferredWidth = prefW;
        le->preferredHeight = prefH;
        le->flexibleWidth = flexW;
        return r;
    }
    // Position of the child's top-left corner from the parent's top-left, in parent units.
    static Vector2 TopLeft(RectTransform& parent, RectTransform& child) {
        // World y grows upward, so the top edges are the YMax values and parent minus child gives
        // a distance downward. World and parent units agree here because these tests put no scaler
        // on the canvas.
        UiRect p = parent.WorldRect(), c = child.WorldRect();
        return {c.x - p.x, p.YMax() - c.YMax()};
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesPreferredSizesWithPaddingAndSpacing) {
    auto& row = Rect("row", nullptr, {0, 0}, {400, 100});
    auto* group = row.GetEntity().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    auto& a = Child(row, "a", 50, 20);
    auto& b = Child(row, "b", 70, 30);
    // An inactive child must take neither width nor a gap. Its 500 x 500 would be obvious in the
    // position of c and in both preferred sizes if it were counted.
    auto& hidden = Child(row, "hidden", 500, 500);
    hidden.GetEntity().SetActive(false);
    auto& c = Child(row, "c", 30, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The x positions add up from the left padding: 10, then 10 + 50 + 4 = 64, then 64 + 70 + 4 =
    // 138. All three share y = 5, the top padding, although their heights differ.
    EXPECT_EQ(TopLeft(row, a), Vector2(10, 5));
    EXPECT_EQ(TopLeft(row, b), Vector2(64, 5));
    EXPECT_EQ(TopLeft(row, c), Vector2(138, 5));
    EXPECT_EQ(b.Size(), Vector2(70, 30));
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 50 + 4 + 70 + 4 + 30 + 10);
    // The height across the row is that of the tallest active child, 40, plus 5 above and 5 below.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 40 + 10);
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSurplus) {
    auto& row = Rect("row", nullptr, {0, 0}, {300, 50});
    auto* group = row.GetEntity().AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    auto& fixed = Child(row, "fixed", 100, 10);
    auto& grow = Child(row, "grow", 50, 10, 1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The preferred widths use 150 of 300. The other 150 goes to the only flexible child, so grow
    // becomes 50 + 150 = 200 and fixed keeps its 100.
    EXPECT_FLOAT_EQ(fixed.Size().x, 100);
    EXPECT_FLOAT_EQ(grow.Size().x, 200);
    EXPECT_FLOAT_EQ(grow.Size().y, 50);  // force expand height fills the row
}

TEST_F(LayoutTest, VerticalGroupAlignsUncontrolledChildren) {
    auto& column = Rect("column", nullptr, {0, 0}, {200, 300});
    auto* group = column.GetEntity().AddComponent<VerticalLayoutGroup>();
    // With control and expansion both off, the group only positions the children. Their own sizes,
    // 100 x 40 and 60 x 60, are what it measures and centres.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    group->spacing = 10;
    auto& a = Rect("a", &column.GetEntity(), {0, 0}, {100, 40});
    auto& b = Rect("b", &column.GetEntity(), {0, 0}, {60, 60});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // 110 of content in 300: 95 above, centred horizontally.
    EXPECT_EQ(TopLeft(column, a), Vector2(50, 95));
    // Each child is centred by its own width: (200 - 100) / 2 = 50 for a, (200 - 60) / 2 = 70 for
    // b. The top of b is 95 + 40 + 10 = 145.
    EXPECT_EQ(TopLeft(column, b), Vector2(70, 145));
}

TEST_F(LayoutTest, GridFillsColumnByColumnWithFixedRows) {
    auto& grid = Rect("grid", nullptr, {0, 0}, {500, 300});
    auto* g = grid.GetEntity().AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    // The first value is the left padding and the third the top, which is why the first cell is
    // expected at (4, 2).
    g->padding = {4, 0, 2, 0};
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 2;
    g->startAxis = GridLayoutGroup::Axis::Vertical;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Rect("cell" + std::to_string(i), &grid.GetEntity()));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // One step is cell plus spacing, 60 across and 45 down. With two rows and a vertical start
    // axis, cell 3 is the second in the second column: 4 + 60 = 64 and 2 + 45 = 47. Cell 4 opens a
    // third column.
    const Vector2 expected[] = {{4, 2}, {4, 47}, {64, 2}, {64, 47}, {124, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TopLeft(grid, *cells[static_cast<size_t>(i)]), expected[i]);
        // The cells were created at 100 x 100, so this also shows that the grid imposes its cell
        // size.
        EXPECT_EQ(cells[static_cast<size_t>(i)]->Size(), Vector2(50, 40));
    }
    // Five cells in two rows need three columns. The last column has no spacing after it, hence
    // the - 10: 4 + 180 - 10 = 174.
    EXPECT_FLOAT_EQ(g->PreferredWidth(), 4 + 3 * 60 - 10);
}

TEST_F(LayoutTest, GridWithFixedColumnsReportsItsHeight) {
    auto& grid = Rect("grid", nullptr, {0, 0}, {500, 300});
    auto* g = grid.GetEntity().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 7; ++i) Rect("cell", &grid.GetEntity());
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Seven cells in three columns need three rows, the last holding a single cell, so the height
    // is 3 x 100. The width is that of three full columns.
    EXPECT_FLOAT_EQ(g->PreferredHeight(), 300);
    EXPECT_FLOAT_EQ(g->PreferredWidth(), 300);
}

TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    auto& column = Rect("column", nullptr, {0, 0}, {200, 10});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // where it is.
    column.pivot = {0.5f, 1};
    auto* group = column.GetEntity().AddComponent<VerticalLayoutGroup>();
    group->spacing = 5;
    auto* fitter = column.GetEntity().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Child(column, "a", 10, 30);
    Child(column, "b", 10, 50);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // The height comes from the children, 30 + 5 + 50 = 85, replacing the 10 it started with. No
    // horizontal fit was asked for, so the width stays at 200.
    EXPECT_FLOAT_EQ(column.Size().y, 85);
    EXPECT_FLOAT_EQ(column.Size().x, 200);
}

TEST_F(LayoutTest, IgnoredChildrenKeepTheirPlace) {
    auto& row = Rect("row", nullptr, {0, 0}, {300, 50});
    row.GetEntity().AddComponent<HorizontalLayoutGroup>();
    auto& free = Rect("free", &row.GetEntity(), {7, 9}, {10, 10});
    free.GetEntity().AddComponent<LayoutElement>()->ignoreLayout = true;
    auto& a = Child(row, "a", 20, 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_EQ(free.AnchoredPosition(), Vector2(7, 9));
    // Being the only child that counts, a is stretched from its preferred 20 to the full 300. A
    // share set aside for free would make it narrower.
    EXPECT_FLOAT_EQ(a.Size().x, 300);
}

TEST_F(LayoutTest, AspectRatioFitterMakesOneSideFollowTheOtherBeforeTheGroupLaysOut) {
    // Height drives width, at once and on every rebuild; the row's group then fills that width.
    auto& row = Rect("row", nullptr, {0, 0}, {100, 50});
    auto* fitter = row.GetEntity().AddComponent<AspectRatioFitter>();
    fitter->aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
    // The setter applies the ratio at once, without a rebuild: 50 high times 3 gives 150 wide. The
    // mode is set first because it decides which side follows.
    fitter->SetAspectRatio(3);
    EXPECT_FLOAT_EQ(row.Size().x, 150);
    auto* group = row.GetEntity().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    auto& fill = Child(row, "fill", 10, 10, 1);
    // The rebuild has to run the fitter before the group: 40 x 3 = 120 becomes the row's width,
    // and only then can fill be stretched to 120. In the other order fill would be sized from the
    // old 150.
    row.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(row.Size().x, 120);
    EXPECT_FLOAT_EQ(fill.Size().x, 120);
    // A ratio below 0 counts as 0: no width.
    fitter->SetAspectRatio(-2);
    EXPECT_FLOAT_EQ(row.Size().x, 0);

    // Width drives height; a flat ratio leaves the height as it is.
    auto& column = Rect("column", nullptr, {0, 0}, {200, 10});
    auto* tall = column.GetEntity().AddComponent<AspectRatioFitter>();
    tall->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    // The ratio is width over height, so a width of 200 at 0.5 gives 200 / 0.5 = 400.
    tall->SetAspectRatio(0.5f);
    EXPECT_FLOAT_EQ(column.Size().y, 400);
    // Deriving a height from ratio 0 would mean dividing by zero, so the last height, 400, has to
    // survive.
    tall->SetAspectRatio(0);
    EXPECT_FLOAT_EQ(column.Size().y, 400);
}

}  // namespace
}  // namespace engine::testing
