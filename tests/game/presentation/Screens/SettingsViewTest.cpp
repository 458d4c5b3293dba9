// The settings screen in the real game scene, opened and closed by the game controller's
// sequence and pressed with scripted pointer presses: the toggles change, apply and store
// their settings, the theme button restyles the game and the screen, every button acts
// once per press, the first half second takes no presses but the music toggle's, contact
// opens a mail link through the native facade, consent hands over to the legal screen and
// back, and the hidden tap target asks the debug menu to open.
#include "../GameSceneTestSupport.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "debug/DebugMenuSystem.h"
#include "game/presentation/Screens/LegalUi.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/presentation/Skins/GameSkinController.h"
#include "game/presentation/Sounds/MusicController.h"
#include "game/presentation/Sounds/SoundController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/SettingsController.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "support/CrossPromoFakes.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using BlockPuzzle::GameSkin;
using BlockPuzzle::SettingsView;
using Plinth::Modules::Advertisement::AdVisibilityBanManager;
using Plinth::Modules::Advertisement::BraskAdType;

class SettingsViewTest : public ::testing::Test {
protected:
    // The configure callback goes on to the scene fixture, which also gets a callback that clears
    // the ad bans. The bans are reached through static calls, so one left by an earlier test could
    // still hold here. One frame runs before the test body starts.
    explicit SettingsViewTest(const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _scene(configure, false, [] { AdVisibilityBanManager::Clear(); }) {
        _scene.Step();
    }
    // This body runs before the members are destroyed, so the bans are cleared while _scene still
    // exists.
    ~SettingsViewTest() override { AdVisibilityBanManager::Clear(); }

    BlockPuzzle::GameController& Game() { return _scene.Game(); }
    BlockPuzzle::SettingsController& Settings() { return *Game().GetSettingsController(); }
    BlockPuzzle::CanvasViewController& Canvas() { return *_scene.Scene.Canvas.Get(); }

    /// The game scene comes with a mini store; some cases need a scene without one.
    void RemoveMiniStore() {
        // Without a store nothing is destroyed and just the frame below runs, so the helper may be
        // called in either state.
        if (auto* store = Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel::Instance()) {
            Engine::Destroy(store->GetGameObject());
        }
        _scene.Step();
    }

    /// Opens the settings as the settings state does, and waits until it takes presses.
    SettingsView& Open() {
        Game().ShowSettingsScreen();
        // 0.6 s lies just past the half second in which the screen ignores presses on its buttons
        // and on the sound toggle. A shorter wait would make a following Press fail for a reason
        // the test is not about.
        _scene.StepSeconds(0.6f);
        SettingsView* view = Canvas().GetSettingsView();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    /// A finger's press and release on the middle of `control`, a frame apart.
    void Press(const Engine::Component* control) {
        // A null control fails the test but returns from this helper alone; the calling test keeps
        // running.
        ASSERT_NE(control, nullptr);
        const Engine::Rect area = Engine::UI::GetRectTransform(control->GetGameObject())->GetWorldRect();
        // The point is worked out once, before the press, and used for the release too. With x =
        // 100 and width = 80 the middle is at 140. A control that moves between the two frames
        // would therefore be released at its old place, which is why Tap exists.
        const Engine::Vector2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        QueuePointer(Engine::PointerPhase::Down, middle);
        _scene.Step();
        QueuePointer(Engine::PointerPhase::Up, middle);
        _scene.Step();
    }

    /// A press and its release in the same frame, for a control that is still sliding in.
    void Tap(const Engine::Component* control) {
        ASSERT_NE(control, nullptr);
        const Engine::Rect area = Engine::UI::GetRectTransform(control->GetGameObject())->GetWorldRect();
        const Engine::Vector2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        // Both events are queued before the single step, so they are aimed at the rectangle just
        // read. A frame in between would let a sliding control move away from the point before the
        // release.
        QueuePointer(Engine::PointerPhase::Down, middle);
        QueuePointer(Engine::PointerPhase::Up, middle);
        _scene.Step();
    }

    // Presses have to reach the device the scene runs on: the recording one when a test has set
    // _links, else the scene's own.
    void QueuePointer(Engine::PointerPhase phase, Engine::Vector2 at) {
        if (_links != nullptr) {
            _links->QueuePointer(phase, at);
        } else {
            _scene.Device().QueuePointer(phase, at);
        }
    }

    // Declared before _scene, so it is built first and destroyed last, and the log stays muted
    // while the scene is set up and taken down.
    Engine::ScopedLogMute _mute;
    /// Set when the test runs on a device that records the links it opens.
    BpTest::LinkRecordingDevice* _links = nullptr;
    // Must stay below _links. In SettingsContactTest this member's constructor receives the
    // callback that fills _links; with the order reversed, the nullptr initialiser of _links would
    // run afterwards and wipe a pointer set during that construction.
    PresentationTest::GameSceneFixture _scene;
};

TEST_F(SettingsViewTest, OpeningWithSoundOffShowsTheSoundToggleOnAndSilencesEveryClick) {
    // The sound is switched off before the screen opens, so the checks cover the state the screen
    // takes over on opening, not its reaction to a press.
    BlockPuzzle::SoundController::Instance()->SetSoundOn(false);
    SettingsView& view = Open();
    EXPECT_TRUE(view.SoundToggle.Get()->IsOn()) << "switched on means the sound is off";
    EXPECT_FALSE(view.BackgroundSoundToggle.Get()->IsOn()) << "the music is on";
    // The loop would pass without checking anything if it found no audio source; the count below
    // rules that out and also catches a control that was added or lost its click.
    int sources = 0;
    for (auto* source : view.GetGameObject()->GetComponentsInChildren<Engine::AudioSource>(true)) {
        EXPECT_FALSE(source->IsEnabled()) << source->GetGameObject()->GetName();
        ++sources;
    }
    EXPECT_EQ(sources, 8) << "both toggles and the six buttons click";
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the footer banner stays away";
}

struct ToggleCase {
    const char* Name;
    bool Music; ///< the music toggle, else the sound toggle
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SettingsViewTest.
class SettingsToggleTest : public SettingsViewTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SettingsToggleTest, EachPressFlipsAppliesAndOnClosingStoresItsSetting) {
    const bool music = GetParam().Music;
    SettingsView& view = Open();
    Engine::UI::Toggle* toggle = music ? view.BackgroundSoundToggle.Get() : view.SoundToggle.Get();
    // The setting is read in three places: here from the controller that applies it, below from
    // the settings in memory, and after closing from the save. A press has to reach the first two
    // at once.
    auto applied = [&] {
        return music ? BlockPuzzle::MusicController::Instance()->IsMusicOn()
                     : BlockPuzzle::SoundController::Instance()->IsSoundOn();
    };
    auto setting = [&] {
        return music ? Settings().GetSettings().IsMusicOn() : Settings().GetSettings().IsSoundOn();
    };
    ASSERT_TRUE(applied());
    // Taken while the setting is still on, to compare with the picture after the press. The toggle
    // itself is off at this point, because its state is the reverse of the setting.
    const Engine::Sprite onPicture = SettingsView::GetToggleIcon(toggle)->GetSprite();

    Press(toggle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(setting());
    EXPECT_FALSE(applied());
    EXPECT_NE(SettingsView::GetToggleIcon(toggle)->GetSprite(), onPicture)
        << "the toggle shows the setting's off picture";
    // Checked for the sound toggle alone, as the buttons' click sources depend on the sound
    // setting and not on the music.
    if (!music) {
        EXPECT_FALSE(view.CloseButton.Get()->GetGameObject()->GetComponent<Engine::AudioSource>()->IsEnabled())
            << "the clicks follow the sound";
    }
    // Together with the first press the setting goes on, off, on, off. An odd number is used so
    // that one lost or doubled press would leave it on and fail the check.
    Press(toggle);
    Press(toggle);
    EXPECT_FALSE(setting()) << "three presses, three flips";

    // Closing the screen is what writes the settings, so the save is read after this press. Both
    // flags are then compared, which catches a toggle that stores its value under the other
    // setting.
    Press(view.CloseButton.Get());
    const auto stored = BlockPuzzle::SaveManager::Instance().LoadSettings();
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(music ? stored->MusicOn : stored->SoundOn);
    EXPECT_TRUE(music ? stored->SoundOn : stored->MusicOn) << "the other setting is untouched";
}

INSTANTIATE_TEST_SUITE_P(Toggles, SettingsToggleTest,
                         ::testing::Values(ToggleCase{"Sound", false}, ToggleCase{"Music", true}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.Name); });

TEST_F(SettingsViewTest, TheThemeButtonRestylesTheGameAndTheScreenAndTheSkinIsStored) {
    SettingsView& view = Open();
    auto* skins = BlockPuzzle::GameSkinController::Instance();
    // The rest of the case counts on one press leading from Wood to Bubbles, so another starting
    // skin stops it here.
    ASSERT_EQ(skins->GetCurrentSkin(), GameSkin::Wood);
    Engine::UI::Image* panel = nullptr;
    for (auto* image : view.GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true)) {
        if (image->GetName() == "Panel") {
            panel = image;
        }
    }
    ASSERT_NE(panel, nullptr);
    // The panel and this picture are looked up before the press. Checking the same objects
    // afterwards shows that the open screen was restyled in place and not replaced by a new one.
    auto* soundPicture = SettingsView::GetToggleIcon(view.SoundToggle.Get());

    Press(view.OnChangeThemeButton.Get());
    EXPECT_EQ(skins->GetCurrentSkin(), GameSkin::Bubbles);
    const BlockPuzzle::SkinPack& bubbles = skins->GetCorrectSkinPack();
    EXPECT_EQ(panel->GetSprite(), bubbles.GetSprite(BlockPuzzle::SkinPack::Element::SettingsBG));
    EXPECT_EQ(soundPicture->GetSprite(), bubbles.GetSprite(BlockPuzzle::SkinPack::Element::SfxOn));
    // The theme is kept as the skin's enum number, so Bubbles is stored as 0 and Wood would be 1.
    EXPECT_EQ(Settings().GetSettings().GetCurrentTheme(), static_cast<std::int32_t>(GameSkin::Bubbles));

    Press(view.CloseButton.Get());
    const auto stored = BlockPuzzle::SaveManager::Instance().LoadSettings();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->CurrentTheme, static_cast<std::int32_t>(GameSkin::Bubbles));
}

