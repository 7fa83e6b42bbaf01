#pragma once
// A long vertical list in a scroll view that keeps only as many cell objects as fit the view
// (plus one) and hands cells leaving the view to rows coming into it. Sits on the scroll view's
// entity, whose rectangle is the view port; the scroll view's value-changed event should call
// UpdateViewableCells. Optional pull-to-refresh: pulling the content down past
// TopOffsetForRefreshing fires OnRefresh once until the content comes back to rest.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectRef.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"
#include "ui/list/IRecycleVerticalListViewDelegate.h"
#include "ui/list/ViwedCellHelper.h"

namespace vg {

class RecycleVerticalListView : public engine::Component {
public:
    engine::RectRef ContentRecTransform;
    bool AlwaysScroll = true;
    // The component that implements IRecycleVerticalListViewDelegate.
    engine::Ref<engine::Component> component;
    int ListLength = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::string CellTemplate;
    float DistanceBetweenElements = 10;
    float numberOfCellsInViewPort = 0;
    float totalNumberOfCells = 0;
    float cellTemplateHeigth = 0;
    float scrollRectNeededHeigth = 0;
    bool userefresh = false;
    bool RotateRefreshImage = false;
    float TopOffsetForRefreshing = 50;
    engine::Ref<engine::Image> refreshImage;
    engine::UiEvent<> OnRefresh;
    bool refreshLock = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Rebuilds the list from the delegate; onFinished fires one frame after the build.
    void UpdateList(std::function<void()> onFinished);
    // Recycles cells for the current scroll position (the argument is the scroll view's and not read).
    void UpdateViewableCells(engine::Vector2 pos = {0, 0});
    void CenterInIndex(int index);

    // First and last visible row; the last counts as visible.
    std::pair<int, int> GetIndexRangeOfViwableCells() const;
    bool IsCellInViewPort(int index) const;
    float GetScrollNormalizedPosition() const;
    float GetViewPortNormalizedSize() const;
    // Throws when the rectangle is not anchored stretch-top.
    static void TestForRectAnchorPositions(const engine::RectTransform& rt);

    const std::vector<ViwedCellHelper>& UsedCells() const { return usedCells; }
    size_t UnusedCellCount() const { return unusedCells.size(); }
    IRecycleVerticalListViewDelegate* Delegate() const;

private:
    engine::Routine Initialise(std::function<void()> onFinished);
    bool ValidateCellTemplate(engine::RectTransform& templateRect);
    float GetCellHeightFromTemplate(const engine::RectTransform& templateRect) const;
    void CreateList();
    engine::Entity* GetReusabelCell();
    engine::Entity* MakeCell();
    void ShowCell(engine::Entity& cell, int index);
    void SetListItemRectPosByIndex(engine::RectTransform& item, int index) const;
    void SetContentRectHeight(float neededHeigth);
    float OwnHeight() const;
    float Step() const { return cellTemplateHeigth + DistanceBetweenElements; }

    IRecycleVerticalListViewDelegate* listViewDelegate = nullptr;
    std::deque<engine::Ref<engine::Entity>> unusedCells;
    std::vector<ViwedCellHelper> usedCells;
    engine::Ref<engine::Entity> _probe;  // the first cell, made early to read the template's rectangle
    bool _anchorErrorLogged = false;
};

}  // namespace vg
