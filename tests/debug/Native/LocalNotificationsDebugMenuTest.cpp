// The Local Notifications page over the real module on its in-memory platform: a test
// notification scheduled from the page shows as the next and upcoming one, the page is
// rebuilt each time it shows, scheduling twice schedules once, and without the module the
// page answers "None" and creates nothing.
#include "../DebugMenuTestSupport.h"

#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"
#include "Plinth/Modules/LocalNotifications/MockLocalNotificationsPlatform.h"
#include "Plinth/ThreadManager.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/Native/LocalNotificationsDebugMenu.h"
#include "platform/engine/Log.h"

namespace {

using namespace DebugMenuTest;
using Plinth::Debugging::NativePages::LocalNotificationsDebugMenu;
using Plinth::Modules::LocalNotifications::LocalNotifications;
using Plinth::Modules::LocalNotifications::MockLocalNotificationsPlatform;
using Plinth::Time::DateTime;

class LocalNotificationsDebugMenuTest : public ::testing::Test {
protected:
    // The thread manager is created before any test can start the module. The menu fixture, being
    // a member, is already built by then.
    LocalNotificationsDebugMenuTest() { Plinth::ThreadManager::Create(); }

    /// The module started on the in-memory platform (permission allowed) with two messages.
    LocalNotifications& StartModule() {
        // The module comes into being through this call. A test that skips StartModule runs
        // without one, which the last test of this suite relies on.
        LocalNotifications& module = *LocalNotifications::Instance();
        auto platform = std::make_unique<MockLocalNotificationsPlatform>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The module
        // owns the platform from then on, and _platform just looks into it.
        _platform = platform.get();
        module.SetPlatform(std::move(platform));
        // A clock that stands still makes the dates shown on the page predictable, so they can be
        // compared as whole strings.
        module.SetClock([] { return DateTime::FromParts(2026, 4, 2, 20, 15, 0, Plinth::Time::DateTimeKind::Local); });
        // A fixed seed makes random choices repeat from run to run.
        module.SetRandomSeed(3);
        // Platform, clock and seed are all set before this call, so the module starts on them. The
        // title given here is the one the test notification later carries.
        module.Initialize(false, "Block Puzzle", {{"Come back", "", ""}, {"Play again", "", ""}});
        return module;
    }

