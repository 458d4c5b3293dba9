/*
 * Checks when the player is asked for a rating and what each answer changes. Moments reach
 * AppRatingModule through TriggerEvent or the event hub; the module counts them in a record saved
 * under DataPrefsKey and calls its popup when the rule allows. CountingPopup isolates that rule,
 * while AppRatingAndroidTest runs AppRatingPopupAndroid, whose answers start on the Java thread
 * and need frames to reach the module. Time is a mock clock that moves only when a test advances
 * it, and links and follow-up popups are recorded instead of opened.
 */
#include "Plinth/Modules/AppRating/AppRatingModule.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/DataCacheLite.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/AppRating/AppRatingPopupAndroid.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/android/NativeAlert.h"
#include "platform/sdk/android/NativeRating.h"
#include "support/EngineTestContext.h"
#include "support/LinkRecordingDevice.h"
#include "support/ScriptedNativePopups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace AppRatingModuleTest {

using namespace std::chrono_literals;
using Engine::Application;
using Engine::NetworkReachability;
using Plinth::DataCacheLite;
using Plinth::EventManager;
using Plinth::ThreadManager;
using Plinth::Modules::AppRating::AppRatingModule;
using Plinth::Modules::AppRating::AppRatingPopupAndroid;
using Plinth::Modules::AppRating::IAppRatingPopup;
using Plinth::Modules::NativePopups::NativePopups;
using Plinth::Time::DateTime;
using Plinth::Time::TimeProviderMock;
using StoredData = AppRatingModule::StoredData;

class CountingPopup final : public IAppRatingPopup {
public:
    // Counts and gives no answer, so tests call the module's answer methods themselves.
    void ShowRatingPopup() override { ++Shown; }
    int Shown = 0;
};

class AppRatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ThreadManager::Create();
        _popups = std::make_shared<BpTest::ScriptedNativePopups>();
        NativePopups::SetInstance(_popups);
        // A fixed start at 09:00 makes the dates stored by the tests predictable.
        _clock->SetNowLocal(DateTime::FromParts(2026, 3, 1, 9, 0, 0));
    }
    void TearDown() override {
        NativePopups::SetInstance(nullptr);
        // The rule test takes the device offline and onto mobile data, so the network is put back
        // to the local one.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        // Waits for reports still on their way from the Java thread, which could otherwise arrive
        // during the next test.
        EXPECT_TRUE(Android::NativeAlert::WaitForReports(5s));
    }

    // The popup and clock are shared with the module, so a test can go on reading the one and
    // moving the other. With manual set, TriggerEvent counts moments; without it, the hub's event
    // does.
    AppRatingModule& Start(std::shared_ptr<IAppRatingPopup> popup, bool manual = true) {
        AppRatingModule* module = AppRatingModule::CreateInstance();
        module->Initialize(manual, EventManager::Instance(), std::move(popup), _clock);
        return *module;
    }
    void Advance(Plinth::Time::TimeSpan by) { _clock->SetNowLocal(_clock->Now() + by); }
    // Reads the saved record and not the module's own, so it proves that a save took place. With
    // nothing stored, value() throws and the test fails.
    static StoredData Stored() { return DataCacheLite::LoadData<StoredData>(AppRatingModule::DataPrefsKey).value(); }

    // Has to stay above _engine. Members are initialized in the order of declaration, so placed
    // below it this nullptr would overwrite the pointer that the context's set-up had stored.
    BpTest::LinkRecordingDevice* _links = nullptr; // filled by the context's set-up below
    BpTest::EngineTestContext _engine{[this](Engine::EngineContextDef& def) { _links = BpTest::UseLinkRecordingDevice(def); }};
    std::shared_ptr<TimeProviderMock> _clock = std::make_shared<TimeProviderMock>();
    std::shared_ptr<BpTest::ScriptedNativePopups> _popups;
};

// The rule over time, one moment per row, each a minute after the previous unless the row
// moves the clock further.
struct Moment {
    const char* What;
    std::chrono::seconds After; ///< clock step before the moment
    bool Online;
    bool Shown;
    bool RemindAfter = false; ///< the player answers "remind me later" right after
};

