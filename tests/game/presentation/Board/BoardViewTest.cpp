// The board view on the real game scene, headless: the grid it draws, what the board
// rules' preview and clearing show, and when each square goes (the clock is stepped in
// small frames so the staggering can be read off).
#include "../GameSceneTestSupport.h"

#include "game/presentation/Board/Square.h"
#include "game/presentation/Skins/BlockSpriteChangeController.h"
#include "game/presentation/Board/BoardCellView.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameController.h"
#include "game/rules/Utils.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "../PresentationTestSupport.h"

#include "Plinth/Utilities/SpriteLayout/SpriteHorizontalLayout.h"

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <set>
#include <vector>

namespace {

using BlockPuzzle::BoardCellView;
using BlockPuzzle::BoardView;
using BlockPuzzle::GameStartAnimationType;
using BlockPuzzle::Shape;
using BlockPuzzle::Sound;
using Engine::Vector3;

// Checks where the board view puts its cells and when its squares appear, fade and go. The timing
// tests share one method: a show or a clearing is started, WatchDestructions steps the clock in
// frames of this length, and the moment each square starts to tween is compared with a computed
// time. A start can be noticed up to one frame late, so the tolerances are built from this value.
// Sounds are stamped with the same engine clock by TimedSoundPlayer. Preview and highlight tests
// call the board rules directly, without a drag.
constexpr float SmallFrame = 0.005f;

// Notes each sound together with the game time of the request, in order of arrival. The tests hand
// the board a pointer to a local instance, so they set the pointer back to null before that
// instance goes out of scope.
class TimedSoundPlayer : public BlockPuzzle::ISoundPlayer {
public:
    void PlaySound(Sound sound) override { Played.push_back({sound, Engine::Time::GetTime()}); }
    struct Entry {
        Sound Played;
        float Time;
    };
    std::vector<Entry> Played;
};

class BoardViewTest : public ::testing::Test {
protected:
    BoardView& Board() { return _scene.Board(); }
    BoardCellView& Cell(int index) { return *Board().GetCell(index); }

    // Turns indices into the interface pointers that the board rules take, keeping their order.
    std::vector<BlockPuzzle::IBoardCellView*> CellViews(const std::vector<int>& indices) {
        std::vector<BlockPuzzle::IBoardCellView*> cells;
        for (int index : indices) {
            cells.push_back(Board().GetCell(index));
        }
        return cells;
    }
    int PreviewSquares(int cell) {
        int count = 0;
        for (BlockPuzzle::Square* square : Cell(cell).GetChildSquares()) {
            count += square->IsPreview ? 1 : 0;
        }
        return count;
    }
    // Takes the cell's first child object, not its list of squares. The list drops a square as
    // soon as it is marked as going, while the object remains until it is destroyed. Null for an
    // empty cell.
    BlockPuzzle::BlockSpriteChangeController* LookOfFirst(int cell) {
        Engine::GameObject* first = Cell(cell).GetFirstChild();
        return first != nullptr ? first->GetComponent<BlockPuzzle::BlockSpriteChangeController>() : nullptr;
    }

    /// Steps small frames for `seconds` and gives, per watched cell, the game time since
    /// `origin` (default: now) at which the square it held when this was called began its
    /// destroy animation.
    std::map<int, float> WatchDestructions(const std::vector<int>& cells, float seconds, float origin = -1.0f) {
        // Handles are kept because squares may be destroyed during the watch; Get then gives null
        // and the square is skipped. The set is fixed at the start, and a cell that is empty then
        // has no entry in the result.
        std::map<int, Engine::Handle<Engine::GameObject>> squares;
        for (int cell : cells) {
            if (Engine::GameObject* first = Cell(cell).GetFirstChild()) {
                squares[cell] = first->GetHandle();
            }
        }
        // A negative origin stands for "now", since game times are not negative. A test that has
        // already stepped part of a show passes the show's own start instead.
        const float start = origin >= 0.0f ? origin : Engine::Time::GetTime();
        std::map<int, float> started;
        for (float t = 0.0f; t < seconds; t += SmallFrame) {
            _scene.StepExactly(SmallFrame);
            for (const auto& [cell, handle] : squares) {
                Engine::GameObject* square = handle.Get();
                // Only the first frame with a tween is recorded. IsTweening cannot tell one tween
                // from another, so the watch has to begin when no earlier tween, such as a fade,
                // is still running on the square.
                if (square != nullptr && !started.count(cell) && Tween::IsTweening(Tween::TargetKey(square))) {
                    started[cell] = Engine::Time::GetTime() - start;
                }
            }
        }
        return started;
    }