TEST_F(SettingsViewTest, OnlyTheMusicToggleTakesPressesInTheFirstHalfSecond) {
    Game().ShowSettingsScreen();
    // A single frame creates the screen and leaves it still sliding in. Open() cannot be used
    // here, because it waits until the period under test is over.
    _scene.Step();
    Canvas().AllowUserInput(true); // the game's own input block is not what is tested here
    SettingsView& view = *Canvas().GetSettingsView();
    auto* skins = BlockPuzzle::GameSkinController::Instance();
    Tap(view.SoundToggle.Get());
    Tap(view.OnChangeThemeButton.Get());
    Tap(view.CloseButton.Get());
    // The music toggle comes last on purpose. Its tap gets through, which shows that taps did
    // reach the screen during this time and that the three before it were refused by the screen
    // itself.
    Tap(view.BackgroundSoundToggle.Get());
    EXPECT_TRUE(Settings().IsSettingsPopupOpened());
    EXPECT_TRUE(Settings().GetSettings().IsSoundOn());
    EXPECT_EQ(skins->GetCurrentSkin(), GameSkin::Wood);
    EXPECT_FALSE(Settings().GetSettings().IsMusicOn()) << "the music toggle works at once";

    // Added to the frames already run, this passes the half second. The theme button, refused
    // before, now works, so the refusal was a matter of time.
    _scene.StepSeconds(0.5f);
    Press(view.OnChangeThemeButton.Get());
    EXPECT_EQ(skins->GetCurrentSkin(), GameSkin::Bubbles);
}

