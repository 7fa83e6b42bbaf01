#pragma once
// Sizes the cells, spacings and margins of a horizontally scrolling grid, and its scroll content,
// as proportions of the view port's height, blended by the screen's aspect ratio between a 4:3
// and a 16:9 screen. Configurations override the proportions.

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectRef.h"

namespace vg {

class HorizontalGridLayouter {
public:
    HorizontalGridLayouter(engine::RectRef cellAnchor, engine::Ref<engine::GridLayoutGroup> cellGrid,
                           engine::RectRef content, float numberOfCells, engine::RectRef viewport,
                           engine::Ref<engine::CanvasScaler> canvasScaler = nullptr);
    virtual ~HorizontalGridLayouter() = default;

    engine::RectRef cellAnchor;
    engine::Ref<engine::GridLayoutGroup> cellGrid;
    engine::RectRef content;
    engine::RectRef viewport;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    float numberOfCells = 0;

    virtual void UpdateLayout();
    virtual float MinAspectRatio() const { return 0; }
    virtual float MaxAspectRatio() const { return 0; }
    virtual float MinCellSizeProportion() const { return 0; }
    virtual float MaxCellSizeProportion() const { return 0; }
    virtual float MinCellHorizontalSpaceProportion() const { return 0; }
    virtual float MaxCellHorizontalSpaceProportion() const { return 0; }
    virtual float MinCellVerticalSpaceProportion() const { return 0; }
    virtual float MaxCellVerticalSpaceProportion() const { return 0; }
    virtual float MinTopMarginProportion() const { return 0; }
    virtual float MaxTopMarginProportion() const { return 0; }
    virtual float MinBottomMarginProportion() const { return 0; }
    virtual float MaxBottomMarginProportion() const { return 0; }
    virtual float MinHorizontalMarginProportion() const { return 0; }
    virtual float MaxHorizontalMarginProportion() const { return 0; }

    bool IsNumberOfCellsSmall() const { return numberOfCells <= static_cast<float>(_maximumNumberOfCells); }
    int MaximumNumberOfCells() const { return _maximumNumberOfCells; }
    // The blend between the Min (4:3) and Max (16:9) values for the current screen.
    float AspectBlend() const;
    // The canvas scaler's reference resolution; without one, the scaler of the view port's
    // canvas, else the default reference resolution.
    engine::Vector2 ReferenceResolution() const;

protected:
    int _maximumNumberOfCells = 0;
};

}  // namespace vg
