// The tutorial on the real game controller with recording views: the three preset boards
// (the block fits only at the gap, the lines it completes, the score), and the hand of a
// hand-led step on a stepped clock (its movement, its pause while the block is held, its
// 0.4 s comeback and that comeback cancelled by a second pick-up), up to the step's end.
#include "game/rules/BlockPoolController.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/Tutorial/TutorialBoards.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <ostream>
#include <string>
#include <vector>

namespace TutorialTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// Plays the tutorial's preset boards and its guiding hand on a full session whose views only
// record. Cells are numbered row by row on an 8 by 8 board, and the line helpers produce the same
// numbers the board reports when it clears. The board tests load a preset, find its only move,
// play it and account for score and cells. The hand tests start a step, then alternate between
// touching the block and advancing the clock, because the hand's movement, its return and the
// step's end all depend on elapsed time.
std::vector<int> Row(int row) {
    std::vector<int> cells;
    for (int column = 0; column < 8; ++column) {
        cells.push_back(row * 8 + column);
    }
    return cells;
}

// Going down one row adds 8, so column 2 is 2, 10, 18 and so on to 58.
std::vector<int> Column(int column) {
    std::vector<int> cells;
    for (int row = 0; row < 8; ++row) {
        cells.push_back(row * 8 + column);
    }
    return cells;
}

class TutorialSession : public ::testing::Test {
protected:
    // The running record lives in a singleton shared by all tests, so it is cleared on both sides:
    // a leftover would break the check that the tutorial keeps none. Both bodies run while the
    // context and the session exist.
    TutorialSession() { GameInfoController::Instance().ClearGameInfo(); }
    ~TutorialSession() override { GameInfoController::Instance().ClearGameInfo(); }

    int Score() { return _session.Game().GetModel()->GetHeader().CurrentScore; }
    std::vector<int> Highlighted() {
        return _session.Game().GetBoardController()->GetCurrentlyHighlightedCellsIndices();
    }
    // The tutorial offers a single block, and it sits in the middle slot.
    FakeBlockView* Block() { return _session.View.Pool.At(FakeBlockPoolView::Middle); }

    BpTest::EngineTestContext _context;
    // Built from the context, so it must stay declared after it.
    SessionHarness _session{_context.Context()};
};

// The boards ------------------------------------------------------------------------------

struct BoardCase {
    const char* Name;
    // A function instead of a finished board, so the preset is built inside the running test and
    // not while the parameter list is being set up.
    GameInfo (*Make)();
    Shape Block;
    std::vector<int> Gap;                ///< the block's cells at the only place it fits
    std::vector<std::vector<int>> Lines; ///< cleared by the drop, in the board's order
    std::int32_t Score;                  ///< squares plus lines
};

// GoogleTest uses this to print a parameter, which keeps failure messages to the case's name.
std::ostream& operator<<(std::ostream& out, const BoardCase& c) { return out << c.Name; }

class TutorialBoardTest : public TutorialSession, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(TutorialBoardTest, TheBlockFitsOnlyAtTheGapAndClearsTheListedLines) {
    const BoardCase& c = GetParam();
    const GameInfo preset = c.Make();
    ASSERT_EQ(preset.BoardInfo.size(), 64u);
    EXPECT_EQ(preset.BlocksInfo, std::vector<Shape>{c.Block});
    EXPECT_EQ(preset.CurrentScore, 0);
    EXPECT_FALSE(preset.IsReviveAvailable);
    EXPECT_FALSE(preset.CurrentDifficultyLevel);

