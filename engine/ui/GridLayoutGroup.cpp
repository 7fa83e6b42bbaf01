/*
 * Reports the size a grid wants, then places its cells. The horizontal input pass guesses a column
 * count from the constraint and number of children; the vertical one, when flexible, reads the
 * actual width, so the width must be set before it runs. Placement waits for the vertical pass
 * because a flexible grid's row count also depends on the final height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(_rectChildren.size());
    int count = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = count;
            break;
        case Constraint::FixedRowCount:
            // Integer division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            minColumns = preferredColumns = (n + count - 1) / count;
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Prefers a roughly square grid: 7 children give 3 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
            break;
    }
    // Each column brings one gap, and the extra one is taken off. With padding 20, cells of 100
    // and spacing 5, three columns need 20 + 315 - 5 = 330.
    auto width = [&](int cols) {
        return static_cast<float>(padding.Horizontal()) +
               (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(_rectChildren.size());
    int count = std::max(1, constraintCount);
    int rows = 0;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            rows = (n + count - 1) / count;
            break;
        case Constraint::FixedRowCount:
            rows = count;
            break;
        case Constraint::Flexible: {
            float width = Rect().Size().x;
            // Adding one spacing makes up for the last column having no gap after it: width 330
            // from the example above gives 315.001 / 105, so 3 columns. The 0.001 keeps float
            // rounding from losing a column that just fits.
            int columns = std::max(
                1, static_cast<int>(
                       std::floor((width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                                  (cellSize.x + spacing.x))));
            rows = (n + columns - 1) / columns;
            break;
        }
    }
    float h = static_cast<float>(padding.Vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) -
              spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    int n = static_cast<int>(_rectChildren.size());
    int count = std::max(1, constraintCount);
    Vector2 size = Rect().Size();
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, (n + count - 1) / count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, (n + count - 1) / count);
    } else {
        auto fit = [](float space, float cell, float gap) {
            // A cell and gap that add up to zero or less would break the division, so one cell is
            // used.
            return cell + gap <= 0
                       ? 1
                       : std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        columns = fit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        rows = fit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    // The horizontal pass only sizes the cells; the vertical pass places them on both axes.
    if (axis == 0) {
        for (RectTransform* child : _rectChildren) {
            // With both anchors on the same point, sizeDelta is the child's full size.
            child->anchorMin = child->anchorMax = Vector2(0, 1);
            child->sizeDelta = cellSize;
        }
        return;
    }
    int n = static_cast<int>(_rectChildren.size());
    int columns = 1, rows = 1;
    CellCounts(columns, rows);
    int corner = static_cast<int>(startCorner);
    // Relies on the order of the Corner enum: odd values are on the right, values from 2 up are at
    // the bottom, so LowerRight (3) gives 1, 1.
    int cornerX = corner % 2, cornerY = corner / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = columns;
        // Counts only the cells in use, so that alignment moves the occupied block and not the
        // empty room. Five children filling rows of a 4 by 3 grid occupy 4 by 2.
        actualX = std::clamp(columns, 1, std::max(1, n));
        actualY = std::clamp(rows, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
    } else {
        perMainAxis = rows;
        actualY = std::clamp(rows, 1, std::max(1, n));
        actualX = std::clamp(columns, 1, std::max(1, (n + perMainAxis - 1) / perMainAxis));
    }
    Vector2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        // With 4 cells along the main axis, child 6 lands in column 2, row 1 when filling rows,
        // and in column 1, row 2 when filling columns.
        if (startAxis == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors the index within the used block: of 4 columns, the first child goes to column 3.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *_rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
