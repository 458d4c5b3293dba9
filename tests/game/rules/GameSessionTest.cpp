// Whole games, headless, on the real controller: a simple player drops blocks through the
// block views until nothing fits, the best score is kept and the next game starts clean;
// a game saved on focus loss comes back after the app restarts and is played to its end.
#include "game/rules/BlockPoolController.h"
#include "game/rules/BoardController.h"
#include "game/rules/GameController.h"
#include "game/rules/GameInfoController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreLimits.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/SettingsController.h"

#include "platform/engine/EngineContext.h"
#include "platform/engine/NullDevice.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace GameSessionTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// The count runs over everything recorded in Sounds.Played so far, so to learn about one game a
// caller takes the number before it and compares it afterwards, as the first test does with
// FillBlockPool.
int CountSounds(const SessionHarness& session, Sound sound) {
    return static_cast<int>(std::count(session.Sounds.Played.begin(), session.Sounds.Played.end(), sound));
}

TEST(GameSessionTest, WholeGamesEndStoreTheBestScoreAndTheNextGameStartsClean) {
    BpTest::EngineTestContext context;
    // The controller is reached through Instance() and outlives a single test, so a record left by
    // an earlier one is dropped here. Clearing also stores the empty record, which is why the
    // engine context is created first.
    GameInfoController::Instance().ClearGameInfo();
    SessionHarness session(context.Context(), SessionHarnessDef{.Seed = 7, .RemoteValues = {}});
    session.Game().Initialize(false);

    std::int32_t best = 0;
    int hints = 0;
    for (int game = 1; game <= 4; ++game) {
        // Round 1 finds nothing because of the clear above, later rounds because the game over
        // before them stored the empty record. The harness is the same in all four rounds, so
        // leftovers of the previous game would show in the checks below.
        session.Game().EnterPlayState(); // nothing saved: a new game
        EXPECT_FALSE(session.Canvas.IsInputAllowed) << "the start sequence blocks input";
        EXPECT_EQ(session.Game().GetModel()->GetHeader().CurrentScore, 0);
        EXPECT_EQ(session.Game().GetModel()->GetBoard().GetOccupiedMask(), 0u);
        EXPECT_EQ(session.Game().GetBlockPoolController()->BlocksCount(), 3);
        EXPECT_EQ(session.Canvas.Header.ShownScore, 0);
        // `best` is the test's own running maximum: 0 in the first round, afterwards the highest
        // score of the rounds already played.
        EXPECT_EQ(session.Canvas.Header.ShownBestScore, best) << "the header shows the best score from the start";
        EXPECT_TRUE(session.Game().GetBoardController()->GetCurrentlyHighlightedCellsIndices().empty());
        const GameInfo* fresh = GameInfoController::Instance().GetGameInfo();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->IsReviveAvailable);
        EXPECT_EQ(fresh->CurrentScore, 0);

        const int fillsBefore = CountSounds(session, Sound::FillBlockPool);
        const std::size_t popupsBefore = session.Canvas.RevivePopups.size();
        PlayOptions options;
        // The two flags cover their four combinations: game 1 is greedy and accepts a revive, game
        // 2 is not greedy and accepts, game 3 is greedy and declines, game 4 is not greedy and
        // declines.
        options.Greedy = game % 2 == 1;
        options.AcceptRevive = game <= 2;
        // The pause leaves time for a hint on the last block; without hints the sum checked after
        // the loop would stay 0.
        options.PauseWhenOneBlockLeft = 3.2f;
        const PlayedGame played = PlayUntilGameOver(session, options);

        ASSERT_TRUE(played.Ended) << "game " << game << " stopped after " << played.Moves << " moves: " << played.StopReason;
        EXPECT_GT(played.Moves, 3);
        EXPECT_GT(played.Lines, 0) << "game " << game;
        EXPECT_GT(CountSounds(session, Sound::FillBlockPool), fillsBefore) << "the pool was refilled";
        // A block has at least one square, so 30 drops have to bring 30 points or more.
        EXPECT_GE(played.Score, played.Moves) << "every drop scores its squares";
        // A game may also end without an offer, so 0 passes as well as 1. The subtraction is
        // unsigned: had the list shrunk, the result would wrap to a huge number and fail.
        EXPECT_LE(session.Canvas.RevivePopups.size() - popupsBefore, 1u) << "one revive offer per game";
        hints += played.Hints;

        best = std::max(best, played.Score);
        EXPECT_EQ(ScoreManager::Instance().GetBestScore(), best);
        ASSERT_TRUE(SaveManager::Instance().LoadBestScoreInfo());
        EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, best);
        EXPECT_FALSE(SaveManager::Instance().LoadGame()) << "game over stores the empty record";
        EXPECT_EQ(GameInfoController::Instance().GetGameInfo(), nullptr);
        // A delayed call still waiting at this point would run into the next round's game.
        EXPECT_FALSE(session.Game().HasPendingCalls());
        // The count goes up by one per round, so a revive accepted in game 1 or 2 must not count
        // as another game.
        EXPECT_EQ(session.Game().GetSettingsController()->GetSettings().GetGamesCount(), game);
    }
    EXPECT_GT(hints, 0) << "a last block with a single place was hinted in some game";
}

