// The game session on the real controller with recording views: scoring a drop, the score
// bubble and the 0.8 s game over after it, the hint, the revive offer and its answers, and
// the delayed steps that must not reach a later game.
#include "game/rules/BlockPoolController.h"
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "game/rules/SettingsController.h"

#include "platform/engine/Application.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace GameControllerTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// Two lines at once: the corner block CCC (XX / X.) on cells 0, 1, 8 completes row 0 and
// column 0; every other cell is occupied without a picture, so nothing else clears and the
// 3 by 3 block G fits nowhere afterwards.
const std::vector<std::string> TwoLinesBoard{"..XXXXXX", ".ooooooo", "Xooooooo", "Xooooooo",
                                             "Xooooooo", "Xooooooo", "Xooooooo", "Xooooooo"};
// A cell index is row * 8 + column, so 0 and 1 are the first two cells of row 0 and 8 is the first
// cell of row 1. These are the free cells of TwoLinesBoard, so after the drop only the two cleared
// lines are open: row 0 and column 0 form an L one cell wide.
const std::vector<int> TwoLinesDrop{0, 1, 8};
// One line: the vertical bar C on cells 41, 49, 57 completes row 7 only.
const std::vector<std::string> OneLineBoard{"oooooooo", "oooooooo", "oooooooo", "oooooooo",
                                            "oooooooo", "o.oooooo", "o.oooooo", "X.XXXXXX"};
// Cells 41, 49 and 57 are column 1 of rows 5, 6 and 7. Column 1 becomes full as well, but its
// upper cells carry no picture, so it stays. After the clear only row 7 is free, one row high,
// which leaves no place for G.
const std::vector<int> OneLineDrop{41, 49, 57};
// The hint: the single square A goes to cell 1; the 2 by 2 block DDD then has one place.
const std::vector<std::string> HintBoard{"o.oooooo", "oooooooo", "oooooooo", "ooo..ooo",
                                         "ooo..ooo", "oooooooo", "oooooooo", "oooooooo"};
// Columns 3 and 4 of rows 3 and 4: 3 * 8 + 3 = 27 up to 4 * 8 + 4 = 36. The list is in ascending
// order because the test sorts the highlighted cells before comparing them.
const std::vector<int> HintCells{27, 28, 35, 36};

// A test restores a prepared board and pool, drops blocks through the real controllers, moves time
// forward with StepSeconds and then reads what the fakes recorded. Those recordings add up over a
// whole test, also across a second Restore, so a test that needs a count from one point on clears
// the list there or compares with the total.
class GameControllerTest : public ::testing::Test {
protected:
    // The game record is reached through Instance() and is not a member of this fixture, so one
    // left by an earlier test is cleared before the game is set up. The false selects normal play;
    // the tutorial test calls Initialize again with true.
    void SetUp() override {
        GameInfoController::Instance().ClearGameInfo();
        _session.Game().Initialize(false);
    }

    /// Stores `info` as the saved game and enters the play state, which restores it.
    void Restore(const GameInfo& info) {
        // The saved game has to be stored before EnterPlayState, which reads it there. With
        // nothing stored the same call starts a new game, as the new game test relies on.
        SaveManager::Instance().SaveGame(info);
        _session.Game().EnterPlayState();
        // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and may
        // report further failures that follow from this one.
        ASSERT_TRUE(_session.WaitForInput());
    }

    // Returns the first block with this shape, so with two equal shapes in the pool the earlier
    // one is taken, and nullptr if there is none. The block is looked up again for each drop
    // because refills and restores change what the pool holds.
    std::shared_ptr<Block> PoolBlock(Shape shape) {
        for (const auto& block : _session.Game().GetBlockPoolController()->GetBlocks()) {
            if (block->GetShape() == shape) {
                return block;
            }
        }
        return nullptr;
    }

    /// Drops the pool's block of `shape` on `cells` and lets it land.
    void Drop(Shape shape, const std::vector<int>& cells) {
        const auto block = PoolBlock(shape);
        ASSERT_NE(block, nullptr) << "no such block in the pool";
        // Only the drop and its landing are played here. Steps that the landing puts on a delay,
        // such as the hint, the game over or the revive popup, are still waiting on return, and
        // the tests time them with StepSeconds.
        ASSERT_TRUE(PlayMove(_session, PlannedMove{block, cells}));
    }

