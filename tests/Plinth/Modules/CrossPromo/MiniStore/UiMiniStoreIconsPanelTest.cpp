// The mini store built as the game builds it: its visit's analytics in order, the banner ban
// held exactly while it is open, taps on installed and not installed games, the six icons of
// a portrait screen, and the staggered pop of the landscape grid with the expand method.
#include "../../AnalyticsSystem/AnalyticsTestSupport.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/ICrossPromoLocationDefiner.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/MiniStore/MiniStoreScene.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "support/FakeDeviceApps.h"
#include "support/CrossPromoFakes.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace AnalyticsTest;
using namespace Plinth::Modules::CrossPromo;
using namespace Plinth::Modules::CrossPromo::MiniStore;
using Plinth::Modules::Advertisement::AdVisibilityBanManager;
using Plinth::Modules::Advertisement::BraskAdType;

// The place the tests open the store from; its LocationName() comes back as the opened_from value
// of the show and no_action events.
class SettingsScreen final : public ICrossPromoLocationDefiner {
public:
    std::string LocationName() const override { return "settings"; }
};

// Each field follows from i, so a test can rebuild the expected entry from its number alone:
// Game(2) has Id com.sister.game2, TrackId 1002 and AppName "Game 2".
GameEntry Game(int i) {
    GameEntry entry;
    entry.Id = "com.sister.game" + std::to_string(i);
    entry.TrackId = std::to_string(1000 + i);
    entry.AppName = "Game " + std::to_string(i);
    return entry;
}

// Numbered from 1, so the button at index i shows Game(i + 1). A count of 0 gives an empty list.
std::vector<GameEntry> Games(int count) {
    std::vector<GameEntry> games;
    for (int i = 1; i <= count; ++i) {
        games.push_back(Game(i));
    }
    return games;
}

// Holds one store per test. _root and _panel stay null until the store is made, so a test calls
// Build, or makes the scene itself, before it uses them or Buttons().
class MiniStoreTest : public Fixture {
protected:
    // The bans and the device-apps implementation are static state, so each test starts by
    // clearing the first and putting its own fake into the second.
    void SetUp() override {
        Fixture::SetUp();
        AdVisibilityBanManager::Clear();
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(_apps);
    }
    // Undoes SetUp in reverse, with the base last. Left in place, the static hook would hand this
    // test's fake to whichever test runs next.
    void TearDown() override {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
        AdVisibilityBanManager::Clear();
        Fixture::TearDown();
    }

    /// The module built with `games` in this order, a `w` by `h` phone, the store built
    /// and one frame for its initializer to bind the games.
    void Build(std::vector<GameEntry> games, int w = 1080, int h = 1920, bool useExpandMethod = false) {
        // Configured before the scene is made, because the number of icons follows the screen:
        // nine games give six buttons at 1080 by 1920, while 1920 by 1080 with the expand method
        // gives twelve buttons for twelve games.
        ASSERT_TRUE(Engine::Screen::Configure(Engine::Screen::DefaultsFor(Engine::DeviceClass::Phone, w, h)));
        CrossPromo::CreateInstance();
        CrossPromo::Builder()
            .SetResourceProvider(std::make_shared<BpTest::ListedGames>(std::move(games)))
            .SetSortingProvider(std::make_shared<AsIsSortingProvider>())
            .Initialize();
        MiniStoreSceneDef def;
        def.UseExpandMethod = useExpandMethod;
        _root = CreateMiniStoreScene(def);
        ASSERT_NE(_root, nullptr);
        _panel = _root->GetComponent<UiMiniStoreIconsPanel>();
        Engine().Step();
        ASSERT_TRUE(_root->GetComponent<UiMiniStoreIconsPanelInitializer>()->IsInitialized());
    }

    // Read from the factory on each call. The pointers belong to the scene and are of no use once
    // _root is destroyed.
    std::vector<UiMiniStoreAppIconButton*> Buttons() const {
        return _root->GetComponent<UiMiniStoreIconsPanelFactory>()->Buttons();
    }

