#include "ui/layout/grid/HorizontalGridLayouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/platform/Screen.h"

namespace vg {

HorizontalGridLayouter::HorizontalGridLayouter(engine::RectRef cellAnchor_,
                                               engine::Ref<engine::GridLayoutGroup> cellGrid_,
                                               engine::RectRef content_, float numberOfCells_,
                                               engine::RectRef viewport_,
                                               engine::Ref<engine::CanvasScaler> canvasScaler_)
    : cellAnchor(cellAnchor_),
      cellGrid(cellGrid_),
      content(content_),
      viewport(viewport_),
      canvasScaler(canvasScaler_),
      numberOfCells(numberOfCells_) {}

float HorizontalGridLayouter::AspectBlend() const {
    float w = static_cast<float>(engine::Screen::Width()),
          h = static_cast<float>(engine::Screen::Height());
    float lo = MinAspectRatio(), hi = MaxAspectRatio();
    if (h <= 0 || hi <= lo) return 0;
    return (std::clamp(w / h, lo, hi) - lo) / (hi - lo);
}

engine::Vector2 HorizontalGridLayouter::ReferenceResolution() const {
    if (auto* s = canvasScaler.Get()) return s->referenceResolution;
    if (auto* v = viewport.Get())
        if (auto* s = v->GetEntity().GetComponentInParent<engine::CanvasScaler>())
            return s->referenceResolution;
    return engine::CanvasScaler{}.referenceResolution;
}

void HorizontalGridLayouter::UpdateLayout() {
    auto* grid = cellGrid.Get();
    auto* view = viewport.Get();
    if (!grid || !view) return;
    float H = view->Size().y, W = view->Size().x;
    float p = AspectBlend();
    auto lerp = [p](float a, float b) { return a + (b - a) * p; };
    float cell = H * lerp(MinCellSizeProportion(), MaxCellSizeProportion());
    float hSpace = H * lerp(MinCellHorizontalSpaceProportion(), MaxCellHorizontalSpaceProportion());
    float vSpace = H * lerp(MinCellVerticalSpaceProportion(), MaxCellVerticalSpaceProportion());
    float S = cell * numberOfCells + hSpace * (numberOfCells - 1);
    bool horizontal = grid->constraint == engine::GridLayoutGroup::Constraint::FixedRowCount &&
                      grid->startAxis == engine::GridLayoutGroup::Axis::Vertical;
    int rows = std::max(1, grid->constraintCount);
    if (horizontal) S /= static_cast<float>(rows);

    grid->cellSize = {cell, cell};
    grid->spacing = {hSpace, vSpace};
    grid->padding.top = static_cast<int>(H * lerp(MinTopMarginProportion(), MaxTopMarginProportion()));
    grid->padding.bottom =
        static_cast<int>(H * lerp(MinBottomMarginProportion(), MaxBottomMarginProportion()));

    float column = grid->cellSize.x + grid->spacing.x;
    _maximumNumberOfCells = column > 0 ? static_cast<int>(std::floor(W / column)) * rows : 0;

    float M = 0;
    if (numberOfCells <= static_cast<float>(_maximumNumberOfCells)) {
        M = W > 0 ? (1 - S / W) * 0.5f * W : 0;
    } else if (H > 0) {
        M = ReferenceResolution().y * (W / H) *
            lerp(MinHorizontalMarginProportion(), MaxHorizontalMarginProportion());
    }
    if (auto* c = content.Get()) c->sizeDelta = {2 * M + S, H};
    if (auto* a = cellAnchor.Get()) {
        float total = 2 * M + S;
        float m = total != 0 ? M / total : 0;
        a->anchorMin.x = m;
        a->anchorMax.x = 1 - m;
    }
}

}  // namespace vg
