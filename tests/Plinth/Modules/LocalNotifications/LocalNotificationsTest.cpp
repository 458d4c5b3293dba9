// The module end to end over the Android platform and the desktop's notifications library:
// going to the background schedules the series into the schedule file, the record and the
// schedule survive a restart, a tap counts once, and no permission schedules nothing.
#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"

#include "Plinth/DataCache.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/sdk/android/NotificationPermission.h"
#include "platform/sdk/notifications/MobileNotifications.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

namespace {

using Android::NotificationPermission;
using Notifications::MobileNotifications;
using Plinth::Modules::LocalNotifications::LocalNotifications;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;

// Only the first field carries text; the other two stay empty.
Plinth::AppDeclinations::LocalizedNotificationDefinition Message(const char* text) { return {text, "", ""}; }

// Each Start builds a new engine context on the same folder, so what a later run finds has come
// from disk. A test that restarts must call Module() again, because the module has to be
// initialized in the new context.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        // The context goes first, while the settings of the test still apply. The static
        // permission settings are then put back for the next test.
        _context.reset();
        NotificationPermission::SetApiLevel(NotificationPermission::DefaultApiLevel);
        NotificationPermission::SetNotificationsSwitch(true);
    }

    /// A run of the app on the same data folder (its preferences on disk, as a phone keeps them).
    void Start() {
        // The first call, from SetUp, finds no context and skips this. Later the old context must
        // be gone before the new one is built: a plain assignment would construct the second while
        // the first still had the same data folder.
        if (_context) {
            Engine::Application::NotifyQuitting(); // the app quits: its stores reach the disk
            _context.reset();
        }
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Sqlite;
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
        Plinth::ThreadManager::Create();
    }
    // The clock and the seed are set before Initialize, so the start already reads _now and the
    // drawn times are the same in each run. The clock captures this, so moving _now moves the
    // module's time too.
    LocalNotifications& Module(int messages = 3) {
        LocalNotifications& module = *LocalNotifications::Instance();
        module.SetClock([this] { return _now; });
        module.SetRandomSeed(11);
        std::vector<Plinth::AppDeclinations::LocalizedNotificationDefinition> definitions;
        for (int i = 0; i < messages; ++i) {
            definitions.push_back(Message(("Come back " + std::to_string(i)).c_str()));
        }
        module.Initialize(false, "Block Puzzle", definitions);
        return module;
    }
    // The frame is stepped between the two focus changes, while the app still counts as being in
    // the background.
    void LoseFocus() {
        Engine::Application::NotifyFocus(false);
        _context->StepFrame();
        Engine::Application::NotifyFocus(true);
    }
    // Reads the disk anew at each call, so two calls can show two states. A file that cannot be
    // opened gives a null JSON value, on which contains() is false; broken content throws from
    // parse.
    nlohmann::json ScheduleFile() const {
        std::ifstream in(_folder.Path() / MobileNotifications::FileName);
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }

    // Declared before _context and therefore destroyed after it, so the folder outlives the engine
    // that keeps files in it.
    BpTest::TempFolder _folder{"bp-notifications"};
    std::unique_ptr<Engine::EngineContext> _context;
    PlinthTest::LogCapture _log;
    // Hour 20 is the one the counter is expected to count, and 3 April is the first day of the
    // series.
    DateTime _now = DateTime::FromParts(2026, 4, 2, 20, 15, 0, DateTimeKind::Local);
};

TEST_F(LocalNotificationsTest, GoingToTheBackgroundWritesTheSeriesIntoTheScheduleFile) {
    LocalNotifications& module = Module();
    ASSERT_EQ(module.GetStatus(), Plinth::ModuleStatus::Ready);
    LoseFocus();

    const nlohmann::json file = ScheduleFile();
    ASSERT_TRUE(file.contains("Notifications"));
    const auto& entries = file["Notifications"];
    ASSERT_EQ(entries.size(), 39u);
    EXPECT_EQ(entries[0]["Title"], "Block Puzzle");
    // With three messages entry i shows message i % 3, so entry 3 is back at message 0.
    EXPECT_EQ(entries[0]["Text"], "Come back 0");
    EXPECT_EQ(entries[1]["Text"], "Come back 1");
    EXPECT_EQ(entries[3]["Text"], "Come back 0");
    EXPECT_EQ(entries[0]["Channel"], "game_channel0");
    EXPECT_EQ(entries[0]["SmallIcon"], "app_notification_icon_small");
    // Strictly rising fire times mean that the file is sorted and that no two entries share an
    // instant.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LT(entries[i - 1]["FireTime"].get<std::int64_t>(), entries[i]["FireTime"].get<std::int64_t>());
    }
    EXPECT_EQ(module.GetSavedData().ScheduledNotifications.size(), 39u);
    EXPECT_EQ(module.GetSavedData().AppOpenedHourCounter.Get(20), 1) << "the local hour is counted";

    // A second loss of focus in the same run neither builds another series nor counts the hour
    // again.
    LoseFocus();
    EXPECT_EQ(ScheduleFile()["Notifications"].size(), 39u) << "one series per run";
    EXPECT_EQ(module.GetSavedData().AppOpenedHourCounter.Get(20), 1);
}