    int Score() { return _session.Game().GetModel()->GetHeader().CurrentScore; }
    // Returns a copy, so a test can keep the shapes of one moment and compare them with the pool
    // later, as the restart test of the revive does.
    std::vector<Shape> PoolShapes() { return _session.Game().GetModel()->GetBlockPool().GetBlocksInfo(); }
    std::vector<int> Highlighted() {
        return _session.Game().GetBoardController()->GetCurrentlyHighlightedCellsIndices();
    }

    // Must stay declared before _session: members are built in the order of declaration, and the
    // session takes its engine context from this one. Destruction runs the other way round, so the
    // session goes first.
    BpTest::EngineTestContext _context;
    SessionHarness _session{_context.Context()};
};

// --- scoring -------------------------------------------------------------------------------

TEST_F(GameControllerTest, ADropScoresItsSquaresAndItsLinesAndTwoLinesShowTheBubble) {
    // The extra square A keeps the pool from running empty, so no refill mixes into the result,
    // and it still fits after the clear, so no game over follows. The score is 200 + 3 squares +
    // 10 for one line = 213.
    Restore(MakeGameInfo(OneLineBoard, {Shape::C, Shape::A}, 200));
    Drop(Shape::C, OneLineDrop);
    EXPECT_EQ(Score(), 213);
    EXPECT_TRUE(_session.Canvas.ScoreBubbles.empty());
    // The size is unsigned, so without this check size() - 2 would wrap around on a short list.
    // The last two entries are the squares first and the line after them.
    ASSERT_GE(_session.Canvas.Header.CountUps.size(), 2u);
    const auto& countUps = _session.Canvas.Header.CountUps;
    EXPECT_EQ(countUps[countUps.size() - 2].Add, 3);
    EXPECT_EQ(countUps.back().Add, 10);

    Restore(MakeGameInfo(TwoLinesBoard, {Shape::CCC, Shape::A}, 200));
    Drop(Shape::CCC, TwoLinesDrop);
    // 200 + 3 squares + 30 for the two lines = 233: two lines at once bring more than twice the 10
    // of a single line. The bubble shows the 30 of the lines without the squares.
    EXPECT_EQ(Score(), 233);
    EXPECT_EQ(_session.Canvas.ScoreBubbles, std::vector<std::int32_t>{30});
    EXPECT_FLOAT_EQ(_session.Canvas.ScoreBubbleTimes.back(), 0.8f);
    EXPECT_EQ(_session.View.Board.ClearCellsCalls.size(), 3u) << "row 7 before, row 0 and column 0 now";
    // The running record follows every move.
    EXPECT_EQ(GameInfoController::Instance().GetGameInfo()->CurrentScore, 233);
    EXPECT_EQ(GameInfoController::Instance().GetGameInfo()->BlocksInfo, std::vector<Shape>{Shape::A});
}

TEST_F(GameControllerTest, EmptyingThePoolRefillsItAtOnceWithItsSoundBeforeTheGameOverTest) {
    Restore(MakeGameInfo({"........"}, {Shape::A}, 0));
    // Whatever was played while restoring is dropped here, so the count below covers the drop and
    // its refill alone.
    _session.Sounds.Played.clear();
    Drop(Shape::A, {0});
    EXPECT_EQ(PoolShapes().size(), 3u);
    EXPECT_EQ(std::count(_session.Sounds.Played.begin(), _session.Sounds.Played.end(), Sound::FillBlockPool), 1);
    // The running record must already hold the new set and not the emptied pool, or a game stored
    // now would come back without blocks.
    EXPECT_EQ(GameInfoController::Instance().GetGameInfo()->BlocksInfo, PoolShapes());
    EXPECT_EQ(_session.GetGameOvers(), 0);
}

// --- game over -----------------------------------------------------------------------------

