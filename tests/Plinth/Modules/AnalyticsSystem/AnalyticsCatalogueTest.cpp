// The catalogue's exact events: names, groups and parameter lists of the calls the game and
// the ads make, the flattened duplicates after them, and the analytics names of the enums.
#include "AnalyticsTestSupport.h"

#include "Plinth/Modules/AnalyticsSystem/AppFocusTracker.h"
#include "Plinth/Modules/AnalyticsSystem/PlaytimeTracker.h"
#include "Plinth/Modules/AnalyticsSystem/RemoteConfigVariation.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <functional>

namespace {

using namespace AnalyticsTest;
using AS::AdvertisementEvent;
using AS::AdvertisementType;
using AS::Analytics;
using AS::AppScreen;
using AS::GameEvent;
using AS::GameMode;
using AS::Parameters;

// Checks the static analytics facade from the outside: what a game call turns into, and how the
// pipeline behind it starts and ends. The table cases start analytics with a recording provider,
// run one call and compare the recorded events and user properties with the expected lists. The
// later tests call Initialize themselves, because they look at what happens before it, on a second
// call, with a Facebook manager and at the end of the engine context. The facade's state is
// static, so it outlasts a single call: a reported screen, for instance, is used by later ad
// events.
struct CatalogueCase {
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // made of letters and digits.
    const char* Name;
    // Stored as a callable so that it runs inside the test body, once analytics has started, and
    // not while the table is being built.
    std::function<void()> Call;
    // Each entry holds group, name, parameters and a flag. The flag is true when a parameter array
    // was passed, even an empty one, which is how the two GameStart cases differ.
    std::vector<SentEvent> Expected;
    // User properties as "name=value", compared as a list of their own beside the events.
    std::vector<std::string> Properties;
};

class AnalyticsCatalogueTest : public Fixture, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(AnalyticsCatalogueTest, SendsItsEventsInOrder) {
    // Analytics must be running before the call, because an uninitialized facade drops ordinary
    // events.
    auto recorder = StartAnalytics();
    GetParam().Call();
    // Whole vectors are compared, so a surplus event or a changed order fails just as a missing
    // event does.
    EXPECT_EQ(recorder->Events, GetParam().Expected);
    EXPECT_EQ(recorder->Properties, GetParam().Properties);
}

// Builds the four parameters of the full ad event in the order they are sent. The arguments are
// analytics names such as "end_game", not enum member names. Text values are written plainly,
// while numbers in this notation carry a hash sign, as in "score=#0".
const std::vector<std::string> AdParameters(const char* type, const char* event, const char* screen, const char* mode) {
    return {std::string("type=") + type, std::string("event=") + event, std::string("screen=") + screen,
            std::string("mode=") + mode};
}

// An ad call gives three events: one with all parameters, then two whose names carry the values.
// Interstitial, Show and Settings end in brask_ads_interstitial_show and
// brask_ads_interstitial_show_settings. On the Game screen the last name also takes the mode,
// giving ..._show_game_mode_2. Rewarded ads go to the group ads_rewarded, but FastRewarded ads
// stay in ads, so ignoring one group does not silence the other.
INSTANTIATE_TEST_SUITE_P(
    Calls, AnalyticsCatalogueTest,
    ::testing::Values(
        CatalogueCase{"InterstitialOnSettings",
                      [] { Analytics::Advertisement(AdvertisementType::Interstitial, AdvertisementEvent::Show, AppScreen::Settings, GameMode::Mode1); },
                      {{"ads", "brask_ads", AdParameters("interstitial", "show", "settings", "mode_1"), true},
                       {"ads", "brask_ads_interstitial_show", {}, false},
                       {"ads", "brask_ads_interstitial_show_settings", {}, false}},
                      {}},
        CatalogueCase{"InterstitialOnGameInModeTwo",
                      [] { Analytics::Advertisement(AdvertisementType::Interstitial, AdvertisementEvent::Show, AppScreen::Game, GameMode::Mode2); },
                      {{"ads", "brask_ads", AdParameters("interstitial", "show", "game", "mode_2"), true},
                       {"ads", "brask_ads_interstitial_show", {}, false},
                       {"ads", "brask_ads_interstitial_show_game_mode_2", {}, false}},
                      {}},
        CatalogueCase{"RewardedImpressionHasItsOwnGroup",
                      [] { Analytics::Advertisement(AdvertisementType::Rewarded, AdvertisementEvent::Impression, AppScreen::EndGame, GameMode::Mode1); },
                      {{"ads_rewarded", "brask_ads", AdParameters("rewarded", "impression", "end_game", "mode_1"), true},
                       {"ads_rewarded", "brask_ads_rewarded_impression", {}, false},
                       {"ads_rewarded", "brask_ads_rewarded_impression_end_game", {}, false}},
                      {}},
        CatalogueCase{"FastRewardedStaysInAds",
                      [] { Analytics::Advertisement(AdvertisementType::FastRewarded, AdvertisementEvent::Click, AppScreen::Store, GameMode::Mode1); },
                      {{"ads", "brask_ads", AdParameters("fast_rewarded", "click", "store", "mode_1"), true},
                       {"ads", "brask_ads_fast_rewarded_click", {}, false},
                       {"ads", "brask_ads_fast_rewarded_click_store", {}, false}},
                      {}},
        CatalogueCase{"AnAdUnitReportsOnTheCurrentScreen",
                      [] {
                          // The ad call below names no screen, so it takes the one stored here,
                          // and its last event ends in _end_game. It names no mode either and
                          // reports mode_1.
                          Analytics::ShowScreen(AppScreen::EndGame);
                          Analytics::SendAdAnalytics(AdvertisementType::Banner, AdvertisementEvent::Close);
                      },
                      {{"game", "brask_screen_show", {"screen=end_game"}, true},
                       {"game", "brask_screen_end_game_show", {}, false},
                       {"ads", "brask_ads", AdParameters("banner", "close", "end_game", "mode_1"), true},
                       {"ads", "brask_ads_banner_close", {}, false},
                       {"ads", "brask_ads_banner_close_end_game", {}, false}},
                      {}},
        CatalogueCase{"GameStartWithAnEmptyArray",
                      [] { Analytics::Game(GameEvent::Start, 0, Parameters{}); },
                      {{"game", "brask_game", {"event=start", "score=#0"}, true}, {"game", "brask_game_start", {}, true}},
                      {}},
        CatalogueCase{"GameStartWithoutArray",
                      [] { Analytics::Game(GameEvent::Start, 0); },
                      {{"game", "brask_game", {"event=start", "score=#0"}, true}, {"game", "brask_game_start", {}, false}},
                      {}},
        CatalogueCase{"GameFinishCarriesTheScoreTwice",
                      [] { Analytics::Game(GameEvent::Finish, 120, Parameters{AS::Parameter("extra", "x")}); },
                      {{"game", "brask_game", {"event=finish", "score=#120"}, true},
                       {"game", "brask_game_finish", {"score=#120", "extra=x"}, true}},
                      {}},
        CatalogueCase{"ReviveShownAndDeclined",
                      [] {
                          // Showing sends a single event. The answer sends two: one with the
                          // choice as "True" or "False", and one with the choice in its name.
                          Analytics::ShowRevive();
                          Analytics::AcceptRevive(false);
                      },
                      {{"revive", "brask_show_revive", {}, false},
                       {"revive", "brask_accept_revive", {"accepted=False"}, true},
                       {"revive", "brask_revive_declined", {}, false}},
                      {}},
        CatalogueCase{"ReviveAccepted",
                      [] { Analytics::AcceptRevive(true); },
                      {{"revive", "brask_accept_revive", {"accepted=True"}, true}, {"revive", "brask_revive_accepted", {}, false}},
                      {}},
        CatalogueCase{"ThemeSetsItsPropertyFirst",
                      [] { Analytics::UseTheme(AS::ThemeItem::Background, 2); },
                      {{"game", "brask_theme_background_2", {}, false}},
                      {"brask_theme_background=2"}},
        CatalogueCase{"ThemeOfTheCardBackUsesItsTag",
                      [] { Analytics::UseTheme(AS::ThemeItem::CardBack, "Red"); },
                      {{"game", "brask_theme_card_block_red", {}, false}},
                      {"brask_theme_card_block=Red"}},
        CatalogueCase{"ExtraRollEnabledSendsNoEvent",
                      [] { Analytics::ExtraRoll(true); },
                      {},
                      {"brask_extra_roll_enabled=True"}},
        CatalogueCase{"NotificationPermission",
                      [] {
                          // Each of these calls sets a user property besides sending its event.
                          // The number 3 appears only in the property; the event itself has no
                          // parameters.
                          Analytics::NotificationPermissionDenied();
                          Analytics::AppOpenedByNotification(3);
                      },
                      {{"application", "brask_notification_permission_not_granted", {}, false},
                       {"application", "brask_app_opened_by_notification", {}, false}},
                      {"brask_notification_permission=False", "brask_open_app_by_notification=3"}},
        CatalogueCase{"TutorialSkip",
                      [] { Analytics::TutorialSkip(AS::TutorialScreen::Screen2); },
                      {{"tutorial", "brask_tutorial", {"action=skip", "screen=screen_2"}, true},
                       {"tutorial", "brask_tutorial_skip_screen_2", {}, false}},
                      {}}),
    [](const auto& info) { return std::string(info.param.Name); });

using AnalyticsFacadeTest = Fixture;

TEST_F(AnalyticsFacadeTest, EnumsCarryTheirAnalyticsNames) {
    EXPECT_EQ(AS::GetAnalyticsName(AppScreen::EndGame), "end_game");
    // The analytics name differs from the member name. It is built into event and property names
    // such as brask_theme_card_block_red, so changing it renames those as well.
    EXPECT_EQ(AS::GetAnalyticsName(AS::ThemeItem::CardBack), "card_block");
    EXPECT_EQ(AS::GetAnalyticsName(GameMode::Mode1), "mode_1");
    EXPECT_EQ(AS::GetAnalyticsName(AdvertisementType::MediumRect), "medium_rect");
    EXPECT_EQ(AS::GetAnalyticsName(static_cast<AppScreen>(7)), "7") << "a number that names no member";
}

TEST_F(AnalyticsFacadeTest, BeforeInitializationOnlyConsentAndAttributionAreKeptAndTheyGoOutInOrder) {
    // Starts at a screen other than the one reported below, so that the change to EndGame proves
    // the callback ran.
    AS::AppScreen raised = AppScreen::Game;
    const auto subscription = Analytics::OnShowScreen().Subscribe([&](AppScreen screen) { raised = screen; });
    // Five calls follow before any manager exists. The two consent calls and the attribution call
    // are cached; the screen and game events are dropped, although the screen value itself is
    // remembered.
    Analytics::SendConsentAnalytic(false);
    Analytics::ShowScreen(AppScreen::EndGame);
    Analytics::Game(GameEvent::Start, 0, Parameters{});
    Analytics::SendAppsFlyerCampaignEvent(std::vector<std::pair<std::string, std::string>>{{"media_source", "organic"}, {"campaign", "c1"}});
    Analytics::SendConsentSettingsAnalytic(true);
    EXPECT_EQ(Analytics::GetCurrentAppScreen(), AppScreen::EndGame) << "the screen is kept without a manager";
    EXPECT_EQ(raised, AppScreen::EndGame);
    ASSERT_EQ(Analytics::GetCachedEvents().size(), 3u);

    // Initialize sends the cached events before it returns: the cache is empty on the next line,
    // and Firebase already lists the three in the order of the calls.
    Analytics::Initialize(&_remote, nullptr, nullptr);
    EXPECT_TRUE(Analytics::GetCachedEvents().empty());
    EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::GetRecentEventNames(),
              (std::vector<std::string>{"brask_targeted_ads", "brask_attribution", "brask_targeted_ads_settings"}));
    const auto entries = ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries();
    const auto consent = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Name == "brask_targeted_ads"; });
    // Stops the test when the event is missing, since reading through the end iterator below would
    // be undefined.
    ASSERT_NE(consent, entries.end());
    ASSERT_EQ(consent->Parameters.size(), 1u);
    // The false passed to the consent call arrives as the text "no_consent". std::get throws if
    // the value is held as another type.
    EXPECT_EQ(std::get<std::string>(consent->Parameters[0].Value), "no_consent");

    // An ad unit reporting after initialization, with no screen report in between, uses the
    // screen reported before.
    ASSERT_TRUE(WaitUntil([] { return Analytics::IsReady(); }));
    // No screen was reported since Initialize, so the _end_game ending can only come from the
    // value stored before it.
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Show);
    EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::GetRecentEventNames().back(), "brask_ads_interstitial_show_end_game");
}

