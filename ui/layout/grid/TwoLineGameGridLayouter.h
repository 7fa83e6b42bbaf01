#pragma once
// The game grid with two rows of cells.

#include "ui/layout/grid/HorizontalGridLayouter.h"

namespace vg {

class TwoLineGameGridLayouter : public HorizontalGridLayouter {
public:
    using HorizontalGridLayouter::HorizontalGridLayouter;
    float MinAspectRatio() const override { return 1.3333334f; }
    float MaxAspectRatio() const override { return 1.7777778f; }
    float MinCellSizeProportion() const override { return 0.28f; }
    float MaxCellSizeProportion() const override { return 0.3226f; }
    float MinCellHorizontalSpaceProportion() const override { return 0.06654586f; }
    float MaxCellHorizontalSpaceProportion() const override { return 0.06664916f; }
    float MinCellVerticalSpaceProportion() const override { return 0.05721f; }
    float MaxCellVerticalSpaceProportion() const override { return 0.05729f; }
    float MinTopMarginProportion() const override { return 0.18f; }
    float MaxTopMarginProportion() const override { return 0.18f; }
    float MinBottomMarginProportion() const override { return 0.1173f; }
    float MaxBottomMarginProportion() const override { return 0.0773f; }
    float MinHorizontalMarginProportion() const override { return 0.22f; }
    float MaxHorizontalMarginProportion() const override { return 0.2f; }
};

}  // namespace vg