    Engine::ScopedLogMute _mute;
    MenuFixture _fixture;
    // Not owned, and null until StartModule has run.
    MockLocalNotificationsPlatform* _platform = nullptr;
};

TEST_F(LocalNotificationsDebugMenuTest, ATestNotificationFromThePageIsTheNextAndTheOnlyUpcomingOne) {
    StartModule();
    auto* page = _fixture.Show<LocalNotificationsDebugMenu>();
    ASSERT_NE(page, nullptr);
    _fixture.Step();
    // The colour markup is part of the value, so the expected text is built with the same helper.
    EXPECT_EQ(ValueOf(*page, "Permission status:"), Plinth::Debugging::DebugColorHelper::Green("Allowed"));
    EXPECT_EQ(ValueOf(*page, "Handled Manually"), "False");
    EXPECT_EQ(ValueOf(*page, "Open from notification:"), "None");
    // Starting the module with two messages schedules nothing by itself, so there is no next
    // notification yet.
    EXPECT_EQ(ValueOf(*page, "Next:"), "");

    Press(*page, "Test in 5s");
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(_platform->GetFutureScheduledNotifications().size(), 1u);
    const auto sent = _platform->GetFutureScheduledNotifications().front();
    EXPECT_EQ(sent.Id, 0);
    EXPECT_EQ(sent.Body, "Test notification");
    EXPECT_EQ(sent.Title, "Block Puzzle");
    _fixture.Step();
    // The clock stands at 20:15:00, so a notification due in 5 seconds falls at 20:15:05. The page
    // shows minutes, which leaves 20:15.
    EXPECT_EQ(ValueOf(*page, "Next:"), "2026-04-02 20:15\nTest notification");
    EXPECT_EQ(ValueOf(*page, "Upcoming: "), "Test notification\nDate: 2026-04-02 20:15\nPosition: 1\nId: 0\n\n");

    Press(*page, "Remove Pending");
    _fixture.Step();
    // The platform is checked besides the page's text, so that clearing the display alone is not
    // enough to pass.
    EXPECT_TRUE(_platform->GetFutureScheduledNotifications().empty());
    EXPECT_EQ(ValueOf(*page, "Upcoming: "), "");
}

TEST_F(LocalNotificationsDebugMenuTest, EachShowingRebuildsThePageWithTheSameControls) {
    StartModule();
    auto* page = _fixture.Show<LocalNotificationsDebugMenu>();
    ASSERT_NE(page, nullptr);
    // Labels are compared exactly, including the trailing space that "Upcoming: " and "Permission
    // declined once: " have and "Next:" lacks. The order counts too.
    const std::vector<std::string> expected{"Clear Data",
                                            "Permission status:",
                                            "Handled Manually",
                                            "Force Trigger Event",
                                            "Permission declined once: ",
                                            "Open from notification:",
                                            "Schedule notifications",
                                            "Test in 1s",
                                            "Test in 5s",
                                            "Test in 10s",
                                            "Test in 2m",
                                            "Test in 5m",
                                            "Remove Pending",
                                            "Dismiss Delivered",
                                            "Next:",
                                            "Upcoming: "};
    EXPECT_EQ(Labels(*page), expected);
    // Kept for its address alone. After Reopen the control behind it may be gone, so it must not
    // be dereferenced.
    const Control* firstBefore = page->GetControls().front();

    _fixture.Reopen();
    EXPECT_EQ(Labels(*page), expected) << "cleared and added again, not added twice";
    // Equal labels would also be found on a page that was never rebuilt. A different address shows
    // that the first control is a new object.
    EXPECT_NE(page->GetControls().front(), firstBefore);
    Press(*page, "Test in 1s");
    EXPECT_EQ(_platform->GetFutureScheduledNotifications().size(), 1u) << "the rebuilt buttons reach the module";
}

TEST_F(LocalNotificationsDebugMenuTest, SchedulingAgainAfterTheModuleScheduledChangesNothing) {
    StartModule();
    auto* page = _fixture.Show<LocalNotificationsDebugMenu>();
    Press(*page, "Schedule notifications");
    // A copy, not a reference: the second press must be compared with the state before it, and a
    // reference could change along with the platform's list.
    const auto scheduled = _platform->GetFutureScheduledNotifications();
    // Without this check the test would pass with nothing scheduled at all, since two empty lists
    // have the same size.
    ASSERT_FALSE(scheduled.empty());
    Press(*page, "Schedule notifications");
    EXPECT_EQ(_platform->GetFutureScheduledNotifications().size(), scheduled.size());

    Press(*page, "Clear Data");
    // Clearing the data also withdraws what was already handed to the platform.
    EXPECT_TRUE(_platform->GetFutureScheduledNotifications().empty());
}

TEST_F(LocalNotificationsDebugMenuTest, WithoutTheModuleThePageAnswersNoneAndCreatesNothing) {
    // StartModule is left out on purpose, so the page is built and pressed with no module behind
    // it.
    auto* page = _fixture.Show<LocalNotificationsDebugMenu>();
    ASSERT_NE(page, nullptr);
    _fixture.Step();
    EXPECT_EQ(ValueOf(*page, "Open from notification:"), "None");
    EXPECT_EQ(ValueOf(*page, "Permission status:"), "");
    EXPECT_EQ(ValueOf(*page, "Handled Manually"), "");
    // Each of these would normally act on the module, so each handler must cope with its absence
    // and must not create it on demand.
    for (const char* button : {"Clear Data", "Force Trigger Event", "Schedule notifications", "Test in 1s"}) {
        Press(*page, button);
    }
    _fixture.Step();
    // Asked through UnsafeInstance, which can answer null. Instance() is what StartModule
    // dereferences straight away, so it is no way to ask whether a module exists.
    EXPECT_EQ(LocalNotifications::UnsafeInstance(), nullptr);
}

} // namespace