TEST_F(AnalyticsFacadeTest, ASecondInitializeBuildsNothingNew) {
    Analytics::Initialize(&_remote, nullptr, nullptr);
    // Kept to compare addresses: the second Initialize has to leave this very manager in place,
    // not swap in an equal one.
    auto* manager = Analytics::GetManager();
    // Lets a frame pass, so the second Initialize meets components that are already part of the
    // running scene.
    Engine().Step();
    Analytics::Initialize(&_remote, nullptr, nullptr);
    EXPECT_EQ(Analytics::GetManager(), manager);
    // Counts across the whole scene, so a second set of trackers would show up as 2 even if it sat
    // on another object.
    EXPECT_EQ(Engine::FindObjectsOfType<AS::PlaytimeTracker>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<AS::AppFocusTracker>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<AS::RemoteConfigVariation>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectOfType<AS::PlaytimeTracker>()->GetGameObject()->GetName(), "Analytics Auto Tracker");
    EXPECT_EQ(Analytics::GetProviders().size(), 1u) << "Firebase only without a Facebook manager";
}

TEST_F(AnalyticsFacadeTest, TheFacebookProviderFollowsTheFacebookManager) {
    auto* facebook = Plinth::Modules::Facebook::FacebookManager::CreateInstance();
    // The Facebook manager has to exist by now, because it is handed in here; with null in its
    // place, as in the test above, only the Firebase provider is built.
    Analytics::Initialize(&_remote, facebook, nullptr);
    ASSERT_TRUE(WaitUntil([] { return Analytics::IsReady(); }));
    EXPECT_EQ(Analytics::GetProviders().size(), 2u);
    EXPECT_EQ(Analytics::ModuleSatatusProvider()->GetStatus(), Plinth::ModuleStatus::Ready);
    Analytics::ShowRevive();
    // The outside list holds this one call and nothing more, so starting the pipeline sent no
    // event to Facebook. An event without parameters is written as its bare name.
    EXPECT_EQ(_outside->Calls, std::vector<std::string>{"facebook brask_show_revive"});
}

} // namespace

namespace {

using namespace AnalyticsTest;

using AnalyticsLifetimeTest = Fixture;

TEST_F(AnalyticsLifetimeTest, TheEndOfTheEngineContextTakesThePipelineWithIt) {
    auto* facebook = Plinth::Modules::Facebook::FacebookManager::CreateInstance();
    AS::Analytics::Initialize(&_remote, facebook, nullptr);
    // Makes sure there is something to take down; otherwise the checks after the end would pass
    // without proving anything.
    ASSERT_TRUE(AS::Analytics::ManagerExists());
    Engine().End(); // the Facebook manager goes with it
    EXPECT_FALSE(AS::Analytics::ManagerExists());
    // After the end the facade answers null, so code that asks for the status provider has to test
    // the pointer before using it.
    EXPECT_EQ(AS::Analytics::ModuleSatatusProvider(), nullptr);
}

} // namespace
