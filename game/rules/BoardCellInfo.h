#pragma once
// The saved form of one board cell, serialized by field name.
#include <optional>
#include <string>

namespace BlockPuzzle {

struct BoardCellInfo {
    bool IsFree = true;
    /// Set only for an occupied cell: its square's sprite name, empty for an occupied cell
    /// without a sprite (an invisible cell). Absent for a free cell.
    std::optional<std::string> SquareSpriteName;

    bool operator==(const BoardCellInfo&) const = default;
};

} // namespace BlockPuzzle