// One launch of the app on `folder`: a new context over the same SQLite preferences.
std::unique_ptr<Engine::EngineContext> MakeLaunch(const BpTest::TempFolder& folder) {
    Engine::EngineContextDef def;
    def.DataFolder = folder.Path();
    // The tests below cast GetDevice() to NullDevice without a check, so they depend on the device
    // this name selects.
    def.DeviceName = "null";
    // The preferences have to outlive their context, because the second launch reads what the
    // first one stored.
    def.Prefs = Engine::PrefsStorage::Sqlite;
    return std::make_unique<Engine::EngineContext>(std::move(def));
}

TEST(GameSessionTest, AGameSavedOnFocusLossComesBackAfterARestartAndIsPlayedToTheEnd) {
    BpTest::TempFolder folder("bp-session");
    const auto makeContext = [&] { return MakeLaunch(folder); };

    // Both values are declared outside the two launch scopes, to carry what the first launch saved
    // over to the checks of the second.
    GameInfo saved;
    std::uint64_t occupied = 0;
    {
        auto context = makeContext();
        GameInfoController::Instance().ClearGameInfo();
        SessionHarness session(*context, SessionHarnessDef{.Seed = 11, .RemoteValues = {}});
        session.Game().Initialize(false);
        session.Game().EnterPlayState();
        PlayOptions options;
        options.MaxMoves = 12;
        const PlayedGame played = PlayUntilGameOver(session, options);
        ASSERT_FALSE(played.Ended) << "the seed must give a game longer than 12 moves";
        // The focus loss comes when the board takes input again, so the saved record and the model
        // compared below describe the same settled position.
        ASSERT_TRUE(session.WaitForInput());

        static_cast<Engine::NullDevice&>(context->GetDevice()).QueueFocus(false);
        session.StepFrame();
        // This is a copy, not a pointer to the running record, because the extra drop below
        // changes that record.
        saved = *GameInfoController::Instance().GetGameInfo();
        occupied = session.Game().GetModel()->GetBoard().GetOccupiedMask();
        EXPECT_GT(saved.CurrentScore, 0);
        EXPECT_EQ(saved.BlocksInfo, session.Game().GetModel()->GetBlockPool().GetBlocksInfo());

        // One more drop after the focus loss lives in memory only; then the app is killed.
        static_cast<Engine::NullDevice&>(context->GetDevice()).QueueFocus(true);
        session.StepFrame();
        options.MaxMoves = 1;
        ASSERT_EQ(PlayUntilGameOver(session, options).Moves, 1);
        // This proves the extra drop reached the record in memory. Otherwise the second launch
        // could not tell the state saved on focus loss from a later one.
        ASSERT_NE(GameInfoController::Instance().GetGameInfo()->BoardInfo, saved.BoardInfo);
    }
    // The place between the scopes matters: clearing also stores the empty record, and with a
    // launch alive that would replace the saved game the next scope expects.
    GameInfoController::Instance().ClearGameInfo(); // the memory of the old process is gone too
    {
        auto context = makeContext();
        ASSERT_EQ(SaveManager::Instance().LoadGame(), saved) << "the focus loss reached the database";
        // The seed differs from the first launch, so a pool dealt afresh is not mistaken for the
        // restored one.
        SessionHarness session(*context, SessionHarnessDef{.Seed = 12, .RemoteValues = {}});
        session.Game().Initialize(false);
        session.Game().EnterPlayState();
        EXPECT_EQ(session.Game().GetModel()->GetBoard().GetOccupiedMask(), occupied);
        EXPECT_EQ(session.Game().GetModel()->GetBlockPool().GetBlocksInfo(), saved.BlocksInfo);
        EXPECT_EQ(session.Game().GetModel()->GetHeader().CurrentScore, saved.CurrentScore);
        EXPECT_EQ(GameInfoController::Instance().GetGameInfo()->CurrentDifficultyLevel, saved.CurrentDifficultyLevel);

        const PlayedGame played = PlayUntilGameOver(session);
        ASSERT_TRUE(played.Ended) << played.StopReason;
        EXPECT_GE(played.Score, saved.CurrentScore);
        // No earlier game was finished on this folder, so the stored best score has to be this
        // game's own.
        EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, played.Score);
        EXPECT_FALSE(SaveManager::Instance().LoadGame());
    }
}

