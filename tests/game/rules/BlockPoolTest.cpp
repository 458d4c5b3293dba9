/*
 * Checks the data side of the game without controllers or views: looking up a shape's sprite and
 * scheme in the pool, the blocks the pool holds, and the empty game built from them. Blocks are
 * put straight into the pool's list, so creation order is simply the order of the appends. The
 * last tests pin numbers and names that other code relies on, and the starting sizes and scores of
 * a new game.
 */
#include "game/rules/BlockPool.h"
#include "game/rules/GameModel.h"
#include "game/rules/Sound.h"

#include "tests/support/BoardScenarios/BoardLogCapture.h"
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <gtest/gtest.h>

namespace BlockPuzzle {
namespace {

using Testing::BoardLogCapture;
using Testing::GridFromRows;
using Testing::MakeSprite;

// Pads a short picture to the full 5 by 5 grid, keeping it in the top left corner. "XXX" becomes
// "XXX.." followed by four empty rows.
SquaresGrid Scheme(std::initializer_list<std::string_view> rows) {
    SquaresGrid scheme = GridFromRows(rows);
    scheme.resize(5);
    for (auto& row : scheme) {
        row.resize(5, false);
    }
    return scheme;
}

// C is listed first and third. Both the sprite and the scheme must come from the third entry, so
// the two lookups can't mix data of different entries.
TEST(BlockPoolTest, LookupsTakeTheLastEntryOfAShape) {
    const auto first = MakeSprite("red_square");
    const auto second = MakeSprite("blue_square");
    BlockPool pool(3, {{Shape::C, first, Scheme({"X", "X", "X"})},
                       {Shape::A, MakeSprite("green_square"), Scheme({"X"})},
                       {Shape::C, second, Scheme({"XXX"})}});
    EXPECT_EQ(pool.GetSquareSpriteByShape(Shape::C), second);
    EXPECT_EQ(pool.GetSquaresSchemeByShape(Shape::C), Scheme({"XXX"}));
    EXPECT_EQ(SpriteName(pool.GetSquareSpriteByShape(Shape::A)), "green_square");
}

TEST(BlockPoolTest, MissingShapesAreLoggedAndFindNothing) {
    BlockPool pool(3, {{Shape::A, MakeSprite("green_square"), Scheme({"X"})}});
    // Must exist before the lookups, as the counts below are of lines logged while it is
    // listening.
    BoardLogCapture log;
    EXPECT_EQ(pool.GetSquareSpriteByShape(Shape::ZZ), nullptr);
    EXPECT_FALSE(pool.GetSquaresSchemeByShape(Shape::ZZ).has_value());
    EXPECT_EQ(log.Count("BlockPool.GetSquareSpriteByShape: could not get sprite by shape!"), 1);
    EXPECT_EQ(log.Count("BlockPool.GetSquaresSchemeByShape: could not get squares scheme by shape!"), 1);

    BlockPool empty(3);
    EXPECT_EQ(empty.GetSquareSpriteByShape(Shape::A), nullptr);
    // Two, because the shorter text also matches the line logged for ZZ above.
    EXPECT_EQ(log.Count("could not get sprite by shape!"), 2);
}

TEST(BlockPoolTest, BlocksKeepCreationOrder) {
    BlockPool pool(3);
    EXPECT_TRUE(pool.IsEmpty());
    // GetBlocks gives access to the pool's own list, so these appends fill the pool itself.
    pool.GetBlocks().push_back(std::make_shared<Block>(Shape::CC, nullptr, GridFromRows({"XXX"})));
    pool.GetBlocks().push_back(std::make_shared<Block>(Shape::A, nullptr, GridFromRows({"X"})));
    EXPECT_FALSE(pool.IsEmpty());
    EXPECT_EQ(pool.GetBlocksInfo(), (std::vector<Shape>{Shape::CC, Shape::A}));
    EXPECT_EQ(pool.GetMaxBlocksCount(), 3);
    EXPECT_EQ(BlockPool::BlockMatrixSize, 5);
}

TEST(BlockTest, CountsItsSquaresAndStartsPlaceable) {
    const Block corner(Shape::D, nullptr, GridFromRows({"XX", ".X"}));
    EXPECT_EQ(corner.GetSquaresCount(), SquaresCount::Three);
    EXPECT_TRUE(corner.CanBePlacedOnBoard());
    EXPECT_EQ(corner.GetShapeMask().GetSquaresCount(), 3);

    const Block six(Shape::D6, nullptr, GridFromRows({"XXX", "XXX"}));
    // The enum's value equals the number of squares, even for a count checked by number instead of
    // by name.
    EXPECT_EQ(static_cast<int>(six.GetSquaresCount()), 6);
}

// Saved games hold these numbers, so a new shape must not shift the existing ones. A sound value
// without a name falls back to its number as text.
TEST(ShapeTest, ValuesAreTheSavedNumbers) {
    EXPECT_EQ(static_cast<int>(Shape::Invalid), -1);
    EXPECT_EQ(static_cast<int>(Shape::CC), 4);
    EXPECT_EQ(static_cast<int>(Shape::CCC), 5);
    EXPECT_EQ(static_cast<int>(Shape::CCCC), 6);
    EXPECT_EQ(static_cast<int>(Shape::D10), 17);
    EXPECT_EQ(static_cast<int>(Shape::ZZ), 30);
    EXPECT_EQ(SoundName(Sound::FillBlockPool), "FillBlockPool");
    EXPECT_EQ(SoundName(static_cast<Sound>(42)), "42");
}

TEST(GameModelTest, MakesAnEmptyGameOfEightAndThree) {
    GameModel model;
    EXPECT_EQ(model.GetBoard().GetSize(), 8);
    EXPECT_EQ(model.GetBoard().CountFreeCells(), 64);
    EXPECT_EQ(model.GetBlockPool().GetMaxBlocksCount(), 3);
    EXPECT_TRUE(model.GetBlockPool().IsEmpty());
    EXPECT_EQ(model.GetHeader().CurrentScore, 0);
    EXPECT_EQ(model.GetHeader().BestScore, 0);

    Header& header = model.GetHeader();
    header.AddScore(15);
    header.AddScore(10);
    header.SetBestScore(40);
    EXPECT_EQ(header.CurrentScore, 25);
    // Resetting clears only the current score, 15 + 10 = 25, and leaves the best score at 40.
    header.ResetScore();
    EXPECT_EQ(header.CurrentScore, 0);
    EXPECT_EQ(header.BestScore, 40);
}

} // namespace
} // namespace BlockPuzzle
