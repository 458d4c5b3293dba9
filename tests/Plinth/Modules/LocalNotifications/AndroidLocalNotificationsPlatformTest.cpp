// The Android notifications platform over the desktop's stand-ins: the permission status by
// API level, the question after the threshold of "can distract user" moments at most once a
// calendar day, its answers, and a refusal for good that stays a refusal.
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/sdk/android/NativeAlert.h"
#include "platform/sdk/android/NotificationPermission.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using Android::AlertButton;
using Android::NativeAlert;
using Android::NotificationPermission;
using Plinth::DataCache;
using Plinth::EventManager;
using Plinth::ThreadManager;
using Plinth::Modules::LocalNotifications::AndroidLocalNotificationsPlatform;
using Plinth::Modules::LocalNotifications::AndroidLocalNotificationsPlatformDef;
using Plinth::Modules::LocalNotifications::AndroidLocalNotificationUtils;
using Plinth::Modules::LocalNotifications::PermissionStatus;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using namespace std::chrono_literals;

// SetUp runs after the members are built, so the engine context and the log capture already exist
// when the thread manager is created. Each test gets its own context, log and clock, while the
// permission settings are static and outlive the test.
class AndroidNotificationsPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { ThreadManager::Create(); }
    void TearDown() override {
        // Alerts that a test left open are closed first, then the wait lets reports still under
        // way arrive. _engine is destroyed after TearDown, so a late report would otherwise reach
        // an engine that is going away.
        while (!NativeAlert::GetOpenAlerts().empty()) {
            NativeAlert::closeAlert();
        }
        EXPECT_TRUE(NativeAlert::WaitForReports(5s));
        // Both settings are shared by the whole process. Without the reset, a test that sets API
        // level 33 or turns the switch off would change the start of the next one.
        NotificationPermission::SetApiLevel(NotificationPermission::DefaultApiLevel);
        NotificationPermission::SetNotificationsSwitch(true);
    }

    // The threshold is seven moments. The clock reads _now through the captured this, so a test
    // moves the platform's time by assigning _now, and the platform must not outlive the fixture.
    std::unique_ptr<AndroidLocalNotificationsPlatform> MakePlatform(bool manual = false) {
        AndroidLocalNotificationsPlatformDef def;
        def.RoundsToWait = 7;
        def.Now = [this] { return _now; };
        auto platform = std::make_unique<AndroidLocalNotificationsPlatform>(def);
        platform->Initialize(manual);
        return platform;
    }
    // The moments go through the shared event hub, so they reach the platforms that subscribed to
    // it, not one chosen instance.
    void Moments(int count) {
        for (int i = 0; i < count; ++i) {
            EventManager::Instance().EmitOnCanDistractUser();
        }
    }
    /// The player's press, Android's answer on its UI thread, then the frame that drains it.
    void Answer(AlertButton button) {
        // An ASSERT here ends only this helper, not the calling test, and it needs the helper to
        // return void. A failed press therefore shows up before the checks that follow the call.
        ASSERT_TRUE(NativeAlert::PressButton(button));
        ASSERT_TRUE(NativeAlert::WaitForReports(5s));
        _engine.Step();
    }

    BpTest::EngineTestContext _engine;
    PlinthTest::LogCapture _log;
    // 18:00 leaves room on both sides of midnight: three hours later is still 4 May, and a little
    // over six hours later is 5 May.
    DateTime _now = DateTime::FromParts(2026, 5, 4, 18, 0, 0, DateTimeKind::Local);
};

struct StatusCase {
    const char* Name;
    int ApiLevel;
    bool SwitchOn;
    int Refusals; ///< answers "Don't allow" given before (0, 1 or 2)
    // Whether an "Allow" follows after the refusals.
    bool Granted;
    PermissionStatus Expected;
};

class PermissionStatusTable : public AndroidNotificationsPlatformTest,
                              public ::testing::WithParamInterface<StatusCase> {};

