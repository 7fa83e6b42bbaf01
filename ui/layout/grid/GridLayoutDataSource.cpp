#include "ui/layout/grid/GridLayoutDataSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace vg {

using engine::Entity;
using engine::GridLayoutGroup;
using engine::RectTransform;

GridLayoutDataSource::GridLayoutDataSource(std::string cellTemplate,
                                           std::vector<std::shared_ptr<IGridCellData>> gridCellData,
                                           engine::RectRef cellAnchor, engine::Ref<GridLayoutGroup> cellGrid,
                                           engine::RectRef content, engine::RectRef viewPort)
    : _cellTemplate(std::move(cellTemplate)),
      _gridCellData(std::move(gridCellData)),
      _cellAnchor(cellAnchor),
      _cellGrid(cellGrid),
      _content(content),
      _viewPort(viewPort) {}

bool GridLayoutDataSource::LayoutIsHorizontal() const {
    auto* g = _cellGrid.Get();
    return g && g->constraint == GridLayoutGroup::Constraint::FixedRowCount &&
           g->startAxis == GridLayoutGroup::Axis::Vertical;
}

int GridLayoutDataSource::Rows() const {
    auto* g = _cellGrid.Get();
    return g ? std::max(1, g->constraintCount) : 1;
}

float GridLayoutDataSource::ColumnWidth() const {
    auto* g = _cellGrid.Get();
    return g ? g->cellSize.x + g->spacing.x : 0;
}