TEST_F(LocalNotificationsTest, TheScheduleAndTheRotationSurviveARestart) {
    Module();
    LoseFocus();
    // A copy of the array, not a reference: the JSON value that ScheduleFile returns is gone at
    // the end of this statement.
    const auto firstRun = ScheduleFile()["Notifications"];

    _now = _now + std::chrono::days(4); // the notifications of days 1 and 3 have fired
    Start();
    LocalNotifications& module = Module();
    // The record still holds the two fired entries, 39 in all, while the library lists 39 - 2 =
    // 37. The module needs the fired ones to see where the rotation stopped.
    EXPECT_EQ(module.GetSavedData().ScheduledNotifications.size(), 39u) << "the record came back";
    EXPECT_EQ(module.GetScheduledNotifications().size(), 37u) << "the library kept what is still to come";
    LoseFocus();
    // The two fired entries showed messages 0 and 1, so the target is 1 and the new series starts
    // with message 2.
    EXPECT_EQ(module.GetSavedData().TargetMessageId, 1);
    const auto entries = ScheduleFile()["Notifications"];
    ASSERT_EQ(entries.size(), 39u);
    EXPECT_EQ(entries[0]["Text"], "Come back 2") << "the rotation goes on after the last message that fired";
    EXPECT_GT(entries[0]["Id"].get<int>(), firstRun.back()["Id"].get<int>()) << "ids are never reused";
}

TEST_F(LocalNotificationsTest, ATapOnANotificationCountsOnceAcrossRestarts) {
    Module();
    LoseFocus();
    // Fire times are strictly rising, so delivering up to exactly this instant makes one
    // notification due and no more.
    const std::int64_t firstFire = ScheduleFile()["Notifications"][0]["FireTime"].get<std::int64_t>();
    // Delivery and tap both happen while the app is in the background; focus returns only after
    // the tap.
    Engine::Application::NotifyFocus(false);
    const auto delivered = MobileNotifications::DeliverDue(firstFire);
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(MobileNotifications::OpenFromNotification(delivered[0].Id));
    Engine::Application::NotifyFocus(true);

    Start();
    EXPECT_EQ(Module().GetSavedData().CountOfOpenAppByNotification, 1);
    // The second restart shows both that the count was saved and that the same tap is not counted
    // again.
    Start();
    EXPECT_EQ(Module().GetSavedData().CountOfOpenAppByNotification, 1) << "the intent was consumed";
}

TEST_F(LocalNotificationsTest, WithoutPermissionNothingIsScheduledAndTheCounterStaysUntouched) {
    NotificationPermission::SetNotificationsSwitch(false);
    LocalNotifications& module = Module();
    LoseFocus();
    // Either outcome is accepted: no list in the file at all, or an empty one.
    EXPECT_FALSE(ScheduleFile().contains("Notifications") && !ScheduleFile()["Notifications"].empty());
    EXPECT_TRUE(module.GetSavedData().AppOpenedHourCounter.Entries.empty());
}

TEST_F(LocalNotificationsTest, ACustomNotificationSchedulesAgainButIsNotKeptInTheRecord) {
    LocalNotifications& module = Module();
    LoseFocus();
    // Two hours after 20:15 is 22:15 on the same day, ahead of the first series entry on 3 April,
    // so this text comes first in the file.
    module.ScheduleNotification(40, "Your reward is ready", std::chrono::hours(2), "", "");
    // Unlike a plain second loss of focus, this one writes the schedule again: 39 series entries
    // and the custom one make 40.
    LoseFocus();
    const auto entries = ScheduleFile()["Notifications"];
    ASSERT_EQ(entries.size(), 40u);
    EXPECT_EQ(entries[0]["Text"], "Your reward is ready");
    EXPECT_EQ(module.GetSavedData().ScheduledNotifications.size(), 39u);
}

