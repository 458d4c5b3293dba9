// The interstitial placement: the show rule in its order (the draw, games, days, launches,
// the interval), the custom event counters, and one close sequence per show whether the
// unit or the blocker ends it.
#include "Plinth/Modules/Advertisement/Wrappers/InterstitialAd.h"

#include "FakeAdUnits.h"
#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace AdsWrapperTest;
using Plinth::Modules::Advertisement::AdsConfig;
using Plinth::Modules::Advertisement::AdsUi;
using Plinth::Modules::Advertisement::InterstitialShowEvent;
using Plinth::Modules::Advertisement::Common::CustomInterstitialShowEvents;
using Plinth::Modules::Advertisement::Ui::BlockerActivator;
using Plinth::Modules::Advertisement::Wrappers::InterstitialAd;
using Plinth::Time::DateTime;

// The Image and the Button are put on the object before the activator. Tests later fetch that
// Button to tap the blocker.
Engine::GameObject* MakeBlocker(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Blocker", parent);
    root->AddComponent<Engine::UI::Image>();
    root->AddComponent<Engine::UI::Button>();
    root->AddComponent<BlockerActivator>();
    return root;
}

// Clock and draw are plain fields here, so a test decides both time and chance, and no case
// depends on real waiting or random numbers.
class InterstitialAdTest : public ::testing::Test {
protected:
    InterstitialAdTest() {
        _desired = Plinth::EventManager::Instance().OnDesiredImpressionInterstitial().Subscribe([this] { ++Desired; });
    }

    // The UI is made once and kept, so binding again with it reuses the same blocker. Without it
    // the wrapper gets a null UI. The loading screen template is left empty because these tests
    // use the blocker alone.
    void Bind(bool withUi = false) {
        if (withUi && !Ui) {
            Ui = std::make_unique<AdsUi>(Plinth::PlinthConfig::ObjectTemplate{}, &MakeBlocker);
        }
        Ad.Initialize(Unit, &Player, Config, Ui.get());
    }

    // Moves the wrapper's clock, which returns Now whenever it is asked. Engine time is separate
    // and moves with Engine.StepSeconds, which the blocker tests use.
    void Advance(double seconds) {
        Now = Now + std::chrono::duration_cast<Plinth::Time::TimeSpan>(std::chrono::duration<double>(seconds));
    }

    /// Shows and closes one ad, so the interval counts from now.
    void ShowOnce() {
        // A failed ASSERT leaves this helper but not the test that called it, which would run on.
        ASSERT_TRUE(Ad.Show(1.0f, {}));
        Unit->Close();
    }

    BpTest::EngineTestContext Engine;
    DateTime Now = DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    float Draw = 0.5f;
    int Draws = 0;
    // The lambdas capture this and read Now and Draw at the time of the call, so changes made
    // after the wrapper was built still count. Draws goes up with each draw, which shows whether a
    // request drew at all.
    InterstitialAd Ad{[this] { return Now; }, [this] {
                          ++Draws;
                          return Draw;
                      }};
    std::shared_ptr<FakeInterstitialUnit> Unit = std::make_shared<FakeInterstitialUnit>();
    FakeCustomEventLib Player;
    AdsConfig Config;
    std::unique_ptr<AdsUi> Ui;
    int Desired = 0;

private:
    Engine::Subscription _desired;
};

// One row of the show rule. An empty Set leaves the configuration and the counters at their
// defaults, and Shows is the expected answer.
struct RuleCase {
    const char* Name;
    std::function<void(AdsConfig&, FakeCustomEventLib&)> Set;
    float Draw;
    float Probability;
    bool Shows;
};

class InterstitialShowRuleTest : public InterstitialAdTest, public ::testing::WithParamInterface<RuleCase> {};

