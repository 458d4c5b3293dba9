// The notifications library's stand-in: its schedule file survives a restart, due entries
// are delivered once and shown only while the game has no focus, a tap is read once, and
// an unreadable file or entry is logged and set aside without a crash.
#include "platform/sdk/notifications/MobileNotifications.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using Notifications::MobileNotifications;
using Notifications::ScheduledNotification;

// Each test gets its own folder and its own engine context. The folder outlives the context, so
// calling Start again in a test acts as a restart that finds the old data.
class MobileNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Start();
        MobileNotifications::SetPresenter([this](const ScheduledNotification& n) { _shown.push_back(n.Text); });
    }
    void TearDown() override {
        // The presenter's lambda holds this and is registered through a static call, so it must be
        // cleared before the fixture is gone.
        MobileNotifications::SetPresenter({});
        _context.reset();
    }
    // Drops the old context before building the next, so two never exist at once on the same
    // folder.
    void Start() {
        _context.reset();
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
    }
    // Returns the new id, or 0 when the send is refused. The channel is fixed, so a test has to
    // register "game_channel0" or load a file that lists it.
    int Send(const char* text, std::int64_t fireMs) {
        return MobileNotifications::SendNotification({"Title", text, fireMs, "", ""}, "game_channel0");
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is written out before the next library call reads it.
    void WriteFile(const std::string& text) {
        std::ofstream(_folder.Path() / MobileNotifications::FileName) << text;
    }

    BpTest::TempFolder _folder{"bp-mobile-notifications"};
    std::unique_ptr<Engine::EngineContext> _context;
    std::vector<std::string> _shown;
    Engine::ScopedLogMute _mute;
};

TEST_F(MobileNotificationsTest, ASendNeedsARegisteredChannelAndTheScheduleSurvivesARestart) {
    EXPECT_EQ(Send("lost", 1000), 0);
    MobileNotifications::RegisterChannel({"game_channel0", "Default Channel", "Game notification", 3});
    const int first = Send("first", 1000);
    const int second = Send("second", 2000);
    EXPECT_GT(first, 0);
    // Ids are handed out in sequence.
    EXPECT_EQ(second, first + 1);

    Start(); // a new run on the same data folder
    const auto entries = MobileNotifications::GetAllEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Text, "second");
    EXPECT_EQ(entries[1].FireTimeMs, 2000);
    EXPECT_GT(Send("third", 3000), second) << "the channel and the ids came back too";
}

TEST_F(MobileNotificationsTest, DueEntriesAreDeliveredOnceAndShownOnlyWithoutFocus) {
    MobileNotifications::RegisterChannel({"game_channel0", "", "", 3});
    Send("early", 1000);
    Send("later", 5000);

    // The limit is inclusive: an entry for 1000 is due at exactly 1000.
    EXPECT_EQ(MobileNotifications::DeliverDue(1000).size(), 1u);
    EXPECT_TRUE(_shown.empty()) << "the player is looking at the game";

    Engine::Application::NotifyFocus(false);
    EXPECT_TRUE(MobileNotifications::DeliverDue(1500).empty()) << "delivered once";
    EXPECT_EQ(MobileNotifications::DeliverDue(6000).size(), 1u);
    // "early" is missing although focus is gone now: it was delivered while the game had focus,
    // and it is not presented later.
    EXPECT_EQ(_shown, std::vector<std::string>{"later"});
    Engine::Application::NotifyFocus(true);

    // Both entries are delivered by now, so cancelling the scheduled ones removes nothing.
    MobileNotifications::CancelAllScheduledNotifications();
    EXPECT_EQ(MobileNotifications::GetAllEntries().size(), 2u) << "delivered ones stay in the tray";
    MobileNotifications::CancelAllDisplayedNotifications();
    EXPECT_TRUE(MobileNotifications::GetAllEntries().empty());
}

TEST_F(MobileNotificationsTest, ATapIsReadOnceEvenAfterARestart) {
    MobileNotifications::RegisterChannel({"game_channel0", "", "", 3});
    const int id = Send("tap me", 1000);
    EXPECT_FALSE(MobileNotifications::OpenFromNotification(id)) << "not shown yet";
    MobileNotifications::DeliverDue(1000);
    ASSERT_TRUE(MobileNotifications::OpenFromNotification(id));

    // The tap must reach the new context through the data folder, since the old context is
    // destroyed here.
    Start();
    const auto intent = MobileNotifications::GetLastNotificationIntent();
    ASSERT_TRUE(intent.has_value());
    EXPECT_EQ(intent->Id, id);
    EXPECT_EQ(intent->Text, "tap me");
    EXPECT_FALSE(MobileNotifications::GetLastNotificationIntent().has_value());
}

TEST_F(MobileNotificationsTest, AnUnreadableFileIsKeptAsideAndAnUnreadableEntrySkipped) {
    WriteFile("{ not json");
    EXPECT_TRUE(MobileNotifications::GetAllEntries().empty());
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "notifications.json.unreadable"));

    // Only Id 3 can be read: 1.5 is not a whole number of milliseconds, 1e30 exceeds a 64-bit
    // integer, and the last entry has no Id. There is no restart before this second file, so it
    // must be picked up within the same run.
    WriteFile(R"({"NextId":4,"Channels":[{"Id":"game_channel0"}],"Notifications":[)"
              R"({"Id":1,"Text":"fraction","FireTime":1.5},{"Id":2,"Text":"huge","FireTime":1e30},)"
              R"({"Id":3,"Text":"good","FireTime":7000},{"Text":"no id","FireTime":8000}]})");
    const auto entries = MobileNotifications::GetAllEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Text, "good");
    // The id 4 comes from NextId, and the send is accepted because the channel was loaded from the
    // file as well.
    EXPECT_EQ(Send("next", 9000), 4);
}

} // namespace