TEST_F(LocalNotificationsTest, UnreadableStoredValuesAreSkippedAndTheRestKept) {
    // Stored before Module(), because the record is read when the module starts.
    Plinth::DataCache::SaveString(LocalNotifications::DataSaveId,
                                  R"({"AppOpenedHourCounter":{"13":4,"31":2,"19":-1},)"
                                  R"("ScheduledNotifications":[{"MessageId":1,"FireTime":7767064994427387904},{"MessageId":2,"FireTime":0}],)"
                                  R"("TargetMessageId":-7,"CountOfOpenAppByNotification":3})");
    LocalNotifications& module = Module();
    const auto& data = module.GetSavedData();
    // Only 13 with count 4 survives: 31 is not an hour of the day and -1 is not a count.
    EXPECT_EQ(data.AppOpenedHourCounter.Entries, (std::vector<std::pair<int, int>>{{13, 4}}));
    // The first entry is dropped for its fire time, while a fire time of 0 is accepted. One bad
    // entry does not cost the rest of the list.
    ASSERT_EQ(data.ScheduledNotifications.size(), 1u);
    EXPECT_EQ(data.ScheduledNotifications[0].MessageId, 2);
    // A negative target other than -1 is brought back to -1, the value for no message yet.
    EXPECT_EQ(data.TargetMessageId, -1);
    EXPECT_EQ(data.CountOfOpenAppByNotification, 3);
}

TEST_F(LocalNotificationsTest, TheOlderRecordIsConvertedOnceAndItsKeyDeleted) {
    // The key is a lookup key for stored data and must stay spelled exactly like this, as must the
    // field names inside the text.
    Plinth::DataCache::SaveString(
        "local_notofications",
        R"({"AppOpenedHourCounter":{"19":3},"scheduledNotifications":[{"requestId":0,"messageId":4,)"
        R"("time":"2026-04-01T19:20:00"}],"targetMessageId":3,"roundsPlayed":9,"countOfOpenAppByNotification":2,)"
        R"("wasConfirmationAsked":true})");
    LocalNotifications& module = Module();
    const auto& data = module.GetSavedData();
    // With the key gone, a later start finds nothing to convert and cannot overwrite newer data.
    EXPECT_FALSE(Plinth::DataCache::HasData("local_notofications"));
    EXPECT_EQ(data.AppOpenedHourCounter.Get(19), 3);
    ASSERT_EQ(data.ScheduledNotifications.size(), 1u);
    EXPECT_EQ(data.ScheduledNotifications[0].MessageId, 4);
    // The older record keeps the time as text; 19:20 there must still read as hour 19 after the
    // conversion to the binary form.
    EXPECT_EQ(DateTime::FromBinary(data.ScheduledNotifications[0].FireTime).GetHour(), 19);
    EXPECT_EQ(data.TargetMessageId, 3);
    EXPECT_EQ(data.CountOfOpenAppByNotification, 2);
}

TEST_F(LocalNotificationsTest, AnEmptyTitleFailsTheStart) {
    // Calls Initialize directly, since Module() passes a proper title.
    EXPECT_THROW(LocalNotifications::Instance()->Initialize(false, "", {}), std::invalid_argument);
}

TEST_F(LocalNotificationsTest, TheDebugStringsListTheScheduledNotifications) {
    LocalNotifications& module = Module(1);
    EXPECT_EQ(module.GetNextNotification(), "");
    LoseFocus();
    const std::string scheduled = module.GetScheduledString();
    // rfind with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(scheduled.rfind("Come back 0\nDate: 2026-04-03 ", 0), 0u) << scheduled.substr(0, 60);
    // Positions count up to 39, the number of entries in the series.
    EXPECT_NE(scheduled.find("Position: 39\n"), std::string::npos);
    // Eleven characters cover the date and the space after it; the time of day is drawn at random
    // and is left out.
    EXPECT_EQ(module.GetNextNotification().substr(0, 11), "2026-04-03 ");
    module.ClearScheduledNotifications();
    EXPECT_TRUE(module.GetScheduledNotifications().empty());
}

} // namespace