TEST(GameSessionTest, AScoreAtTheLimitStaysThereAndTheGameSurvivesTheNextLaunch) {
    BpTest::TempFolder folder("bp-session");
    const auto makeContext = [&] { return MakeLaunch(folder); };
    constexpr std::int32_t Max = ScoreLimits::MaxScore;
    {
        auto context = makeContext();
        // The record is stored before the harness exists, so the launch finds it. With the limit
        // at 1000000000 the game starts at 999999998, and five drops of at least one square each
        // would reach 1000000003 or more if nothing held the score.
        SaveManager::Instance().SaveGame(MakeGameInfo({}, {Shape::A, Shape::CC, Shape::DDD}, Max - 2));
        SessionHarness session(*context, SessionHarnessDef{.Seed = 4, .RemoteValues = {}});
        session.Game().Initialize(false);
        // This call reports whether a game was restored, so a new game started in its place cannot
        // pass unnoticed.
        ASSERT_TRUE(session.Game().TryToLoadSavedGame());
        PlayOptions options;
        options.MaxMoves = 5;
        ASSERT_FALSE(PlayUntilGameOver(session, options).Ended);
        EXPECT_EQ(session.Game().GetModel()->GetHeader().CurrentScore, Max);
        EXPECT_EQ(session.Canvas.Header.ShownScore, Max);
        ASSERT_TRUE(session.WaitForInput());
        static_cast<Engine::NullDevice&>(context->GetDevice()).QueueFocus(false);
        session.StepFrame();
        ASSERT_TRUE(SaveManager::Instance().LoadGame());
        EXPECT_EQ(SaveManager::Instance().LoadGame()->CurrentScore, Max);
    }
    {
        auto context = makeContext();
        SessionHarness session(*context, SessionHarnessDef{.Seed = 5, .RemoteValues = {}});
        session.Game().Initialize(false);
        ASSERT_TRUE(session.Game().TryToLoadSavedGame()) << "the game at the limit is not lost";
        const PlayedGame played = PlayUntilGameOver(session);
        ASSERT_TRUE(played.Ended) << played.StopReason;
        EXPECT_EQ(played.Score, Max);
        // Reading the best score again from storage checks the stored value and not the one in
        // memory; a value above the limit would read as none and give 0.
        ScoreManager::Instance().LoadBestScore();
        EXPECT_EQ(ScoreManager::Instance().GetBestScore(), Max) << "the best score is stored in range";
    }
}

} // namespace GameSessionTest
