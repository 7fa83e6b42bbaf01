#pragma once
// A recycling data source for a horizontally scrolling grid: one empty slot object per item,
// but only as many real cells as the view port shows, moved from slots that scroll out of view
// to slots that scroll in and given the new slot's data. A grid is "horizontal" when its
// constraint is a fixed row count and it fills column by column.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectRef.h"
#include "ui/layout/grid/GridLayoutCell.h"

namespace vg {

class GridLayoutDataSource {
public:
    GridLayoutDataSource(std::string cellTemplate, std::vector<std::shared_ptr<IGridCellData>> gridCellData,
                         engine::RectRef cellAnchor, engine::Ref<engine::GridLayoutGroup> cellGrid,
                         engine::RectRef content, engine::RectRef viewPort);
    virtual ~GridLayoutDataSource() = default;
    GridLayoutDataSource(const GridLayoutDataSource&) = delete;
    GridLayoutDataSource& operator=(const GridLayoutDataSource&) = delete;

    void PopulateCellGrid();
    // Run as a frame-stepped routine for as long as the grid is shown; it never ends by itself.
    // The data source must outlive it.
    engine::Routine RecycleList();
    void CleanUp();
    void CenterListOnCell(int index);
    void CenterListOnCellIfOutside(int index);
    // Moves the real cell of slot oldCell to slot newCell, when both exist, the old one holds a
    // cell and the new one none.
    void RecycleCell(int oldCell, int newCell);

    std::vector<int> CurrentVisibleCells();
    int FirstVisibleCell();
    int LastVisibleCell();
    int NumberOfCellsDisplayed();
    int NeededNumberOfReusableCells();
    bool LayoutIsHorizontal() const;

    const std::vector<GridLayoutCell>& Slots() const { return _gridLayoutCells; }
    const std::vector<engine::Ref<engine::Entity>>& ReusableCells() const { return _reusableCells; }

protected:
    virtual std::vector<engine::Ref<engine::Entity>> CreateReusableCells();

private:
    bool RecycleCellIfPossible(int oldCell, int newCell);
    int Count() const { return static_cast<int>(_gridCellData.size()); }
    int Rows() const;
    float ColumnWidth() const;

    std::string _cellTemplate;
    std::vector<std::shared_ptr<IGridCellData>> _gridCellData;
    engine::RectRef _cellAnchor;
    engine::Ref<engine::GridLayoutGroup> _cellGrid;
    engine::RectRef _content;
    engine::RectRef _viewPort;
    std::vector<GridLayoutCell> _gridLayoutCells;
    std::vector<engine::Ref<engine::Entity>> _reusableCells;
    int _fixedNumberOfCellsDisplayed = 0;
};

}  // namespace vg
