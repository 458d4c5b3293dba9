// The ads page through the real menu: the page read without an ads module creates none,
// the view buttons rebuild the page and mark the current view, the fake revenue goes the
// whole paid-event road, the bans texts, the blocker switch following the real blocker,
// the timer overlay's switch, the MREC test position, and ads shown from the page against
// the ads module over the mediation library's stand-in.
#include "../../DebugMenuTestSupport.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/Advertisement/Mediation/TimerDebugger.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/Ads/AdsDebugPage.h"
#include "debug/Pages/Ads/GeneralAdsDebugPageData.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/mediation/MediationStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace DebugMenuTest;
namespace Ads = Plinth::Modules::Advertisement;
using Ads::AdVisibilityBanManager;
using Ads::BraskAdType;
using Ads::DebugPages::AdsDebugPage;
using Mediation::AdFormat;
using Mediation::MediationStandIn;

/// The log lines written while it lives (kept off the test output).
class LogLines {
public:
    // Members are built before this body runs, so the mute is already in place when logging is
    // switched on and the sink is added. The sink captures this object, so its address must stay
    // the same until the destructor removes the sink.
    LogLines() {
        Engine::SetLogEnabled(true);
        _sink = Engine::AddLogSink([this](const Engine::LogEntry& entry) { Lines.push_back(entry.Message); });
    }
    ~LogLines() { Engine::RemoveLogSink(_sink); }
    // Copying is off because the sink writes to the object that registered it: a copy would
    // collect nothing, and its destructor would remove the same sink a second time.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Counts lines, not occurrences: a line that holds the part twice adds one. The tests compare
    // it with exactly 1, so a message logged twice fails as surely as one not logged.
    int CountContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(Lines.begin(), Lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    std::vector<std::string> Lines;

private:
    Engine::ScopedLogMute _mute;
    int _sink = 0;
};

// Fixture for the tests below. A test calls StartAds only when it needs the ads module, and calls
// OpenPage before any of the look-up helpers. Those helpers search the page's current controls on
// each call, because pressing a view button rebuilds the page and makes controls found earlier
// stale.
class AdsDebugPageTest : public ::testing::Test {
protected:
    // The bans are static state that outlives a single test, so they are cleared here and again in
    // the destructor; a ban left by one test would otherwise hide ads in the next.
    AdsDebugPageTest() {
        Plinth::ThreadManager::Create();
        Plinth::Modules::Consent::ConsentManager::Initialize();
        Plinth::Modules::Consent::ConsentManager::AcceptTermsOnly();
        AdVisibilityBanManager::Clear();
        ::Mediation::MediationSettings settings;
        settings.LoadLatencyMs = 0;
        settings.InitLatencyMs = 0;
        settings.InterstitialCloseDelaySeconds = 0.5f;
        settings.RewardedDurationSeconds = 1.0f;
        MediationStandIn::SetSettings(settings);
        // The app's blocker, in its simplest form: a clear image that takes presses.
        _config.Templates.FullscreenAdInteractionBlocker = [](Engine::GameObject* parent) {
            Engine::GameObject* root = Engine::GameObject::Create("Blocker", parent);
            root->AddComponent<Engine::UI::Canvas>();
            // The image is fully transparent, so the tint seen in the blocker test comes from the
            // activator added below and not from this colour.
            root->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color::Clear());
            root->AddComponent<Engine::UI::Button>();
            root->AddComponent<Ads::Ui::BlockerActivator>();
            return root;
        };
    }
    ~AdsDebugPageTest() override {
        MediationStandIn::WaitIdle();
        AdVisibilityBanManager::Clear();
    }

