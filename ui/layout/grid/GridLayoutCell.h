#pragma once
// One slot of a recycling grid: the empty object the grid lays out, and the real cell object
// shown in it for now (if any).

#include "engine/core/Entity.h"
#include "ui/layout/grid/IGridCell.h"

namespace vg {

class GridLayoutCell {
public:
    explicit GridLayoutCell(engine::Entity* emptyParent) : _emptyParent(emptyParent) {}

    engine::Entity* EmptyParent() const { return _emptyParent.Get(); }
    // Null once the cell's object is gone.
    IGridCell* Cell() const { return _cellOwner ? _cell : nullptr; }
    // A cell moves under this slot at its origin with unit scale; null only forgets it.
    void SetCell(IGridCell* cell);

    // The cell component on an entity, if it has one.
    static IGridCell* FindCell(engine::Entity& entity);

private:
    engine::Ref<engine::Entity> _emptyParent;
    IGridCell* _cell = nullptr;
    engine::Ref<engine::Entity> _cellOwner;
};

}  // namespace vg