void GridLayoutDataSource::PopulateCellGrid() {
    Entity* anchor = _cellAnchor ? &_cellAnchor->GetEntity() : nullptr;
    _gridLayoutCells.clear();
    for (int i = 0; i < Count(); ++i) {
        Entity* slot = Entity::Create("Cell " + std::to_string(i), anchor);
        slot->UseTransform<RectTransform>();
        _gridLayoutCells.emplace_back(slot);
    }
    for (auto& slot : _gridLayoutCells) {
        Entity* e = slot.EmptyParent();
        e->SetParent(anchor, false);
        e->GetTransform().SetLocalPosition({0, 0, 0});
        e->GetTransform().SetLocalScale({1, 1, 1});
    }
    _reusableCells = CreateReusableCells();
    auto visible = CurrentVisibleCells();
    for (size_t k = 0; k < _reusableCells.size() && k < visible.size(); ++k) {
        Entity* cellEntity = _reusableCells[k].Get();
        if (!cellEntity) continue;
        IGridCell* cell = GridLayoutCell::FindCell(*cellEntity);
        if (!cell) continue;
        auto s = static_cast<size_t>(visible[k]);
        cell->UpdateCell(_gridCellData[s]);
        _gridLayoutCells[s].SetCell(cell);
        if (auto* rt = dynamic_cast<RectTransform*>(&cellEntity->GetTransform())) {
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
    }
}

std::vector<engine::Ref<Entity>> GridLayoutDataSource::CreateReusableCells() {
    std::vector<engine::Ref<Entity>> out;
    auto& runtime = engine::Runtime::Get();
    int needed = NeededNumberOfReusableCells();
    for (int i = 0; i < needed; ++i)
        if (Entity* e = runtime.Instantiate(_cellTemplate)) out.emplace_back(e);
    return out;
}

int GridLayoutDataSource::NumberOfCellsDisplayed() {
    if (_fixedNumberOfCellsDisplayed <= 0) {
        float w = ColumnWidth();
        float viewWidth = _viewPort ? _viewPort->Size().x : 0;
        _fixedNumberOfCellsDisplayed =
            w > 0 ? static_cast<int>(std::ceil(viewWidth / w + 1)) * Rows() : Count();
    }
    return std::min(_fixedNumberOfCellsDisplayed, Count());
}

int GridLayoutDataSource::FirstVisibleCell() {
    if (!LayoutIsHorizontal() || !_content || !_cellAnchor) return 0;
    int r = Rows();
    float w = ColumnWidth();
    if (w <= 0) return 0;
    float x = _content->AnchoredPosition().x + _cellAnchor->anchorMin.x * _content->Size().x;
    int column = static_cast<int>(std::floor(-x / w));
    // The last column may be part full: count it, so the end of the data is shown.
    int columns = (Count() + r - 1) / r;
    int displayedColumns = (NumberOfCellsDisplayed() + r - 1) / r;
    column = std::clamp(column, 0, std::max(columns - displayedColumns, 0));
    return column * r;
}

int GridLayoutDataSource::LastVisibleCell() {
    if (!LayoutIsHorizontal()) return 0;
    return std::min(FirstVisibleCell() + NumberOfCellsDisplayed() - 1, Count() - 1);
}

std::vector<int> GridLayoutDataSource::CurrentVisibleCells() {
    std::vector<int> out;
    if (!LayoutIsHorizontal()) return out;
    for (int i = FirstVisibleCell(), last = LastVisibleCell(); i <= last; ++i) out.push_back(i);
    return out;
}

int GridLayoutDataSource::NeededNumberOfReusableCells() {
    return static_cast<int>(CurrentVisibleCells().size());
}

engine::Routine GridLayoutDataSource::RecycleList() {
    int pastFirst = FirstVisibleCell();
    int pastLast = LastVisibleCell();
    engine::Vector2 recorded = _content ? _content->AnchoredPosition() : engine::Vector2(0);
    for (;;) {
        co_await engine::WaitForSeconds(engine::Time::DeltaTime());
        if (!_content) continue;
        engine::Vector2 now = _content->AnchoredPosition();
        if (now == recorded) continue;
        if (LayoutIsHorizontal()) {
            int f = FirstVisibleCell(), l = LastVisibleCell();
            if (pastFirst < f) {
                int oldCell = pastFirst;
                for (int newCell = std::max(pastLast + 1, f); newCell <= l; ++newCell)
                    RecycleCell(oldCell++, newCell);
            } else if (l < pastLast) {
                int oldCell = std::max(l + 1, pastFirst);
                for (int newCell = f; newCell <= std::min(l, pastFirst - 1); ++newCell)
                    RecycleCell(oldCell++, newCell);
            }
            pastFirst = f;
            pastLast = l;
        }
        recorded = now;
    }
}

void GridLayoutDataSource::RecycleCell(int oldCell, int newCell) {
    RecycleCellIfPossible(oldCell, newCell);
}

bool GridLayoutDataSource::RecycleCellIfPossible(int oldCell, int newCell) {
    if (oldCell < 0 || newCell < 0 || oldCell >= Count() || newCell >= Count()) return false;
    if (static_cast<size_t>(std::max(oldCell, newCell)) >= _gridLayoutCells.size()) return false;
    auto& from = _gridLayoutCells[static_cast<size_t>(oldCell)];
    auto& to = _gridLayoutCells[static_cast<size_t>(newCell)];
    IGridCell* cell = from.Cell();
    // A slot without a cell has nothing to give.
    if (to.Cell() || !cell) return false;
    to.SetCell(cell);
    cell->UpdateCell(_gridCellData[static_cast<size_t>(newCell)]);
    from.SetCell(nullptr);
    return true;
}

void GridLayoutDataSource::CleanUp() {
    auto& runtime = engine::Runtime::Get();
    for (auto& cell : _reusableCells)
        if (Entity* e = cell.Get()) runtime.Destroy(e);
    _reusableCells.clear();
    for (auto& slot : _gridLayoutCells)
        if (Entity* e = slot.EmptyParent()) runtime.Destroy(e);
    _gridLayoutCells.clear();
}

void GridLayoutDataSource::CenterListOnCell(int index) {
    if (!_content || !_viewPort || !_cellGrid) return;
    float viewWidth = _viewPort->Size().x;
    float contentWidth = _content->sizeDelta.x;
    float c = _cellGrid->cellSize.x, g = _cellGrid->spacing.x;
    float n = static_cast<float>(Count()), i = static_cast<float>(index);
    engine::Vector3 p = _content->LocalPosition();
    p.x = 0.5f * viewWidth - (0.5f * (contentWidth - (c * (n + 1) + g * n)) + (c * i + g * (i - 1)));
    _content->SetLocalPosition(p);
}

void GridLayoutDataSource::CenterListOnCellIfOutside(int index) {
    CenterListOnCell(index + 1);
}

}  // namespace vg
