// The settings: defaults, applying and storing them, the games counter and the settings
// screen's actions while it is attached.
#include "game/rules/GameController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsController.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"
#include "support/SessionFakes/SessionFakes.h"
#include "support/SessionFakes/SessionLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SettingsControllerTest {

using namespace BlockPuzzle;
using namespace BlockPuzzle::Testing;

// Runs a SettingsController against recording fakes for the services, the canvas and the sounds.
// Attaching a view fills the view's actions, and the tests call those actions as a press of a
// button would. The effects are then read in three places: the controller's own settings, the
// fakes and the record in SaveManager. Closing takes the actions back, so a view has to be
// attached again before it can be used for another press.
class SettingsControllerTest : public ::testing::Test {
protected:
    // The default argument is evaluated on each call and reads the stored record if there is one,
    // so what was saved earlier in a test influences the controller made here. Ownership goes to
    // the test, which lets it destroy the controller early.
    std::unique_ptr<SettingsController> Make(Settings settings = Settings()) {
        return std::make_unique<SettingsController>(settings, &_services, &_canvas, &_sounds);
    }

    BpTest::EngineTestContext _context;
    FakeSettingsServices _services;
    FakeGameCanvas _canvas;
    FakeSoundPlayer _sounds;
    FakeSettingsView _view;
};

TEST_F(SettingsControllerTest, WithoutARecordTheDefaultsAreAppliedAtOnce) {
    const Settings settings;
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_TRUE(settings.IsMusicOn());
    EXPECT_EQ(settings.GetGamesCount(), 0);
    EXPECT_EQ(settings.GetCurrentTheme(), 1);

    // The four values are sound, music, games count and theme. Sound and theme differ from the
    // defaults, so the fakes can only match if the constructor applied what it was given.
    auto controller = Make(Settings(SettingsInfo{false, true, 2, 0}));
    EXPECT_FALSE(_services.SoundOn);
    EXPECT_TRUE(_services.MusicOn);
    EXPECT_EQ(_services.Skin, 0);
    EXPECT_TRUE(_services.MusicStatusCalls.empty()) << "applying sets the flag, it does not start the music";
}

TEST_F(SettingsControllerTest, TheStoredThemeIsTheSkinInUseAndTheCounterCountsGames) {
    auto controller = Make();
    // The model still holds theme 1 while the skin in use is 0. Saving has to ask the services,
    // which is why the expected record ends in 0.
    _services.Skin = 0; // switched by the view, the model not told
    controller->UpdateGamesCounter();
    ASSERT_TRUE(controller->SaveSettings());
    EXPECT_EQ(SaveManager::Instance().LoadSettings(), (SettingsInfo{true, true, 1, 0}));
    EXPECT_EQ(Settings().GetGamesCount(), 1);
}

TEST_F(SettingsControllerTest, FullScreenAdsWaitForTheFourthGame) {
    auto controller = Make();
    // The index is the number of games counted so far, since each check comes before the
    // increment: counts 0 to 3 hold the ads back, 4 and 5 let them through.
    const std::vector<bool> expected{true, true, true, true, false, false};
    for (std::size_t games = 0; games < expected.size(); ++games) {
        EXPECT_EQ(controller->DontShowFullscreenBanners(), expected[games]) << games << " games";
        controller->UpdateGamesCounter();
    }
}

TEST_F(SettingsControllerTest, SoundAndMusicFlipTheModelAndTheControllers) {
    auto controller = Make();
    controller->AttachView(&_view);
    // Sound starts on, so the first press switches it off silently and the second switches it on
    // with one ScoreCount. The buttons are refreshed after both presses, hence two calls.
    _view.Actions.OnSound();
    EXPECT_FALSE(controller->GetSettings().IsSoundOn());
    EXPECT_FALSE(_services.SoundOn);
    EXPECT_TRUE(_sounds.Played.empty());
    _view.Actions.OnSound();
    EXPECT_TRUE(_services.SoundOn);
    EXPECT_EQ(_sounds.Played, std::vector<Sound>{Sound::ScoreCount}) << "feedback only when sound comes on";
    EXPECT_EQ(_view.UpdateButtonsSoundsCalls, 2);

    _view.Actions.OnBackgroundSound();
    EXPECT_FALSE(controller->GetSettings().IsMusicOn());
    EXPECT_EQ(_services.MusicStatusCalls, std::vector<bool>{false});

    // The model begins at theme 1, so reading 0 after the action shows that the change reached it.
    _services.Skin = 0;
    _view.Actions.OnThemeChange();
    EXPECT_EQ(controller->GetSettings().GetCurrentTheme(), 0);
}