    /// The ads module over the stand-in, every format allowed (rewarded videos unless said
    /// otherwise), each unit with an ad loaded.
    Ads::Ads& StartAds(bool rewardedAllowed = true) {
        auto* declination = Engine::GameObject::Create("declination")
                                ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        declination->Android.AndroidBannerAdUnit = "footer-unit";
        declination->Android.AndroidMediumRectAdUnit = "mrec-unit";
        declination->Android.AndroidInterstitialAdUnit = "interstitial-unit";
        declination->Android.AndroidRewardedVideoAdUnit = "rewarded-unit";
        // With false here, the module gets a rewarded unit that never loads, which the test of the
        // inert unit depends on.
        declination->Android.IsRewardedVideoEnabled = rewardedAllowed;
        Ads::Ads* ads = Ads::Ads::Instance();
        // A fetch already done: the configuration, with the ids above, is resolved before the setup.
        _remote.NotifyInitializationFinish();
        ads->Initialize(declination, &_remote, nullptr, nullptr, &_config);
        // The status is tested first, so the format accessors are reached only once the module is
        // Ready. When rewarded videos are not allowed, the last clause passes without one;
        // otherwise the wait would use up all its frames. This is an EXPECT because ASSERT cannot
        // be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([rewardedAllowed] {
            const Ads::Ads* module = Ads::Ads::UnsafeInstance();
            return module->GetStatus() == Plinth::ModuleStatus::Ready && Ads::Ads::Footer()->IsAvailable() &&
                   Ads::Ads::Mrec()->IsAvailable() && Ads::Ads::Interstitial()->GetUnit()->IsLoaded() &&
                   (Ads::Ads::Rewarded()->IsAvailable() || !rewardedAllowed);
        })) << "the ads never got ready over the stand-in";
        return *ads;
    }

    /// Steps frames, each after the stand-in's thread has answered, until `done` holds.
    bool StepUntil(const std::function<bool()>& done, int frames = 300) {
        // The condition is tested before each step, so one that already holds costs no frame. With
        // the default of 300, at most 300 frames run, and the check after the loop still sees what
        // the last frame changed.
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            MediationStandIn::WaitIdle(std::chrono::milliseconds(500));
            _menu.Step();
        }
        return done();
    }

    /// The menu with its registered pages, opened on the ads page, one frame run.
    AdsDebugPage& OpenPage() {
        // Sets the pointer that Find, Press, ValueAfterAFrame and SummaryTexts dereference without
        // a check, so it has to run before them.
        _page = _menu.Show<AdsDebugPage>();
        EXPECT_NE(_page, nullptr);
        return *_page;
    }

    template <class T>
    T* Find(const std::string& label) const {
        return DebugMenuTest::Find<T>(*_page, label);
    }
    void Press(const std::string& label) { DebugMenuTest::Press(*_page, label); }
    /// The value of the text labelled `label` after the next frame.
    std::string ValueAfterAFrame(const std::string& label) {
        // The frame lets polled texts read their source again; without it the value could date
        // from before the press being tested.
        _menu.Step();
        const TextControl* text = Find<TextControl>(label);
        // A missing label gives a readable placeholder instead of a crash, so the comparison in
        // the test fails and names the label it looked for.
        return text != nullptr ? text->ValueText.Get()->GetText() : "<no text " + label + ">";
    }
    // Returns null when the current view has no switch with this label. The pointer belongs to the
    // page as it is now and should be fetched again after a view change.
    Engine::UI::Toggle* ToggleOf(const std::string& label) const {
        ToggleControl* control = Find<ToggleControl>(label);
        return control != nullptr ? control->Toggle.Get() : nullptr;
    }
    std::vector<std::string> SummaryTexts() {
        _menu.Step();
        std::vector<std::string> texts;
        for (Control* control : _page->GetControls()) {
            auto* text = dynamic_cast<TextControl*>(control);
            // The summaries are told apart from other texts by having no label and being polled.
            // They come back in page order, which is why tests can pick them by index: 0 is the
            // footer's and 3 the rewarded one.
            if (text != nullptr && text->LabelText.Get()->GetText().empty() && text->IsPolled()) {
                texts.push_back(text->ValueText.Get()->GetText());
            }
        }
        return texts;
    }

    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote; // outlives the module listening to it
    MenuFixture _menu;
    Plinth::PlinthConfig _config;
    // Borrowed from the menu and never deleted here; null until OpenPage has run.
    AdsDebugPage* _page = nullptr;
};

std::string Gray(const std::string& text) { return Plinth::Debugging::DebugColorHelper::Gray(text); }