    Engine::ScopedLogMute _mute;
    PresentationTest::GameSceneFixture _scene;
};

const std::vector<std::string> Empty(8, "........");

TEST_F(BoardViewTest, TheGridIsCentredOnTheBoardWithCornerPicturesAndCellSizedColliders) {
    _scene.Step();
    const float c = Board().CellSize;
    ASSERT_GT(c, 0.0f);
    EXPECT_EQ(Board().GetCellsCount(), 64);
    const Vector3 board = Board().GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(board.y, Board().YPosition);
    EXPECT_EQ(Board().InitialPosition, board);
    for (int index : {0, 7, 27, 56, 63}) {
        const int row = index / 8;
        const int column = index % 8;
        const Vector3 at = Board().GetCellPositionByIndex(index);
        // 3.5 is the middle of columns 0 to 7, and rows count downwards while y grows upwards.
        // Cell 27 is row 3, column 3, so it lies half a cell left of the centre and half a cell
        // above it.
        EXPECT_NEAR(at.x, board.x + (static_cast<float>(column) - 3.5f) * c, 1e-4f) << index;
        EXPECT_NEAR(at.y, board.y + (3.5f - static_cast<float>(row)) * c, 1e-4f) << index;
    }
    // An index outside 0 to 63 gives the zero vector, which is not a distinct error sign: a caller
    // has to check the index itself.
    EXPECT_EQ(Board().GetCellPositionByIndex(64), Vector3{});
    EXPECT_EQ(Board().GetCellPositionByIndex(-1), Vector3{});
    // The board's row layout placed the cells once and then let them be.
    const auto* layout = Board().GetGameObject()->GetComponent<Plinth::Utilities::SpriteHorizontalLayout>();
    ASSERT_NE(layout, nullptr);
    // The layout component switches itself off after its one pass. Were it still active, it could
    // move the cells again in later frames, which the five steps below would reveal.
    EXPECT_FALSE(layout->IsEnabled());
    _scene.Step(5);
    EXPECT_NEAR(Board().GetCellPositionByIndex(0).x, board.x - 3.5f * c, 1e-4f);

    // The cells' own pictures as drawn: the corners and the central one.
    auto pictureOf = [&](int index) {
        return Engine::SpriteName(Cell(index).GetGameObject()->GetComponent<Engine::SpriteRenderer>()->GetSprite());
    };
    EXPECT_EQ(Engine::SpriteName(Board().GetBoardCellSpriteByCellPosition(0, 0, 8, false)),
              Engine::SpriteName(BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("BoardCells/top_left")));
    EXPECT_EQ(Engine::SpriteName(Board().GetBoardCellSpriteByCellPosition(3, 4, 8, true)),
              Engine::SpriteName(BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("BoardCells/tutorial_central")));
    // Cell 0 is a corner and has a picture of its own. Cell 1 lies on the edge and cell 35 inside,
    // and these two share the central picture.
    EXPECT_NE(pictureOf(0), pictureOf(1));
    EXPECT_EQ(pictureOf(1), pictureOf(35));

    // A cell's collider covers exactly the cell.
    auto* collider = Cell(27).GetGameObject()->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider's size is in local units, so it is multiplied by the cell's world scale before
    // it is compared with the cell size.
    const float side = collider->GetSize().x * Cell(27).GetTransform()->GetLossyScale().x;
    EXPECT_NEAR(side, c, 1e-4f);
    auto* background = Board().GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(background->GetDrawMode(), Engine::SpriteDrawMode::Sliced);
    // BorderOffset is added once to the whole width of eight cells, not once per side.
    EXPECT_NEAR(background->GetSize().x, c * 8 + BoardView::BorderOffset, 1e-4f);
}

TEST_F(BoardViewTest, ACornerCellWithoutItsOwnPictureShowsTheCentralOne) {
    // Registering null under the phone path makes the corner picture unavailable, so the lookup
    // has to fall back.
    Engine::Resources::RegisterSprite("Textures/Phone/BoardCells/top_left", nullptr);
    const Engine::Sprite fallback = Board().GetBoardCellSpriteByCellPosition(0, 0, 8, false);
    EXPECT_EQ(fallback, BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("BoardCells/central"));
}

TEST_F(BoardViewTest, DrawingTheBoardAgainReplacesItsCells) {
    _scene.Step();
    // The handle outlives the cell and can report that it is gone, which the old raw pointer could
    // not.
    const Engine::Handle<BoardCellView> old(Board().GetCell(0));
    _scene.Game().Initialize(false); // the play state after the tutorial draws a new board
    _scene.Step();
    EXPECT_FALSE(old.IsValid());
    // Exactly 64 children: the old cells have been destroyed and not just covered by new ones,
    // which would make 128.
    EXPECT_EQ(Board().GetGameObject()->GetChildCount(), 64u);
    EXPECT_NE(Board().GetCell(0), nullptr);
}

TEST(BoardRedrawTest, ASecondDrawingOnATabletKeepsTheCellsOnTheBoard) {
    Engine::ScopedLogMute mute;
    // The screen is configured in the argument, so the tablet layout is in force before the scene
    // is built.
    PresentationTest::GameSceneFixture scene(
        PresentationTest::ConfigureScreen(PresentationTest::TabletLayout, false));
    scene.Step();
    BoardView& board = scene.Board();
    // The test needs a board away from the origin. At the origin, cells placed relative to the
    // wrong point would still land correctly and the checks below would prove nothing.
    ASSERT_GT(std::fabs(board.GetTransform()->GetPosition().y), 0.1f) << "a tablet's board sits off the centre";
    scene.Game().Initialize(true); // the board is drawn again where it already is
    scene.Step();
    const Vector3 at = board.GetTransform()->GetPosition();
    const float c = board.CellSize;
    for (int index : {0, 27, 63}) {
        const Vector3 cell = board.GetCellPositionByIndex(index);
        // Cells are measured against the board's present position. An offset applied a second time
        // on redrawing would move the cells off the board by that amount.
        EXPECT_NEAR(cell.x, at.x + (static_cast<float>(index % 8) - 3.5f) * c, 1e-4f) << index;
        EXPECT_NEAR(cell.y, at.y + (3.5f - static_cast<float>(index / 8)) * c, 1e-4f) << index;
    }
}

TEST_F(BoardViewTest, ThePreviewShowsHalfTransparentSquaresAndTheLinesItWouldComplete) {
    _scene.SetBoard({"XXXXXX..", "........", "........", "........", "........", "........", "........", "........"},
                    {Shape::CC});
    _scene.Step();
    const Engine::Sprite sprite = BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square");
    // Cells 0 to 5 are placed and 6 and 7 are only previewed; together they fill row 0, so all
    // eight squares have to be highlighted, the two preview squares included.
    _scene.Rules().CreateSquaresAndLinesPreview(CellViews({6, 7}), sprite);
    ASSERT_EQ(PreviewSquares(6), 1);
    auto* preview = Cell(6).GetFirstChild()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(preview->GetColor().a, BoardCellView::PreviewSquareAlpha);
    EXPECT_FLOAT_EQ(Cell(6).GetFirstChild()->GetTransform()->GetPosition().z, BoardCellView::SquareZPosition);
    for (int cell = 0; cell < 8; ++cell) {
        EXPECT_TRUE(LookOfFirst(cell)->isHighlighted) << cell;
    }
    _scene.Step(); // the highlight shows a frame later
    // Kept for the comparison after the preview is removed. It has to be read after the step,
    // because before it the renderer may still show the normal picture.
    const Engine::Sprite highlighted = Cell(0).GetFirstChild()->GetComponent<Engine::SpriteRenderer>()->GetSprite();

    _scene.Rules().DestroyCellsAndLinesPreview(CellViews({6, 7}), false);
    EXPECT_EQ(PreviewSquares(6), 0);
    EXPECT_EQ(PreviewSquares(7), 0);
    EXPECT_FALSE(LookOfFirst(0)->isHighlighted);
    // No frame is stepped after the removal: the normal picture is back at once, unlike the
    // highlight, which needed a frame to show.
    EXPECT_NE(Cell(0).GetFirstChild()->GetComponent<Engine::SpriteRenderer>()->GetSprite(), highlighted);
    EXPECT_TRUE(_scene.Rules().GetCurrentlyCompleteLines().empty());
}

TEST_F(BoardViewTest, RemovingThePreviewOfACellKeepsItsPlacedSquare) {
    _scene.SetBoard({"X.......", "........", "........", "........", "........", "........", "........", "........"},
                    {Shape::A});
    // The second argument marks the square as a preview. Cell 0 now holds a placed square and a
    // preview together, so the removal has to choose by the flag and not by position.
    Cell(0).CreateChildSquare(nullptr, true);
    ASSERT_EQ(Cell(0).GetChildSquares().size(), 2u);
    Cell(0).RemovePreviewSquare();
    ASSERT_EQ(Cell(0).GetChildSquares().size(), 1u);
    EXPECT_FALSE(Cell(0).GetChildSquares().front()->IsPreview);
    // A second removal finds no preview and must leave the placed square alone, so calling it
    // twice does no harm.
    Cell(0).RemovePreviewSquare();
    EXPECT_EQ(Cell(0).GetChildSquares().size(), 1u) << "no preview left: nothing removed";
}

TEST_F(BoardViewTest, ARowClearsSquareBySquareAndAColumnFollowsATenthLater) {
    _scene.SetBoard({"XXXXXXXX", "X.......", "X.......", "X.......", "X.......", "X.......", "X.......", "X......."},
                    {Shape::A});
    _scene.Step();
    ASSERT_EQ(_scene.Rules().GetCompleteLines(), 2);
    // The corner square belongs to both the row and the column. Its handle lets the end of the
    // test confirm that it was destroyed although two lines claim it.
    const std::vector<Engine::Handle<Engine::GameObject>> corner{Cell(0).GetFirstChild()->GetHandle()};
    // Two lines cleared together pay 30, more than twice the ten points of a single line.
    EXPECT_EQ(_scene.Rules().ClearCompleteLines(), 30);

    const std::vector<int> watched{0, 1, 2, 7, 8, 16, 56};
    const std::map<int, float> started = WatchDestructions(watched, 1.0f);
    // 0.5 / 8 = 0.0625 s per cell. Row 0 runs from 0.0625 s at cell 0 to 0.5 s at cell 7. The
    // column is 0.1 s behind, so cell 8 starts at 0.1 + 0.125 = 0.225 s and cell 56 at 0.6 s.
    const float step = 0.5f / 8.0f;
    // Row 0: cells 0 to 7 at 1, 2, ... 8 steps; column 0 starts 0.1 s later at cell 0 again.
    EXPECT_NEAR(started.at(0), step, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(1), 2 * step, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(2), 3 * step, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(7), 8 * step, SmallFrame + 1e-4f);
    // Cell 0 takes the column's first step although the row has already started it. The column's
    // count therefore begins at the corner, and cell 8 is its second step and not its first.
    EXPECT_NEAR(started.at(8), 0.1f + 2 * step, SmallFrame + 1e-4f) << "the column's second cell";
    EXPECT_NEAR(started.at(16), 0.1f + 3 * step, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(56), 0.1f + 8 * step, SmallFrame + 1e-4f);
    // Every square is marked as going at once; the list is empty, the objects stay a while.
    EXPECT_TRUE(Cell(56).GetChildSquares().empty());
    // The watch has run 1 s, past the last start at 0.6 s. The further wait lets the squares'
    // objects be destroyed as well, which happens some time after they leave the list.
    _scene.StepSeconds(BoardCellView::DelayBeforeDestroyingSquare + 0.3f);
    for (int cell : watched) {
        EXPECT_EQ(Cell(cell).GetFirstChild(), nullptr) << cell;
    }
    EXPECT_FALSE(corner.front().IsValid());
}

TEST(BoardViewSpiral, TheCentreOrderWalksOutClockwiseOverEveryCell) {
    const std::vector<int> order = BoardView::GetCenterSpiralOrder(8);
    ASSERT_EQ(order.size(), 64u);
    // A board of eight has no single middle cell, so the walk starts at 27, the upper left of the
    // four middle ones. The legs grow as 1, 1, 2, 2, 3: right to 28, down to 36, left to 34, up to
    // 18, then right again from 19.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8), (std::vector<int>{27, 28, 36, 35, 34, 26, 18, 19}));
    EXPECT_EQ(order.back(), 56);
    // 64 entries with 64 different values: no cell comes up twice.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 64u);
}

struct StartCase {
    GameStartAnimationType Type;
    int FirstCell; ///< the first cell to go
    int LastCell;  ///< the last to go, at delay + T / 2
};

// Joins the board fixture with a parameter, so one test body runs for each of the start orders
// listed below.
class BoardStartShowTest : public BoardViewTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BoardStartShowTest, EveryOrderEndsHalfTheTimeAfterTheDelay) {
    TimedSoundPlayer sounds;
    Board().SoundPlayer = &sounds;
    _scene.Step();
    const float t0 = Engine::Time::GetTime();
    std::vector<Engine::Sprite> sprites(64, BlockPuzzle::Utils::LoadDeviceSpecificSpriteResource("Blocks/blue_square"));
    // The arguments are a total time of 1.2 s and a delay of 0.5 s. The squares start to go during
    // the first half of the total, 0.6 s, so the last start falls at 0.5 + 0.6 = 1.1 s.
    Board().ShowGameStartAnimation(_scene.Game().GetModel()->GetBoard(), GetParam().Type, sprites, 1.2f, 0.5f);
    for (int cell = 0; cell < 64; ++cell) {
        // Shown, and already on its way out (no longer listed as the cell's square).
        ASSERT_EQ(Cell(cell).GetLiveChildren().size(), 1u) << cell;
        EXPECT_TRUE(_scene.Game().GetModel()->GetBoard().IsCellFree(cell)) << "the model is not touched";
    }
    std::vector<int> all(64);
    for (int i = 0; i < 64; ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    // 1.3 s reaches past the last start at 1.1 s, so each of the 64 cells must have an entry in
    // the result.
    const std::map<int, float> started = WatchDestructions(all, 1.3f);
    ASSERT_EQ(started.size(), 64u);
    // Going from both ends removes two cells per step, so 32 steps of 0.01875 s fill the 0.6 s.
    // The other orders take 64 steps of 0.009375 s.
    const float step = 0.6f / (GetParam().Type == GameStartAnimationType::StartFromTopAndBottom ? 32.0f : 64.0f);
    EXPECT_NEAR(started.at(GetParam().FirstCell), 0.5f + step, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(GetParam().LastCell), 0.5f + 0.6f, SmallFrame + 1e-4f);
    for (const auto& [cell, time] : started) {
        EXPECT_LE(time, 1.1f + SmallFrame + 1e-4f) << cell;
    }
    ASSERT_EQ(sounds.Played.size(), 1u);
    EXPECT_EQ(sounds.Played.front().Played, Sound::GameStarted1);
    // One sound for the whole show, played when the delay ends and not when the show is requested.
    EXPECT_NEAR(sounds.Played.front().Time - t0, 0.5f, SmallFrame + 1e-4f);
    // The board outlives the local sound player, so the pointer must not stay set once this
    // function returns.
    Board().SoundPlayer = nullptr;
}

// From both ends the cells go in pairs that meet in the middle, so cell 32 falls in the last step.
// From the centre the order is the spiral's, first 27 and last 56.
INSTANTIATE_TEST_SUITE_P(Orders, BoardStartShowTest,
                         ::testing::Values(StartCase{GameStartAnimationType::StartFromTop, 0, 63},
                                           StartCase{GameStartAnimationType::StartFromBottom, 63, 0},
                                           StartCase{GameStartAnimationType::StartFromTopAndBottom, 0, 32},
                                           StartCase{GameStartAnimationType::StartFromCenter, 27, 56}));

TEST_F(BoardViewTest, AStartShowWithoutOneSpritePerCellIsLoggedAndIgnored) {
    PresentationTest::LogCapture log;
    // One sprite short of the 64 cells.
    std::vector<Engine::Sprite> sprites(63);
    Board().ShowGameStartAnimation(_scene.Game().GetModel()->GetBoard(), GameStartAnimationType::StartFromTop, sprites,
                                   1.2f, 0.5f);
    EXPECT_EQ(log.Count("ShowGameStartAnimation: squareSprites list is invalid!"), 1);
    // The list is refused as a whole: no cell is filled, not even those that had a sprite.
    for (int cell = 0; cell < 64; ++cell) {
        EXPECT_TRUE(Cell(cell).GetChildSquares().empty());
    }
}

TEST_F(BoardViewTest, TheEndShowFadesTheOccupiedCellsThenClearsThem) {
    TimedSoundPlayer sounds;
    Board().SoundPlayer = &sounds;
    _scene.SetBoard({"XX......", "........", "........", "........", "........", "........", "........", "......XX"},
                    {Shape::A});
    _scene.Step();
    const float t0 = Engine::Time::GetTime();
    // The 2 s split into two halves. The occupied squares fade during the first second and are
    // cleared during the next, spread evenly over their number: 1 s / 4 cells = 0.25 s apart.
    Board().ShowEndOfGameAnimation(2.0f);
    auto alpha = [&](int cell) {
        return Cell(cell).GetFirstChild()->GetComponent<Engine::SpriteRenderer>()->GetColor().a;
    };
    _scene.StepSeconds(0.5f);
    EXPECT_LT(alpha(0), 1.0f);
    EXPECT_GT(alpha(0), BoardCellView::SquareFinalAlpha);
    EXPECT_EQ(Cell(20).GetFirstChild(), nullptr) << "free cells hold nothing to fade";
    // Brings the clock to 1.05 s, after the fade's end at 1 s and before the first square goes at
    // 1.25 s, so the final alpha can be read from squares that still exist.
    _scene.StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(alpha(0), BoardCellView::SquareFinalAlpha) << "exactly the final alpha when the fade ends";
    EXPECT_FLOAT_EQ(alpha(63), BoardCellView::SquareFinalAlpha);
    // Then the four cells go over the second second: at 1.25, 1.5, 1.75 and 2 s.
    const std::map<int, float> started = WatchDestructions({0, 1, 62, 63}, 1.1f, t0);
    EXPECT_NEAR(started.at(0), 1.25f, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(1), 1.5f, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(62), 1.75f, SmallFrame + 1e-4f);
    EXPECT_NEAR(started.at(63), 2.0f, SmallFrame + 1e-4f);
    ASSERT_EQ(sounds.Played.size(), 1u);
    // The sound marks the change from fading to clearing at half time, not the start of the show.
    EXPECT_NEAR(sounds.Played.front().Time - t0, 1.0f, 2 * SmallFrame);
    Board().SoundPlayer = nullptr;
}

} // namespace