TEST_F(AppRatingTest, TheRuleOverTime) {
    auto popup = std::make_shared<CountingPopup>();
    AppRatingModule& module = Start(popup);
    std::vector<Moment> script;
    for (int i = 1; i <= 10; ++i) {
        script.push_back({"the first ten only count", 60s, true, false});
    }
    script.push_back({"the eleventh, offline", 60s, false, false});
    // The first moment falls at 09:01, so this one is at 09:12, and the reminder pressed right
    // after it carries that time.
    script.push_back({"the twelfth, online", 60s, true, true, true});
    script.push_back({"a minute after remind me later", 60s, true, false});
    // The reminder was at 09:13; 24 hours after it is still inside the cool-down.
    script.push_back({"exactly a day after the reminder", 24h - 60s, true, false});
    // This is 09:12:01 on the next day, 24 hours and one second after the reminder. The cool-down
    // ends only when more than 24 hours have passed.
    script.push_back({"a second later", 1s, true, true});
    script.push_back({"no upper bound", 60s, true, true});

    int shown = 0;
    for (const Moment& m : script) {
        SCOPED_TRACE(m.What);
        Advance(m.After);
        // Mobile data counts as online just as the local network does; only NotReachable holds the
        // popup back.
        Application::SetInternetReachability(m.Online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                      : NetworkReachability::NotReachable);
        module.TriggerEvent();
        shown += m.Shown ? 1 : 0;
        // The expected total builds up over the rows, so the test stops at the first wrong one
        // instead of failing on all that follow.
        ASSERT_EQ(popup->Shown, shown);
        if (m.RemindAfter) {
            module.PopupOnRemindMeLater();
        }
    }
    const StoredData stored = Stored();
    // All 16 rows are counted, 10 + 6, including those that were offline or inside the cool-down:
    // a moment counts even when nothing is shown.
    EXPECT_EQ(stored.EventCount, 16);
    EXPECT_EQ(stored.LaunchCount, 1);
    EXPECT_EQ(stored.AppVersion, Application::GetVersion());
    // The record is dated by the first moment at 09:01, not by the module's start at 09:00.
    EXPECT_EQ(DateTime::FromBinary(stored.DateFirstLaunched), DateTime::FromParts(2026, 3, 1, 9, 1, 0));
}

TEST_F(AppRatingTest, RatedStopsThisVersionNeverStopsEveryVersion) {
    auto popup = std::make_shared<CountingPopup>();
    StoredData old;
    old.LaunchCount = 1;
    old.EventCount = 40;
    old.RateClicked = true;
    old.AppVersion = "0.9.0";
    old.DateFirstLaunched = DateTime::FromParts(2025, 1, 1).ToBinary();
    // Saved before Start, so the module finds the record of another version when it loads its
    // data.
    DataCacheLite::SaveData(AppRatingModule::DataPrefsKey, old);
    AppRatingModule& module = Start(popup);

    module.TriggerEvent();
    EXPECT_EQ(Stored().EventCount, 1) << "a new version counts again from one";
    EXPECT_FALSE(Stored().RateClicked);
    // One moment is counted already, so these ten bring the count to 11, the first at which the
    // popup is allowed.
    for (int i = 0; i < 10; ++i) {
        module.TriggerEvent();
    }
    EXPECT_EQ(popup->Shown, 1) << "its eleventh moment asks";

    module.CustomPopupOnRated();
    module.TriggerEvent();
    EXPECT_EQ(popup->Shown, 1);
    EXPECT_EQ(Stored().EventCount, 11) << "a rated version stops without saving";

    module.PopupOnNeverRemind();
    const int counted = module.GetData().EventCount;
    StoredData newer = module.GetData();
    // Another version would normally reset the record and count from one again. The unchanged
    // count shows that "never" is checked first and outlives a version change.
    newer.AppVersion = "0.1.0";
    module.SetData(newer);
    for (int i = 0; i < 20; ++i) {
        module.TriggerEvent();
    }
    EXPECT_EQ(popup->Shown, 1);
    EXPECT_EQ(module.GetData().EventCount, counted) << "never: nothing counted any more";
    EXPECT_TRUE(Stored().DontShow);
}

