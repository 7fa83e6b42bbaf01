#pragma once
// The data one grid cell shows; the screens that use grids define what it holds.

namespace vg {

class IGridCellData {
public:
    virtual ~IGridCellData() = default;
};

}  // namespace vg