TEST_F(SettingsViewTest, AQuickSecondTapOfAButtonDoesNothingMore) {
    SettingsView& view = Open();
    auto* skins = BlockPuzzle::GameSkinController::Instance();
    Press(view.OnChangeThemeButton.Get());
    // This press comes within ButtonPressLockTime of the first and is dropped. Had it counted, the
    // skin would have gone from Wood to Bubbles and back to Wood.
    Press(view.OnChangeThemeButton.Get());
    EXPECT_EQ(skins->GetCurrentSkin(), GameSkin::Bubbles) << "one skin change for two quick taps";
    _scene.StepSeconds(SettingsView::ButtonPressLockTime);
    Press(view.OnChangeThemeButton.Get());
    EXPECT_EQ(skins->GetCurrentSkin(), GameSkin::Wood) << "a later tap acts again";

    // Close twice in a row, right after the theme: one close, and the back key keeps the
    // game's own handler.
    const std::size_t handlers = Game().GetBackButtonHandlersCount();
    int closes = 0;
    // The token has to stay alive for the counting to go on. It lasts to the end of the test, so
    // the count of 2 further down includes the first close.
    auto counter = Settings().OnViewClosed.Subscribe([&] { ++closes; });
    // The theme button was pressed just before and this close still acts, so one button's lock
    // does not hold back another button.
    Press(view.CloseButton.Get());
    Canvas().AllowUserInput(true); // a second tap that beats the closing's input block
    Press(view.CloseButton.Get());
    EXPECT_EQ(closes, 1);
    // Closing takes away one handler, the one belonging to the open settings. A second close that
    // got through could take the game's own handler with it, and the back key would stop working
    // on the board.
    EXPECT_EQ(Game().GetBackButtonHandlersCount(), handlers - 1);
    _scene.StepSeconds(0.6f);
    EXPECT_FALSE(view.GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "closing lets the banner back";

    // The same screen opens again and takes presses again.
    SettingsView& again = Open();
    // The screen object is reused, so whatever blocked its buttons after the first close has to be
    // undone on opening. The consent press below would otherwise do nothing.
    EXPECT_EQ(&again, &view);
    Press(again.ConsentButton.Get());
    Canvas().AllowUserInput(true);
    Press(again.CloseButton.Get());
    EXPECT_EQ(closes, 2) << "consent closed it; the close after it does nothing more";
}

TEST_F(SettingsViewTest, ConsentClosesWithTheBannerKeptAwayAndTheLegalScreensBackReopens) {
    SettingsView& view = Open();
    Press(view.ConsentButton.Get());
    EXPECT_FALSE(Settings().IsSettingsPopupOpened());
    // The legal screen is searched for under the canvas right after the press, so it is expected
    // before the settings have finished sliding out.
    const auto legals = Canvas().GetGameObject()->GetComponentsInChildren<BlockPuzzle::LegalUi>();
    ASSERT_EQ(legals.size(), 1u) << "the legal screen is up";
    BlockPuzzle::LegalUi* legal = legals[0];
    _scene.StepSeconds(0.6f);
    EXPECT_FALSE(view.GetGameObject()->IsActiveSelf());
    // An ordinary close lifts the banner ban. Here the ban has to outlast the settings, since the
    // legal screen takes over without a gap in which the banner could appear.
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the banner stays away";

    // The event is raised directly, so this step depends neither on the legal screen's layout nor
    // on any input block.
    legal->GetBackButton()->OnClick.Raise();
    EXPECT_TRUE(Settings().IsSettingsPopupOpened()) << "back to the settings";
    EXPECT_TRUE(view.GetGameObject()->IsActiveSelf());
}

TEST_F(SettingsViewTest, TheMoreGamesButtonShowsOnlyWithAMiniStoreAndOpensItForTheSettings) {
    RemoveMiniStore();
    EXPECT_FALSE(Open().MoreGamesButton.Get()->GetGameObject()->IsActiveSelf()) << "no mini store in this scene";

    auto* store = Engine::GameObject::Create("MiniStore")->AddComponent<Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel>();
    // Whether the button shows is settled when a screen is made. The screen opened above was made
    // without a store, so a second one is built now that a store exists.
    Engine::GameObject* made = SettingsView::CreateTemplate(Canvas().GetGameObject());
    auto* view = made->GetComponent<SettingsView>();
    ASSERT_TRUE(view->MoreGamesButton.Get()->GetGameObject()->IsActiveSelf());
    int opened = 0;
    auto onOpen = store->OnOpen.Subscribe([&] { ++opened; });
    _scene.StepSeconds(0.6f);
    Press(view->MoreGamesButton.Get());
    // Falls within the button's press lock, so the store is opened once for the two presses.
    Press(view->MoreGamesButton.Get());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(store->GetLocationName(), "settings");
}

// Keeps the app ids of the reported impressions in the order they arrive. The other analytics
// calls are accepted and dropped, so the test sends nothing out.
class ImpressionRecorder final : public Plinth::Modules::AnalyticsSystem::IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Plinth::Modules::Facebook::FacebookManager&, const std::string&,
                             const Plinth::Modules::AnalyticsSystem::FacebookParameters*) override {}
    void SendAppsFlyerEvent(const std::string&, const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    void RecordCrossPromoteImpression(const std::string& appId, const std::string&,
                                      const Plinth::Modules::AnalyticsSystem::TextMap*) override {
        Impressions.push_back(appId);
    }
    void AttributeAndOpenStore(const std::string&, const std::string&,
                               const Plinth::Modules::AnalyticsSystem::TextMap*) override {}
    void LogAdRevenue(const std::string&, double, const std::string&,
                      const Plinth::Modules::AnalyticsSystem::TextMap&) override {}
    std::vector<std::string> Impressions;
};

