#pragma once
// Recording fakes of the board's view, its cell views and the sound player. They keep what
// a real view would show (each cell's squares, their pictures and highlight) and log every
// call in order, without timing: the clearing animations are only recorded.
#include "game/rules/IBoardCellView.h"
#include "game/rules/IBoardView.h"
#include "game/rules/ISoundPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace BlockPuzzle::Testing {

struct FakeSquare {
    Engine::Sprite Sprite; ///< what it was created with
    Engine::Sprite Shown;  ///< what it shows now
    bool IsPreview = false;
    bool IsHighlighted = false;
};

class FakeBoardCellView : public IBoardCellView {
public:
    explicit FakeBoardCellView(int index) : Index(index) {}

    void SetOnFillAction(FillAction action) override { OnFillAction = std::move(action); }
    void SetOnGetCellModel(CellModelGetter getter) override { OnGetCellModel = std::move(getter); }
    std::optional<BoardCell> GetCellModel() const override;
    void CreateChildSquare(const Engine::Sprite& sprite, bool isPreview) override;
    void SetSprite(const Engine::Sprite& sprite) override;

    /// What a square landing on the cell does: raises the fill delegate.
    void OnFill(const Engine::Sprite& sprite);
    void RemovePreviewSquare();
    void RemoveAllSquares() { Squares.clear(); }
    int CountPreviewSquares() const;

    int Index;
    std::vector<FakeSquare> Squares;
    Engine::Sprite Background;
    FillAction OnFillAction;
    CellModelGetter OnGetCellModel;
};

class FakeBoardView : public IBoardView {
public:
    struct ClearCellsCall {
        std::vector<int> Cells;
        float AnimationTime = 0;
        float AdditionalDelay = 0;
    };
    struct SetSquaresSpriteCall {
        std::vector<int> Cells;
        Engine::Sprite Sprite;
    };
    struct CellSpriteRequest {
        int Column = 0;
        int Row = 0;
        int Size = 0;
        bool Highlight = false;
    };
    struct StartAnimationCall {
        GameStartAnimationType Type = GameStartAnimationType::Invalid;
        std::size_t SpritesCount = 0;
        float AnimationTime = 0;
        float Delay = 0;
    };

    void DrawBoard(int size) override;
    IBoardCellView* GetCellView(int index) override;
    void ClearAllCells() override;
    void ClearCells(const std::vector<int>& cellIndices, float animationTime,
                    float additionalDelay) override;
    void SetSquaresSprite(const std::vector<int>& cellIndices, const Engine::Sprite& squareSprite) override;
    void RestoreSquaresSprite(const std::vector<int>& cellIndices) override;
    void DestroyPreviewSquares(const std::vector<IBoardCellView*>& targetCells) override;
    Engine::Sprite GetBoardCellSpriteByCellPosition(int column, int row, int size, bool highlight) override;
    Engine::Vector3 GetCellPositionByIndex(int index) const override;
    void ShowGameStartAnimation(const Board& board, GameStartAnimationType animationType,
                                const std::vector<Engine::Sprite>& squareSprites, float animationTime,
                                float delay) override;
    void ShowEndOfGameAnimation(float time) override;
    void RestoreInitialPosition() override;

    FakeBoardCellView& Cell(int index) { return *Cells.at(static_cast<std::size_t>(index)); }
    /// The cell views of `indices`, as a dragged block reports its target cells.
    std::vector<IBoardCellView*> TargetCells(const std::vector<int>& indices);

    int Size = 0;
    std::vector<std::unique_ptr<FakeBoardCellView>> Cells;
    std::vector<std::string> Calls; ///< method names in call order
    std::vector<ClearCellsCall> ClearCellsCalls;
    std::vector<SetSquaresSpriteCall> SetSquaresSpriteCalls;
    std::vector<std::vector<int>> RestoreSquaresSpriteCalls;
    std::vector<CellSpriteRequest> CellSpriteRequests;
    std::vector<StartAnimationCall> StartAnimationCalls;
    std::vector<float> EndOfGameAnimationCalls;
};

class FakeSoundPlayer : public ISoundPlayer {
public:
    void PlaySound(Sound sound) override { Played.push_back(sound); }
    std::vector<Sound> Played;
};

} // namespace BlockPuzzle::Testing
