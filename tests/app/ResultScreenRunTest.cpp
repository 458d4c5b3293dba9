// The result screen in the app as a player meets it: a later launch restores a game in
// which nothing fits, the game over's sequence brings the result screen up with the
// score counted, and play again, tapped twice in quick succession through SDL's mouse
// events, starts one new game on an empty board. With BP_RESULT_SCREEN_PNG set to a
// folder, the screen is also written there to look at.
#include "app/AppLaunchSupport.h"

#include "Plinth/DataCache.h"
#include "game/presentation/Screens/CanvasViewController.h"
#include "game/presentation/Screens/ResultScreenView.h"
#include "game/rules/GameController.h"
#include "game/rules/GameModel.h"
#include "game/rules/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/SdlDevice.h"
#include "platform/engine/sdl/SdlEventInjector.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "support/SessionFakes/SessionHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

// A saved game in which none of the pool's blocks fits.

class ResultScreenRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        ::Firebase::Internal::Worker::WaitIdle(std::chrono::seconds(20));
        ::Firebase::RemoteConfigSource::Set("");
    }

    /// A press and a release on `button` as SDL mouse events.
    static void Tap(App::StartedGame& game, const Engine::UI::Button* button) {
        const Engine::Vector2 at = Engine::UI::GetRectTransform(button->GetGameObject())->GetPosition();
        Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Down, at);
        game.GetContext().RunFrames(1);
        Engine::SdlEventInjector::PushPointer(Engine::PointerPhase::Up, at);
        game.GetContext().RunFrames(1);
    }

    BpTest::TempFolder _folder{"bp-result-run"};
};

TEST_F(ResultScreenRunTest, AfterAGameOverTheScreenCountsTheScoreAndPlayAgainStartsOneNewGame) {
    Engine::ScopedLogMute mute;
    AppTest::AcceptTermsInAnEarlierLaunch(_folder, AppTest::LostGame());
    AppTest::NoAds(_folder); // no interstitial between the game over and the screen
    App::StartedGame game(AppTest::ParseOptions(_folder, AppTest::OffscreenArgs(_folder, 1)));

    BlockPuzzle::CanvasViewController* canvas = nullptr;
    ASSERT_TRUE(AppTest::RunUntil(game, [&] {
        canvas = BlockPuzzle::CanvasViewController::Instance();
        return canvas != nullptr && canvas->IsGameResultScreenActive();
    }, 900)) << "no result screen after the game over";
    BlockPuzzle::GameController* controller = BlockPuzzle::GameController::Instance();
    ASSERT_NE(controller, nullptr);
    int playAgain = 0;
    const Engine::Subscription counted = controller->OnPlayAgain.Subscribe([&] { ++playAgain; });

    game.GetContext().RunFrames(150); // the count-up, the celebration of the first best, the buttons' second
    BlockPuzzle::ResultScreenView* view = canvas->GetResultScreenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ScoreText.Get()->GetText(), "40");
    EXPECT_EQ(view->BestScoreText.Get()->GetText(), "40");
    if (const char* folder = std::getenv("BP_RESULT_SCREEN_PNG")) {
        static_cast<Engine::SdlDevice&>(game.GetContext().GetDevice())
            .SaveScreenshot(std::filesystem::path(folder) / "result-app.png");
    }

    Tap(game, view->PlayAgainButton.Get());
    Tap(game, view->PlayAgainButton.Get());
    ASSERT_TRUE(AppTest::RunUntil(game, [&] { return !canvas->IsGameResultScreenActive(); }, 60));
    game.GetContext().RunFrames(30);
    EXPECT_EQ(playAgain, 1);
    ASSERT_NE(controller->GetModel(), nullptr);
    EXPECT_EQ(controller->GetModel()->GetHeader().CurrentScore, 0);
    EXPECT_EQ(controller->GetModel()->GetBoard().GetOccupiedMask(), 0u) << "a new game on an empty board";
    Engine::Application::NotifyQuitting();
}

} // namespace