// Offers two games with separate sprites, so a test can tell from the sprite alone which game the
// icon shows.
class TwoSisterGames final : public Plinth::Modules::CrossPromo::IResourceProvider {
public:
    std::vector<Plinth::Modules::CrossPromo::GameEntry> GetEntries() const override {
        std::vector<Plinth::Modules::CrossPromo::GameEntry> games(2);
        games[0].Id = "com.sister.one";
        games[0].Icon = One;
        games[1].Id = "com.sister.two";
        games[1].Icon = Two;
        return games;
    }
    // Both sprites are made once and kept as members. Repeated GetEntries() calls hand out the
    // same pictures, which the comparisons with One and Two rely on.
    Engine::Sprite One = BpTest::OnePixelSprite();
    Engine::Sprite Two = BpTest::OnePixelSprite();
};

TEST_F(SettingsViewTest, TheFeaturedIconShowsTheNextPromotedGameOncePerOpening) {
    namespace CP = Plinth::Modules::CrossPromo;
    auto recorder = std::make_shared<ImpressionRecorder>();
    Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(recorder);
    auto games = std::make_shared<TwoSisterGames>();
    // The instance is shared, so it is created just when none is there yet; the builder below then
    // sets it up with this test's games.
    if (CP::CrossPromo::Instance() == nullptr) {
        CP::CrossPromo::CreateInstance();
    }
    CP::CrossPromo::Builder().SetResourceProvider(games).SetSortingProvider(std::make_shared<CP::AsIsSortingProvider>()).Initialize();
    RemoveMiniStore();

    Open();
    EXPECT_TRUE(recorder->Impressions.empty()) << "no mini store: the button and its icon are hidden, nothing is seen";
    Press(Canvas().GetSettingsView()->CloseButton.Get());
    // Gives the closed screen time to slide out before it is opened again. The later close is
    // followed by the same wait.
    _scene.StepSeconds(1.0f);

    Engine::GameObject::Create("MiniStore")->AddComponent<CP::UiMiniStoreIconsPanel>();
    Canvas().GetSettingsView()->MoreGamesButton.Get()->GetGameObject()->SetActive(true); // as a screen made with the store
    SettingsView& view = Open();
    // The icon pointer is kept across the next close and opening, which works because the same
    // screen object is shown again.
    Engine::UI::Image* icon = view.moreGamesIcon.Get()->Image.Get();
    EXPECT_EQ(icon->GetSprite(), games->One);
    Press(view.CloseButton.Get());
    _scene.StepSeconds(1.0f);
    Open();
    EXPECT_EQ(icon->GetSprite(), games->Two);
    // Comparing the whole list checks the order and the number together: a repeated report for the
    // first game would make it three entries long.
    EXPECT_EQ(recorder->Impressions, (std::vector<std::string>{"com.sister.one", "com.sister.two"}))
        << "one impression per opening, though the icon also starts with the first";
    // The recorder was installed through a static call, so it is taken out again to keep later
    // tests from reporting into it.
    Plinth::Modules::AnalyticsSystem::AnalyticsOutsideCalls::Set(nullptr);
}

