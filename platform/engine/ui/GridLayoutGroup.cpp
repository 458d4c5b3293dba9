#include "platform/engine/ui/GridLayoutGroup.h"

#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

void GridLayoutGroup::SetConstraintCount(int count) { _constraintCount = std::max(count, 1); }

namespace {
int CeilDiv(int count, int by) { return count / by + (count % by != 0 ? 1 : 0); }

/// Cells of `cell` plus `spacing` that fit in `space` (at least 1; all of them for a
/// cell that takes no room).
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // The last cell needs no spacing after it; the 0.001 keeps an exact fit from rounding down.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(GetRectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = _constraintCount;
        break;
    case Constraint::FixedRowCount:
        minColumns = preferredColumns = std::max(1, CeilDiv(count, _constraintCount));
        break;
    case Constraint::Flexible:
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        break;
    }
    const float padding = GetPadding().Horizontal();
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(GetRectChildren().size());
    int minRows = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        minRows = std::max(1, CeilDiv(count, _constraintCount));
        break;
    case Constraint::FixedRowCount:
        minRows = _constraintCount;
        break;
    case Constraint::Flexible: {
        // As many columns as the width has room for (laid out horizontally first).
        const float width = GetRect()->GetRect().width - GetPadding().Horizontal();
        const int columns = CellsThatFit(width, _cellSize.x, _spacing.x);
        minRows = std::max(1, CeilDiv(count, columns));
        break;
    }
    }
    const float space = GetPadding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; the positions need both axes and come with the vertical pass.
    for (RectTransform* child : GetRectChildren()) {
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() { SetCells(); }

void GridLayoutGroup::SetCells() {
    const auto& children = GetRectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const Rect own = GetRect()->GetRect();
    int cellsX = 1;
    int cellsY = 1;
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        cellsX = _constraintCount;
        cellsY = std::max(1, CeilDiv(count, cellsX));
        break;
    case Constraint::FixedRowCount:
        cellsY = _constraintCount;
        cellsX = std::max(1, CeilDiv(count, cellsY));
        break;
    case Constraint::Flexible:
        cellsX = CellsThatFit(own.width - GetPadding().Horizontal(), _cellSize.x, _spacing.x);
        cellsY = CellsThatFit(own.height - GetPadding().Vertical(), _cellSize.y, _spacing.y);
        break;
    }

    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perLine = 0;
    int usedX = 0;
    int usedY = 0;
    if (_startAxis == Axis::Horizontal) {
        perLine = cellsX;
        usedX = std::clamp(cellsX, 1, count);
        usedY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
    } else {
        perLine = cellsY;
        usedY = std::clamp(cellsY, 1, count);
        usedX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
    }
    const float requiredX = static_cast<float>(usedX) * _cellSize.x + static_cast<float>(usedX - 1) * _spacing.x;
    const float requiredY = static_cast<float>(usedY) * _cellSize.y + static_cast<float>(usedY - 1) * _spacing.y;
    const float startX = GetStartOffset(0, requiredX, own.width);
    const float startY = GetStartOffset(1, requiredY, own.height);

    for (int i = 0; i < count; ++i) {
        int x = _startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = _startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        if (cornerX == 1) {
            x = usedX - 1 - x;
        }
        if (cornerY == 1) {
            y = usedY - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

} // namespace Engine::UI
