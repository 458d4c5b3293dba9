#pragma once
// What the rules need of one board cell's view. The presentation's cell view implements it;
// the cell's controller binds the cell model to it through the two delegates, so the view
// never holds the model. Main thread only.
#include "game/rules/BoardCell.h"
#include "platform/engine/Sprite.h"

#include <functional>
#include <optional>

namespace BlockPuzzle {

class IBoardCellView {
public:
    using FillAction = std::function<void(const Engine::Sprite&)>;
    using CellModelGetter = std::function<std::optional<BoardCell>()>;

    virtual ~IBoardCellView() = default;

    /// Delegate raised when a block's square lands on the cell (the controller fills the model).
    virtual void SetOnFillAction(FillAction action) = 0;
    /// Delegate that answers the cell's model.
    virtual void SetOnGetCellModel(CellModelGetter getter) = 0;
    /// The cell's model through the delegate; none when no delegate is set.
    virtual std::optional<BoardCell> GetCellModel() const = 0;

    /// Adds a square showing `sprite` (may be null) to the cell; a preview is half transparent.
    virtual void CreateChildSquare(const Engine::Sprite& sprite, bool isPreview) = 0;
    /// The cell's own background picture; nothing for a null sprite.
    virtual void SetSprite(const Engine::Sprite& sprite) = 0;
};

} // namespace BlockPuzzle
