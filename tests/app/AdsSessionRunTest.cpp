// A whole session with ads on the null device, through the app's launch: the ads module
// gets ready over the mediation stand-in (answering at once, every load filled) with the
// footer banner up; at a game over the revive is bought with a rewarded video watched to
// its end (the banner gives way while it plays); at the next game over an interstitial
// comes before the result screen, the banner stays away under the result screen and comes
// back with the next game. The stand-in's log records it all.
#include "app/AppLaunchSupport.h"

#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/RevivePopupView.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/rules/GameController.h"
#include "game/rules/GameModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

namespace {

using Mediation::AdFormat;
using Mediation::MediationStandIn;
namespace Ads = Plinth::Modules::Advertisement;

int CountLines(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// Steps `game` until `done` holds, letting the stand-in's thread answer before each frame,
/// so its answers arrive however fast the frames go.
bool RunUntil(App::StartedGame& game, const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        MediationStandIn::WaitIdle(std::chrono::milliseconds(500));
        game.GetContext().RunFrames(1);
    }
    return done();
}

class AdsSessionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(_folder.Path() / "ads_mediation.json")
            << R"({"load_latency_ms":0,"init_latency_ms":0,"rewarded_duration_s":2,"interstitial_close_delay_s":1})";
        // Every end of a game asks for its interstitial.
        const auto remote = _folder.Path() / "remote.json";
        std::ofstream(remote) << R"({"AdsConfig":"{\"EndGameBeforeResultsInterstitialProbability\":1}"})";
        _remote = remote.string();
    }
    void TearDown() override {
        MediationStandIn::WaitIdle();
        AppTest::WaitForWorkers();
        ::Firebase::RemoteConfigSource::Set("");
    }

    /// Ends the running game as if no block fitted any more, at a score that earns the
    /// revive offer.
    static void LoseTheGame(BlockPuzzle::GameController& controller) {
        BlockPuzzle::GameInfo lost = AppTest::LostGame();
        lost.CurrentScore = 140;
        controller.SetGameState(lost);
        controller.CheckGameOverCondition(false);
    }

    BpTest::TempFolder _folder{"bp-ads-session"};
    std::string _remote;
};

TEST_F(AdsSessionRunTest, ARevivePaidWithAVideoThenAnInterstitialBeforeTheResultsWithTheBannerAroundThem) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder);
    App::StartedGame game(AppTest::ParseOptions(_folder, {"--headless", "--frames", "1", "--remote-config", _remote}));

    ASSERT_TRUE(RunUntil(game, [] {
        const Ads::Ads* ads = Ads::Ads::UnsafeInstance();
        return ads != nullptr && ads->GetStatus() == Plinth::ModuleStatus::Ready && Ads::Ads::Rewarded() != nullptr &&
               Ads::Ads::Rewarded()->IsAvailable() && Ads::Ads::Interstitial()->GetUnit()->IsLoaded() &&
               BlockPuzzle::GameController::Instance() != nullptr;
    }, 1200)) << "the ads never became ready: " << (Ads::Ads::UnsafeInstance() ? Plinth::ToString(Ads::Ads::UnsafeInstance()->GetStatus()) : "none") << " rewarded " << (Ads::Ads::Rewarded() && Ads::Ads::Rewarded()->IsAvailable()) << " log " << BpTest::ReadFile(MediationStandIn::GetLogFile());
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsBannerShown(AdFormat::Footer); }, 300))
        << "the footer banner never came up in play";
    BlockPuzzle::GameController& controller = *BlockPuzzle::GameController::Instance();

    // The first game over offers the revive; the player takes the video and watches it.
    LoseTheGame(controller);
    BlockPuzzle::RevivePopupView* popup = nullptr;
    ASSERT_TRUE(RunUntil(game, [&] {
        popup = Engine::FindObjectOfType<BlockPuzzle::RevivePopupView>();
        return popup != nullptr;
    }, 300)) << "no revive offer with a rewarded video loaded";
    ASSERT_NE(popup->VideoButton.Get(), nullptr);
    popup->VideoButton.Get()->OnClick.Raise();
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsFullScreenAdShowing(); }, 120));
    game.GetContext().RunFrames(2);
    EXPECT_FALSE(MediationStandIn::IsBannerShown(AdFormat::Footer)) << "the banner gives way to the video";
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::GetFullScreenAdSeconds() >= 2.1f; }, 300));
    ASSERT_TRUE(MediationStandIn::PressClose());
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsBannerShown(AdFormat::Footer); }, 300))
        << "the banner comes back after the video";
    game.GetContext().RunFrames(120);
    BlockPuzzle::CanvasViewController* canvas = BlockPuzzle::CanvasViewController::Instance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->IsGameResultScreenActive()) << "the revive goes on with the game";

    // The next game over has no revive left: an interstitial, then the result screen.
    LoseTheGame(controller);
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsFullScreenAdShowing(); }, 600))
        << "no interstitial at the end of the game";
    EXPECT_FALSE(canvas->IsGameResultScreenActive()) << "the interstitial comes before the results";
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsCloseButtonShown(); }, 300));
    ASSERT_TRUE(MediationStandIn::PressClose());
    ASSERT_TRUE(RunUntil(game, [&] { return canvas->IsGameResultScreenActive(); }, 600));
    game.GetContext().RunFrames(30);
    EXPECT_FALSE(MediationStandIn::IsBannerShown(AdFormat::Footer)) << "no banner under the result screen";

    game.GetContext().RunFrames(150); // the count-up and the buttons' delay
    ASSERT_TRUE(MediationStandIn::IsBannerShown(AdFormat::Mrec)) << "the medium rectangle under the results";
    Engine::GameObject* mrec = nullptr;
    for (Engine::UI::Button* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        if (button->GetGameObject()->GetName() == "MrecAd") {
            mrec = button->GetGameObject();
        }
    }
    ASSERT_NE(mrec, nullptr);
    const Engine::Rect drawn = AppTest::ScreenRect(mrec);
    EXPECT_GE(drawn.y, 0.0f) << "the whole medium rectangle is on screen";
    EXPECT_LE(drawn.y + drawn.height, static_cast<float>(Engine::Screen::GetHeight()));
    BlockPuzzle::ResultScreenView* view = canvas->GetResultScreenView();
    ASSERT_NE(view, nullptr);
    view->PlayAgainButton.Get()->OnClick.Raise();
    ASSERT_TRUE(RunUntil(game, [] { return MediationStandIn::IsBannerShown(AdFormat::Footer); }, 600))
        << "the banner comes back with the next game";

    MediationStandIn::WaitIdle();
    const std::string log = BpTest::ReadFile(MediationStandIn::GetLogFile());
    EXPECT_EQ(CountLines(log, R"("event":"show","format":"rewarded")"), 1) << log;
    EXPECT_EQ(CountLines(log, R"("event":"show","format":"interstitial")"), 1) << log;
    EXPECT_NE(log.find(R"("reward_earned":true)"), std::string::npos) << log;
    Engine::Application::NotifyQuitting();
}

} // namespace