// Covers both ends of a request: a refused one must close inside Show, an accepted one must wait
// for the unit.
TEST_P(InterstitialShowRuleTest, EachLimitRefusesBelowAndPassesAtEquality) {
    const RuleCase& rule = GetParam();
    // The draw cases have no Set, and calling an empty std::function would throw. Set runs before
    // Bind, so the limits are in place when the wrapper is set up.
    if (rule.Set) {
        rule.Set(Config, Player);
    }
    Bind();
    Draw = rule.Draw;
    int closes = 0;
    EXPECT_EQ(Ad.Show(rule.Probability, [&] { ++closes; }), rule.Shows);
    EXPECT_EQ(Draws, 1) << "drawn on every request, before the other tests";
    EXPECT_EQ(Desired, rule.Shows ? 1 : 0) << "a refused request is not a desired impression";
    EXPECT_EQ(Unit->Shows, rule.Shows ? 1 : 0);
    EXPECT_EQ(closes, rule.Shows ? 0 : 1) << "refused: closed at once";
    // After a refusal the unit holds no action, so this does nothing and the count stays 1. After
    // a show it runs the close and the count goes from 0 to 1. Both ways the caller is told once.
    Unit->Close();
    EXPECT_EQ(closes, 1);
}

// The first four rows test the draw: 0.51 against 0.5 is refused and 0.5 against 0.5 passes. The
// others draw 0.1 against a probability of 1, so a refusal there can come only from the limit
// being tested. Each limit appears one below its value and exactly at it.
INSTANTIATE_TEST_SUITE_P(
    InTheRulesOrder, InterstitialShowRuleTest,
    ::testing::Values(
        RuleCase{"DrawAboveProbability", {}, 0.51f, 0.5f, false},
        RuleCase{"DrawAtProbability", {}, 0.5f, 0.5f, true},
        RuleCase{"ProbabilityZeroNeverShows", {}, 0.001f, 0.0f, false},
        RuleCase{"ProbabilityOneAlwaysPasses", {}, 1.0f, 1.0f, true},
        RuleCase{"TwoGamesOfThree", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinGamesStartedSinceInstall = 3;
                     p.GamesStarted = 2;
                 }, 0.1f, 1.0f, false},
        RuleCase{"ThreeGamesOfThree", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinGamesStartedSinceInstall = 3;
                     p.GamesStarted = 3;
                 }, 0.1f, 1.0f, true},
        RuleCase{"OneDayOfTwo", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinDaysSinceInstall = 2;
                     p.Days = 1;
                 }, 0.1f, 1.0f, false},
        RuleCase{"TwoDaysOfTwo", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinDaysSinceInstall = 2;
                     p.Days = 2;
                 }, 0.1f, 1.0f, true},
        RuleCase{"FourLaunchesOfFive", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinAppLaunchesSinceInstall = 5;
                     p.Launches = 4;
                 }, 0.1f, 1.0f, false},
        RuleCase{"FiveLaunchesOfFive", [](AdsConfig& c, FakeCustomEventLib& p) {
                     c.Remote.MinAppLaunchesSinceInstall = 5;
                     p.Launches = 5;
                 }, 0.1f, 1.0f, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.Name); });