// StartAds is left out on purpose. The checks go through UnsafeInstance, which gives null when
// there is no module, whereas Instance, as used in StartAds, would create the very thing whose
// absence is tested.
TEST_F(AdsDebugPageTest, ReadingThePageWithoutTheAdsModuleCreatesNoneAndSaysSo) {
    LogLines log;
    OpenPage();
    const std::string missing = Gray("STATUS: Ads module not instantiated");
    // The first four are the format summaries, the fifth the general view's mediation text.
    EXPECT_EQ(SummaryTexts(), std::vector<std::string>(5, missing));
    EXPECT_EQ(ValueAfterAFrame("Test device enabled:"), "");
    EXPECT_EQ(ValueAfterAFrame("Stats"), missing);
    // Every action of every view does nothing without the module.
    for (const char* view : {"Show Footer Data", "Show Mrec Data", "Show Interstitial Data", "Show Rewarded Data",
                             "Show General Ads Data"}) {
        // General comes last in the list because the page opens on it with its button disabled. By
        // the time its turn comes another view is showing, and the button can be pressed again.
        Press(view);
        _menu.Step();
        for (Control* control : _page->GetControls()) {
            auto* button = dynamic_cast<ButtonControl*>(control);
            const std::string label = button != nullptr ? button->LabelText.Get()->GetText() : "";
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. "Show Mrec Data" is skipped because pressing it would rebuild the page in the
            // middle of the walk over its controls, while "Remove all Mrec visibility bans" is
            // pressed.
            if (button != nullptr && button->Button.Get()->GetInteractable() && label.rfind("Show ", 0) != 0) {
                button->Button.Get()->OnClick.Raise();
            }
        }
        // Two frames give anything the presses put off to a later frame the chance to run before
        // the module is looked for.
        _menu.Step(2);
        EXPECT_EQ(Ads::Ads::UnsafeInstance(), nullptr) << "the " << view << " view created the ads module";
    }
}

TEST_F(AdsDebugPageTest, TheViewButtonsRebuildThePageAndMarkTheCurrentViewInGreen) {
    OpenPage();
    // Checks the heading and all five view buttons for one current view. A failed ASSERT inside
    // leaves only this lambda, so the test itself carries on with the next view.
    auto expectCurrent = [&](const std::string& current, const std::string& name) {
        ASSERT_NE(Find<TextControl>(Plinth::Debugging::DebugColorHelper::Blue("Showing Data For: " + name)), nullptr)
            << name;
        for (const char* label : {"Show General Ads Data", "Show Footer Data", "Show Mrec Data",
                                  "Show Interstitial Data", "Show Rewarded Data"}) {
            const Engine::UI::Button* button = Find<ButtonControl>(label)->Button.Get();
            // The current view's button is the one that cannot be pressed. Each button has green
            // as its disabled colour, so turning a button off is also what marks it.
            EXPECT_EQ(button->GetInteractable(), label != current) << label;
            EXPECT_EQ(button->GetColors().Disabled, (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f})) << label;
        }
    };
    // No button has been pressed yet, so this pins General as the view the page opens on.
    expectCurrent("Show General Ads Data", "General");
    EXPECT_NE(Find<ButtonControl>("Add $1 to LTV"), nullptr);
    // The two pairs of view buttons share rows: footer with MREC, interstitial with rewarded.
    EXPECT_EQ(Find<ButtonControl>("Show Footer Data")->GetGameObject()->GetParent(),
              Find<ButtonControl>("Show Mrec Data")->GetGameObject()->GetParent());
    EXPECT_NE(Find<ButtonControl>("Show Mrec Data")->GetGameObject()->GetParent(),
              Find<ButtonControl>("Show Interstitial Data")->GetGameObject()->GetParent());

    Press("Show Mrec Data");
    expectCurrent("Show Mrec Data", "Mrec");
    EXPECT_EQ(Find<ButtonControl>("Add $1 to LTV"), nullptr) << "the general view's controls are gone";
    EXPECT_NE(Find<ButtonControl>("Move mrec up"), nullptr);
    Press("Show Rewarded Data");
    expectCurrent("Show Rewarded Data", "Rewarded");
    EXPECT_EQ(_page->GetCurrentView()->Name(), "Rewarded");
}