TEST_F(SettingsViewTest, TheHiddenTapTargetOpensTheDebugMenuPastItsProductionGate) {
    auto& menu = Plinth::Debugging::DebugMenuSystem::Instance();
    // The menu system is a single shared object. It is reset here and at the end, so neither an
    // open menu nor counted taps pass from one test to another.
    menu.ResetForTesting();
    using Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig;
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 1); // not a debug device
    SettingsView& view = Open();
    Press(view.DebugMenuTapTarget.Get());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey), 1)
        << "without a menu the taps reach nothing";

    // The tap above was made before the menu existed and does not count towards the gate; counting
    // starts with the presses below.
    menu.Create();
    _scene.Step();
    // Makes one press fewer than the gate asks for. With a count of 5 the loop would press 4
    // times, the menu would still be closed, and the press after the loop would be the fifth.
    for (int tap = 1; tap < Plinth::Debugging::DebugMenuSystem::ProductionSecurityTapCount; ++tap) {
        Press(view.DebugMenuTapTarget.Get());
    }
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey), 1);
    Press(view.DebugMenuTapTarget.Get());
    EXPECT_TRUE(menu.IsOpened()) << "the tap after the counted ones opens the menu";
    // Passing the gate also clears the stored flag, so from then on the device counts as a debug
    // device.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey), 0);
    EXPECT_TRUE(Settings().IsSettingsPopupOpened()) << "the menu opens over the settings";
    menu.ResetForTesting();
}

