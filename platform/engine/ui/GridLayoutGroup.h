#pragma once
// Children in a grid of equal cells, CellSize each and Spacing apart. The first child
// sits in StartCorner and the next ones follow along StartAxis (a row, or a column),
// wrapping into the next line when the line is full: a fixed column or row count, or as
// many cells as fit in the rectangle (Flexible). The cells as a block are placed in the
// rectangle less the padding by the child alignment. Every child takes the cell's size.
#include "platform/engine/ui/LayoutGroup.h"

#include <cstdint>

namespace Engine::UI {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Corner GetStartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Axis GetStartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; }
    /// Canvas units.
    Vector2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    /// Columns or rows of a fixed constraint; at least 1.
    int GetConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCells();

    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Engine::UI
