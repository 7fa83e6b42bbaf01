#pragma once
// A component on a grid's cell object that shows one item's data.

#include <memory>

#include "engine/core/Transform.h"
#include "ui/layout/grid/IGridCellData.h"

namespace vg {

class IGridCell {
public:
    virtual ~IGridCell() = default;
    virtual std::shared_ptr<IGridCellData> CellData() const = 0;
    virtual void SetCellData(std::shared_ptr<IGridCellData> data) = 0;
    virtual engine::Transform& Transform() = 0;
    virtual void UpdateCell(std::shared_ptr<IGridCellData> cellData) = 0;
};

}  // namespace vg