TEST_F(GameControllerTest, AfterABubbleTheGameEndsPointEightSecondsLaterWithoutARevive) {
    Restore(MakeGameInfo(TwoLinesBoard, {Shape::CCC, Shape::G}, 200));
    // The stored best score of 150 lies below the final 233, so reading 233 back at the end shows
    // that the game over replaced it. It is loaded again because ScoreManager works with the value
    // it has read.
    SaveManager::Instance().SaveBestScore({150});
    ScoreManager::Instance().LoadBestScore();
    Drop(Shape::CCC, TwoLinesDrop);
    ASSERT_TRUE(_session.View.Pool.FindView(PoolBlock(Shape::G))->IsGreyed());
    // The two steps enclose the 0.8 s mark: nothing has happened after 0.6 s, and the game has
    // ended after 0.6 + 0.3 = 0.9 s.
    _session.StepSeconds(0.6f);
    EXPECT_EQ(_session.GetGameOvers(), 0);
    _session.StepSeconds(0.3f);
    EXPECT_EQ(_session.GetGameOvers(), 1);
    // The one line test runs with the same ad settings and a lower score, 213 against 233, and
    // does get an offer. What rules it out here is the bubble of the two lines.
    EXPECT_TRUE(_session.Canvas.RevivePopups.empty());
    EXPECT_EQ(_session.Ads.RewardedShows, 0);
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 233);
    EXPECT_FALSE(SaveManager::Instance().LoadGame()) << "the empty record is stored at once";
    EXPECT_EQ(GameInfoController::Instance().GetGameInfo(), nullptr);
}

TEST_F(GameControllerTest, WithOneLineTheReviveRulesApply) {
    Restore(MakeGameInfo(OneLineBoard, {Shape::C, Shape::G}, 200));
    Drop(Shape::C, OneLineDrop);
    // Input is locked from the landing until the popup opens, so no move can slip in while the
    // offer is pending. The revive is marked as used at the same moment and not when the player
    // answers, so a game stored in between does not bring it back.
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    EXPECT_FALSE(GameInfoController::Instance().GetGameInfo()->IsReviveAvailable) << "used by the offer";
    // The popup opens about 1 s after the landing: it is absent at 0.9 s and present at 0.9 + 0.2
    // = 1.1 s.
    _session.StepSeconds(0.9f);
    EXPECT_TRUE(_session.Canvas.RevivePopups.empty());
    _session.StepSeconds(0.2f);
    ASSERT_EQ(_session.Canvas.RevivePopups.size(), 1u);
    EXPECT_EQ(_session.Canvas.RevivePopups[0].Score, 213);
    EXPECT_TRUE(_session.Canvas.IsInputAllowed);
    EXPECT_EQ(_session.GetGameOvers(), 0);
}

// Each case breaks one condition of the offer and keeps the others met, so a failing case name
// points at the condition that was ignored.
struct NoReviveCase {
    const char* Name;
    bool Ready;
    bool Unit;
    bool Available;
    std::int32_t Score;
};

class NoReviveTest : public GameControllerTest, public ::testing::WithParamInterface<NoReviveCase> {};

TEST_P(NoReviveTest, EndsTheGameAtOnce) {
    const NoReviveCase& no = GetParam();
    // The ad settings are in place before the drop because the landing decides between the offer
    // and the end. The game over is then expected without any further step of time, unlike the 0.8
    // s wait after a bubble.
    _session.Ads.Ready = no.Ready;
    _session.Ads.RewardedUnit = no.Unit;
    _session.Ads.RewardedAvailable = no.Available;
    Restore(MakeGameInfo(OneLineBoard, {Shape::C, Shape::G}, no.Score));
    Drop(Shape::C, OneLineDrop);
    EXPECT_EQ(_session.GetGameOvers(), 1);
    EXPECT_TRUE(_session.Canvas.RevivePopups.empty());
}

// The shipped revive threshold is 100: 86 + 13 stays below it.
INSTANTIATE_TEST_SUITE_P(Cases, NoReviveTest,
                         ::testing::Values(NoReviveCase{"AdsNotReady", false, true, true, 200},
                                           NoReviveCase{"NoRewardedUnit", true, false, true, 200},
                                           NoReviveCase{"NoAdLoaded", true, true, false, 200},
                                           NoReviveCase{"BelowThreshold", true, true, true, 86}),
                         [](const ::testing::TestParamInfo<NoReviveCase>& info) { return std::string(info.param.Name); });

