// The new-game question on the game canvas: it slides and fades in over AppearTime with the
// footer banner banned and the back key answering no; its answers take presses at once
// (no ad room is ever loaded here); yes restarts after AppearTime from the header and
// after 0.5 s from the settings (which it closes first); every opening is answered once
// and leaves the back-key stack as it found it.
#include "../GameSceneTestSupport.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "game/presentation/Screens/NewGamePanel.h"
#include "game/rules/SettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

namespace Ads = Plinth::Modules::Advertisement;
using BlockPuzzle::NewGamePanel;
using PresentationTest::GameSceneFixture;

// Looks for the panel's own ban by its reason instead of asking whether a banner may be shown, so
// a ban set by something else does not count. The text has to equal the panel's reason exactly.
bool BannerBannedForThePanel() {
    for (const auto& ban : Ads::AdVisibilityBanManager::GetBans(Ads::BraskAdType::Banner)) {
        if (ban->GetBanReason() == "NewGame Panel Shown") {
            return true;
        }
    }
    return false;
}

class NewGamePanelTest : public ::testing::Test {
protected:
    NewGamePanelTest() : _scene({}, true) {
        // Bans are static state that outlives a scene. They are cleared here, once the scene is
        // built, and again in the destructor, so each test starts and ends without any.
        Ads::AdVisibilityBanManager::Clear();
        _scene.StepSeconds(2.1f); // the start sequence
        // The game's own handler, under whatever the panel pushes.
        Game().AddBackButtonHandler([this] { ++_gameBackPresses; });
    }
    ~NewGamePanelTest() override { Ads::AdVisibilityBanManager::Clear(); }

    BlockPuzzle::GameController& Game() { return _scene.Game(); }
    NewGamePanel& Panel() { return *_scene.Scene.Canvas.Get()->NewGamePanel.Get(); }
    // A restart is seen as this count going up by one. The tests compare it with the value they
    // read at their own start, not with a fixed number.
    std::int32_t GamesCount() { return Game().GetSettingsController()->GetSettings().GetGamesCount(); }
    // The key goes down and up in separate frames, so the game sees a full press and a later call
    // counts as a new one.
    void PressBack() {
        _scene.Device().QueueKeyDown(Engine::Key::Escape);
        _scene.Step();
        _scene.Device().QueueKeyUp(Engine::Key::Escape);
        _scene.Step();
    }

    // Declared before the scene, so it is built first and destroyed last, and the scene's setup
    // and teardown are muted too.
    Engine::ScopedLogMute _mute;
    GameSceneFixture _scene;
    int _gameBackPresses = 0;
};

TEST_F(NewGamePanelTest, ItSlidesAndFadesInWithTheBannerBannedAndTheAnswersReady) {
    const std::size_t handlers = Game().GetBackButtonHandlersCount();
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {});
    Engine::UI::RectTransform* sheet = Panel().Panel.Get();
    EXPECT_TRUE(Panel().Content.Get()->IsActiveSelf());
    // Read before any frame is stepped, so this is the state the opening call itself leaves
    // behind.
    EXPECT_LT(sheet->GetAnchoredPosition().y, -100.0f) << "it starts below its place";
    EXPECT_FLOAT_EQ(Panel().ContentCanvasGroup.Get()->GetAlpha(), 0.0f);
    EXPECT_TRUE(BannerBannedForThePanel());
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers + 1);
    // The answers do not take presses in the moment of opening; the panel settles the question of
    // the ad room during the first frame.
    EXPECT_FALSE(Panel().ButtonYes.Get()->GetInteractable());
    _scene.Step();
    EXPECT_TRUE(Panel().ButtonYes.Get()->GetInteractable()) << "no ad room: the answers are ready at once";
    EXPECT_TRUE(Panel().ButtonNo.Get()->GetInteractable());
    // One frame has already been stepped, so a full AppearTime more lands just past the end of the
    // slide and the fade.
    _scene.StepSeconds(Panel().AppearTime);
    EXPECT_NEAR(sheet->GetAnchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Panel().ContentCanvasGroup.Get()->GetAlpha(), 1.0f);
    EXPECT_FALSE(Panel().BannerPlaceholder.Get()->GetGameObject()->IsActiveSelf()) << "no ad: no room";
}

