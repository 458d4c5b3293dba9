// The header's scores and the best score: count-ups, the strict best-score rule and what is
// stored.
#include "game/rules/HeaderController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/ScoreManager.h"

#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionFakes.h"

#include <gtest/gtest.h>

namespace ScoreAndHeaderTest {

using namespace BlockPuzzle;
using BlockPuzzle::Testing::FakeHeaderView;

class ScoreAndHeaderTest : public ::testing::Test {
protected:
    void SetUp() override { ScoreManager::Instance().SetHeaderController(&_controller); }
    void TearDown() override { ScoreManager::Instance().SetHeaderController(nullptr); }

    BpTest::EngineTestContext _context;
    Header _header;
    FakeHeaderView _view;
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

    _controller.UpdateScore(100, false);
    EXPECT_FALSE(_scores.UpdateBestScoreIfNeeded());
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 100);

    _controller.UpdateScore(1, false);
    EXPECT_TRUE(_scores.UpdateBestScoreIfNeeded());
    EXPECT_EQ(_scores.GetBestScore(), 101);
    EXPECT_EQ(SaveManager::Instance().LoadBestScoreInfo()->BestScore, 101);
    EXPECT_EQ(_view.ShownBestScore, 100) << "the header shows the new best from the next game";
}

} // namespace ScoreAndHeaderTest