TEST_F(AdsDebugPageTest, TheFakeRevenueGoesTheWholePaidEventRoadAndItsLogSaysItIsADebugEvent) {
    Ads::Ads& ads = StartAds();
    OpenPage();
    struct Case {
        const char* Button;
        std::int64_t Micros;
    };
    // Amounts are in micros, millionths of the currency unit: $1 is 1'000'000, $0.1 is 100'000 and
    // $0.01 is 10'000.
    for (const Case& c : {Case{"Add $1 to LTV", 1'000'000}, Case{"Add $0.1 to LTV", 100'000},
                          Case{"Add $0.01 to LTV", 10'000}}) {
        SCOPED_TRACE(c.Button);
        // Each case gets its own log collector and an emptied analytics history, so the counts of
        // exactly one below concern this press alone.
        LogLines log;
        ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
        std::vector<std::tuple<BraskAdType, std::int64_t, std::string, std::string>> paid;
        // Declared after the vector its handler fills, so the token is destroyed before the vector
        // at the end of each pass.
        auto token = Plinth::EventManager::Instance().OnAdPaidEvent().Subscribe(
            [&](BraskAdType type, std::int64_t micros, const std::string& currency, const std::string& adapter) {
                paid.emplace_back(type, micros, currency, adapter);
            });
        // The total is cumulative and carries over from case to case, so the test compares growth:
        // the second press must add 100'000 on top of whatever the first one left.
        const std::int64_t ltvBefore = ads.GetStats().GetCumulativeLtv();

        Press(c.Button);

        // Must be an ASSERT, since the next line reads element 0 and an empty vector would make
        // that undefined.
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0], std::make_tuple(BraskAdType::RewardedVideo, c.Micros, std::string("USD"), std::string("dummy")));
        EXPECT_EQ(ads.GetStats().GetCumulativeLtv(), ltvBefore + c.Micros) << "the statistics count it";
        int revenueEvents = 0;
        for (const auto& entry : ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries()) {
            // Other events may be in the history too; only the revenue event is counted, and its
            // amount and network must match those of the press.
            if (entry.Name != "ad_revenue") {
                continue;
            }
            ++revenueEvents;
            for (const auto& parameter : entry.Parameters) {
                if (parameter.Name == "valuemicros") {
                    EXPECT_EQ(std::get<std::int64_t>(parameter.Value), c.Micros);
                }
                if (parameter.Name == "network") {
                    EXPECT_EQ(std::get<std::string>(parameter.Value), "dummy");
                }
            }
        }
        EXPECT_EQ(revenueEvents, 1) << "reported as the revenue of a rewarded ad";
        EXPECT_EQ(log.CountContaining("Debug paid event from the debug menu (no ad was shown): " +
                                      std::to_string(c.Micros) + " micros USD"),
                  1);
    }
    // Under the aggregator's threshold, the last one is still held in its sums.
    const auto& sums = ads.GetPaidEventsAggregator()->GetData();
    ASSERT_TRUE(sums.contains("USD"));
    // The sum is 10'000 and not 1'110'000, so the two larger amounts had already left the sums
    // when the smallest one arrived.
    EXPECT_EQ(sums.at("USD").PerNetwork.at("dummy"), 10'000);
}

TEST_F(AdsDebugPageTest, TheBansTextsListEachFormatsBansAndTheRemoveButtonsLiftThem) {
    Ads::Ads& ads = StartAds();
    OpenPage();
    // This one call bans the footer and the MREC but not the interstitial, which is why the
    // interstitial's list below is still empty.
    ads.AddSettingsBanOnAds();
    Press("Show Footer Data");
    // Each view labels its text "Ad Bans", so the value read depends on the view opened just
    // before. The heading inside the text proves that the right format is listed.
    EXPECT_EQ(ValueAfterAFrame("Ad Bans"), "<b>Banner bans:</b>\nBan: App in settings.\n");
    Press("Show Interstitial Data");
    EXPECT_EQ(ValueAfterAFrame("Ad Bans"), "<b>Interstitial bans:</b>\nNo bans added\n");
    Press("Show Mrec Data");
    EXPECT_EQ(ValueAfterAFrame("Ad Bans"), "<b>MediumRect bans:</b>\nBan: App in settings.\n");
    Press("Remove all Mrec visibility bans");
    EXPECT_EQ(ValueAfterAFrame("Ad Bans"), "<b>MediumRect bans:</b>\nNo bans added\n");
    // Lifting the bans is done per format: the MREC's list is now empty, yet the banner must still
    // be refused until its own button is pressed.
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(BraskAdType::Banner)) << "the footer's ban stays";
    Press("Show Footer Data");
    Press("Remove all Footer visibility bans");
    EXPECT_EQ(ValueAfterAFrame("Ad Bans"), "<b>Banner bans:</b>\nNo bans added\n");
}

TEST_F(AdsDebugPageTest, AdsShownFromThePageComeUpThroughTheStandIn) {
    LogLines log;
    StartAds();
    OpenPage();

    Press("Show Footer Data");
    Press("Show Footer");
    ASSERT_TRUE(StepUntil([] { return MediationStandIn::IsBannerShown(AdFormat::Footer); }));
    EXPECT_NE(SummaryTexts()[0].find("Footer Visible: " + Plinth::UiUtility::ToColoredString(true)), std::string::npos)
        << "the footer's summary follows it";
    Press("Hide footer");
    ASSERT_TRUE(StepUntil([] { return !MediationStandIn::IsBannerShown(AdFormat::Footer); }));

    Press("Show Interstitial Data");
    // The impression count is remembered and compared by difference, so the check does not depend
    // on the counter starting at zero.
    const std::int32_t before = Plinth::EventManager::Instance().GetImpressionInterstitial();
    Press("Show Interstitial");
    ASSERT_TRUE(StepUntil([] { return MediationStandIn::IsFullScreenAdShowing(); }));
    // The close button appears only after the half second set in the fixture, so the test waits
    // for it before pressing.
    ASSERT_TRUE(StepUntil([] { return MediationStandIn::IsCloseButtonShown(); }));
    ASSERT_TRUE(MediationStandIn::PressClose());
    ASSERT_TRUE(StepUntil([] { return !MediationStandIn::IsFullScreenAdShowing(); }));
    EXPECT_EQ(Plinth::EventManager::Instance().GetImpressionInterstitial(), before + 1);
    EXPECT_NE(ValueAfterAFrame("Events").find("impressionInterstitial: " +
                                              Plinth::UiUtility::ToColoredString(before + 1)),
              std::string::npos);

    Press("Show Rewarded Data");
    Press("Show Rewarded");
    ASSERT_TRUE(StepUntil([] { return MediationStandIn::IsFullScreenAdShowing(); }));
    // This line is logged while the ad is still up, before it is closed. The decision to reward
    // the user is a separate line, expected only after the close further down.
    EXPECT_TRUE(StepUntil([&] { return log.CountContaining("Reward User from Normal rewarded") == 1; }));
    // The fixture makes the video 1.0 second long, so waiting for 1.1 seconds closes it after its
    // end, the case in which the user has earned the reward.
    ASSERT_TRUE(StepUntil([] { return MediationStandIn::GetFullScreenAdSeconds() >= 1.1f; }));
    ASSERT_TRUE(MediationStandIn::PressClose());
    ASSERT_TRUE(StepUntil([&] { return log.CountContaining("Should reward the user") == 1; }));
    EXPECT_EQ(log.CountContaining("Normal rewarded ad closed"), 1);
}

TEST_F(AdsDebugPageTest, ForcingTheOnDemandVideoOfTheInertRewardedUnitIsLoggedAndShowsNothing) {
    StartAds(/*rewardedAllowed=*/false);
    OpenPage();
    // Made after StartAds, so lines logged while the module was starting are not counted.
    LogLines log;
    Press("Show Rewarded Data");
    Press("Force Show FastRewarded");
    Press("Show Rewarded");
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a wrongly started ad time to appear.
    _menu.Step(3);
    EXPECT_FALSE(MediationStandIn::IsFullScreenAdShowing());
    // Fragments are matched instead of a whole line, leaving open how the type's name is written.
    // Two buttons were pressed but each fragment must occur once, so only the forced show logs it.
    EXPECT_EQ(log.CountContaining("Method ShowFastRewarded on object of type"), 1);
    EXPECT_EQ(log.CountContaining("EmptyRewarded not found"), 1);
    EXPECT_EQ(SummaryTexts()[3], Gray("RewardedVideo Loaded: " + Plinth::UiUtility::ToColoredString(false) + "\n"));
}

TEST_F(AdsDebugPageTest, TheBlockerSwitchFollowsTheRealBlockerAcrossARebuildOfTheAds) {
    Ads::Ads& ads = StartAds();
    OpenPage();
    auto* general = _page->GetGeneralView();
    // The switch is fetched once and used to the end, which works because only the ads are rebuilt
    // in this test; the page keeps its controls.
    Engine::UI::Toggle* toggle = ToggleOf("Fullscreen blocker visible");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(true);
    Ads::Ui::BlockerActivator* first = general->FindBlocker();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsTintVisible());

    // A rebuild of the units brings a new blocker with its tint off.
    int rebuilds = 0;
    // The rebuild finishes some frames after ApplyConfig, so the test counts the event and waits
    // for it instead of looking for the new blocker at once.
    auto token = ads.OnAdsReinitialized.Subscribe([&](const Ads::Ads::AdsPermissions&) { ++rebuilds; });
    ads.ApplyConfig();
    ASSERT_TRUE(StepUntil([&] { return rebuilds == 1; }));
    // One more frame lets the switch read its state from the new blocker.
    _menu.Step();
    Ads::Ui::BlockerActivator* second = general->FindBlocker();
    ASSERT_NE(second, nullptr);
    // After the rebuild the old pointer is only compared and must not be dereferenced, as its
    // blocker may be gone.
    EXPECT_NE(second, first);
    EXPECT_FALSE(toggle->IsOn()) << "the switch shows the blocker in use";
    toggle->SetIsOn(true);
    EXPECT_TRUE(second->IsTintVisible());
    toggle->SetIsOn(false);
    EXPECT_FALSE(second->IsTintVisible());
}