TEST_F(AppRatingTest, UnreadableStoredValuesAreSkipped) {
    // Not Base64 at all: a new record.
    Engine::PlayerPrefs::SetString(AppRatingModule::DataPrefsKey, "%%%");
    auto popup = std::make_shared<CountingPopup>();
    AppRatingModule& module = Start(popup);
    // A text that cannot be decoded is not an error for the caller; the module starts with a
    // default record.
    EXPECT_EQ(module.GetData(), StoredData{});

    // Dates out of range: read as not set, so the first moment dates the record anew and
    // the reminder does not block.
    StoredData broken;
    broken.LaunchCount = 1;
    // Well past the ten moments that only count, so the dates alone decide whether the popup may
    // appear.
    broken.EventCount = 20;
    broken.AppVersion = Application::GetVersion();
    broken.DateFirstLaunched = 0x3FFF'FFFF'FFFF'FFFF; // ticks past the year 9999
    broken.DateReminderPressed = std::numeric_limits<std::int64_t>::max();
    module.SetData(broken);
    // Both dates read as not set, with opposite results: no first date means the minimum time has
    // not been reached, while no reminder date means there is nothing to wait for.
    EXPECT_FALSE(module.HasReachedMinDays());
    EXPECT_TRUE(module.HasReachedReminderDay());
    module.TriggerEvent();
    EXPECT_EQ(module.GetData().DateFirstLaunched, _clock->Now().ToBinary());
    Advance(1s);
    module.TriggerEvent();
    // Two moments bring up one popup: the first gives the record its date, and a second later the
    // rule is met.
    EXPECT_EQ(popup->Shown, 1);
}

TEST_F(AppRatingTest, AutomaticModeCountsTheHubsMomentsOnly) {
    auto popup = std::make_shared<CountingPopup>();
    AppRatingModule& module = Start(popup, false);
    module.TriggerEvent(); // an error line, nothing counted
    // No record at all has been saved, so the refused call did not even count as a first moment.
    EXPECT_FALSE(DataCacheLite::HasData(AppRatingModule::DataPrefsKey));
    EventManager::Instance().OnCanDistractUser().Raise();
    EXPECT_EQ(Stored().EventCount, 1);
}

// The Android star dialog through its Java stand-in, whose answers arrive on the Java UI
// thread, and the follow-up through the native popups.
class AppRatingAndroidTest : public AppRatingTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as Start below relies on the thread manager, the scripted
        // popups and the clock time it provides.
        AppRatingTest::SetUp();
        auto* manager = Engine::GameObject::Create("AppDeclinationManager")
                            ->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
        // The bundle id ends up in the store link and the address in the feedback mail that the
        // tests below compare.
        manager->Android.BundleId = "com.zelk.blockpuzzle";
        manager->Android.ContactUsEmail = "help@example.com";
        _popup = std::make_shared<AppRatingPopupAndroid>();
        _module = &Start(_popup);
    }
    void TearDown() override {
        Android::NativeRating::SetStars(5);
        AppRatingTest::TearDown();
    }
    /// The player's press on the star dialog, its report on the Java thread, one frame.
    void AnswerStarDialog(Android::AlertButton button, int stars = 5) {
        // A failed ASSERT in here ends just this helper; the calling test goes on and meets its
        // own checks.
        _module->ShowRatingPopup();
        ASSERT_EQ(Android::NativeAlert::GetOpenAlerts().size(), 1u);
        // Set while the dialog is open and before the press, as the press reports the stars chosen
        // at that moment.
        Android::NativeRating::SetStars(stars);
        ASSERT_TRUE(Android::NativeAlert::PressButton(button));
        ASSERT_TRUE(Android::NativeAlert::WaitForReports(5s));
        // Two frames are needed. The first brings the Java thread's report to the main thread,
        // where the popup raises its event; the second runs the answer that event queued for the
        // module.
        _engine.Step();
        _engine.Step(); // the module's answer, queued by the popup's event on the main thread
    }

    std::shared_ptr<AppRatingPopupAndroid> _popup;
    AppRatingModule* _module = nullptr;
};