    // True only if both ad types are blocked. Its negation would also hold with one of the two
    // still banned, which is why the checks after a closing ask CanBeShown for each type on its
    // own.
    static bool Banned() {
        return !AdVisibilityBanManager::CanBeShown(BraskAdType::Banner) &&
               !AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect);
    }

    // Flattens each event to its name and its parameters, separated by spaces: brask_cp_store_show
    // with the parameter opened_from=settings becomes "brask_cp_store_show opened_from=settings".
    // One comparison of the whole list then checks names, parameters, order and number together.
    std::vector<std::string> Sent(const RecordingProvider& recorder) const {
        std::vector<std::string> lines;
        for (const SentEvent& event : recorder.Events) {
            std::string line = event.Name;
            for (const std::string& parameter : event.Parameters) {
                line += " " + parameter;
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Made with the fixture, so it exists before SetUp installs it, and a test can fill Installed
    // before Build. Its records start empty in each test, as gtest makes a new fixture for each.
    std::shared_ptr<BpTest::FakeDeviceApps> _apps = std::make_shared<BpTest::FakeDeviceApps>();
    Engine::GameObject* _root = nullptr;
    UiMiniStoreIconsPanel* _panel = nullptr;
    // Open takes its address. As a member it outlives every opening within a test body.
    const SettingsScreen _settings;
};

// The impressions come before the show event, in the order of the list, and no_action comes with
// the closing. The repeated Open and Close calls must add no line, or the exact comparison fails.
TEST_F(MiniStoreTest, AVisitFromTheSettingsReportsItsShowingItsIconsAndThatNothingWasTapped) {
    auto recorder = StartAnalytics();
    Build(Games(2));
    _panel->Open(&_settings, true);
    _panel->Open(&_settings, true); // already open: nothing more
    EXPECT_TRUE(_panel->IsOpened());
    EXPECT_TRUE(_root->GetComponent<Engine::UI::CanvasGroup>()->GetBlocksRaycasts()) << "takes presses while open";
    _panel->Close(true);
    _panel->Close(true);
    // The blocking has to end with the visit; a closed store that still blocked raycasts would
    // swallow presses meant for the screen beneath it.
    EXPECT_FALSE(_root->GetComponent<Engine::UI::CanvasGroup>()->GetBlocksRaycasts());

    EXPECT_EQ(Sent(*recorder),
              (std::vector<std::string>{
                  "brask_cp_store_app_impression appID=com.sister.game1 opened_from=MiniStorePanelIcons",
                  "brask_cp_store_app_impression appID=com.sister.game2 opened_from=MiniStorePanelIcons",
                  "brask_cp_store_show opened_from=settings",
                  "brask_cp_store_show_no_action opened_from=settings",
              }));
    // An impression is reported twice, as an analytics event and as an outside call that carries
    // the running app's identifier with "-store" added. The show and no_action events have no such
    // call, so exactly two are expected here.
    const std::string store = ::Engine::Application::GetIdentifier() + "-store";
    EXPECT_EQ(_outside->Calls, (std::vector<std::string>{
                                   "impression com.sister.game1 " + store + " opened_from=MiniStorePanelIcons",
                                   "impression com.sister.game2 " + store + " opened_from=MiniStorePanelIcons",
                               }));
    // The icons show their games.
    ASSERT_EQ(Buttons().size(), 2u);
    EXPECT_EQ(Buttons()[1]->appName->GetText(), "Game 2");
}

// OpenPanel takes no location, so the show events fall back to "internal". The impression keeps
// MiniStorePanelIcons, since its opened_from names the icons and not the place the store was
// opened from.
TEST_F(MiniStoreTest, OpenedWithoutALocationItIsInternal) {
    auto recorder = StartAnalytics();
    Build(Games(1));
    _panel->OpenPanel();
    _panel->ClosePanel();
    EXPECT_EQ(Sent(*recorder), (std::vector<std::string>{
                                   "brask_cp_store_app_impression appID=com.sister.game1 opened_from=MiniStorePanelIcons",
                                   "brask_cp_store_show opened_from=internal",
                                   "brask_cp_store_show_no_action opened_from=internal",
                               }));
}

TEST_F(MiniStoreTest, TapsRunInstalledGamesOpenTheStoreForOthersAndKeepTheStoreOpen) {
    // Set before Build, because the open method of each button is already settled when Build
    // returns: game2 is in the set and gets RunApp, game1 is not and gets ExternalStore.
    _apps->Installed = {"com.sister.game2"};
    auto recorder = StartAnalytics();
    Build(Games(2));
    ASSERT_EQ(Buttons().size(), 2u);
    EXPECT_EQ(Buttons()[0]->GetOpenMethod(), ClickOperationType::ExternalStore);
    EXPECT_EQ(Buttons()[1]->GetOpenMethod(), ClickOperationType::RunApp);

    _panel->Open(&_settings, true);
    // The opening has just reported its impressions and its showing; clearing both records leaves
    // only what the tap causes.
    recorder->Events.clear();
    _outside->Calls.clear();
    Buttons()[1]->OnClick();
    EXPECT_EQ(_apps->Ran, std::vector<std::string>{"com.sister.game2"});
    EXPECT_TRUE(recorder->Events.empty()) << "running an installed game sends nothing";
    EXPECT_TRUE(_panel->IsOpened());
    _panel->Close(true);
    EXPECT_TRUE(recorder->Events.empty()) << "a tap was made: no no_action";

    // A second visit on the same panel sends its opening events again, hence the second clearing.
    _panel->Open(&_settings, true);
    recorder->Events.clear();
    Buttons()[0]->OnClick();
    const std::string store = ::Engine::Application::GetIdentifier() + "-store";
    // Only the events were cleared after this opening, so the outside calls may still hold its
    // impressions and the check looks at the last call alone.
    EXPECT_EQ(_outside->Calls.back(), "open store com.sister.game1 " + store + " opened_from=MiniStorePanelIcons");
    EXPECT_EQ(Sent(*recorder), std::vector<std::string>{
                                   "brask_cp_store_app_click appID=com.sister.game1 opened_from=MiniStorePanelIcons"});
}

TEST_F(MiniStoreTest, ATapOnAnEmptyEntryIsNoTapAndABadIdOpensNothing) {
    auto recorder = StartAnalytics();
    Build(Games(2));
    // Initialize replaces both the game and the callback bound during Build. This callback would
    // tell the panel of a tap, so an empty entry that let one through would show up as a missing
    // no_action event at the end.
    Buttons()[0]->Initialize(GameEntry{}, [this](UiMiniStoreAppIconButton&) { _panel->OnIconClicked(); });
    GameEntry bad = Game(2);
    // Begins like an Android package id, but the semicolon and the space are characters such an id
    // can't contain. The callback given with it does nothing, so this button can't mark the visit
    // as tapped.
    bad.Id = "com.x;rm -rf";
    Buttons()[1]->Initialize(bad, [](UiMiniStoreAppIconButton&) {});
    _panel->Open(&_settings, true);
    recorder->Events.clear();
    _outside->Calls.clear();
    Buttons()[0]->OnClick();
    Buttons()[1]->OnClick();
    EXPECT_TRUE(_outside->Calls.empty()) << "no store link from an id that is no package id";
    _panel->Close(true);
    EXPECT_EQ(Sent(*recorder), std::vector<std::string>{"brask_cp_store_show_no_action opened_from=settings"});
}

// Covers the two ways a ban ends: the panel is closed, or its object is destroyed while open and
// Close is never called.
TEST_F(MiniStoreTest, TheBannerBanIsHeldExactlyWhileOpenAndGoesWithAStoreDestroyedOpen) {
    Build(Games(1));
    EXPECT_FALSE(Banned());
    _panel->Open(&_settings, true);
    EXPECT_TRUE(Banned());
    ASSERT_EQ(AdVisibilityBanManager::GetBans(BraskAdType::Banner).size(), 1u);
    EXPECT_EQ(AdVisibilityBanManager::GetBans(BraskAdType::Banner)[0]->GetBanReason(), "CP mini store is open");
    _panel->Close(true);
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));

    _panel->Open(&_settings, true);
    Engine::Destroy(_root);
    // The step lets the destruction run its course before the checks. From here on _root and
    // _panel point to nothing usable, so only static state is asked.
    Engine().Step();
    EXPECT_EQ(UiMiniStoreIconsPanel::Instance(), nullptr);
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(BraskAdType::MediumRect));
}