namespace {

// With Wood (the default skin) the cell pictures are hidden, the board's wood carrying the
// grid; a highlighted cell (the hint) must still show, and hide again when it ends.
TEST(BoardHighlightTest, AHighlightedCellShowsInTheWoodSkinAndHidesAgainAfterwards) {
    Engine::ScopedLogMute mute;
    PresentationTest::GameSceneFixture scene;
    scene.Step(2);
    auto renderer = [&](int index) {
        return scene.Board().GetCell(index)->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    };
    ASSERT_NE(renderer(21), nullptr);
    // This is the state the hint has to return to, so it is checked before anything is
    // highlighted.
    EXPECT_FALSE(renderer(21)->IsEnabled());

    BlockPuzzle::BoardController* board = scene.Game().GetBoardController();
    board->HighlightCells({21}, true);
    // No frame is stepped in between: the renderer is switched on within the call itself.
    EXPECT_TRUE(renderer(21)->IsEnabled());
    EXPECT_FALSE(renderer(22)->IsEnabled());

    // The hint is ended with the controller's own record of highlighted cells, so cell 21 is
    // hidden again only if the controller remembered it.
    board->HighlightCells(board->GetCurrentlyHighlightedCellsIndices(), false);
    EXPECT_FALSE(renderer(21)->IsEnabled());
}

} // namespace