TEST_F(InterstitialAdTest, TheIntervalRefusesAt9Point9SecondsAndPassesAt10AndASetupForgetsIt) {
    Bind();
    ShowOnce();
    Advance(9.9);
    int closes = 0;
    EXPECT_FALSE(Ad.Show(1.0f, [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    // The time since the first show is now 10 seconds. The refused request at 9.9 must not have
    // restarted the interval, or this one would be refused too.
    Advance(0.1);
    EXPECT_TRUE(Ad.Show(1.0f, {}));
    Unit->Close();

    Bind(); // a re-initialization: the last show time is "never" again
    EXPECT_TRUE(Ad.Show(1.0f, {}));
    // The three shows are ShowOnce, the one at 10 seconds and the one after the new setup. No time
    // passes between the last two, so the third proves that the interval was forgotten.
    EXPECT_EQ(Unit->Shows, 3);
}

TEST_F(InterstitialAdTest, ShowEventsTakeTheirProbabilityFromTheConfiguration) {
    Bind();
    Draw = 0.8f;
    EXPECT_TRUE(Ad.Show(InterstitialShowEvent::NewGame, {})) << "0.8 by default";
    Unit->Close();
    // Moves past the interval, so the refusal below comes from the probability: even a draw of
    // 0.001 is above 0.
    Advance(10.0);
    Draw = 0.001f;
    int closes = 0;
    EXPECT_FALSE(Ad.Show(InterstitialShowEvent::CloseMenu, [&] { ++closes; })) << "0 by default";
    EXPECT_EQ(closes, 1);
}

TEST_F(InterstitialAdTest, ACustomEventShowsEveryThirdTimeAndItsCountIsSavedAfterEachEvent) {
    Config.Remote.InterstitialEvents = {{"level_won", 3}};
    Bind();
    // The highest draw that a probability of 1 lets pass, so the third event shows but a lower
    // probability would have failed.
    Draw = 1.0f; // the counter's show has probability 1
    int closes = 0;
    EXPECT_FALSE(Ad.Show(std::string("level_won"), [&] { ++closes; }));
    EXPECT_FALSE(Ad.Show(std::string("level_won"), [&] { ++closes; }));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Unit->Shows, 0);

    // Saved after each event: a new setup (or launch) reads the count back.
    const auto stored = Plinth::DataCache::LoadData<CustomInterstitialShowEvents::Data>("CustomInterstitialShowEvents");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->EventCounters.at("level_won"), 2);
    // The setup reads the stored count of 2, so the next event is the third and shows. Had the
    // count been lost, it would be the first and be refused.
    Bind();
    EXPECT_TRUE(Ad.Show(std::string("level_won"), [&] { ++closes; }));
    EXPECT_EQ(Unit->Shows, 1);
    // The two events that only counted are not desired impressions; the one that showed is.
    EXPECT_EQ(Desired, 1);
    EXPECT_EQ(Ad.GetCustomInterstitialShowEvents()->GetEventCounters().at("level_won"), 0) << "starts again";
    Unit->Close();
    // Two closes came from the refused calls and the third from the unit.
    EXPECT_EQ(closes, 3);

    int unknown = 0;
    // A name without a configured event is refused and closed like the others, and no counter is
    // made for it.
    EXPECT_FALSE(Ad.Show(std::string("not_configured"), [&] { ++unknown; }));
    EXPECT_EQ(unknown, 1);
    EXPECT_FALSE(Ad.GetCustomInterstitialShowEvents()->GetEventCounters().contains("not_configured"));
}

TEST_F(InterstitialAdTest, ANameWithItsOwnProbabilityIgnoresTheCounter) {
    Config.Remote.InterstitialEvents = {{"bonus", 3}};
    Config.Remote.InterstitialProbabilities = {{"bonus", 0.5f}};
    Bind();
    Draw = 0.5f;
    // The name is in both maps. This is its first use, which a counter of three would refuse, so
    // the pass must come from 0.5 against 0.5.
    EXPECT_TRUE(Ad.Show(std::string("bonus"), {}));
    Unit->Close();
    EXPECT_FALSE(Ad.GetCustomInterstitialShowEvents()->GetEventCounters().contains("bonus"));
    // Without this step the interval alone would refuse the next request, and the draw of 0.6
    // would prove nothing.
    Advance(10.0);
    Draw = 0.6f;
    EXPECT_FALSE(Ad.Show(std::string("bonus"), {}));
}

TEST_F(InterstitialAdTest, UnreadableStoredCountersAreLoggedAndCountingStartsFresh) {
    // Written before the setup, so the wrapper meets the broken text when it loads. The log is
    // also opened before Bind, to catch the message wherever in the flow it is written.
    Plinth::DataCache::SaveString("CustomInterstitialShowEvents", "{not json");
    Config.Remote.InterstitialEvents = {{"level_won", 2}};
    LogCapture log;
    Bind();
    // Counting starts at zero: the first event is refused and the second reaches the configured
    // two.
    EXPECT_FALSE(Ad.Show(std::string("level_won"), {}));
    EXPECT_TRUE(Ad.Show(std::string("level_won"), {}));
    EXPECT_FALSE(log.Lines.empty());
}

TEST_F(InterstitialAdTest, TheCloseSequenceRunsOnceWhenTheAdClosesAndTheBlockerIsTappedToo) {
    Bind(true);
    int closes = 0;
    int shown = 0;
    int hidden = 0;
    const auto onShown = Ad.OnAdShown.Subscribe([&] { ++shown; });
    const auto onHidden = Ad.OnAdHidden.Subscribe([&] { ++hidden; });
    ASSERT_TRUE(Ad.Show(1.0f, [&] { ++closes; }));
    EXPECT_EQ(shown, 1);
    Engine::GameObject* blocker = Ui->GetBlockerActivator()->GetGameObject();
    EXPECT_TRUE(blocker->IsActiveSelf()) << "the blocker covers the game while the ad is up";

    Unit->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(blocker->IsActiveSelf());
    // The next test ends an ad with a tap after 3 seconds. Here 3.5 have passed, so this tap would
    // count as well if the close sequence could run twice.
    Engine.StepSeconds(3.5f);
    blocker->GetComponent<Engine::UI::Button>()->OnClick.Raise(); // a late tap
    Unit->Close();                                                 // and a second report
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(InterstitialAdTest, AnAdThatNeverComesUpIsEndedByTheBlockerAndTheUnitsLateCloseDoesNothing) {
    Bind(true);
    int closes = 0;
    int hidden = 0;
    const auto onHidden = Ad.OnAdHidden.Subscribe([&] { ++hidden; });
    ASSERT_TRUE(Ad.Show(1.0f, [&] { ++closes; }));
    Engine.StepSeconds(3.0f);
    // The unit has reported nothing yet, so the tap alone must run the caller's close and
    // OnAdHidden.
    Ui->GetBlockerActivator()->GetGameObject()->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hidden, 1);
    // The unit still holds its close action and runs it now. The sequence has already ended, so
    // neither counter may move.
    Unit->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(InterstitialAdTest, NoLoadedAdCountsTheWishLogsAndClosesAtOnce) {
    // The rule passes and the refusal comes from the unit. That is why the request counts as a
    // desired impression here, unlike one refused by the rule.
    Unit->Loaded = false;
    Bind();
    LogCapture log;
    int closes = 0;
    EXPECT_FALSE(Ad.Show(1.0f, [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Desired, 1);
    EXPECT_EQ(log.Count("[INTER]: Invoke onclose from not show"), 1);
    // Far less than the 10 second interval. Desired still goes to 2, so the second request passed
    // the rule and the failed show did not start the interval.
    Advance(0.1);
    EXPECT_FALSE(Ad.Show(1.0f, {})) << "the interval was not started";
    EXPECT_EQ(Desired, 2);
}

TEST_F(InterstitialAdTest, ThrowingCallbacksAndHandlersAreLoggedAndTheFlowGoesOn) {
    Bind();
    LogCapture log;
    // A draw of 1 is refused at 0.5 but passes at 1, so one value serves both halves of the test.
    Draw = 1.0f;
    EXPECT_FALSE(Ad.Show(0.5f, [] { throw std::runtime_error("refused boom"); }));
    EXPECT_EQ(log.Count("Error invoking `onClose` of interstitial ad: refused boom"), 1);

    const auto onShown = Ad.OnAdShown.Subscribe([] { throw std::runtime_error("shown boom"); });
    const auto onHidden = Ad.OnAdHidden.Subscribe([] { throw std::runtime_error("hidden boom"); });
    int closes = 0;
    EXPECT_TRUE(Ad.Show(1.0f, [&] { ++closes; }));
    EXPECT_EQ(log.Count("Error invoking `OnAdShown` of interstitial ad: shown boom"), 1);
    // The throwing OnAdHidden handler must not keep the caller's close from running, or the game
    // would wait for an ad that is gone.
    Unit->Close();
    EXPECT_EQ(log.Count("Error invoking `OnAdHidden` of interstitial ad: hidden boom"), 1);
    EXPECT_EQ(closes, 1) << "the caller still goes on";
}

// Bind is not called, so there is no unit and no configuration. A caller that waits for its close
// must still get it from both kinds of request.
TEST_F(InterstitialAdTest, BeforeItsFirstSetupTheWrapperClosesAtOnceAndCountsNothing) {
    int closes = 0;
    EXPECT_FALSE(Ad.Show(InterstitialShowEvent::NewGame, [&] { ++closes; }));
    EXPECT_FALSE(Ad.Show(std::string("anything"), [&] { ++closes; }));
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(Desired, 0);
    EXPECT_EQ(Ad.GetAdUnitId(), "");
}

} // namespace