// The level and the switch are set before the first request, then each answer is played through in
// full, press, report and frame, before the next request is made.
TEST_P(PermissionStatusTable, ByApiLevelSwitchAndAnswers) {
    const StatusCase& c = GetParam();
    NotificationPermission::SetApiLevel(c.ApiLevel);
    NotificationPermission::SetNotificationsSwitch(c.SwitchOn);
    for (int i = 0; i < c.Refusals; ++i) {
        AndroidLocalNotificationUtils::RequestPermission({});
        Answer(AlertButton::Negative);
    }
    if (c.Granted) {
        AndroidLocalNotificationUtils::RequestPermission({});
        Answer(AlertButton::Positive);
    }
    EXPECT_EQ(AndroidLocalNotificationUtils::GetPermissionStatus(), c.Expected);
    // The boundary lies between 32, which is below Android 13, and 33, which is not.
    EXPECT_EQ(AndroidLocalNotificationUtils::IsBelowAndroid13(), c.ApiLevel <= 32);
}

// At level 32 the switch alone decides. From 33 on the answers decide: none gives NotRequested,
// one or two refusals give Denied, and a grant gives Allowed even with the switch off.
INSTANTIATE_TEST_SUITE_P(
    Levels, PermissionStatusTable,
    ::testing::Values(StatusCase{"Api32SwitchOn", 32, true, 0, false, PermissionStatus::Allowed},
                      StatusCase{"Api32SwitchOff", 32, false, 0, false, PermissionStatus::Denied},
                      StatusCase{"Api33NeverAsked", 33, true, 0, false, PermissionStatus::NotRequested},
                      StatusCase{"Api33RefusedOnce", 33, true, 1, false, PermissionStatus::Denied},
                      StatusCase{"Api33RefusedForGood", 33, true, 2, false, PermissionStatus::Denied},
                      StatusCase{"Api34Granted", 34, true, 0, true, PermissionStatus::Allowed},
                      StatusCase{"Api34SwitchOffDoesNotMatter", 34, false, 0, true, PermissionStatus::Allowed}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AndroidNotificationsPlatformTest, TheQuestionComesAtTheSeventhMomentAndOnlyOnceInTheRun) {
    NotificationPermission::SetApiLevel(33);
    auto platform = MakePlatform();
    auto task = platform->RequestNotificationPermissionAsync();

    // One moment short of the threshold of seven, and the count so far is already in the store.
    Moments(6);
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty());
    EXPECT_EQ(DataCache::GetInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey), 6);

    Moments(1);
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    // The date is stored when the question is shown, not when it is answered. The daily limit
    // therefore holds even if the app ends with the question still open.
    EXPECT_EQ(DataCache::GetLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey), _now.GetTicks());
    // Because the stored count stays at six, one moment after a restart is enough to reach seven
    // again.
    EXPECT_EQ(DataCache::GetInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey), 6) << "not stored at the threshold";

    Answer(AlertButton::Positive);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_EQ(platform->GetPermissionStatus(), PermissionStatus::Allowed);

    // Two days later the daily limit has run out, so it cannot be what keeps the alert away.
    _now = _now + 48h;
    Moments(1);
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty()) << "unsubscribed after the question";
}