    _session.Game().Initialize(true);
    _session.Game().SetGameState(preset);
    const std::vector<PlannedMove> moves = ListMoves(_session.Game());
    ASSERT_EQ(moves.size(), 1u) << "one block, one place";
    // A move may list its cells in another order than the table, which is ascending, so they are
    // sorted before comparing.
    std::vector<int> cells = moves[0].Cells;
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, c.Gap);

    // Loading the board may already have recorded calls; emptying the list leaves only what the
    // drop clears.
    _session.View.Board.ClearCellsCalls.clear();
    ASSERT_TRUE(PlayMove(_session, moves[0]));
    std::vector<std::vector<int>> cleared;
    for (const FakeBoardView::ClearCellsCall& call : _session.View.Board.ClearCellsCalls) {
        cleared.push_back(call.Cells);
    }
    // The order counts as well: in the third case both rows have to come before both columns.
    EXPECT_EQ(cleared, c.Lines);
    EXPECT_EQ(Score(), c.Score);
    EXPECT_EQ(_session.Canvas.Header.ShownScore, c.Score);
    EXPECT_TRUE(_session.Canvas.ScoreBubbles.empty()) << "the tutorial shows no score bubble";
    EXPECT_EQ(_session.Game().GetBlockPoolController()->BlocksCount(), 0) << "no refill";
    EXPECT_EQ(GameInfoController::Instance().GetGameInfo(), nullptr) << "no running record";
    // The invisible cells stay: only the listed lines were freed.
    int freed = 0;
    for (const auto& line : c.Lines) {
        freed += static_cast<int>(line.size());
    }
    // In the third case two rows and two columns make 32 entries, but cells 27, 28, 35 and 36 are
    // in two lines each, so only 28 distinct cells are freed. Parallel lines share nothing.
    const int shared = c.Lines.size() == 4 ? 4 : 0; // rows and columns of the square cross
    int occupiedBefore = 0;
    for (const BoardCellInfo& cell : preset.BoardInfo) {
        occupiedBefore += cell.IsFree ? 0 : 1;
    }
    const int squares = static_cast<int>(c.Gap.size());
    // The first board has 61 occupied cells; the block adds 3 and three columns free 24, which
    // leaves 40.
    EXPECT_EQ(std::popcount(_session.Game().GetModel()->GetBoard().GetOccupiedMask()),
              occupiedBefore + squares - (freed - shared));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialBoardTest,
    ::testing::Values(
        BoardCase{"First", &TutorialBoards::MakeFirstStepGameInfo, Shape::CC, {34, 35, 36},
                  {Column(2), Column(3), Column(4)}, 3 + 60},
        BoardCase{"Second", &TutorialBoards::MakeSecondStepGameInfo, Shape::C, {18, 26, 34},
                  {Row(2), Row(3), Row(4)}, 3 + 60},
        BoardCase{"Third", &TutorialBoards::MakeThirdStepGameInfo, Shape::DDD, {27, 28, 35, 36},
                  {Row(3), Row(4), Column(3), Column(4)}, 4 + 100}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TutorialSession, TheFirstBoardShowsBlueSquaresInItsThreeColumnsOnly) {
    const GameInfo preset = TutorialBoards::MakeFirstStepGameInfo();
    for (int index = 0; index < 64; ++index) {
        const BoardCellInfo& cell = preset.BoardInfo[static_cast<std::size_t>(index)];
        const int row = index / 8;
        const int column = index % 8;
        const bool gapColumn = column >= 2 && column <= 4;
        // For example, index 34 is row 4, column 2 and has to be free, while index 26 above it is
        // occupied and blue.
        EXPECT_EQ(cell.IsFree, gapColumn && row == 4) << index;
        if (!cell.IsFree) {
            EXPECT_EQ(cell.SquareSpriteName, gapColumn ? "blue_square.png" : "") << index;
        }
    }
}

// The hand ----------------------------------------------------------------------------------

class TutorialHandTest : public TutorialSession {
protected:
    TutorialHandTest() {
        // The template is a factory, and counting its calls tells a hand that was hidden and shown
        // again from one that was newly made. It has to be set before a step starts.
        _session.Tutorial().HandPointerTemplate = [this] {
            ++_handsMade;
            return Engine::GameObject::Create("Hand");
        };
        _session.Game().Initialize(true);
    }

    void StartFirstStep() {
        // The hand aims at 35, the middle of the three highlighted gap cells.
        _session.Tutorial().StartTutorialStep(TutorialBoards::MakeFirstStepGameInfo(), 35, {34, 35, 36});
    }
    Engine::GameObject* Hand() { return _session.Tutorial().HandPointer.Get(); }
    // The null check comes first because there may be no hand at all, before a step or without a
    // template.
    bool HandShown() { return Hand() != nullptr && Hand()->IsActiveSelf(); }
    // Needs an existing hand, as the pointer is used unchecked; call it only where the hand is
    // known to be there.
    Engine::Vector3 HandAt() { return Hand()->GetTransform()->GetPosition(); }

    int _handsMade = 0;
};

TEST_F(TutorialHandTest, TheHandMovesFromTheBlockToTheTargetOverTwoSecondsAndStartsOver) {
    StartFirstStep();
    TutorialController& tutorial = _session.Tutorial();
    ASSERT_TRUE(HandShown());
    EXPECT_EQ(_handsMade, 1);
    const Engine::Vector3 from = _session.View.Pool.GetMiddleBlockPosition();
    const Engine::Vector3 to = _session.View.Board.GetCellPositionByIndex(35);
    EXPECT_EQ(tutorial.FromPosition, from);
    EXPECT_EQ(tutorial.ToPosition, to);
    // The hand takes only x and y from the block; its depth stays at -50 during the whole
    // movement.
    EXPECT_EQ(HandAt(), (Engine::Vector3{from.x, from.y, -50.0f}));
    EXPECT_EQ(Highlighted(), (std::vector<int>{36, 35, 34})) << "the board keeps its list last entry first";
    EXPECT_EQ(_session.Game().GetModel()->GetBlockPool().GetBlocksInfo(), std::vector<Shape>{Shape::CC});

    _session.StepSeconds(1.0f);
    const Engine::Vector3 half = HandAt();
    EXPECT_GT(half.x, from.x + 0.5f * (to.x - from.x)) << "eased out: past the middle after half the time";
    EXPECT_LT(half.x, to.x);
    EXPECT_EQ(half.z, -50.0f);
    // The extra frame carries the clock past the two seconds, so the position belongs to the
    // second round and lies behind the halfway one.
    _session.StepSeconds(1.0f + SessionHarness::FrameTime);
    EXPECT_LT(HandAt().x, half.x) << "after 2 s it starts over from the block";
    EXPECT_TRUE(tutorial.IsHandPointerMoving());
}