// The parameter tells whether the saved game still has its revive.
class RestoredWithoutFitTest : public GameControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RestoredWithoutFitTest, GoesIntoTheGameOverProcessAtOnce) {
    const bool reviveLeft = GetParam();
    // Restore is not used here because it also waits for input, while this test has to look at the
    // state straight after EnterPlayState. G does not fit into the three free cells of the board,
    // and the score of 300 is well above the revive threshold.
    SaveManager::Instance().SaveGame(MakeGameInfo(TwoLinesBoard, {Shape::G}, 300, reviveLeft));
    _session.Game().EnterPlayState();
    if (reviveLeft) {
        EXPECT_EQ(_session.GetGameOvers(), 0);
        _session.StepSeconds(1.1f);
        EXPECT_EQ(_session.Canvas.RevivePopups.size(), 1u);
    } else {
        EXPECT_EQ(_session.GetGameOvers(), 1) << "the saved game already used its revive";
        _session.StepSeconds(1.1f);
        EXPECT_TRUE(_session.Canvas.RevivePopups.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(ReviveLeft, RestoredWithoutFitTest, ::testing::Bool());

// --- the revive ----------------------------------------------------------------------------

class ReviveTest : public GameControllerTest {
protected:
    // Brings the game to an open revive popup with a score of 213. The ad answers have to be
    // chosen before Answer is called; the 1.1 s take the game past the 1 s delay of the popup.
    void Offer() {
        Restore(MakeGameInfo(OneLineBoard, {Shape::C, Shape::G}, 200));
        Drop(Shape::C, OneLineDrop);
        _session.StepSeconds(1.1f);
        ASSERT_EQ(_session.Canvas.RevivePopups.size(), 1u);
        // Taken after the full row has been cleared, so it is the board the player sees behind the
        // popup and the one a revive has to keep.
        _boardBefore = _session.Game().GetModel()->GetBoard().GetState();
    }
    // Calls the callbacks of the last recorded popup. The record stays after an answer, so a test
    // can answer the same offer a second time and check that nothing more happens.
    void Answer(bool yes) {
        const auto& popup = _session.Canvas.RevivePopups.back();
        yes ? popup.OnYes() : popup.OnNo();
    }

    BoardState _boardBefore;
};

TEST_F(ReviveTest, ARewardReplacesTheBlocksWithASolvableSetAndKeepsTheBoard) {
    // With this setting the fake ad gives its reward within Answer, so the checks that follow see
    // the first effects without any step of time.
    _session.Ads.RewardedAnswer = FakeGameAds::Answer::Reward;
    Offer();
    _session.Sounds.Played.clear();
    Answer(true);
    EXPECT_EQ(_session.Ads.RewardedShows, 1);
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    EXPECT_TRUE(PoolShapes().empty()) << "the pool model is emptied at once";
    ASSERT_EQ(_session.View.Pool.ClearWithAnimationCalls.size(), 1u);
    EXPECT_FLOAT_EQ(_session.View.Pool.ClearWithAnimationCalls[0].AnimationTime, 0.5f);

    // The new set arrives about 1.5 s after the reward: the pool is still empty at 1.4 s and
    // filled at 1.6 s. Input stays locked at that point and is back by 1.6 + 0.55 = 2.15 s.
    _session.StepSeconds(1.4f);
    EXPECT_TRUE(PoolShapes().empty());
    _session.StepSeconds(0.2f);
    ASSERT_EQ(PoolShapes().size(), 3u);
    EXPECT_EQ(std::count(_session.Sounds.Played.begin(), _session.Sounds.Played.end(), Sound::FillBlockPool), 1);
    // Checks the new blocks together, since a set of which no block fits would lead straight into
    // the next game over, this time without a revive.
    EXPECT_TRUE(_session.Game().GetBoardController()->CanBlocksBePlacedOnBoard(
        _session.Game().GetBlockPoolController()->GetBlocks()));
    EXPECT_EQ(_session.Game().GetModel()->GetBoard().GetState(), _boardBefore);
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    _session.StepSeconds(0.55f);
    EXPECT_TRUE(_session.Canvas.IsInputAllowed);
    EXPECT_EQ(_session.GetGameOvers(), 0);

    const GameInfo* info = GameInfoController::Instance().GetGameInfo();
    EXPECT_FALSE(info->IsReviveAvailable);
    EXPECT_EQ(info->BlocksInfo, PoolShapes());
    EXPECT_FALSE(_session.Game().ShouldShowRevivePopup()) << "one revive per game";
}

// Accept is the player's answer, ShowStarts tells whether the ad opens at all, and Answer is what
// the ad reports once it is open.
struct EndingCase {
    const char* Name;
    bool Accept;
    bool ShowStarts;
    FakeGameAds::Answer Answer;
};

class ReviveEndingTest : public ReviveTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(ReviveEndingTest, EndsTheGame) {
    const EndingCase& ending = GetParam();
    _session.Ads.RewardedShowStarts = ending.ShowStarts;
    _session.Ads.RewardedAnswer = ending.Answer;
    Offer();
    // Starts after the offer, so only messages caused by the answer are counted. The warning
    // belongs to an accepted ad that did not open; a declined offer asks for no ad and logs
    // nothing.
    SessionLogCapture log;
    Answer(ending.Accept);
    EXPECT_EQ(_session.GetGameOvers(), 1);
    EXPECT_FALSE(SaveManager::Instance().LoadGame());
    EXPECT_EQ(log.Count("could not be shown"), ending.Accept && !ending.ShowStarts ? 1 : 0);
    // A late answer of the same offer changes nothing.
    Answer(true);
    // A pending callback exists only if an ad was left open, so it is tested before the call. The
    // 2 s that follow are longer than the 1.5 s a granted revive needs to refill the pool, so a
    // late revive would show up.
    if (_session.Ads.PendingReward) {
        _session.Ads.PendingReward();
    }
    _session.StepSeconds(2.0f);
    EXPECT_EQ(_session.GetGameOvers(), 1);
    EXPECT_TRUE(_session.View.Pool.ClearWithAnimationCalls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveEndingTest,
                         ::testing::Values(EndingCase{"Declined", false, true, FakeGameAds::Answer::None},
                                           EndingCase{"AdCancelled", true, true, FakeGameAds::Answer::Cancel},
                                           EndingCase{"AdCouldNotShow", true, false, FakeGameAds::Answer::None}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.Name); });

TEST_F(ReviveTest, AnAdAnswerAfterARestartReachesNothing) {
    // RewardedAnswer keeps its default here, which leaves the ad open: its two callbacks are held
    // as PendingReward and PendingCancel for the test to call when it likes.
    Offer();
    Answer(true);
    ASSERT_TRUE(_session.Ads.PendingReward);
    _session.Game().RestartGame();
    const std::vector<Shape> newGame = PoolShapes();
    // Both callbacks still belong to the old offer. A reward that got through would empty and
    // refill the new game's pool, and a cancel would end the new game; the 2.5 s leave time for
    // either to appear.
    _session.Ads.PendingReward();
    _session.Ads.PendingCancel();
    _session.StepSeconds(2.5f);
    EXPECT_EQ(PoolShapes(), newGame);
    EXPECT_TRUE(_session.View.Pool.ClearWithAnimationCalls.empty());
    EXPECT_EQ(_session.GetGameOvers(), 0);
}

TEST_F(ReviveTest, OnlyTheFirstAnswerOfTheAdCounts) {
    Offer();
    Answer(true);
    _session.Ads.PendingReward();
    // Taken by itself a cancel ends the game, as the AdCancelled case shows. After the reward it
    // must be ignored, and the refill still has to come.
    _session.Ads.PendingCancel();
    EXPECT_EQ(_session.GetGameOvers(), 0);
    _session.StepSeconds(2.1f);
    EXPECT_EQ(PoolShapes().size(), 3u);
}

// --- the hint ------------------------------------------------------------------------------

TEST_F(GameControllerTest, TheOnlyPlaceOfTheLastBlockIsHighlightedThreeSecondsLaterUntilTheNextDrop) {
    Restore(MakeGameInfo(HintBoard, {Shape::A, Shape::DDD}));
    Drop(Shape::A, {1});
    // The hint appears 3 s after the landing: nothing at 2.8 s, lit at 2.8 + 0.3 = 3.1 s.
    _session.StepSeconds(2.8f);
    EXPECT_TRUE(Highlighted().empty());
    _session.StepSeconds(0.3f);
    std::vector<int> highlighted = Highlighted();
    std::sort(highlighted.begin(), highlighted.end());
    EXPECT_EQ(highlighted, HintCells);
    EXPECT_TRUE(std::any_of(_session.View.Board.CellSpriteRequests.begin(), _session.View.Board.CellSpriteRequests.end(),
                            [](const FakeBoardView::CellSpriteRequest& request) { return request.Highlight; }));

    // DDD fills the last four free cells, and without pictures nothing clears. All 64 cells are
    // then occupied and the refill can fit nowhere; without a loaded ad no revive offer can
    // follow.
    _session.Ads.RewardedAvailable = false;
    Drop(Shape::DDD, HintCells);
    EXPECT_TRUE(Highlighted().empty()) << "a hint lasts until the next drop";
}

TEST_F(GameControllerTest, NoHintForTwoPlacesOrWhenTheBlockIsPlacedInTime) {
    std::vector<std::string> twoPlaces = HintBoard;
    // Opens cells 54, 55, 62 and 63 as a second 2 by 2 place, so DDD no longer has a single answer
    // to point at.
    twoPlaces[6] = "oooooo..";
    twoPlaces[7] = "oooooo..";
    Restore(MakeGameInfo(twoPlaces, {Shape::A, Shape::DDD}));
    Drop(Shape::A, {1});
    _session.StepSeconds(3.5f);
    EXPECT_TRUE(Highlighted().empty());

    _session.Ads.RewardedAvailable = false;
    Restore(MakeGameInfo(HintBoard, {Shape::A, Shape::DDD}));
    Drop(Shape::A, {1});
    _session.StepSeconds(1.0f);
    Drop(Shape::DDD, HintCells);
    // 1.0 + 2.5 = 3.5 s after the first landing, past the 3 s at which the hint for DDD would have
    // lit up.
    _session.StepSeconds(2.5f);
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(GameControllerTest, AHintOfAnEarlierPoolNeverLightsUpALaterOne) {
    // Rows 1 and 7 stay free for small blocks; DDD still has one place.
    std::vector<std::string> board = HintBoard;
    board[1] = "........";
    board[7] = "........";
    _session.Ads.RewardedAvailable = false;
    Restore(MakeGameInfo(board, {Shape::A, Shape::DDD}));
    Drop(Shape::A, {1});
    // Without this check the test could pass merely because no hint had been started.
    ASSERT_TRUE(_session.Game().HasPendingCalls()) << "the hint for DDD is on its way";
    Drop(Shape::DDD, HintCells);
    ASSERT_EQ(_session.GetGameOvers(), 0) << "the refill must fit for this case to say something";
    // A pool of two singles: after one of them a single block is left again, with many places.
    _session.Game().GetBlockPoolController()->ClearBlockPool();
    _session.Game().FillBlockPool(std::vector<Shape>{Shape::A, Shape::A}, false);
    Drop(Shape::A, {56});
    _session.StepSeconds(3.0f);
    EXPECT_TRUE(Highlighted().empty());
}

// --- delayed steps and later games ---------------------------------------------------------

TEST_F(GameControllerTest, ARestartCancelsTheGameOverThatWasOnItsWay) {
    Restore(MakeGameInfo(TwoLinesBoard, {Shape::CCC, Shape::G}, 200));
    Drop(Shape::CCC, TwoLinesDrop);
    EXPECT_TRUE(_session.Game().HasPendingCalls());
    _session.Game().RestartGame();
    // Well past the 0.8 s of the cancelled game over. Had it run, it would have ended the new game
    // and left no game record, which is why the record is checked as well.
    _session.StepSeconds(2.5f);
    EXPECT_EQ(_session.GetGameOvers(), 0);
    EXPECT_EQ(Score(), 0);
    ASSERT_NE(GameInfoController::Instance().GetGameInfo(), nullptr);
}

TEST_F(GameControllerTest, LeavingTheSceneCancelsWhatWasOnItsWay) {
    Restore(MakeGameInfo(TwoLinesBoard, {Shape::CCC, Shape::G}, 200));
    Drop(Shape::CCC, TwoLinesDrop);
    // From here on the controller is gone and only the session is stepped. A game over that still
    // ran would have removed the stored game, so finding it proves that the delayed call was
    // dropped.
    _session.DestroyGame();
    _session.StepSeconds(1.5f);
    EXPECT_EQ(_session.GetGameOvers(), 0);
    EXPECT_TRUE(SaveManager::Instance().LoadGame()) << "no game over ran after the scene went";
    EXPECT_EQ(ScoreManager::Instance().GetHeaderController(), nullptr) << "the header went with the scene";
}

TEST_F(GameControllerTest, TheStartSequenceOfAnEarlierGameDoesNotReturnInputEarly) {
    _session.Game().RestartGame();
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    // The second game starts at 1.5 s. After 0.7 s more the first game's 2 s are over, at 2.2 s,
    // but the second has run only 0.7 s and keeps the lock. It returns input at 0.7 + 1.4 = 2.1 s
    // of its own time.
    _session.StepSeconds(1.5f);
    _session.Game().RestartGame();
    _session.StepSeconds(0.7f);
    EXPECT_FALSE(_session.Canvas.IsInputAllowed) << "the first game's 2 s mark passed";
    _session.StepSeconds(1.4f);
    EXPECT_TRUE(_session.Canvas.IsInputAllowed);
}

TEST_F(GameControllerTest, EachNewGameDrawsALevelRunsTheStartSequenceAndCountsOneGame) {
    _session.Game().EnterPlayState();
    EXPECT_EQ(_session.Analytics.ScreenChanges, 1);
    EXPECT_EQ(_session.Analytics.GameStarts, 1);
    EXPECT_EQ(_session.Game().GetSettingsController()->GetSettings().GetGamesCount(), 1);
    EXPECT_EQ(PoolShapes().size(), 3u);
    ASSERT_EQ(_session.View.Board.StartAnimationCalls.size(), 1u);
    EXPECT_EQ(_session.View.Board.StartAnimationCalls[0].SpritesCount, 64u);
    // The animations follow each other: the board starts at 0.5 s and runs 1.2 s, up to 1.7 s,
    // which is the delay of the pool. The pool adds 0.3 s and ends at 2.0 s, when input returns. A
    // change to one of these times has to keep the others in step.
    EXPECT_FLOAT_EQ(_session.View.Board.StartAnimationCalls[0].AnimationTime, 1.2f);
    EXPECT_FLOAT_EQ(_session.View.Board.StartAnimationCalls[0].Delay, 0.5f);
    ASSERT_EQ(_session.View.Pool.StartAnimationCalls.size(), 1u);
    EXPECT_FLOAT_EQ(_session.View.Pool.StartAnimationCalls[0].AnimationTime, 0.3f);
    EXPECT_FLOAT_EQ(_session.View.Pool.StartAnimationCalls[0].Delay, 1.7f);
    const GameInfo* info = GameInfoController::Instance().GetGameInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsReviveAvailable);
    EXPECT_EQ(info->CurrentDifficultyLevel, _session.Game().GetBlockSetGenerator()->GetCurrentDifficultyLevelName());
    EXPECT_FALSE(info->CurrentDifficultyLevel->empty());

    _session.Game().RestartGame();
    EXPECT_EQ(_session.Game().GetSettingsController()->GetSettings().GetGamesCount(), 2);
    EXPECT_EQ(_session.Analytics.GameStarts, 2);
}

TEST_F(GameControllerTest, ARestoredPoolWithoutUsableShapesGetsAGeneratedSet) {
    SessionLogCapture log;
    // The empty shape list stands for a saved pool that cannot be used. Only the blocks are
    // replaced; the saved score of 40 stays, and the empty pool must not count as a game over.
    GameInfo info = MakeGameInfo({"X......."}, {}, 40);
    Restore(info);
    EXPECT_EQ(PoolShapes().size(), 3u);
    EXPECT_EQ(Score(), 40);
    EXPECT_EQ(_session.GetGameOvers(), 0);
    EXPECT_EQ(log.Count("no usable block"), 1);
}

TEST_F(GameControllerTest, RestoringKeepsTheSavedLevelAndAnUnknownNameKeepsTheDrawnOne) {
    const std::string drawn = _session.Game().GetBlockSetGenerator()->GetCurrentDifficultyLevelName();
    // Picks a level that differs from the drawn one, so the check cannot pass by chance when the
    // draw already matches the saved name.
    const std::string other = drawn == "Hard" ? "Easy" : "Hard";
    Restore(MakeGameInfo({}, {Shape::A}, 0, true, other));
    EXPECT_EQ(_session.Game().GetBlockSetGenerator()->GetCurrentDifficultyLevelName(), other);
    // An unknown name leaves the level that is in force, which here is the one set by the restore
    // above.
    Restore(MakeGameInfo({}, {Shape::A}, 0, true, "NoSuchLevel"));
    EXPECT_EQ(_session.Game().GetBlockSetGenerator()->GetCurrentDifficultyLevelName(), other);
}

// --- around the game -----------------------------------------------------------------------

TEST_F(GameControllerTest, RestartFromTheHeaderStoresAtOnceThenShowsTheInterstitialThenANewGame) {
    Restore(MakeGameInfo({"XXXX...."}, {Shape::A, Shape::B}, 500));
    _session.Canvas.Header.PressRestart();
    ASSERT_EQ(_session.Canvas.NewGamePanels.size(), 1u);
    EXPECT_FALSE(_session.Canvas.NewGamePanels[0].FromSettings);

    // Holds the interstitial open, so the state between storing the old game and starting the new
    // one can be checked.
    _session.Ads.InterstitialClosesAtOnce = false;
    _session.Game().Restart(0.5f);
    EXPECT_FALSE(_session.Canvas.IsInputAllowed);
    // Restart was given a delay of 0.5 s, so 0.6 s is enough to reach the storing and the
    // interstitial. The best score is written and the saved game removed before the ad closes, so
    // leaving during the ad loses nothing.
    _session.StepSeconds(0.6f);
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 500);
    EXPECT_FALSE(SaveManager::Instance().LoadGame());
    EXPECT_EQ(_session.Ads.Interstitials, std::vector<InterstitialShowEvent>{InterstitialShowEvent::NewGame});
    EXPECT_EQ(Score(), 500) << "the new game waits for the interstitial";
    _session.Ads.PendingInterstitialClose();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(_session.Game().GetModel()->GetBoard().GetOccupiedMask(), 0u);
    EXPECT_TRUE(_session.Game().GetDontShowInterstitialOnFocus()) << "a new best score was stored";
}

TEST_F(GameControllerTest, FocusLossStoresTheRunningGameAndSettingsAndAReturnMayShowAnInterstitial) {
    Restore(MakeGameInfo({"XXXX...."}, {Shape::A, Shape::B}, 70));
    Drop(Shape::A, {4});
    Engine::NullDevice& device = _context.Device();
    // A queued focus change takes effect with the next frame, so each one is followed by
    // StepFrame.
    device.QueueFocus(false);
    _session.StepFrame();
    const auto saved = SaveManager::Instance().LoadGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, *GameInfoController::Instance().GetGameInfo());
    EXPECT_EQ(saved->CurrentScore, 71);
    EXPECT_TRUE(SaveManager::Instance().LoadSettings());

    // The score goes 70 + 1 + 2 = 73. Cell 7 stays free, so row 0 is not completed and no line
    // points are added.
    Drop(Shape::B, {5, 6});
    EXPECT_EQ(SaveManager::Instance().LoadGame(), saved) << "moves after the focus loss stay in memory";
    Engine::Application::NotifyQuitting();
    EXPECT_EQ(SaveManager::Instance().LoadGame()->CurrentScore, 73) << "quitting stores them";

    device.QueueFocus(true);
    _session.StepFrame();
    EXPECT_EQ(_session.Ads.Interstitials, std::vector<InterstitialShowEvent>{InterstitialShowEvent::BackFromBackground});
    // Second return without an interstitial, third with one again: the return after an
    // interstitial is skipped once and the skip is then used up.
    device.QueueFocus(false);
    _session.StepFrame();
    device.QueueFocus(true);
    _session.StepFrame();
    EXPECT_EQ(_session.Ads.Interstitials.size(), 1u) << "the return after that interstitial asks for none";
    device.QueueFocus(false);
    _session.StepFrame();
    device.QueueFocus(true);
    _session.StepFrame();
    EXPECT_EQ(_session.Ads.Interstitials.size(), 2u);
}

TEST_F(GameControllerTest, DuringTheTutorialDropsGoToTheTutorialAndTheRestartButtonDoesNothing) {
    _session.Game().Initialize(true);
    // SetGameState puts the board and the pool in place directly, without a saved game or
    // EnterPlayState. In normal play this drop would be followed by a refill and a game over test;
    // here both have to stay out.
    _session.Game().SetGameState(MakeGameInfo(HintBoard, {Shape::A}, 0, false));
    Drop(Shape::A, {1});
    EXPECT_EQ(Score(), 1) << "the square scores, without a count-up";
    EXPECT_TRUE(_session.Game().GetBlockPoolController()->IsBlockPoolEmpty()) << "no refill in the tutorial";
    EXPECT_EQ(_session.GetGameOvers(), 0) << "no game over test";
    _session.Canvas.Header.PressRestart();
    EXPECT_TRUE(_session.Canvas.NewGamePanels.empty());
    EXPECT_FALSE(_session.Tutorial().IsTutorialStepComplete);
    _session.StepSeconds(1.05f);
    EXPECT_TRUE(_session.Tutorial().IsTutorialStepComplete) << "the step is complete 1 s after the landing";

    _session.Game().FinishTutorial();
    EXPECT_EQ(_session.Game().GetModel()->GetBoard().GetOccupiedMask(), 0u);
    // A second block is given so that the normal handler has no reason to refill, and the one
    // block left shows the drop was taken. The score starts again from the 0 of this state, so the
    // square makes it 1.
    _session.Game().SetGameState(MakeGameInfo({}, {Shape::A, Shape::B}, 0, false));
    Drop(Shape::A, {0});
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(_session.Game().GetBlockPoolController()->BlocksCount(), 1) << "the normal handler took the drop";
}

} // namespace GameControllerTest
