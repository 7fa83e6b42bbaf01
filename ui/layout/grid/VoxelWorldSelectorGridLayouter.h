#pragma once
// The world selection grid; its margins come from the given canvas scaler.

#include "ui/layout/grid/HorizontalGridLayouter.h"

namespace vg {

class VoxelWorldSelectorGridLayouter : public HorizontalGridLayouter {
public:
    VoxelWorldSelectorGridLayouter(engine::RectRef cellAnchor, engine::Ref<engine::GridLayoutGroup> cellGrid,
                                   engine::RectRef content, float numberOfCells, engine::RectRef viewport,
                                   engine::Ref<engine::CanvasScaler> scaler)
        : HorizontalGridLayouter(cellAnchor, cellGrid, content, numberOfCells, viewport, scaler) {}
    float MinAspectRatio() const override { return 1.3333334f; }
    float MaxAspectRatio() const override { return 1.7777778f; }
    float MinCellSizeProportion() const override { return 0.51f; }
    float MaxCellSizeProportion() const override { return 0.51f; }
    float MinCellHorizontalSpaceProportion() const override { return 0.07f; }
    float MaxCellHorizontalSpaceProportion() const override { return 0.07f; }
    float MinHorizontalMarginProportion() const override { return 0.23f; }
    float MaxHorizontalMarginProportion() const override { return 0.23f; }
};

}  // namespace vg