TEST_F(TutorialHandTest, PickingTheBlockUpHidesTheHandAndItComesBackFourTenthsAfterTheReturn) {
    StartFirstStep();
    TutorialController& tutorial = _session.Tutorial();
    _session.StepSeconds(0.5f);
    Block()->Select();
    EXPECT_FALSE(HandShown());
    EXPECT_FALSE(tutorial.IsHandPointerMoving());
    _session.StepSeconds(1.0f);
    EXPECT_FALSE(HandShown()) << "hidden for as long as the block is held";

    // Release answers false when the block was not placed, and the return to the pool is what
    // starts the wait for the hand.
    ASSERT_FALSE(Block()->Release()) << "released off the board: the block flies back";
    // 0.35 s is still inside the 0.4 s wait; the further 0.1 s makes 0.45 s and brings the hand
    // back.
    _session.StepSeconds(0.35f);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(tutorial.IsHandPointerResumePending());
    _session.StepSeconds(0.1f);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(tutorial.IsHandPointerMoving());
    EXPECT_EQ(_handsMade, 1) << "the same hand comes back";
    const Engine::Vector3 from = tutorial.FromPosition;
    // Only about 0.05 s of the new movement has passed, so a hand that had resumed where it
    // stopped, or kept moving while hidden, could be too far along.
    EXPECT_LT(HandAt().x - from.x, 0.5f * (tutorial.ToPosition.x - from.x)) << "from the block again";
}

TEST_F(TutorialHandTest, ASecondPickUpBeforeTheComebackCancelsIt) {
    StartFirstStep();
    TutorialController& tutorial = _session.Tutorial();
    Block()->Select();
    ASSERT_FALSE(Block()->Release());
    // Halfway through the 0.4 s wait, so a comeback is still pending when the block is picked up
    // again.
    _session.StepSeconds(0.2f);
    Block()->Select();
    EXPECT_FALSE(tutorial.IsHandPointerResumePending());
    // Far longer than the 0.2 s that were left, so a comeback that was not cancelled would show up
    // here.
    _session.StepSeconds(1.0f);
    EXPECT_FALSE(HandShown()) << "the cancelled comeback does not show the hand under the finger";
    EXPECT_FALSE(tutorial.IsHandPointerMoving());

    ASSERT_FALSE(Block()->Release());
    // The second return starts a fresh wait of the full 0.4 s.
    _session.StepSeconds(0.45f);
    EXPECT_TRUE(HandShown());
    EXPECT_TRUE(tutorial.IsHandPointerMoving());
}

TEST_F(TutorialHandTest, TheDropAtTheGapEndsTheStepOneSecondLater) {
    StartFirstStep();
    TutorialController& tutorial = _session.Tutorial();
    // A copy of the handle, because the controller's own may be changed; this one still tells
    // whether that particular object exists.
    const Engine::Handle<Engine::GameObject> hand = tutorial.HandPointer;
    const std::vector<PlannedMove> moves = ListMoves(_session.Game());
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_TRUE(PlayMove(_session, moves[0]));
    _session.StepFrame();
    EXPECT_FALSE(hand.IsValid()) << "the hand goes with the landing";
    EXPECT_FALSE(tutorial.IsHandPointerResumePending());
    EXPECT_TRUE(Highlighted().empty()) << "the gap is no longer highlighted";
    EXPECT_FALSE(tutorial.IsTutorialStepComplete);
    // One frame and 0.8 s fall short of the second. With the next 0.2 s the frame stepped earlier
    // puts the total just past it.
    _session.StepSeconds(0.8f);
    EXPECT_FALSE(tutorial.IsTutorialStepComplete);
    _session.StepSeconds(0.2f);
    EXPECT_TRUE(tutorial.IsTutorialStepComplete);
}

TEST_F(TutorialHandTest, StartingAStepAgainReplacesTheHandAndWithoutATemplateThereIsNone) {
    StartFirstStep();
    const Engine::Handle<Engine::GameObject> first = _session.Tutorial().HandPointer;
    // Starting again without finishing the first step must not leave two hands behind, so the old
    // object has to go and the factory is called a second time.
    StartFirstStep();
    _session.StepFrame();
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(HandShown());
    EXPECT_EQ(_handsMade, 2);

    // The old hand is removed before the template, so the null check after the next start cannot
    // meet a leftover.
    _session.Tutorial().DestroyTutorialHandPointer();
    _session.Tutorial().HandPointerTemplate = nullptr;
    StartFirstStep();
    EXPECT_EQ(Hand(), nullptr) << "the step runs without a hand";
    EXPECT_EQ(_session.Game().GetModel()->GetBlockPool().GetBlocksInfo(), std::vector<Shape>{Shape::CC});
    // Picking up and returning the block runs the hiding and the comeback without a hand; 0.5 s is
    // past the 0.4 s wait, so both must cope with a null pointer.
    Block()->Select();
    ASSERT_FALSE(Block()->Release());
    _session.StepSeconds(0.5f);
    EXPECT_EQ(Hand(), nullptr);
}

} // namespace TutorialTest
