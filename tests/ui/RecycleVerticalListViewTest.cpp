/*
 * Drives a vertical list view that keeps only a few row cells alive and refills them as the
 * content scrolls. MakeList() wires a view, its content and a scroll rect together, and the list
 * builds its cells on the next frame, so tests that look at cells call Frames(1) first. From then
 * on they move the content by hand or ask for an update or rebuild, and read back which rows are
 * shown, how many cells exist and which rows the delegate filled. Rows are 90 high with a gap of
 * 10, so positions and counts work in steps of 100.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiKitFixture.h"
#include "ui/list/RecycleVerticalListView.h"
#include "ui/list/RecycleVerticalListViewExampleController.h"

namespace vg::testing {
namespace {

using engine::Entity;
using engine::RectTransform;

// It is a Component as well as a delegate because MakeList() hands it to the list through a
// Component pointer.
class RowDelegate : public engine::Component, public IRecycleVerticalListViewDelegate {
public:
    int rows = 50;
    std::map<int, int> populated;  // row -> times filled
    int GetNumOfCells() override { return rows; }
    std::string GetCellTemplate() override { return "Row"; }
    void PopulateEachCell(Entity& /*cell*/, int index) override { ++populated[index]; }
    float GetCellDistance() override { return 10; }
};

class RecycleVerticalListViewTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        rt.RegisterTemplate("Row", [](Entity& root) {
            // Anchored to the full width of the top edge, which the list demands of its cells; a
            // sizeDelta of 0 across then means full width, and 90 is the height.
            auto& r = root.UseTransform<RectTransform>();
            r.anchorMin = {0, 1};
            r.anchorMax = {1, 1};
            r.pivot = {0.5f, 1};
            r.sizeDelta = {0, 90};
        });
        delegate = Entity::Create("Delegate")->AddComponent<RowDelegate>();
    }

    // A 300 x 500 scroll view: rows of 90 with 10 between them show five at once.
    RecycleVerticalListView* MakeList(engine::Component* withDelegate, int rows = 50,
                                      bool alwaysScroll = true) {
        delegate->rows = rows;
        engine::Runtime::BuildScope scope(rt);
        auto& view = Rect("List", nullptr, {300, 500});
        auto& content = Rect("Content", &view.GetEntity(), {300, 500});
        scroll = view.GetEntity().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Leaves the content where a test puts it, even past its ends as in the pull-to-refresh
        // test.
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        auto* list = view.GetEntity().AddComponent<RecycleVerticalListView>();
        list->ContentRecTransform = content;
        list->component = withDelegate;
        list->AlwaysScroll = alwaysScroll;
        contentRect = &content;
        viewRect = &view;
        return list;
    }
    std::vector<int> ShownRows(const RecycleVerticalListView& list) {
        std::vector<int> out;
        for (auto& c : list.UsedCells()) out.push_back(c.index);
        std::sort(out.begin(), out.end());
        return out;
    }
    size_t LiveChildren() {
        size_t n = 0;
        // Destroyed cells can still be listed as children until the runtime clears them away, so
        // they are not counted.
        for (auto& c : contentRect->GetEntity().Children()) n += c->IsDestroyPending() ? 0 : 1;
        return n;
    }

    RowDelegate* delegate = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    RectTransform* viewRect = nullptr;
};

