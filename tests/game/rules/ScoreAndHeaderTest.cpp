// The header's scores and the best score: count-ups, the strict best-score rule and what is
// stored.
#include "game/rules/HeaderController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreLimits.h"
#include "game/rules/ScoreManager.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsController.h"

#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionFakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace ScoreAndHeaderTest {

using namespace BlockPuzzle;
using BlockPuzzle::Testing::FakeHeaderView;

// Drives the header's scores from two sides: directly through a HeaderController and through the
// ScoreManager singleton that forwards to it. Both paths end in the same plain Header and in a
// recording view, so a test can compare the stored number with what was shown. The singleton is
// pointed at the fixture's controller before each test and released afterwards. Best scores also
// pass through SaveManager, and must be loaded into the ScoreManager before a comparison with the
// running score means anything.
class ScoreAndHeaderTest : public ::testing::Test {
protected:
    void SetUp() override { ScoreManager::Instance().SetHeaderController(&_controller); }
    // The singleton outlives the fixture, so the pointer to its controller has to be dropped
    // before that member is destroyed.
    void TearDown() override { ScoreManager::Instance().SetHeaderController(nullptr); }

    BpTest::EngineTestContext _context;
    Header _header;
    FakeHeaderView _view;
    // Declared after the header and the view because binding already shows the score in the view,
    // so both must be constructed first.
    HeaderController _controller{_header, &_view};
    ScoreManager& _scores = ScoreManager::Instance();
};

TEST_F(ScoreAndHeaderTest, AnAnimatedAdditionSetsTheModelAtOnceAndCountsUpInTheView) {
    EXPECT_EQ(_view.ShownScore, 0) << "the controller shows the score when it binds";
    _controller.UpdateScore(5, false);
    EXPECT_EQ(_view.ShownScore, 5);
    EXPECT_TRUE(_view.CountUps.empty());

    _controller.UpdateScore(10, true);
    EXPECT_EQ(_controller.GetPlayerScore(), 15);
    ASSERT_EQ(_view.CountUps.size(), 1u);
    EXPECT_EQ(_view.CountUps[0].From, 5);
    EXPECT_EQ(_view.CountUps[0].Add, 10);

    _controller.ResetScore();
    EXPECT_EQ(_controller.GetPlayerScore(), 0);
    EXPECT_EQ(_view.ShownScore, 0);
    _controller.SetBestScore(99);
    EXPECT_EQ(_header.BestScore, 99);
    EXPECT_EQ(_view.ShownBestScore, 99);
}

TEST_F(ScoreAndHeaderTest, TheScoreManagerForwardsOnlyWhileAHeaderIsSet) {
    _scores.UpdateScore(7, true);
    EXPECT_EQ(_header.CurrentScore, 7);
    // Without a controller the second 7 is dropped, not kept for later: the header stays at 7, and
    // the best-score check answers false.
    _scores.SetHeaderController(nullptr);
    _scores.UpdateScore(7, true);
    EXPECT_EQ(_header.CurrentScore, 7);
    EXPECT_FALSE(_scores.UpdateBestScoreIfNeeded());
}

TEST_F(ScoreAndHeaderTest, LoadingTheBestScoreShowsItAndZeroWithoutARecord) {
    _scores.LoadBestScore();
    EXPECT_EQ(_scores.GetBestScore(), 0);
    EXPECT_EQ(_view.ShownBestScore, 0);
    SaveManager::Instance().SaveBestScore({321});
    _scores.LoadBestScore();
    EXPECT_EQ(_scores.GetBestScore(), 321);
    EXPECT_EQ(_view.ShownBestScore, 321);
}

TEST_F(ScoreAndHeaderTest, OnlyAStrictlyBeatenBestScoreIsStored) {
    SaveManager::Instance().SaveBestScore({100});
    _scores.LoadBestScore();

    // A score of 100 only ties the stored 100, so nothing is written. The single point added next
    // makes 101, the smallest score that counts as beaten.
    _controller.UpdateScore(100, false);
    EXPECT_FALSE(_scores.UpdateBestScoreIfNeeded());
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 100);

    _controller.UpdateScore(1, false);
    EXPECT_TRUE(_scores.UpdateBestScoreIfNeeded());
    EXPECT_EQ(_scores.GetBestScore(), 101);
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 101);
    EXPECT_EQ(_view.ShownBestScore, 100) << "the header shows the new best from the next game";
}

// Additions are held in [0, ScoreLimits::MaxScore]: nothing wraps, and the view counts up by
// what was really added.
struct AdditionCase {
    std::int32_t Start;
    std::int32_t Added;
    std::int32_t Expected;
};

class ScoreAdditionTest : public ScoreAndHeaderTest, public ::testing::WithParamInterface<AdditionCase> {};

TEST_P(ScoreAdditionTest, IsHeldInRange) {
    const AdditionCase& row = GetParam();
    // Written straight into the model, so that a start beyond the limit can be set up without
    // being held back on the way in.
    _header.CurrentScore = row.Start;
    _scores.UpdateScore(row.Added, true);
    EXPECT_EQ(_header.CurrentScore, row.Expected);
    ASSERT_EQ(_view.CountUps.size(), 1u);
    EXPECT_EQ(_view.CountUps[0].From, row.Start);
    // The recorded step is the part that fitted: from Max - 3, adding 200 counts up by 3. A start
    // above the limit needs a negative step to end at Max. The sum is widened to 64 bits so that
    // the check cannot overflow.
    EXPECT_EQ(static_cast<std::int64_t>(_view.CountUps[0].From) + _view.CountUps[0].Add, row.Expected);

    // The animated addition has already moved the model, so the start is put back before the
    // immediate path is tried with the same row.
    _header.CurrentScore = row.Start;
    _controller.UpdateScore(row.Added, false);
    EXPECT_EQ(_view.ShownScore, row.Expected);
}

constexpr std::int32_t Max = ScoreLimits::MaxScore;

INSTANTIATE_TEST_SUITE_P(Scores, ScoreAdditionTest,
                         ::testing::Values(AdditionCase{5, 10, 15}, AdditionCase{Max - 3, 3, Max},
                                           AdditionCase{Max - 3, 200, Max}, AdditionCase{Max, 1, Max},
                                           AdditionCase{2147483647, 200, Max},
                                           AdditionCase{2147483600, 2147483647, Max}));

TEST_F(ScoreAndHeaderTest, TheGamesCounterStopsAtTheLimit) {
    for (const auto& [start, expected] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {0, 1}, {Max - 1, Max}, {Max, Max}, {2147483647, Max}}) {
        // The third value is the games count. The collaborators are null, so counting has to work
        // without services, canvas or sounds.
        SettingsController controller(Settings(SettingsInfo{true, true, start, 1}), nullptr, nullptr, nullptr);
        controller.UpdateGamesCounter();
        EXPECT_EQ(controller.GetSettings().GetGamesCount(), expected) << start;
    }
}

} // namespace ScoreAndHeaderTest
