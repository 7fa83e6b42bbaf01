#include "ui/layout/grid/GridLayoutCell.h"

namespace vg {

IGridCell* GridLayoutCell::FindCell(engine::Entity& entity) {
    for (auto& c : entity.Components())
        if (auto* cell = dynamic_cast<IGridCell*>(c.get())) return cell;
    return nullptr;
}

void GridLayoutCell::SetCell(IGridCell* cell) {
    _cell = cell;
    if (!cell) {
        _cellOwner.Reset();
        return;
    }
    engine::Transform& t = cell->Transform();
    _cellOwner = &t.GetEntity();
    t.GetEntity().SetParent(_emptyParent.Get(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

}  // namespace vg