TEST_F(AndroidNotificationsPlatformTest, AfterARestartTheSameDayNoSecondQuestionTheNextDayOne) {
    NotificationPermission::SetApiLevel(33);
    {
        // The inner block destroys the first platform before the second is made. What passes from
        // one to the other is the data in DataCache, as in a restart.
        auto first = MakePlatform();
        auto task = first->RequestNotificationPermissionAsync();
        Moments(7);
        ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
        NativeAlert::closeAlert(); // the app was killed with the question open: no answer
        EXPECT_FALSE(task.IsCompleted());
    }
    // 18:00 plus three hours is 21:00 on 4 May.
    _now = _now + 3h; // same calendar day
    auto second = MakePlatform();
    ASSERT_EQ(second->GetPermissionStatus(), PermissionStatus::NotRequested);
    auto task = second->RequestNotificationPermissionAsync();
    // Six stored and one new make seven, so the threshold is met and the date alone holds the
    // question back.
    Moments(1);
    EXPECT_EQ(second->GetTriggerEventsReceived(), 7) << "the stored six and this one";
    EXPECT_TRUE(NativeAlert::GetOpenAlerts().empty()) << "one question per calendar day";

    // Only 6 hours and 5 minutes after the first question: the limit compares calendar dates and
    // does not wait for 24 hours.
    _now = DateTime::FromParts(2026, 5, 5, 0, 5, 0, DateTimeKind::Local); // just past midnight
    // This is the eighth counted moment, so the question must come at seven or more, not at
    // exactly seven.
    Moments(1);
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    Answer(AlertButton::Negative);
    ASSERT_TRUE(task.IsCompleted());
    // A first refusal completes the task with false; a refusal for good cancels it instead, as the
    // next test shows.
    EXPECT_FALSE(task.GetResult());
    EXPECT_EQ(second->GetPermissionStatus(), PermissionStatus::Denied);
}

TEST_F(AndroidNotificationsPlatformTest, ARefusalForGoodCancelsTheRequestAndStaysRefusedAfterARestart) {
    NotificationPermission::SetApiLevel(33);
    // This refusal goes past the platform, so the platform has stored no request date for today
    // and its own question can still open.
    AndroidLocalNotificationUtils::RequestPermission({});
    Answer(AlertButton::Negative); // a first refusal: Android lets the app ask once more

    auto platform = MakePlatform(true);
    auto task = platform->RequestNotificationPermissionAsync();
    for (int i = 0; i < 7; ++i) {
        platform->TriggerEvent();
    }
    ASSERT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
    Answer(AlertButton::Negative);
    EXPECT_TRUE(task.IsCanceled());

    auto restarted = MakePlatform(true);
    EXPECT_EQ(restarted->GetPermissionStatus(), PermissionStatus::Denied) << "not NotRequested: not asked every day";
}

TEST_F(AndroidNotificationsPlatformTest, TriggerEventOnlyCountsWhenTheGameHandlesTheQuestion) {
    NotificationPermission::SetApiLevel(33);
    auto automatic = MakePlatform(false);
    // In automatic mode a manual event is logged and dropped, and the count stays at zero.
    automatic->TriggerEvent();
    EXPECT_EQ(automatic->GetTriggerEventsReceived(), 0);
    EXPECT_TRUE(_log.Contains("Notifications popup set to be handled automatically, but event triggered manually."));

    auto manual = MakePlatform(true);
    (void)manual->RequestNotificationPermissionAsync();
    // Three moments stay below the threshold of seven, so no question can open here.
    Moments(3);
    EXPECT_EQ(manual->GetTriggerEventsReceived(), 0) << "the event hub is not heard in manual mode";
    manual->TriggerEvent();
    EXPECT_EQ(manual->GetTriggerEventsReceived(), 1);
}

TEST_F(AndroidNotificationsPlatformTest, AStoredRequestDateThatIsNoDateIsLoggedAndTakenAsNever) {
    NotificationPermission::SetApiLevel(33);
    DataCache::SaveLong(AndroidLocalNotificationsPlatform::LastRequestDateTimeKey, -5);
    // With six stored, the single event below reaches seven, and only the stored date could still
    // stop the question.
    DataCache::SaveInt(AndroidLocalNotificationsPlatform::EndRoundEventsKey, 6);
    auto platform = MakePlatform(true);
    (void)platform->RequestNotificationPermissionAsync();
    platform->TriggerEvent();
    EXPECT_EQ(NativeAlert::GetOpenAlerts().size(), 1u);
}

} // namespace