TEST_F(SettingsViewTest, AHighlightedTextGetsItsOwnColourBackAfterTheHighlight) {
    SettingsView& view = Open();
    Engine::UI::Text* title = nullptr;
    for (auto* text : view.GetGameObject()->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->GetName() == "Title") {
            title = text;
        }
    }
    ASSERT_NE(title, nullptr);
    // The colour is read before the highlight, as the title's own colour belongs to the screen and
    // is not fixed by this test.
    const Engine::Color own = title->GetColor();
    view.HighlightText(title);
    EXPECT_EQ(title->GetColor(), view.TextHighlightColor);
    // Time advances in frames, so a small margin is added to be sure that the highlight has run
    // out.
    _scene.StepSeconds(view.TextHighlightTime + 0.05f);
    EXPECT_EQ(title->GetColor(), own);
}

/// The contact button on a device that records the links it is asked to open.
class SettingsContactTest : public SettingsViewTest {
protected:
    // The callback puts the recording device in place of the usual one and fills _links, which
    // also makes QueuePointer send its presses there.
    SettingsContactTest() : SettingsViewTest([this](Engine::EngineContextDef& def) { _links = BpTest::UseLinkRecordingDevice(def); }) {
        Engine::GameObject* object = Engine::GameObject::Create("AppDeclinationManager");
        auto* manager = object->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        // These values turn up in the mail link. The spaces between them and the @ of the address
        // make the percent encoding visible as %20 and %40.
        manager->Android.AppName = "Blocks";
        manager->Android.CompanyName = "Maker";
        manager->Android.ContactUsEmail = "help@example.com";
    }
};

TEST_F(SettingsContactTest, ContactOpensOneMailLinkOnceItsClickWasHeard) {
    SettingsView& view = Open();
    Press(view.ContactUsButton.Get());
    Press(view.ContactUsButton.Get()); // a quick second tap
    // The link is opened a moment after the press so that the click sound can be heard; checking
    // straight away would find no link.
    _scene.StepSeconds(0.2f);
    ASSERT_EQ(_links->Opened.size(), 1u);
    // rfind with position 0 can match just at the start, so this is a prefix test. The text stops
    // after the v, which leaves the version number open.
    EXPECT_EQ(_links->Opened[0].rfind("mailto:help%40example.com?subject=Blocks%20Maker%20Android%20v", 0), 0u)
        << _links->Opened[0];
    EXPECT_NE(_links->Opened[0].find("&body="), std::string::npos);
    EXPECT_TRUE(Game().GetDontShowInterstitialOnFocus()) << "coming back from the mail shows no interstitial";
    EXPECT_TRUE(Settings().IsSettingsPopupOpened()) << "the screen stays";

    // Waits out the button's lock. Without it the next press would be dropped like the quick
    // second tap above.
    _scene.StepSeconds(SettingsView::ButtonPressLockTime);
    Press(view.ContactUsButton.Get());
    _scene.StepSeconds(0.2f);
    EXPECT_EQ(_links->Opened.size(), 2u) << "a later press writes another mail";
}

} // namespace
