// A whole game in the app on the null device, as a player plays it, leaves its analytics in
// the stand-ins' files in the data folder, in the order it happened: the run's variant
// and launch, the restored game's end with the result screens, then play again with the
// game screen and the next game's start, and an interstitial reported by the ads.
#include "app/AppLaunchSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "Plinth/EventManager.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/facebook/FB.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

class AnalyticsFileRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        ::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20));
        ::Firebase::RemoteConfigSource::Set("");
        Plinth::Modules::AnalyticsSystem::Analytics::Dispose();
    }

    /// The events of the file as "name key=value ...", in file order.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        std::ifstream in(_folder.Path() / ::Firebase::Analytics::FirebaseAnalytics::FileName);
        for (std::string text; std::getline(in, text);) {
            const auto line = nlohmann::json::parse(text);
            if (line.at("type") != "event") {
                continue;
            }
            std::string event = line.at("name").get<std::string>();
            for (const auto& parameter : line.at("parameters")) {
                event += " " + parameter.at(0).get<std::string>() + "=" +
                         (parameter.at(1).is_string() ? parameter.at(1).get<std::string>() : parameter.at(1).dump());
            }
            lines.push_back(event);
        }
        return lines;
    }

    /// The JSON lines of one of the stand-ins' files whose "type" is `type`.
    std::vector<nlohmann::json> LinesOfType(const char* file, const char* type) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_folder.Path() / file);
        for (std::string text; std::getline(in, text);) {
            auto line = nlohmann::json::parse(text);
            if (line.at("type") == type) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }

    BpTest::TempFolder _folder{"bp-analytics-run"};
};

TEST_F(AnalyticsFileRunTest, AGameWritesItsEventsToTheFileInOrder) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder, AppTest::LostGame());
    AppTest::NoAds(_folder);
    App::StartedGame game(AppTest::ParseOptions(_folder, {"--headless", "--frames", "1"}));

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    ASSERT_TRUE(AppTest::RunUntil(game, [&] {
        canvas = BlockPuzzle::CanvasViewController::Instance();
        return canvas != nullptr && canvas->IsGameResultScreenActive();
    }, 1500)) << "no result screen after the game over";
    game.GetContext().RunFrames(150);
    BlockPuzzle::ResultScreenView* view = canvas->GetResultScreenView();
    ASSERT_NE(view, nullptr);
    view->PlayAgainButton.Get()->OnClick.Raise();
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return !canvas->IsGameResultScreenActive(); }, 120));
    game.GetContext().RunFrames(120);
    // The ad client reports an interstitial on the event hub (the ads are kept out of this run).
    Plinth::EventManager::Instance().OnImpressionInterstitial().Raise();
    Plinth::EventManager::Instance().OnCloseFullScreenBanner().Raise();
    game.GetContext().RunFrames(1);
    Engine::Application::NotifyQuitting();

    const std::vector<std::string> expected{
        "rcid_0",
        "brask_app_launch internet=wifi number=1",
        "brask_app_launch_internet_wifi",
        "brask_app_session_1",
        "brask_attribution media_source=Organic",
        "brask_game event=finish score=40",
        "brask_game_finish score=40",
        "brask_screen_show screen=scoreboard",
        "brask_screen_scoreboard_show",
        "brask_screen_show screen=end_game",
        "brask_screen_end_game_show",
        "brask_screen_show screen=game",
        "brask_screen_game_show",
        "brask_game event=start score=0",
        "brask_game_start",
        "brask_ads type=interstitial event=show screen=game mode=mode_1",
        "brask_ads_interstitial_show",
        "brask_ads_interstitial_show_game_mode_1",
        "brask_ads type=interstitial event=close screen=game mode=mode_1",
        "brask_ads_interstitial_close",
        "brask_ads_interstitial_close_game_mode_1",
    };
    EXPECT_EQ(EventLines(), expected);

    // Facebook gets the same events as app events, in the same order.
    std::vector<std::string> facebookNames;
    for (const auto& line : LinesOfType(::FacebookSdk::FB::FileName, "app_event")) {
        facebookNames.push_back(line.at("name").get<std::string>());
    }
    std::vector<std::string> firebaseNames;
    for (const std::string& event : expected) {
        firebaseNames.push_back(event.substr(0, event.find(' ')));
    }
    EXPECT_EQ(facebookNames, firebaseNames);

    // AppsFlyer reports this installation's first launch as organic, once, and gets the variant.
    ASSERT_TRUE(::AppsFlyerSdk::AppsFlyer::WaitIdle(std::chrono::seconds(5)));
    const auto launches = LinesOfType(::AppsFlyerSdk::AppsFlyer::FileName, "launch");
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].at("conversion_data"), "organic");
    EXPECT_EQ(launches[0].at("first_launch"), true);
    const auto events = LinesOfType(::AppsFlyerSdk::AppsFlyer::FileName, "event");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].at("name"), "rcid_0");
}

} // namespace