// Games 7 to 9 get no button at all: indexes 0 to 5 hold Game(1) to Game(6).
TEST_F(MiniStoreTest, APortraitScreenShowsTheFirstSixOfNineGames) {
    Build(Games(9));
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(buttons[static_cast<std::size_t>(i)]->GetAppData().Id, Game(i + 1).Id);
    }
    // The layout's own count has to agree with the number of buttons the factory made.
    EXPECT_EQ(_root->GetComponent<UiMiniStoreIconsPanelLayout>()->GetCurrentAmountOfApps(), 6);
}

// All twelve buttons exist from the start, but the opening animation grows only the first nine;
// the last three stay at scale 0 until ExpandLandscape() is called.
TEST_F(MiniStoreTest, LandscapeWithTheExpandMethodPopsNineIconsInTurnAndHoldsTheRest) {
    Build(Games(12), 1920, 1080, true);
    ASSERT_EQ(Buttons().size(), 12u);
    _panel->Open(&_settings, true);
    // Real-time tweens: step the unscaled clock with the game paused.
    ::Engine::Time::SetTimeScale(0.0f);
    auto scaleOf = [this](int i) { return Buttons()[static_cast<std::size_t>(i)]->GetTransform()->GetLocalScale().x; };
    // Icon i starts at 0.4 + 0.15 i s: just after its start it has grown, just before it has not.
    const float frame = 0.01f;
    float now = 0.0f;
    // Advances in whole frames up to t and never past it; a t that has already gone by steps
    // nothing. The small margin absorbs rounding from adding 0.01 again and again, which could
    // otherwise leave the clock a frame short.
    auto stepTo = [&](float t) {
        while (now + frame <= t + 1e-5f) {
            Engine().StepSeconds(frame);
            now += frame;
        }
    };
    for (int i = 0; i < 9; ++i) {
        // Icon 0 is checked at 0.38 and 0.45 s, icon 1 (start 0.55) at 0.53 and 0.60, and icon 8
        // (start 1.6) at 1.58 and 1.65. The checks of one icon end before those of the next begin,
        // so the clock only moves forward.
        const float start = 0.4f + 0.15f * static_cast<float>(i);
        stepTo(start - 0.02f);
        EXPECT_FLOAT_EQ(scaleOf(i), 0.0f) << "icon " << i + 1 << " before " << start;
        stepTo(start + 0.05f);
        EXPECT_GT(scaleOf(i), 0.0f) << "icon " << i + 1 << " after " << start;
    }
    // The ninth icon starts at 1.6 s, which leaves it 1.4 s to reach full size.
    stepTo(3.0f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(scaleOf(i), 1.0f);
    }
    for (int i = 9; i < 12; ++i) {
        EXPECT_FLOAT_EQ(scaleOf(i), 0.0f) << "icon " << i + 1 << " waits for the expand";
    }
    // The clock runs on from 3.0 s, so the three held icons get two seconds to grow.
    _root->GetComponent<UiMiniStoreIconsPanelLayout>()->ExpandLandscape();
    stepTo(5.0f);
    for (int i = 9; i < 12; ++i) {
        EXPECT_FLOAT_EQ(scaleOf(i), 1.0f);
    }
    ::Engine::Time::SetTimeScale(1.0f);
}