TEST_F(RecycleVerticalListViewTest, BuildsOnlyTheCellsTheViewNeeds) {
    auto* list = MakeList(delegate);
    Frames(1);
    EXPECT_EQ(list->ListLength, 50);
    EXPECT_FLOAT_EQ(list->cellTemplateHeigth, 90);
    EXPECT_FLOAT_EQ(list->numberOfCellsInViewPort, 5);
    // One cell more than fits, 500 / 100 + 1 = 6, so a row can be partly visible at each end; at
    // rest the sixth waits unused.
    EXPECT_FLOAT_EQ(list->totalNumberOfCells, 6);
    EXPECT_EQ(ShownRows(*list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->UnusedCellCount(), 1u);
    // 50 rows of 90 and 49 gaps of 10: no gap follows the last row.
    EXPECT_FLOAT_EQ(list->scrollRectNeededHeigth, 100 * 50 - 10);
    EXPECT_FLOAT_EQ(contentRect->Size().y, 4990);
    // Row 3 sits three steps below the top.
    auto* row3 = list->UsedCells()[3].cell.Get();
    auto& r = dynamic_cast<RectTransform&>(row3->GetTransform());
    EXPECT_EQ(r.OffsetMax(), engine::Vector2(0, -300));
    EXPECT_EQ(r.OffsetMin(), engine::Vector2(0, -390));
    EXPECT_EQ(row3->GetName(), "Row");
}

TEST_F(RecycleVerticalListViewTest, AShortListMakesLengthPlusOneCellsAndDoesNotScroll) {
    auto* list = MakeList(delegate, 2, false);
    Frames(1);
    EXPECT_EQ(ShownRows(*list), (std::vector<int>{0, 1}));
    EXPECT_EQ(LiveChildren(), 3u);
    // Two rows need 2 x 100 - 10 = 190 of the 500 available, so with AlwaysScroll off there is
    // nothing to scroll.
    EXPECT_FALSE(scroll->vertical);
    EXPECT_FLOAT_EQ(contentRect->Size().y, 500);  // never shorter than the view
}

TEST_F(RecycleVerticalListViewTest, ScrollingMoreThanAScreenRecyclesEveryCell) {
    auto* list = MakeList(delegate);
    Frames(1);
    delegate->populated.clear();
    // 2000 / 100 puts row 20 at the top edge. Row 25 starts at 2500, exactly on the lower edge,
    // and counts as shown, which takes the spare cell too.
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() + engine::Vector2(0, 2000));
    list->UpdateViewableCells();
    EXPECT_EQ(ShownRows(*list), (std::vector<int>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(list->UnusedCellCount(), 0u);
    EXPECT_EQ(delegate->populated.size(), 6u);
    EXPECT_EQ(LiveChildren(), 6u);
    // Back to the top: the same six cells serve rows 0 to 5.
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() - engine::Vector2(0, 2000));
    list->UpdateViewableCells();
    // Row 5 is included here though the first build left it out, because an update counts the row
    // that starts on the lower edge.
    EXPECT_EQ(ShownRows(*list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(LiveChildren(), 6u);
}

TEST_F(RecycleVerticalListViewTest, AGrowingViewPortGrowsThePool) {
    auto* list = MakeList(delegate);
    Frames(1);
    // 1000 / 100 + 1 = 11 cells, five more than the pool of six holds, so new ones have to be
    // made.
    viewRect->sizeDelta.y = 1000;
    list->UpdateViewableCells();
    EXPECT_EQ(list->UsedCells().size(), 11u);  // rows 0..10
    EXPECT_EQ(ShownRows(*list).back(), 10);
    for (auto& c : list->UsedCells()) EXPECT_TRUE(c.cell.Get()->ActiveSelf());
}

TEST_F(RecycleVerticalListViewTest, UpdateListRebuildsFromScratch) {
    auto* list = MakeList(delegate);
    Frames(1);
    std::vector<engine::Ref<Entity>> old;
    // Refs rather than plain pointers, so IsAlive() can be asked after the cells are destroyed.
    for (auto& c : list->UsedCells()) old.push_back(c.cell);
    delegate->rows = 3;
    int finished = 0;
    list->UpdateList([&] { ++finished; });
    Frames(1);
    for (auto& o : old) EXPECT_FALSE(o.IsAlive());
    EXPECT_EQ(ShownRows(*list), (std::vector<int>{0, 1, 2}));
    // The rebuild is already visible, but its callback comes one frame later.
    EXPECT_EQ(finished, 0);
    Frames(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(RecycleVerticalListViewTest, SetUpErrorsAreLoggedAndLeaveTheListEmpty) {
    std::vector<std::string> errors;
    int hook =
        engine::Log::AddHook([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    auto* withoutDelegate = MakeList(nullptr);
    // The second call overwrites the fixture's scroll, contentRect and viewRect, so this test goes
    // by the returned lists.
    auto* negative = MakeList(delegate, -1);
    int finished = 0;
    Frames(1);
    negative->UpdateList([&] { ++finished; });
    Frames(2);
    engine::Log::RemoveHook(hook);
    EXPECT_TRUE(withoutDelegate->UsedCells().empty());
    EXPECT_TRUE(negative->UsedCells().empty());
    EXPECT_EQ(finished, 0);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "VerticalListView must have a delegate to work!"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "List length can not be less than 0!"), errors.end());
}

TEST_F(RecycleVerticalListViewTest, CellTemplatesMustBeStretchTop) {
    Entity* e = Entity::Create("cell", canvasEntity);
    auto& r = e->UseTransform<RectTransform>();
    EXPECT_THROW(
        {
            try {
                RecycleVerticalListView::TestForRectAnchorPositions(r);
            } catch (const std::exception& ex) {
                EXPECT_STREQ(ex.what(),
                             "All ListItems inside an ListView must have anchor position as Stretch-Top!");
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        std::exception);
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    EXPECT_NO_THROW(RecycleVerticalListView::TestForRectAnchorPositions(r));
}

TEST_F(RecycleVerticalListViewTest, TheExampleDelegateGives140RowsTenApart) {
    auto* example = Entity::Create("Example")->AddComponent<RecycleVerticalListViewExampleController>();
    example->CellTemplate = "Row";
    auto* list = MakeList(example);
    Frames(1);
    EXPECT_EQ(list->ListLength, 140);
    EXPECT_FLOAT_EQ(list->DistanceBetweenElements, 10);
    EXPECT_FLOAT_EQ(list->scrollRectNeededHeigth, 100 * 140 - 10);
}

TEST_F(RecycleVerticalListViewTest, PullToRefreshFiresOnceUntilTheContentRests) {
    auto* list = MakeList(delegate);
    list->userefresh = true;
    int refreshes = 0;
    list->OnRefresh.AddListener([&] { ++refreshes; });
    Frames(1);
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() - engine::Vector2(0, 30));
    Frames(1);
    EXPECT_EQ(refreshes, 0);  // still locked from the build
    // Back at rest, which releases the lock, so the next pull counts.
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() + engine::Vector2(0, 30));
    Frames(1);
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() - engine::Vector2(0, 60));
    // The second frame finds the content still pulled down and must not fire again.
    Frames(2);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace vg::testing