TEST_F(NewGamePanelTest, YesFromTheHeaderRestartsAfterAppearTimeAndActsOnce) {
    const std::size_t handlers = Game().GetBackButtonHandlersCount();
    const std::int32_t games = GamesCount();
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {});
    _scene.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Panel().GetDelayBeforeNewGameStart(), Panel().AppearTime);
    Panel().ButtonYes.Get()->OnClick.Raise();
    // No frame passes between the three raises, so the panel has to ignore the later ones by its
    // own state. A repeated answer would show as a second new game or as one back-key handler too
    // few.
    Panel().ButtonYes.Get()->OnClick.Raise(); // a quick second tap
    Panel().ButtonNo.Get()->OnClick.Raise();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(Panel().Content.Get()->IsActiveSelf());
    EXPECT_FALSE(BannerBannedForThePanel());
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers) << "only the panel's own handler went";

    // The two waits bracket the restart: 0.05 s before AppearTime nothing has started, 0.05 s
    // after it the new game has.
    _scene.StepSeconds(Panel().AppearTime - 0.05f);
    EXPECT_EQ(GamesCount(), games) << "not yet";
    _scene.StepSeconds(0.1f);
    EXPECT_EQ(GamesCount(), games + 1) << "one new game";
    // Long enough for a restart queued by the second tap to show itself.
    _scene.StepSeconds(3.0f);
    EXPECT_EQ(GamesCount(), games + 1);
    PressBack();
    EXPECT_EQ(_gameBackPresses, 1) << "the back key reaches the game's own handler";
}

TEST_F(NewGamePanelTest, YesFromTheSettingsClosesThemFirstAndRestartsAfterHalfASecond) {
    const std::int32_t games = GamesCount();
    int closes = 0;
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(true, [&] { ++closes; });
    _scene.Step();
    Panel().ButtonYes.Get()->OnClick.Raise();
    // Checked without stepping a frame: the settings are closed within the press itself, ahead of
    // the restart.
    EXPECT_EQ(closes, 1);
    // 0.45 s and then 0.55 s after the press lie on either side of the half second. This delay
    // differs from the header's, which is AppearTime.
    _scene.StepSeconds(0.45f);
    EXPECT_EQ(GamesCount(), games);
    _scene.StepSeconds(0.1f);
    EXPECT_EQ(GamesCount(), games + 1);

    // The next opening from the header does not close the settings again.
    _scene.StepSeconds(2.5f);
    // An empty callback this time. If the panel had kept the one from the earlier opening, closes
    // would become 2.
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {});
    _scene.Step();
    Panel().ButtonYes.Get()->OnClick.Raise();
    EXPECT_EQ(closes, 1);
}

TEST_F(NewGamePanelTest, NoAndTheBackKeyDeclineAndTheGameGoesOn) {
    const std::size_t handlers = Game().GetBackButtonHandlersCount();
    const std::int32_t games = GamesCount();
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {});
    _scene.Step();
    PressBack();
    EXPECT_FALSE(Panel().IsOpen()) << "the back key answered no";
    EXPECT_EQ(_gameBackPresses, 0);
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers);
    EXPECT_FALSE(BannerBannedForThePanel());

    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {});
    _scene.Scene.Canvas.Get()->ShowNewGamePanel(false, {}); // asked twice: still one question
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers + 1);
    _scene.Step();
    Panel().ButtonNo.Get()->OnClick.Raise();
    // The second no must not take another handler off the stack; the count would then fall below
    // the number before the opening, and the game's own handler would be lost.
    Panel().ButtonNo.Get()->OnClick.Raise();
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers);
    _scene.StepSeconds(2.0f);
    EXPECT_EQ(GamesCount(), games) << "no restart";
    EXPECT_TRUE(_scene.Scene.Canvas.Get()->IsInputAllowed());
}

} // namespace