TEST_F(AppRatingAndroidTest, TheStarDialogShowsItsTextsAndItsButtonsAnswer) {
    _module->ShowRatingPopup();
    const auto open = Android::NativeAlert::GetOpenAlerts();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Title, "Enjoying " + RevizIvuvo::Localization::Core::LocalizationController::GetProductName() + "?");
    EXPECT_TRUE(open[0].Neutral.has_value());
    ASSERT_TRUE(Android::NativeAlert::PressButton(Android::AlertButton::Neutral));
    ASSERT_TRUE(Android::NativeAlert::WaitForReports(5s));
    // The report has arrived, but no frame has run since, so the record must still be untouched.
    EXPECT_EQ(_module->GetData().DateReminderPressed, 0) << "reported off the main thread, not applied yet";
    _engine.Step(2);
    EXPECT_EQ(_module->GetData().DateReminderPressed, _clock->Now().ToBinary()) << "neutral: remind me later";

    AnswerStarDialog(Android::AlertButton::Negative);
    EXPECT_TRUE(_module->GetData().DontShow) << "negative: never";
    EXPECT_TRUE(Stored().DontShow);
}

TEST_F(AppRatingAndroidTest, HighStarsOfferTheStorePageAsAWebLink) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        _links->Opened.clear();
        // Both 5 and 4 stars count as high. The rating is recorded as soon as the stars are sent,
        // whatever the player says to the store question that follows.
        AnswerStarDialog(Android::AlertButton::Positive, yes ? 5 : 4);
        EXPECT_TRUE(_module->GetData().RateClicked);
        ASSERT_EQ(_popups->Open.size(), 1u);
        ASSERT_TRUE(_popups->Open[0].Negative.has_value()) << "a question";
        _popups->Press(yes);
        _engine.Step();
        // "No" opens nothing. The recorded links are cleared at the top of each round, so the
        // empty list is about this answer and not the previous one.
        EXPECT_EQ(_links->Opened, yes ? std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zelk.blockpuzzle"}
                                      : std::vector<std::string>{});
    }
}

TEST_F(AppRatingAndroidTest, LowStarsRateFirstThenOfferFeedbackMail) {
    AnswerStarDialog(Android::AlertButton::Positive, 1);
    EXPECT_TRUE(_module->GetData().RateClicked) << "rated before the mail question";
    ASSERT_EQ(_popups->Open.size(), 1u);
    EXPECT_FALSE(_popups->Open[0].Negative.has_value()) << "a notice";
    // A notice has one button, so pressing it is the only way on, and it leads to the mail.
    _popups->Press(true);
    _engine.Step();
    ASSERT_EQ(_links->Opened.size(), 1u);
    // rfind with position 0 checks the start of the link. The address is percent-encoded, so "@"
    // appears as "%40", and the blank in "1 stars" below as "%20".
    EXPECT_EQ(_links->Opened[0].rfind("mailto:help%40example.com?subject=", 0), 0u) << _links->Opened[0];
    EXPECT_NE(_links->Opened[0].find("1%20stars"), std::string::npos) << _links->Opened[0];
}

TEST_F(AppRatingAndroidTest, NoStarIsNotARatingAndBringsTheDialogBack) {
    AnswerStarDialog(Android::AlertButton::Positive, 0);
    EXPECT_FALSE(_module->GetData().RateClicked);
    ASSERT_EQ(_popups->Open.size(), 1u);
    // No frame is stepped here: the star dialog opens again directly from the press.
    _popups->Press(true);
    EXPECT_EQ(Android::NativeAlert::GetOpenAlerts().size(), 1u) << "the star dialog again";
    Android::NativeRating::closeRatingDialog();
}

TEST_F(AppRatingAndroidTest, AStorePageNeedsAPackageName) {
    // Quotes, blanks and "&" cannot occur in an Android package name, so no link is built and the
    // result is empty.
    Plinth::AppDeclinations::AppDeclinationManager::Instance()->Android.BundleId = "x\" & rm -rf ~";
    EXPECT_EQ(AppRatingPopupAndroid::GetStorePageUrl(), "");
}

} // namespace AppRatingModuleTest