TEST_F(AdsDebugPageTest, TheTimerSwitchMakesTheOverlayOnceAndOnlyHidesIt) {
    OpenPage();
    // The overlay is made by the first switch-on, so its pointer is read only after this line.
    ToggleOf("Show Ad Timers")->SetIsOn(true);
    Ads::Mediation::TimerDebugger* overlay = _page->GetGeneralView()->GetTimerDebugger();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(overlay->GetGameObject()->IsKeptAcrossLoads());
    _menu.Step();
    // No ads module was started in this test, and the overlay has to cope with that by showing a
    // message instead of timers.
    EXPECT_EQ(overlay->GetText()->GetText(),
              "<b>Ad Timers</b>\n\nTimerDebugger doesn't support the currently loaded classes.");

    // Going to another view and back builds new controls for the general view. The overlay is not
    // one of them, so it survives, and the switch is looked up again each time.
    Press("Show Footer Data");
    Press("Show General Ads Data");
    EXPECT_TRUE(ToggleOf("Show Ad Timers")->IsOn()) << "the rebuilt page shows the overlay's state";
    ToggleOf("Show Ad Timers")->SetIsOn(false);
    // The object's own flag is read: switching off deactivates the overlay but keeps it, so the
    // same pointer can be used again below.
    EXPECT_FALSE(overlay->GetGameObject()->IsActiveSelf());
    ToggleOf("Show Ad Timers")->SetIsOn(true);
    EXPECT_EQ(_page->GetGeneralView()->GetTimerDebugger(), overlay) << "made once, then reused";
    EXPECT_TRUE(overlay->GetGameObject()->IsActiveSelf());
}

