#pragma once
// The game grid with one row of large cells.

#include "ui/layout/grid/HorizontalGridLayouter.h"

namespace vg {

class OneLineGameGridLayouter : public HorizontalGridLayouter {
public:
    using HorizontalGridLayouter::HorizontalGridLayouter;
    float MinAspectRatio() const override { return 1.3333334f; }
    float MaxAspectRatio() const override { return 1.7777778f; }
    float MinCellSizeProportion() const override { return 0.4922f; }
    float MaxCellSizeProportion() const override { return 0.5906f; }
    float MinCellHorizontalSpaceProportion() const override { return 0.07811214f; }
    float MaxCellHorizontalSpaceProportion() const override { return 0.132f; }
    float MinTopMarginProportion() const override { return 0.253f; }
    float MaxTopMarginProportion() const override { return 0.2306f; }
    float MinBottomMarginProportion() const override { return 0.253f; }
    float MaxBottomMarginProportion() const override { return 0.1786f; }
    float MinHorizontalMarginProportion() const override { return 0.07811214f; }
    float MaxHorizontalMarginProportion() const override { return 0.09372822f; }
};

}  // namespace vg
