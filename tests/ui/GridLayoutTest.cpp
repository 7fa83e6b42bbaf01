/*
 * Tests a scrolling grid that gives every item a slot but creates only enough cells to fill the
 * view, and the layouters that size such a grid. The fixture builds a viewport of 400 by 200, wide
 * scrolling content and a grid with two rows of 100 by 100 cells. A data source is made from
 * these, populated, and then observed while the tests move the content to scroll. The recycling
 * routine runs on a host component and needs frames to take effect. The layouter tests use the
 * same rectangles but calculate the expected sizes by hand from the viewport height.
 */
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/layout/grid/GridLayoutDataSource.h"
#include "ui/layout/grid/OneLineGameGridLayouter.h"
#include "ui/layout/grid/TwoLineGameGridLayouter.h"
#include "ui/layout/grid/VoxelWorldSelectorGridLayouter.h"

namespace vg::testing {
namespace {

using engine::Entity;
using engine::GridLayoutGroup;
using engine::RectTransform;

struct Item : IGridCellData {
    explicit Item(int v) : value(v) {}
    int value;
};

class ItemCell : public engine::Component, public IGridCell {
public:
    std::shared_ptr<IGridCellData> data;
    std::shared_ptr<IGridCellData> CellData() const override { return data; }
    void SetCellData(std::shared_ptr<IGridCellData> d) override { data = std::move(d); }
    engine::Transform& Transform() override { return GetTransform(); }
    void UpdateCell(std::shared_ptr<IGridCellData> d) override { data = std::move(d); }
    // The cast is unchecked, so the cell must already hold data and that data must be an Item;
    // Make creates nothing else.
    int Value() const { return static_cast<const Item&>(*data).value; }
};

// Hosts the recycling routine for a test.
class Host : public engine::Component {};

class GridLayoutTest : public UiKitFixture {
protected:
    void SetUp() override {
        // The base goes first, since the runtime and the Rect helper used below belong to it.
        UiKitFixture::SetUp();
        // The name has to match the one that Make passes to the data source, which creates its
        // cells from this template.
        rt.RegisterTemplate("ItemCell", [](Entity& root) {
            root.UseTransform<RectTransform>();
            root.AddComponent<ItemCell>();
        });
        viewport = &Rect("Viewport", nullptr, {400, 200});
        content = &Rect("Content", &viewport->GetEntity(), {2000, 200});
        // With anchors and pivot at the left edge, x = 0 is the start of the list and scrolling
        // forward makes x negative.
        content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        content->SetAnchoredPosition({0, 0});
        anchor = &Rect("Anchor", &content->GetEntity());
        anchor->anchorMin = {0, 0};
        anchor->anchorMax = {1, 1};
        grid = anchor->GetEntity().AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 2;
        // Items fill each column downwards before the next begins, so column k starts at item 2 *
        // k. The index calculations in the tests rest on this.
        grid->startAxis = GridLayoutGroup::Axis::Vertical;
    }
    std::unique_ptr<GridLayoutDataSource> Make(int n) {
        std::vector<std::shared_ptr<IGridCellData>> data;
        for (int i = 0; i < n; ++i) data.push_back(std::make_shared<Item>(i));
        // The source receives pointers to the fixture's grid and rectangles, so a test can change
        // those afterwards. No slots or cells are expected until PopulateCellGrid is called.
        return std::make_unique<GridLayoutDataSource>("ItemCell", data, anchor, grid, content, viewport);
    }
    static int ShownValue(const GridLayoutCell& slot) {
        // The cast of a null pointer gives null again, so -1 means that the slot has no cell; item
        // values start at 0 and cannot be mistaken for it.
        auto* c = dynamic_cast<ItemCell*>(slot.Cell());
        return c ? c->Value() : -1;
    }

    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    RectTransform* anchor = nullptr;
    GridLayoutGroup* grid = nullptr;
};

TEST_F(GridLayoutTest, PopulatingMakesASlotPerItemAndCellsForTheView) {
    auto source = Make(25);
    source->PopulateCellGrid();
    ASSERT_EQ(source->Slots().size(), 25u);
    EXPECT_EQ(source->Slots()[7].EmptyParent()->GetName(), "Cell 7");
    EXPECT_EQ(source->NumberOfCellsDisplayed(), 10);  // (400 / 100 + 1) columns of 2
    EXPECT_EQ(source->ReusableCells().size(), 10u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(ShownValue(source->Slots()[static_cast<size_t>(i)]), i < 10 ? i : -1);
    Entity* cell = source->Slots()[3].Cell()->Transform().GetEntity().Parent();
    EXPECT_EQ(cell, source->Slots()[3].EmptyParent());
}

TEST_F(GridLayoutTest, VisibleRangeClampsToTheEndAndShowsAPartColumn) {
    auto source = Make(25);  // 13 columns, the last holding one cell
    EXPECT_EQ(source->FirstVisibleCell(), 0);
    content->SetAnchoredPosition({250, 0});  // before the start
    EXPECT_EQ(source->FirstVisibleCell(), 0);
    content->SetAnchoredPosition({-350, 0});
    // At -350 three whole columns have left the view, so the first cell is 3 * 2 = 6, and ten
    // displayed cells end at 15. The half-hidden fourth column still counts as visible.
    EXPECT_EQ(source->FirstVisibleCell(), 6);
    EXPECT_EQ(source->LastVisibleCell(), 15);
    content->SetAnchoredPosition({-5000, 0});
    // The last possible start is 13 - 5 = 8 columns, so cell 16. The last column is only part
    // full, which leaves nine cells in range instead of ten.
    EXPECT_EQ(source->FirstVisibleCell(), 16);
    EXPECT_EQ(source->LastVisibleCell(), 24);
    // The content is still scrolled far past the end. With 24 items there are 12 full columns, so
    // the start is (12 - 5) * 2 = 14 and all ten cells are in range.
    auto even = Make(24);
    EXPECT_EQ(even->FirstVisibleCell(), 14);
    EXPECT_EQ(even->LastVisibleCell(), 23);
}

TEST_F(GridLayoutTest, FewItemsMakeFewCellsAndOnlyHorizontalGridsShowAny) {
    auto small = Make(3);
    small->PopulateCellGrid();
    EXPECT_EQ(small->ReusableCells().size(), 3u);
    // The axis is read from the shared grid, so it has to be changed before the new source is
    // used. With this direction no cell counts as visible and none is created.
    grid->startAxis = GridLayoutGroup::Axis::Horizontal;
    auto vertical = Make(30);
    EXPECT_TRUE(vertical->CurrentVisibleCells().empty());
    vertical->PopulateCellGrid();
    EXPECT_TRUE(vertical->ReusableCells().empty());
}

TEST_F(GridLayoutTest, TheDisplayedCountIsMeasuredOnce) {
    auto source = Make(40);
    EXPECT_EQ(source->NumberOfCellsDisplayed(), 10);
    // Measured again, this width would give (10 + 1) * 2 = 22, so the unchanged 10 proves that the
    // first result is kept.
    viewport->sizeDelta.x = 1000;
    EXPECT_EQ(source->NumberOfCellsDisplayed(), 10);
}

TEST_F(GridLayoutTest, RecyclingMovesCellsToNewlyVisibleSlotsInOrder) {
    auto source = Make(25);
    source->PopulateCellGrid();
    auto* host = Entity::Create("Host")->AddComponent<Host>();
    host->StartRoutine(source->RecycleList());
    Frames(1);
    content->SetAnchoredPosition({-5000, 0});  // a jump of more than a screen
    Frames(2);
    for (int i = 16; i < 25; ++i) EXPECT_EQ(ShownValue(source->Slots()[static_cast<size_t>(i)]), i) << i;
    // Only nine of the ten cells are needed at the end, so one is left over in some other slot.
    // For that reason slots 9 to 15 are not checked.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(ShownValue(source->Slots()[static_cast<size_t>(i)]), -1) << i;
    content->SetAnchoredPosition({0, 0});
    Frames(2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ShownValue(source->Slots()[static_cast<size_t>(i)]), i) << i;
    int shown = 0;
    for (auto& s : source->Slots()) shown += s.Cell() ? 1 : 0;
    // After two long jumps there are still ten cells: they were moved, and none was lost or
    // created.
    EXPECT_EQ(shown, 10);
}

TEST_F(GridLayoutTest, RecyclingNeedsACellToMoveAndAFreeSlotAndIndicesInRange) {
    auto source = Make(25);
    source->PopulateCellGrid();
    source->RecycleCell(20, 21);  // slot 20 holds no cell
    EXPECT_EQ(source->Slots()[21].Cell(), nullptr);
    source->RecycleCell(0, 1);  // slot 1 is taken
    EXPECT_EQ(ShownValue(source->Slots()[0]), 0);
    // Slot 25 is one past the end and -1 one before the start; both calls must leave the cells
    // untouched.
    source->RecycleCell(0, 25);
    source->RecycleCell(-1, 12);
    EXPECT_EQ(ShownValue(source->Slots()[0]), 0);
    source->RecycleCell(0, 12);
    // The moved cell shows the data of its new slot, 12, and not the 0 it showed before.
    EXPECT_EQ(ShownValue(source->Slots()[12]), 12);
    EXPECT_EQ(source->Slots()[0].Cell(), nullptr);
}

TEST_F(GridLayoutTest, CleanUpDestroysCellsAndSlots) {
    auto source = Make(12);
    source->PopulateCellGrid();
    // The references are collected first because CleanUp empties the slot list. They can still be
    // asked afterwards whether their entity is alive.
    std::vector<engine::Ref<Entity>> all = source->ReusableCells();
    for (auto& s : source->Slots()) all.emplace_back(s.EmptyParent());
    source->CleanUp();
    // Destruction takes effect at the end of a frame, so one has to pass before the check.
    Frames(1);
    EXPECT_TRUE(source->Slots().empty());
    for (auto& e : all) EXPECT_FALSE(e.IsAlive());
}

TEST_F(GridLayoutTest, CentringPutsTheCellInTheMiddle) {
    auto source = Make(10);
    grid->spacing = {20, 0};
    content->sizeDelta.x = 1180;  // 10 cells, 9 gaps, no margin
    source->CenterListOnCell(3);
    // 0.5 * 400 - (0.5 * (1180 - (1100 + 200)) + (300 + 40))
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 200 - (-60 + 340));
    // Cell 2 is already in view after the centring above, so this variant must leave the position
    // alone.
    source->CenterListOnCellIfOutside(2);
    EXPECT_FLOAT_EQ(content->LocalPosition().x, 200 - (-60 + 340));
}

struct AspectCase {
    const char* name;
    int w, h;
    float p;
};

TEST_F(GridLayoutTest, LayouterBlendsBetweenFourThirdsAndSixteenNinths) {
    TwoLineGameGridLayouter layouter(anchor, grid, content, 4, viewport);
    // The blend is 0 at 4:3 and 1 at 16:9 and is held at those limits outside them: 2.4 is wider
    // than 1.78 and still gives 1, and a square gives 0.
    const AspectCase cases[] = {
        {"4:3", 800, 600, 0}, {"16:9", 1600, 900, 1}, {"wider", 2400, 1000, 1}, {"narrower", 600, 600, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(layouter.AspectBlend(), c.p, 1e-5);
        layouter.UpdateLayout();
        // The cell size is a share of the viewport height of 200, going from 56 at 4:3 to 64.52 at
        // 16:9.
        EXPECT_NEAR(grid->cellSize.x, 200 * (0.28f + (0.3226f - 0.28f) * c.p), 1e-3);
    }
}

TEST_F(GridLayoutTest, FewCellsAreCentred) {
    OneLineGameGridLayouter layouter(anchor, grid, content, 1, viewport);
    grid->constraintCount = 1;
    layouter.UpdateLayout();  // 4:3: cell 98.44, spacing 15.62
    float cell = 200 * 0.4922f;
    EXPECT_TRUE(layouter.IsNumberOfCellsSmall());
    // A single cell has no gaps, so the row is as wide as the cell, 98.44. That leaves a margin of
    // 150.78 on each side, expressed below as anchors in fractions of the 400 wide content.
    float S = cell;
    float M = (400 - S) / 2;
    EXPECT_NEAR(content->sizeDelta.x, 400, 1e-3);
    EXPECT_NEAR(anchor->anchorMin.x, M / 400, 1e-5);
    EXPECT_NEAR(anchor->anchorMax.x, 1 - M / 400, 1e-5);
    // The padding is a whole number, so 50.6 is cut to 50.
    EXPECT_EQ(grid->padding.top, static_cast<int>(200 * 0.253f));
}

TEST_F(GridLayoutTest, ManyCellsTakeTheMarginFromTheReferenceResolution) {
    // No scaler given and none on the canvas: the default reference resolution (800 x 600).
    TwoLineGameGridLayouter noScaler(anchor, grid, content, 40, viewport);
    noScaler.UpdateLayout();
    EXPECT_FALSE(noScaler.IsNumberOfCellsSmall());
    float cell = 200 * 0.28f, space = 200 * 0.06654586f;
    // Forty cells share two rows, hence the division by 2: (56 * 40 + 13.31 * 39) / 2 is about
    // 1379.5.
    float S = (cell * 40 + space * 39) / 2;
    // The margin comes from the reference height scaled by the viewport's aspect of 2: 600 * 2 *
    // 0.22 = 264 on each side.
    float M = 600 * (400.0f / 200.0f) * 0.22f;
    EXPECT_NEAR(content->sizeDelta.x, 2 * M + S, 1e-2);

    // The scaler is added after the layouter was built, so the next update passes only if the
    // layouter looks for it again.
    auto* scaler = canvasEntity->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    noScaler.UpdateLayout();  // the canvas's scaler is found
    EXPECT_NEAR(content->sizeDelta.x, 2 * 1080 * 2 * 0.22f + S, 1e-2);
    VoxelWorldSelectorGridLayouter selector(anchor, grid, content, 40, viewport, scaler);
    selector.UpdateLayout();
    EXPECT_NEAR(grid->cellSize.x, 200 * 0.51f, 1e-3);
}

}  // namespace
}  // namespace vg::testing