TEST_F(MiniStoreTest, WithoutAButtonTemplateTheStoreHasNoIconsAndSaysWhy) {
    Build(Games(3));
    auto* factory = _root->GetComponent<UiMiniStoreIconsPanelFactory>();
    // Build needs the template for its own three icons, so it is taken away only afterwards, and
    // Initialize is then called by hand to reach the path without one.
    factory->templateIconButton = nullptr;
    ::Engine::ClearRecentLogEntries();
    factory->Initialize(3);
    bool logged = false;
    for (const ::Engine::LogEntry& entry : ::Engine::GetRecentLogEntries()) {
        // Once true it stays true, so other entries don't matter. The log was cleared just before
        // Initialize, so a match can't stem from Build.
        logged = logged || (entry.Type == ::Engine::LogType::Error &&
                            entry.Message.find("Plinth.Modules.CrossPromotion.Ui.MoreGamesMiniStore."
                                               "UiMiniStoreIconsPanelFactory: Invalid Template Object") !=
                                std::string::npos);
    }
    EXPECT_TRUE(logged);
}

TEST_F(MiniStoreTest, AnEmptyListStopsTheWaitAndTheStoreStillOpensWithItsBan) {
    auto recorder = StartAnalytics();
    // Build can't be used here: it asserts that the initializer has finished, and with an empty
    // list it never does.
    ASSERT_TRUE(Engine::Screen::Configure(Engine::Screen::DefaultsFor(Engine::DeviceClass::Phone, 1080, 1920)));
    CrossPromo::CreateInstance();
    CrossPromo::Builder()
        .SetResourceProvider(std::make_shared<BpTest::ListedGames>(std::vector<GameEntry>{}))
        .SetSortingProvider(std::make_shared<AsIsSortingProvider>())
        .Initialize();
    _root = CreateMiniStoreScene();
    _panel = _root->GetComponent<UiMiniStoreIconsPanel>();
    Engine().Step(2);
    auto* initializer = _root->GetComponent<UiMiniStoreIconsPanelInitializer>();
    // Giving up is an end state of its own, apart from being initialized: the wait is over, yet no
    // game was bound.
    EXPECT_TRUE(initializer->HasGivenUp());
    EXPECT_FALSE(initializer->IsInitialized());
    _panel->Open(&_settings, true);
    EXPECT_TRUE(Banned());
    _panel->Close(true);
    // Without icons there are no impressions, but the visit itself is still reported.
    EXPECT_EQ(Sent(*recorder), (std::vector<std::string>{"brask_cp_store_show opened_from=settings",
                                                         "brask_cp_store_show_no_action opened_from=settings"}));
}

} // namespace
