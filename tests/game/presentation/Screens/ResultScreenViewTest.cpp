// The result screen in the real game scene on a stepped clock: the count-up's steps and
// their ticks, the new-best celebration and when the medium rectangle is asked for, play
// again and tell friends acting once per press (and not at all in the first second), the
// share reaching the share stand-in's files, the share button's messenger icon, and the
// screen drawn offscreen after its count-up on a phone and a tablet. With
// BP_RESULT_SCREEN_PNG set to a folder, the pictures are also written there to look at.
#include "../GameSceneTestSupport.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "platform/tween/Tween.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Sharing/AndroidSharePlatform.h"
#include "Plinth/Modules/Sharing/ShareManager.h"
#include "game/presentation/Screens/HeaderView.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/rules/IGameAnalytics.h"
#include "game/presentation/Sounds/SoundController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemLocale.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlImage.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/android/NativeShare.h"
#include "platform/sdk/android/PackageManager.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using BlockPuzzle::CanvasViewController;
using BlockPuzzle::ResultScreenView;
using PresentationTest::GameSceneFixture;

// Compared as a whole line with the crash log, so it has to equal the logged message word for
// word. A mismatch would let the checks for zero refusals pass without testing anything.
constexpr const char* MrecRefusal = "Trying to show MREC when the result screen is not active";

/// Flat icons of one bright colour each, so a picture shows where each game is drawn.
class SisterGames final : public Plinth::Modules::CrossPromo::IResourceProvider {
public:
    // Red in the top byte and alpha in the lowest, the layout of both the texture's pixels and the
    // captured frame. The screenshot test can therefore compare a pixel with these values as they
    // stand.
    static constexpr std::uint32_t Colours[] = {0xE53935FFu, 0x1E88E5FFu, 0x43A047FFu, 0x8E24AAFFu, 0xFB8C00FFu};

    // Colours and names repeat after five games, while the ids stay distinct: a game with index 5
    // would look like "Gem Cascade" again but be com.sister.game5.
    explicit SisterGames(int count) {
        const char* names[] = {"Gem Cascade", "Word Orchard", "Tile Voyage", "Star Hopper", "Fruit Stack"};
        for (int i = 0; i < count; ++i) {
            auto texture = std::make_shared<Engine::TextureData>();
            texture->Width = 32;
            texture->Height = 32;
            texture->Pixels.assign(32 * 32, Colours[i % 5]);
            auto sprite = std::make_shared<Engine::SpriteAsset>();
            sprite->Texture = std::move(texture);
            // The region covers the whole texture, so the sprite is one flat square wherever it is
            // sampled.
            sprite->Region = {0.0f, 0.0f, 32.0f, 32.0f};
            Plinth::Modules::CrossPromo::GameEntry entry;
            // Ids count from 0, so the second game in the strip is com.sister.game1 and is called
            // "Word Orchard". The tests on taps and labels rely on this pairing.
            entry.Id = "com.sister.game" + std::to_string(i);
            entry.TrackId = "165000010" + std::to_string(i);
            entry.AppName = names[i % 5];
            entry.Icon = std::move(sprite);
            _games.push_back(std::move(entry));
        }
    }
    std::vector<Plinth::Modules::CrossPromo::GameEntry> GetEntries() const override { return _games; }

private:
    std::vector<Plinth::Modules::CrossPromo::GameEntry> _games;
};

/// The cross-promotion module of the running context, built over `count` sister games.
void PromoteSisterGames(int count) {
    namespace CP = Plinth::Modules::CrossPromo;
    // The instance has to be created before the builder sets it up, and the scene has to exist
    // before that, since the module belongs to the running context.
    CP::CrossPromo::CreateInstance();
    CP::CrossPromo::Builder()
        .SetResourceProvider(std::make_shared<SisterGames>(count))
        .SetSortingProvider(std::make_shared<CP::AsIsSortingProvider>())
        .Initialize();
}

// Counts whole-line matches, repeats included, so a test can tell one refusal from two. Entries
// that merely contain the line do not count.
int CrashLogCount(const std::string& line) {
    int count = 0;
    for (const auto& entry : Firebase::Crashlytics::GetRecentEntries()) {
        count += entry.Text == line ? 1 : 0;
    }
    return count;
}