TEST_F(AdsDebugPageTest, TheMrecMoveButtonsOnlyChangeTheTestPositionAndClosingHidesThePlaceholder) {
    OpenPage();
    Press("Show Mrec Data");
    for (int i = 0; i < 3; ++i) {
        Press("Move mrec up");
    }
    Press("Move mrec left");
    // Each press moves by 10: three times up gives y 30, once left gives x -10.
    EXPECT_EQ(ValueAfterAFrame("Mrec Tests"), "x: -10 y: 30");

    Engine::GameObject* placeholder = _menu.Menu().MrecPlaceholder.Get()->GetGameObject();
    // Switched on by hand, as no ad is shown here. The check after closing reads the placeholder's
    // own flag, so a hidden parent alone would not satisfy it.
    placeholder->SetActive(true);
    _menu.Menu().CloseMenu();
    _menu.Step();
    EXPECT_FALSE(placeholder->IsActiveSelf());
}

TEST_F(AdsDebugPageTest, TheTestAdSwitchFlipsTheMediationsSwitchAndTwiceComesBack) {
    StartAds();
    OpenPage();
    const std::string first = ValueAfterAFrame("Test device enabled:");
    // The starting value is not assumed, but it must be one of the two words. Without a module
    // this text is empty, and the conditional below would take that for "False".
    ASSERT_TRUE(first == "True" || first == "False") << first;
    Press("Switch test device status");
    EXPECT_EQ(ValueAfterAFrame("Test device enabled:"), first == "True" ? "False" : "True");
    Press("Switch test device status");
    EXPECT_EQ(ValueAfterAFrame("Test device enabled:"), first);
}

} // namespace