TEST_F(SettingsControllerTest, ClosingRaisesWhileAttachedThenSavesSlidesOutAndDetaches) {
    Engine::GameObject* object = Engine::GameObject::Create("GameController");
    // The game controller has to exist before the view is attached, because attaching registers a
    // back button handler with it; closing must bring the count back to zero.
    GameController* game = object->AddComponent<GameController>();
    auto controller = Make();
    controller->AttachView(&_view);
    EXPECT_TRUE(controller->IsSettingsPopupOpened());
    EXPECT_EQ(game->GetBackButtonHandlersCount(), 1u);

    bool attachedWhenRaised = false;
    // This runs inside OnClose, so it records the state in the middle of closing: the popup is
    // still attached and no record has been stored. Checks made after the call could not tell that
    // order.
    const auto subscription = controller->OnViewClosed.Subscribe([&] {
        attachedWhenRaised = controller->IsSettingsPopupOpened();
        EXPECT_FALSE(SaveManager::Instance().LoadSettings()) << "saved after the event";
    });
    SessionLogCapture log;
    _view.Actions.OnClose();
    EXPECT_TRUE(attachedWhenRaised);
    EXPECT_EQ(log.Count("Poped settings"), 1);
    EXPECT_TRUE(SaveManager::Instance().LoadSettings());
    ASSERT_EQ(_canvas.HideSettingsCalls.size(), 1u);
    EXPECT_EQ(_canvas.HideSettingsCalls[0].View, &_view);
    EXPECT_FLOAT_EQ(_canvas.HideSettingsCalls[0].AnimationTime, 0.5f);
    EXPECT_TRUE(_canvas.HideSettingsCalls[0].ShowAds);
    EXPECT_FALSE(controller->IsSettingsPopupOpened());
    EXPECT_FALSE(_view.Actions.OnClose) << "the view's actions are taken back";
    EXPECT_EQ(game->GetBackButtonHandlersCount(), 0u);
}

TEST_F(SettingsControllerTest, TheBackKeyClosesLikeTheCloseButton) {
    Engine::GameObject* object = Engine::GameObject::Create("GameController");
    GameController* game = object->AddComponent<GameController>();
    auto controller = Make();
    controller->AttachView(&_view);
    // The key is only queued here; the step that follows delivers it to the registered handler.
    _context.Device().QueueKeyDown(Engine::Key::Escape);
    _context.Step();
    EXPECT_FALSE(controller->IsSettingsPopupOpened());
    EXPECT_EQ(_canvas.HideSettingsCalls.size(), 1u);
    EXPECT_EQ(game->GetBackButtonHandlersCount(), 0u);
}

TEST_F(SettingsControllerTest, ConsentClosesWithTheBannerKeptHiddenAndOpensTheLegalScreen) {
    auto controller = Make();
    controller->AttachView(&_view);
    _view.Actions.OnConsent();
    ASSERT_EQ(_canvas.HideSettingsCalls.size(), 1u);
    EXPECT_FALSE(_canvas.HideSettingsCalls[0].ShowAds);
    EXPECT_EQ(_canvas.LegalUiCalls, 1);

    // Consent has detached the view, so it is attached again to give the restart action a live
    // controller.
    controller->AttachView(&_view);
    _view.Actions.OnRestart();
    ASSERT_EQ(_canvas.NewGamePanels.size(), 1u);
    EXPECT_TRUE(_canvas.NewGamePanels[0].FromSettings);
    // Restart alone leaves the decision to the panel. The test calls the callback handed to the
    // panel, and that is what closes the settings.
    _canvas.NewGamePanels[0].OnCloseSettings();
    EXPECT_FALSE(controller->IsSettingsPopupOpened()) << "yes in the panel closes the settings";
}

TEST_F(SettingsControllerTest, ContactUsWritesTheSubjectAndExplainsAMissingComposer) {
    Engine::GameObject* object = Engine::GameObject::Create("AppDeclinationManager");
    auto* manager = object->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
    // The subject is built from the application name, the company name, the platform and the
    // version, so it starts with "Blocks Maker Android v".
    manager->Android.AppName = "Blocks";
    manager->Android.CompanyName = "Maker";
    manager->Android.ContactUsEmail = "help@example.com";
    Engine::GameObject* gameObject = Engine::GameObject::Create("GameController");
    GameController* game = gameObject->AddComponent<GameController>();

    auto controller = Make();
    controller->AttachView(&_view);
    // A composer that does not open still leaves the attempted mail in the list; the notice comes
    // in addition to it.
    _services.ComposerOpens = false;
    _view.Actions.OnContactUs();
    ASSERT_EQ(_services.Mails.size(), 1u);
    EXPECT_EQ(_services.Mails[0].first, "help@example.com");
    EXPECT_EQ(_services.Mails[0].second, "Blocks Maker Android v" + Engine::Application::GetVersion());
    ASSERT_EQ(_services.Notices.size(), 1u);
    // Searching backwards from position 0 makes this a starts-with test; the rest of the notice is
    // left open.
    EXPECT_EQ(_services.Notices[0].rfind("|NoEmailComposer|", 0), 0u);
    EXPECT_TRUE(game->GetDontShowInterstitialOnFocus());

    // Cleared so that the leaderboard action has to set the flag itself instead of passing on what
    // the mail left behind.
    game->SetDontShowInterstitialOnFocus(false);
    _view.Actions.OnLeaderboard();
    EXPECT_TRUE(game->GetDontShowInterstitialOnFocus());
}

TEST_F(SettingsControllerTest, AViewActionAfterTheControllerIsGoneDoesNothing) {
    auto controller = Make();
    controller->AttachView(&_view);
    // Copies are taken while the callables are set, so they can still be called after the
    // controller is destroyed. They must then notice that it is gone and leave the canvas alone.
    const SettingsViewActions actions = _view.Actions;
    controller.reset();
    actions.OnSound();
    actions.OnClose();
    EXPECT_TRUE(_canvas.HideSettingsCalls.empty());
}

} // namespace SettingsControllerTest