class ResultScreenTest : public ::testing::Test {
protected:
    explicit ResultScreenTest(const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _scene(configure, false) {
        // The crash log is static, so this drops whatever earlier tests and the building of this
        // scene left in it. The refusal counts then cover the test alone.
        Firebase::Crashlytics::Clear();
        // The subscription is kept in a member so that it lasts as long as the fixture. Presses
        // are counted here without replacing the game's own reaction.
        _playAgain = _scene.Game().OnPlayAgain.Subscribe([this] { ++_playAgainCount; });
        // The games are listed before any result screen is opened, so the strip finds three
        // entries when it is built.
        PromoteSisterGames(3);
        _scene.Step();
    }
    ~ResultScreenTest() override { Plinth::Modules::Advertisement::AdVisibilityBanManager::Clear(); }

    CanvasViewController& Canvas() { return *_scene.Scene.Canvas.Get(); }
    // Dereferences the view unchecked, so call it only after ShowGameResultScreen has made one.
    // The test without a template asks the canvas directly because there the view is null.
    ResultScreenView& View() { return *Canvas().GetResultScreenView(); }
    // A missing part counts as inactive, and so does one whose parent is switched off.
    // EXPECT_FALSE on this therefore also passes for a part that does not exist.
    bool Active(const Engine::Component* part) const {
        return part != nullptr && part->GetGameObject()->IsActiveInHierarchy();
    }
    std::string Score() { return View().ScoreText.Get()->GetText(); }
    /// A press and a release on `button`, through the pointer as a player makes them.
    void Tap(Engine::UI::Button* button) {
        // The position is read at the moment of the tap, so the press lands where the button is
        // now. Down and up each get a frame of their own, which makes a tap cost two frames of the
        // stepped clock.
        const Engine::Vector2 at = button->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetPosition();
        _scene.Device().QueuePointer(Engine::PointerPhase::Down, at);
        _scene.Step();
        _scene.Device().QueuePointer(Engine::PointerPhase::Up, at);
        _scene.Step();
    }
    /// Steps until the count-up is over; the seconds it took.
    float StepThroughCountUp() {
        // The limit of 30 seconds ends the loop if the count-up never finishes, so the test fails
        // on its checks instead of hanging.
        float seconds = 0.0f;
        while (View().IsCounting() && seconds < 30.0f) {
            _scene.Step();
            seconds += GameSceneFixture::FrameTime;
        }
        return seconds;
    }

    // Comes first among the members, so logging is muted before the scene is built and until it
    // has been destroyed.
    Engine::ScopedLogMute _mute;
    GameSceneFixture _scene;
    Engine::Subscription _playAgain;
    int _playAgainCount = 0;
};

// The screens' openings as the game's analytics adapter hears them.
class ScreenOpeningsRecorder final : public BlockPuzzle::IGameAnalytics {
public:
    // The interface demands these events, but the test does not look at them; just the openings of
    // the result and settings screens are counted.
    void EventScreenChangeGame() override {}
    void EventGameStart() override {}
    void EventGameFinish(std::int32_t /*score*/) override {}
    void EventScreenChangeGameResult() override { ++ResultOpenings; }
    void EventScreenChangeSettings() override { ++SettingsOpenings; }
    int ResultOpenings = 0;
    int SettingsOpenings = 0;
};

TEST_F(ResultScreenTest, TheResultAndSettingsScreensReportTheirOpeningOnceEach) {
    ScreenOpeningsRecorder analytics;
    // The canvas keeps a plain pointer to a local recorder.
    Canvas().Analytics = &analytics;
    Canvas().ShowGameResultScreen(30, 100, 0.5f);
    _scene.Step();
    EXPECT_EQ(analytics.ResultOpenings, 1);
    Canvas().ShowSettingsScreen(0.5f);
    _scene.Step();
    Canvas().ShowSettingsScreen(0.5f); // already open: no second report
    EXPECT_EQ(analytics.SettingsOpenings, 1);
    // The recorder dies before the fixture's scene does, so the canvas has to let go of it here.
    // The checks above are EXPECTs, so this line is reached even when one of them fails.
    Canvas().Analytics = nullptr;
}

TEST(ResultScreenCountUpTest, StepsGoDownFromTheHighestPlaceThatFitsTheRest) {
    // Counting starts at a power of ten below the score: 10 goes by ones and 100 by tens, while 11
    // starts at 10. A place is used as long as it still fits, so 20000 takes two steps of 10000.
    // 12345 takes 10000 once, 1000 twice, 100 three times, 10 four times and 1 five times. Zero
    // has no steps at all.
    const std::map<int, std::vector<int>> cases{
        {0, {}},
        {7, {1, 2, 3, 4, 5, 6, 7}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {11, {10, 11}},
        {100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {12345, {10000, 11000, 12000, 12100, 12200, 12300, 12310, 12320, 12330, 12340, 12341, 12342, 12343, 12344,
                 12345}},
        {20000, {10000, 20000}},
    };
    for (const auto& [score, steps] : cases) {
        EXPECT_EQ(ResultScreenView::CountUpSteps(score), steps) << score;
    }
}

TEST_F(ResultScreenTest, TheScoreCountsUpOneTickPerScoreCountSoundOnTheSteppedClock) {
    Canvas().ShowGameResultScreen(7, 50, 0.5f);
    ASSERT_TRUE(Canvas().IsGameResultScreenActive());
    // The pace is taken from the loaded sound, not from a fixed number, so exchanging the clip
    // does not break the test.
    const float tick = BlockPuzzle::SoundController::Instance()->GetSoundLength(BlockPuzzle::Sound::ScoreCount);
    ASSERT_GT(tick, 0.0f);
    // Zero is left out because it has no steps, and the time per tick below divides by the number
    // of steps.
    for (int score : {7, 10, 11, 100, 12345}) {
        // The screen stays open between the scores, so each round also shows that a new count
        // clears the text of the one before.
        View().AddScoreWithAnimation(score, false);
        EXPECT_EQ(Score(), "0") << "a new count starts from nothing";
        std::vector<std::string> shown;
        float seconds = 0.0f;
        while (View().IsCounting() && seconds < 10.0f) {
            _scene.Step();
            seconds += GameSceneFixture::FrameTime;
            // Notes the text each time it changes. A frame that jumped over a step would leave a
            // gap in the list, and the comparison with CountUpSteps would then fail.
            if (Score() != (shown.empty() ? "0" : shown.back())) {
                shown.push_back(Score());
            }
        }
        std::vector<std::string> expected;
        for (int step : ResultScreenView::CountUpSteps(score)) {
            expected.push_back(std::to_string(step));
        }
        EXPECT_EQ(shown, expected) << score;
        // Each tick waits for the tick sound, rounded up to whole frames.
        const float perTick = seconds / static_cast<float>(expected.size());
        // The millisecond absorbs the rounding error of adding up many frame times.
        EXPECT_GE(perTick, tick - 1e-3f) << score;
        // Waiting for whole frames can make a tick up to one frame longer than the sound; the
        // second frame is slack.
        EXPECT_LE(perTick, tick + 2.0f * GameSceneFixture::FrameTime) << score;
    }
}

TEST_F(ResultScreenTest, ScoreZeroShowsZeroAndNotTheLastGamesScore) {
    Canvas().ShowGameResultScreen(30, 100, 0.5f);
    StepThroughCountUp();
    EXPECT_EQ(Score(), "30");
    // Zero has no steps, so no tick would ever overwrite the "30" of the last game. The text has
    // to be set to "0" by the start of the count itself.
    View().AddScoreWithAnimation(0, false);
    _scene.Step();
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(View().BestScoreText.Get()->GetText(), "100");
}

TEST_F(ResultScreenTest, ANewBestCelebratesThenTheBadgeSettlesInItsPlace) {
    // A score equal to the best is how a new best arrives here: the best shown already includes
    // this game.
    Canvas().ShowGameResultScreen(250, 250, 0.5f);
    Engine::UI::Image* badge = View().BestScoreImage.Get();
    Engine::UI::Image* backdrop = View().BestScoreBackground.Get();
    auto* strip = View().moreGamesIconPanel.Get();
    // Remembered before the celebration moves the badge to the middle, so its return can be
    // checked against the place it started from.
    const Engine::Vector2 rest = badge->GetRectTransform()->GetAnchoredPosition();
    StepThroughCountUp();
    EXPECT_FALSE(Active(backdrop)) << "half a second after the count-up";
    // The waits in this test add up from the end of the count-up: 0.52, 1.22, 1.60, 1.70, 2.70 and
    // 3.00 seconds. Changing one of them shifts each later check along the celebration.
    _scene.StepSeconds(0.52f);
    EXPECT_TRUE(Active(backdrop));
    EXPECT_FALSE(Active(badge)) << "the badge waits out its appearance delay";
    _scene.StepSeconds(0.7f);
    ASSERT_TRUE(Active(badge));
    EXPECT_GT(badge->GetTransform()->GetLocalScale().x, 1.0f);
    // Half of 540 by 960, so this check is tied to the screen size that the fixture's scene gets
    // by default.
    const Engine::Vector2 centre{270.0f, 480.0f};
    EXPECT_NEAR(badge->GetRectTransform()->GetPosition().x, centre.x, 1.0f) << "in the middle of the screen";
    EXPECT_NEAR(badge->GetRectTransform()->GetPosition().y, centre.y, 1.0f);
    _scene.StepSeconds(0.38f);
    // The tolerance is wide because the scale changes quickly here and frames land only near the
    // peak.
    EXPECT_NEAR(badge->GetTransform()->GetLocalScale().x, 4.0f, 0.2f) << "grown to four times its size";
    _scene.StepSeconds(0.1f);
    EXPECT_TRUE(Active(View().GlowImage.Get())) << "the glow comes once it has grown";
    EXPECT_LT(badge->GetTransform()->GetLocalScale().x, 4.0f) << "shrinking towards three";
    // Slightly under three, so the check also holds if the shrinking has just reached its goal.
    EXPECT_GT(badge->GetTransform()->GetLocalScale().x, 2.9f);
    EXPECT_FALSE(strip->IsOpen()) << "the strip waits for the celebration";
    _scene.StepSeconds(1.0f);
    EXPECT_NEAR(badge->GetTransform()->GetLocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(badge->GetRectTransform()->GetAnchoredPosition().x, rest.x, 0.5f);
    EXPECT_NEAR(badge->GetRectTransform()->GetAnchoredPosition().y, rest.y, 0.5f);
    EXPECT_FALSE(Active(View().GlowImage.Get()));
    _scene.StepSeconds(0.3f);
    EXPECT_FALSE(Active(backdrop)) << "the backdrop goes 2 s after it came";
    EXPECT_TRUE(strip->IsOpen()) << "2 s after the celebration began";
    EXPECT_TRUE(Active(badge)) << "the badge stays on the screen";
    // The screen was still open when the medium rectangle was asked for, so nothing was refused.
    // The play-again test covers the opposite case.
    EXPECT_EQ(CrashLogCount(MrecRefusal), 0);
}

TEST_F(ResultScreenTest, WithoutANewBestTheStripOpensRightAfterTheCountUpAndNoBadgeShows) {
    Canvas().ShowGameResultScreen(40, 900, 0.5f);
    StepThroughCountUp();
    EXPECT_FALSE(View().moreGamesIconPanel.Get()->IsOpen());
    _scene.StepSeconds(0.12f);
    EXPECT_TRUE(View().moreGamesIconPanel.Get()->IsOpen());
    // Three seconds span the whole celebration as timed in the new-best test, so a badge that was
    // merely late would be caught too.
    _scene.StepSeconds(3.0f);
    EXPECT_FALSE(Active(View().BestScoreImage.Get()));
    EXPECT_FALSE(Active(View().BestScoreBackground.Get()));
}

TEST_F(ResultScreenTest, AStripCutShortWhileOpeningPopsInWholeTheNextTime) {
    namespace MG = Plinth::Modules::CrossPromo::MoreGames;
    Canvas().ShowGameResultScreen(5, 900, 0.5f);
    auto* strip = View().moreGamesIconPanel.Get();
    StepThroughCountUp();
    _scene.StepSeconds(0.6f); // the icons are popping in
    ASSERT_TRUE(strip->IsOpen());
    const auto* factory = strip->GetGameObject()->GetComponent<MG::UiMoreGamesIconsPanelFactory>();
    // The size is asserted before the buttons are indexed.
    ASSERT_EQ(factory->Buttons().size(), 3u);
    const Engine::GameObject* first = factory->Buttons()[0].Get()->GetGameObject();
    // The icons pop in from the last to the first, so at this moment the first one is still small
    // and the strip is certainly caught half open.
    EXPECT_LT(first->GetTransform()->GetLocalScale().x, 0.5f) << "the first icon comes last";
    // Switching the screen off in the middle of the animation is the cut that the rest of the test
    // is about.
    View().GetGameObject()->SetActive(false);
    EXPECT_FALSE(strip->IsOpen());
    // A tween left running would go on working on the strip while it is hidden, and would clash
    // with those of the next opening.
    EXPECT_FALSE(Tween::IsTweening(strip->GetGameObject()));

    Canvas().ShowGameResultScreen(5, 900, 0.5f);
    StepThroughCountUp();
    _scene.StepSeconds(0.12f);
    ASSERT_TRUE(strip->IsOpen());
    _scene.StepSeconds(1.4f);
    // The factory's buttons are read again after the second opening. An icon left at the scale it
    // had when it was cut short would show up here as smaller than 1.
    for (const auto& button : factory->Buttons()) {
        EXPECT_NEAR(button.Get()->GetGameObject()->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(button.Get()->GetOpenMethod(), MG::ClickOperationType::ExternalStore)
            << "this game sends players to the store page";
    }
    EXPECT_EQ(factory->Buttons()[1].Get()->appName.Get()->GetText(), "Word Orchard");
}

/// What reaches attribution from the promotion surfaces.
class AttributionRecorder final : public Plinth::Modules::AnalyticsSystem::IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Plinth::Modules::Facebook::FacebookManager&, const std::string&,
                             const Plinth::Modules::AnalyticsSystem::FacebookParameters*) override {}
    void SendAppsFlyerEvent(const std::string&, const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    // Impressions and store openings go into one list, each with its app id, so a test compares
    // number, order and kind in a single check.
    void RecordCrossPromoteImpression(const std::string& appId, const std::string&,
                                      const Plinth::Modules::AnalyticsSystem::TextMap*) override {
        Calls.push_back("impression " + appId);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string&,
                               const Plinth::Modules::AnalyticsSystem::TextMap*) override {
        Calls.push_back("open store " + appId);
    }
    void LogAdRevenue(const std::string&, double, const std::string&,
                      const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    std::vector<std::string> Calls;
};

TEST_F(ResultScreenTest, ATapOnAStripIconOpensThatGamesStorePage) {
    namespace MG = Plinth::Modules::CrossPromo::MoreGames;
    auto recorder = std::make_shared<AttributionRecorder>();
    // The outside calls are static. The recorder goes in before the screen opens because the
    // impressions are sent while the strip appears.
    Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(recorder);
    Canvas().ShowGameResultScreen(5, 900, 0.5f);
    StepThroughCountUp();
    _scene.StepSeconds(2.0f);
    auto* strip = View().moreGamesIconPanel.Get();
    ASSERT_TRUE(strip->IsOpen());
    // One impression for each game, in the strip's order. A second report for an icon would make
    // the list longer and fail the check.
    EXPECT_EQ(recorder->Calls, (std::vector<std::string>{"impression com.sister.game0", "impression com.sister.game1",
                                                         "impression com.sister.game2"}));
    // Drops the impressions, so what remains afterwards comes from the tap alone.
    recorder->Calls.clear();
    const auto* factory = strip->GetGameObject()->GetComponent<MG::UiMoreGamesIconsPanelFactory>();
    Tap(factory->Buttons()[1].Get()->button.Get());
    EXPECT_EQ(recorder->Calls, std::vector<std::string>{"open store com.sister.game1"});
    EXPECT_TRUE(Canvas().IsGameResultScreenActive()) << "the results stay";
    // The setting is static and outlives the fixture, so the recorder is taken out at the end.
    Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(nullptr);
}

TEST_F(ResultScreenTest, PlayAgainDuringTheCelebrationLeavesCleanAndTheLateMrecRequestIsRefused) {
    Canvas().ShowGameResultScreen(80, 80, 0.5f);
    Engine::UI::Image* badge = View().BestScoreImage.Get();
    const Engine::Vector2 rest = badge->GetRectTransform()->GetAnchoredPosition();
    StepThroughCountUp();
    // 1.3 seconds falls between the badge's appearance, seen by 1.22 s in the new-best test, and
    // its full size at about 1.6 s.
    _scene.StepSeconds(1.3f); // the badge is big in the middle, the backdrop dark
    ASSERT_TRUE(Active(badge));
    Tap(View().PlayAgainButton.Get());
    _scene.StepSeconds(0.3f);
    EXPECT_EQ(_playAgainCount, 1);
    EXPECT_FALSE(Canvas().IsGameResultScreenActive());
    // The screen has closed, but the delayed request has not come due yet, so the log is still
    // without a refusal.
    EXPECT_EQ(CrashLogCount(MrecRefusal), 0);
    // Closing does not cancel the request. It comes due during this wait, finds no active result
    // screen and is logged once.
    _scene.StepSeconds(2.0f);
    EXPECT_EQ(CrashLogCount(MrecRefusal), 1) << "the request came after the player left";

    // The next game over opens the same screen with nothing of the cut celebration left.
    ResultScreenView* first = &View();
    // 10 against a best of 80 is no new best, so a badge, backdrop or glow that shows now can only
    // be left over from the celebration that was cut short.
    Canvas().ShowGameResultScreen(10, 80, 0.5f);
    EXPECT_EQ(&View(), first) << "made once, reused";
    EXPECT_FALSE(Active(badge));
    EXPECT_FALSE(Active(View().BestScoreBackground.Get()));
    EXPECT_FALSE(Active(View().GlowImage.Get()));
    EXPECT_NEAR(badge->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
    // Compared with the place read before the first celebration, since the badge was away from it
    // in the middle of the screen when the player left.
    EXPECT_NEAR(badge->GetRectTransform()->GetAnchoredPosition().y, rest.y, 1e-3f);
}

TEST_F(ResultScreenTest, WithoutATemplateOnlyTheSeaWaveComesUpAndNoScreenCountsAsOpen) {
    // The view is made from this template on first use, so the template has to be removed before
    // the screen is first shown.
    Canvas().ResultScreenTemplate = nullptr;
    Canvas().ShowGameResultScreen(30, 100, 0.5f);
    EXPECT_EQ(Canvas().GetResultScreenView(), nullptr);
    EXPECT_FALSE(Canvas().IsGameResultScreenActive());
    EXPECT_TRUE(Active(Canvas().SeaWaveTransform.Get()));
    Canvas().UpdateMiddleRectBanner(true);
    // Exactly one refusal, after both the opening and this explicit request: the attempt to show
    // the screen did not log one itself.
    EXPECT_EQ(CrashLogCount(MrecRefusal), 1);
}

TEST_F(ResultScreenTest, PlayAgainActsOncePerPressAndNotInTheFirstSecond) {
    namespace AdsNs = Plinth::Modules::Advertisement;
    // Switched on explicitly so that the check on the button's audio source does not depend on the
    // stored setting.
    BlockPuzzle::SoundController::Instance()->SetSoundOn(true);
    // Through the game's own step: the result screen comes once however often it is asked.
    _scene.Game().ShowGameResultScreen();
    _scene.Game().ShowGameResultScreen();
    ASSERT_TRUE(Canvas().IsGameResultScreenActive());
    Engine::UI::Button* playAgain = View().PlayAgainButton.Get();
    EXPECT_TRUE(playAgain->GetGameObject()->GetComponent<Engine::AudioSource>()->IsEnabled())
        << "the click follows the sound setting";
    // The banner is banned as long as the results are up; the same question is asked again after
    // the screen has closed.
    EXPECT_FALSE(AdsNs::AdVisibilityBanManager::CanBeShown(AdsNs::BraskAdType::Banner));
    _scene.StepSeconds(0.6f);
    EXPECT_FALSE(Canvas().SeaWaveTransform.Get() == nullptr);
    EXPECT_TRUE(Active(Canvas().SeaWaveTransform.Get()));
    EXPECT_TRUE(Active(Canvas().nonAnimatedBG.Get()));

    // This press comes about 0.6 s after the opening. The half second stepped afterwards gives a
    // press that was merely delayed the time to show itself.
    Tap(playAgain);
    _scene.StepSeconds(0.5f);
    EXPECT_EQ(_playAgainCount, 0) << "no press is taken in the first second";
    EXPECT_TRUE(Canvas().IsGameResultScreenActive());

    _scene.StepSeconds(0.3f);
    // Two quick presses: the second lands while the first waits for its click.
    const Engine::Vector2 at = playAgain->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetPosition();
    // Both presses use the position read once before the loop, so the second goes to the same spot
    // whatever the first has set in motion. By now the screen has been open for about 1.4 s, past
    // the first second.
    for (int i = 0; i < 2; ++i) {
        _scene.Device().QueuePointer(Engine::PointerPhase::Down, at);
        _scene.Step();
        _scene.Device().QueuePointer(Engine::PointerPhase::Up, at);
        _scene.Step();
    }
    _scene.StepSeconds(0.5f);
    EXPECT_EQ(_playAgainCount, 1);
    EXPECT_FALSE(Canvas().IsGameResultScreenActive());
    EXPECT_TRUE(AdsNs::AdVisibilityBanManager::CanBeShown(AdsNs::BraskAdType::Banner));
    EXPECT_FALSE(Active(Canvas().SeaWaveTransform.Get()));
    EXPECT_FALSE(Active(Canvas().nonAnimatedBG.Get()));
    EXPECT_TRUE(_scene.Scene.Header.Get()->GetGameObject()->IsActiveSelf()) << "the header is back";
}

TEST_F(ResultScreenTest, AFailureHandingPlayAgainToTheGameIsReportedAndTheScreenStillCloses) {
    // Subscribed next to the fixture's own counter, which stays in place. The exception leaves
    // this handler while the screen is handing the press over.
    const Engine::Subscription failing =
        _scene.Game().OnPlayAgain.Subscribe([] { throw std::runtime_error("no state to go to"); });
    Canvas().ShowGameResultScreen(30, 100, 0.5f);
    // Past the first second, in which a press would be ignored and the handler would never be
    // reached.
    _scene.StepSeconds(1.1f);
    Tap(View().PlayAgainButton.Get());
    _scene.StepSeconds(0.3f);
    EXPECT_FALSE(Canvas().IsGameResultScreenActive());
    EXPECT_TRUE(Plinth::Modules::Advertisement::AdVisibilityBanManager::CanBeShown(
        Plinth::Modules::Advertisement::BraskAdType::Banner));
    int reported = 0;
    for (const auto& entry : Firebase::Crashlytics::GetRecentEntries()) {
        // Matches both the kind and the text, so an ordinary log line with the same words does not
        // count. The bool adds 0 or 1.
        reported += entry.Kind == Firebase::Crashlytics::EntryKind::Exception && entry.Text == "no state to go to";
    }
    EXPECT_EQ(reported, 1);
}

/// Counts the chooser openings on their way to the Android share stand-in.
class CountingSharePlatform final : public Plinth::Modules::Sharing::ISharePlatform {
public:
    void Share(Plinth::Modules::Sharing::SharingApp app, const std::string& text,
               const Plinth::Modules::Sharing::ShareImage& image, std::function<void(bool)> callback) override {
        // Counted before forwarding, so the attempt is noted whatever the Android platform then
        // does with it. Both entry points feed the same counter.
        ++Shares;
        _android.Share(app, text, image, std::move(callback));
    }
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const Plinth::Modules::Sharing::ShareImage& image,
                     const std::vector<std::string>& priority) override {
        ++Shares;
        _android.ShowChooser(title, message, subject, image, priority);
    }
    int Shares = 0;

private:
    Plinth::Modules::Sharing::AndroidSharePlatform _android;
};

class ResultScreenShareTest : public ResultScreenTest {
protected:
    ResultScreenShareTest() {
        using Plinth::Modules::Sharing::ShareManager;
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
        // The share manager is one instance for the whole process, so the state of an earlier test
        // is cleared before this one sets it up.
        ShareManager::Instance().Reset();
        // With a single message in the list the shared text is predictable: there is nothing else
        // to choose from.
        _remote.Initialize(std::map<std::string, std::string>{
            {ShareManager::RemoteConfigKey, R"({"AppLink":"https://example.com/app","SharingMessages":["Play it"]})"}});
        auto platform = std::make_unique<CountingSharePlatform>();
        // Taken before the unique_ptr is moved away. The manager owns the platform, so this
        // pointer is good only until the manager is reset or given another one.
        _platform = platform.get();
        ShareManager::Instance().Initialize(&_remote, std::move(platform));
        // The base fixture's constructor has already run, so the scene that this object is created
        // in exists.
        Engine::GameObject* object = Engine::GameObject::Create("AppDeclinationManager");
        auto* declinations = object->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        declinations->Android.SharingEnabled = true;
    }
    ~ResultScreenShareTest() override {
        // Reports of a share arrive in real time and not on the stepped clock, so the test waits
        // for them before it takes down what they might use.
        EXPECT_TRUE(Android::NativeShare::WaitForReports(5s));
        // The manager was given a plain pointer to _remote, a member that is destroyed right after
        // this body, so it has to be reset first.
        Plinth::Modules::Sharing::ShareManager::Instance().Reset();
        // The package list and the region are static too; the messenger test changes both, and the
        // next test must not inherit them.
        Android::PackageManager::SetInstalledPackagesForTesting({});
        Engine::SystemLocale::SetRegionOverride("");
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    CountingSharePlatform* _platform = nullptr;
};

TEST_F(ResultScreenShareTest, TellFriendsSharesOncePerPressIntoTheShareStandIn) {
    Canvas().ShowGameResultScreen(120, 300, 0.5f);
    // Steps past the first second, in which presses are ignored.
    _scene.StepSeconds(1.1f);
    const std::filesystem::path shared = _scene.Engine().Folder().Path() / "shared";
    Engine::UI::Button* tellFriends = View().TellFriendsButton.Get();
    const Engine::Vector2 at = tellFriends->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetPosition();
    // The second press follows within two frames, while the first is still being handled; the
    // position is read once for both.
    for (int i = 0; i < 2; ++i) {
        _scene.Device().QueuePointer(Engine::PointerPhase::Down, at);
        _scene.Step();
        _scene.Device().QueuePointer(Engine::PointerPhase::Up, at);
        _scene.Step();
    }
    _scene.StepSeconds(0.3f);
    EXPECT_EQ(_platform->Shares, 1) << "the quick second tap did nothing more";
    EXPECT_TRUE(std::filesystem::exists(shared / "Message.txt"));
    EXPECT_TRUE(std::filesystem::exists(shared / "Image.png")) << "the fixed picture goes with the chooser";
    // The message, an empty line and the app link, as put together from the remote config set in
    // the fixture.
    EXPECT_EQ(Android::NativeShare::GetLastShare().Text, "Play it\n\nhttps://example.com/app");
    // A share raises this flag. The test with sharing disabled expects it to stay down, so the two
    // together tie it to the share itself.
    EXPECT_TRUE(_scene.Game().GetDontShowInterstitialOnFocus());
    EXPECT_TRUE(Canvas().IsGameResultScreenActive()) << "the screen stays for play again";

    Tap(tellFriends);
    _scene.StepSeconds(0.3f);
    // The guard against a second tap has to lift again: a button locked for good after its first
    // share would fail here.
    EXPECT_EQ(_platform->Shares, 2) << "a later press shares again";
}

TEST_F(ResultScreenShareTest, WithSharingDisabledTellFriendsDoesNothing) {
    // The fixture has switched sharing on, so it is turned off here before the screen is shown.
    Plinth::AppDeclinations::AppDeclinationManager::Instance()->Android.SharingEnabled = false;
    Canvas().ShowGameResultScreen(120, 300, 0.5f);
    _scene.StepSeconds(1.1f);
    Tap(View().TellFriendsButton.Get());
    _scene.StepSeconds(0.3f);
    EXPECT_EQ(_platform->Shares, 0);
    EXPECT_FALSE(_scene.Game().GetDontShowInterstitialOnFocus());
}

TEST_F(ResultScreenShareTest, TheShareButtonShowsTheMessengerTheShareWouldUse) {
    struct Case {
        const char* Country;
        std::set<std::string> Installed;
        const char* Icon; ///< null: hidden
    };
    const std::string messenger = "messengerIcon";
    const std::string whatsApp = "chatIcon";
    // The country matters only when both messengers are installed: the US then gets Facebook's and
    // Germany WhatsApp. With one installed that one is used, and with none the icon is hidden.
    const std::vector<Case> cases{
        {"US", {"com.whatsapp"}, "whatsapp"},
        {"US", {"com.whatsapp", "com.facebook.orca"}, "facebook"},
        {"DE", {"com.whatsapp", "com.facebook.orca"}, "whatsapp"},
        {"DE", {"com.facebook.orca"}, "facebook"},
        {"DE", {}, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Engine::SystemLocale::SetRegionOverride(c.Country));
        Android::PackageManager::SetInstalledPackagesForTesting(c.Installed);
        Plinth::Modules::Sharing::ShareManager::Instance().Reset();
        // The manager is set up anew for each case so that no earlier choice carries over. This
        // replaces the fixture's platform, so _platform must not be used in this test.
        Plinth::Modules::Sharing::ShareManager::Instance().Initialize(&_remote, std::make_unique<CountingSharePlatform>());
        // Each case gets a fresh screen instead of the canvas's reused one, because the icon is
        // chosen just once, on the first frame.
        Engine::GameObject* screen = ResultScreenView::CreateTemplate(Canvas().GetGameObject());
        _scene.Step(); // the icon is chosen on the screen's first frame
        const Engine::UI::Image* icon = screen->GetComponent<ResultScreenView>()->appIcon.Get();
        ASSERT_NE(icon, nullptr);
        if (c.Icon == nullptr) {
            EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf()) << c.Country;
        } else {
            EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf()) << c.Country << " " << c.Icon;
            // The sprites' names do not contain the messengers' names, so the expected word is
            // mapped first: "facebook" to messengerIcon, otherwise to chatIcon.
            EXPECT_EQ(Engine::SpriteName(icon->GetSprite()), std::string(c.Icon) == "facebook" ? messenger : whatsApp)
                << c.Country << " " << c.Icon;
        }
        Engine::Destroy(screen);
        _scene.Step();
    }
}

// ---- pictures --------------------------------------------------------------------------------

struct ShotCase {
    const char* Name;
    const PresentationTest::ScreenLayout* Layout;
    bool NewBest;
};

class ResultScreenScreenshotTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ResultScreenScreenshotTest, AfterTheCountUpTheScreenShowsTheScoreAndTheBadgeOnlyForANewBest) {
    const ShotCase& shot = GetParam();
    Engine::ScopedLogMute mute;
    GameSceneFixture scene(PresentationTest::ConfigureScreen(*shot.Layout, true));
    auto& device = static_cast<Engine::SdlDevice&>(scene.Engine().Context().GetDevice());
    scene.SetBoard({"XXXXXXX.", "X.......", "X..XX...", "X..XX...", "........", "........", "........", "XXXXXXXX"},
                   {BlockPuzzle::Shape::DDD, BlockPuzzle::Shape::CC, BlockPuzzle::Shape::A});
    // Five games overflow the strip and three fit, so the two kinds of run cover both layouts.
    PromoteSisterGames(shot.NewBest ? 5 : 3);
    scene.Step();
    // With a new best WhatsApp is installed, so the share button shows its icon.
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake remote;
    remote.Initialize(std::map<std::string, std::string>{{"SharingConfig", "{}"}});
    // The manager keeps a plain pointer to the local remote config, which is why it is reset again
    // before this test ends.
    Plinth::Modules::Sharing::ShareManager::Instance().Reset();
    Plinth::Modules::Sharing::ShareManager::Instance().Initialize(&remote, std::make_unique<CountingSharePlatform>());
    Android::PackageManager::SetInstalledPackagesForTesting(shot.NewBest ? std::set<std::string>{"com.whatsapp"}
                                                                         : std::set<std::string>{});
    CanvasViewController& canvas = *scene.Scene.Canvas.Get();
    canvas.ShowGameResultScreen(1234, shot.NewBest ? 1234 : 5678, 0.5f);
    const char* folder = std::getenv("BP_RESULT_SCREEN_PNG");
    // Counted from the opening and not from the end of the count-up, so this includes the ticks:
    // 1234 takes 1 + 2 + 3 + 4 = 10 of them.
    scene.StepSeconds(2.3f); // a new best's badge is big in the middle now
    if (folder != nullptr) {
        device.SaveScreenshot(std::filesystem::path(folder) / (std::string("result-") + shot.Name + "-2.3s.png"));
    }
    // Brings the total to 5.5 seconds, when the celebration is over and the strip has opened in
    // both kinds of run.
    scene.StepSeconds(3.2f);
    ResultScreenView& view = *canvas.GetResultScreenView();
    EXPECT_EQ(view.ScoreText.Get()->GetText(), "1234");

    // The strip under the panel shows every game's icon, each in its own colour, with its
    // name under it; five games leave the last half out of view, to be scrolled to.
    namespace MG = Plinth::Modules::CrossPromo::MoreGames;
    const auto frame = device.CaptureFrame();
    ASSERT_TRUE(frame);
    const auto* factory = view.moreGamesIconPanel.Get()->GetGameObject()->GetComponent<MG::UiMoreGamesIconsPanelFactory>();
    ASSERT_EQ(factory->Buttons().size(), shot.NewBest ? 5u : 3u);
    const Engine::Rect board = view.TellFriendsButton.Get()->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldRect();
    // Stops at four because the fifth icon is partly out of view, and its middle may lie where
    // nothing of it is drawn.
    for (std::size_t i = 0; i < 4 && i < factory->Buttons().size(); ++i) {
        const MG::UiMoreGamesAppIconButton& icon = *factory->Buttons()[i].Get();
        const Engine::Rect box = icon.icon.Get()->GetRectTransform()->GetWorldRect();
        // World y grows upwards, so the icon's top edge has to lie below the lower edge of the
        // button.
        EXPECT_LT(box.y + box.height, board.y) << "under the panel's buttons";
        const Engine::Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
        const std::uint32_t colour = SisterGames::Colours[i];
        EXPECT_LT(BpTest::ChannelDistance(BpTest::PixelAt(*frame, centre), colour), 40) << "icon " << i;
        EXPECT_FALSE(icon.appName.Get()->GetText().empty());
    }
    EXPECT_EQ(view.appIcon.Get()->GetGameObject()->IsActiveSelf(), shot.NewBest);
    // Done while the remote config still exists; the installed packages are static and would
    // otherwise reach the next test.
    Plinth::Modules::Sharing::ShareManager::Instance().Reset();
    Android::PackageManager::SetInstalledPackagesForTesting({});

    // Written to the engine's own folder in each run, because the checks below read the picture
    // back. The copy for looking at is made only when a folder is given.
    const auto file = scene.Engine().Folder() / (std::string("result-") + shot.Name + ".png");
    ASSERT_TRUE(device.SaveScreenshot(file));
    if (folder != nullptr) {
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const auto png = Engine::LoadPng(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width, shot.Layout->Width);
    EXPECT_EQ(png->Height, shot.Layout->Height);
    // The badge's bright gold shows at its place only after a new best (the wood around it
    // is never that bright).
    const Engine::Rect box = view.BestScoreImage.Get()->GetRectTransform()->GetWorldRect();
    // The badge's rectangle can be read even when the badge is hidden, so both kinds of run
    // measure the same area.
    int gold = 0;
    int all = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
            // World y counts from the bottom and picture rows from the top: with a height of 960,
            // y 0 is row 959.
            const int row = png->Height - 1 - y;
            // Parts of the rectangle outside the picture are skipped and not counted in all, so
            // they do not thin out the share.
            if (x < 0 || row < 0 || x >= png->Width || row >= png->Height) {
                continue;
            }
            const std::uint32_t pixel = png->Pixels[static_cast<std::size_t>(row * png->Width + x)];
            const int red = static_cast<int>(pixel >> 24 & 0xFF);
            const int green = static_cast<int>(pixel >> 16 & 0xFF);
            const int blue = static_cast<int>(pixel >> 8 & 0xFF);
            // High red and green with low blue: (250, 200, 60) counts as gold, while white fails
            // on its blue and a mid brown on its red.
            gold += red > 230 && green > 170 && blue < 120 ? 1 : 0;
            ++all;
        }
    }
    // Makes sure that a real area was measured, and keeps the division below away from zero.
    ASSERT_GT(all, 100);
    const double share = static_cast<double>(gold) / all;
    if (shot.NewBest) {
        // The gap between 8 percent with the badge and 1 percent without it leaves room for
        // differences in scaling between the layouts.
        EXPECT_GT(share, 0.08);
    } else {
        EXPECT_LT(share, 0.01);
    }
}

// ShotCase holds pointers to the layouts, so they point at namespace-scope objects that last for
// the whole run.
const PresentationTest::ScreenLayout* const Phone = &PresentationTest::PhoneLayout;
const PresentationTest::ScreenLayout* const Tablet = &PresentationTest::TabletLayout;

INSTANTIATE_TEST_SUITE_P(Layouts, ResultScreenScreenshotTest,
                         ::testing::Values(ShotCase{"phone", Phone, false}, ShotCase{"phone-best", Phone, true},
                                           ShotCase{"tablet", Tablet, false}, ShotCase{"tablet-best", Tablet, true}),
                         [](const auto& info) {
                             // gtest does not accept dashes in a case name, so "phone-best"
                             // becomes "phone_best" here, while the files keep the dash.
                             std::string name = info.param.Name;
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

} // namespace
