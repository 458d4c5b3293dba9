// The "Crashlytics" page's test lines and errors, its crash buttons kept to debug devices,
// and the "Installation Info" page's values, each opened through the real menu.
#include "PageTestSupport.h"

#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"
#include "debug/Pages/RemoteConfig/CrashlyticsDebugMenu.h"
#include "debug/Pages/RemoteConfig/InstallationInfoDebugPage.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace DebugPagesTest;
using Plinth::Debugging::Pages::CrashlyticsDebugMenu;
using Plinth::Debugging::Pages::InstallationInfoDebugPage;
using Crashlytics = ::Firebase::Crashlytics;

// Picks out the entries of one kind in the order the recorder lists them, so a test can compare
// whole lists or address an entry by position, as reported[2] does below.
std::vector<Crashlytics::Entry> EntriesOf(Crashlytics::EntryKind kind) {
    std::vector<Crashlytics::Entry> found;
    for (auto& entry : Crashlytics::GetRecentEntries()) {
        if (entry.Kind == kind) {
            found.push_back(std::move(entry));
        }
    }
    return found;
}

// Opens pages through the real menu over the shared Crashlytics record. That record is static, so
// it is cleared on the way in and on the way out; otherwise the exact list and size checks would
// also see entries of a neighbouring test.
class DataPagesTest : public ::testing::Test {
protected:
    // `debugDevice` goes straight to the menu fixture and defaults to true;
    // NonDebugDevicePagesTest passes false. The frame stepped after CreateMenu has to come before
    // Open, which searches the pages the menu has already discovered.
    explicit DataPagesTest(bool debugDevice = true) : _menu(debugDevice, true) {
        Crashlytics::Clear();
        _menu.CreateMenu();
        _menu.Step();
    }
    ~DataPagesTest() override { Crashlytics::Clear(); }

    // Gives null when the menu holds no page of type T, which is why each test asserts on the
    // result before using it.
    template <class T>
    T* Open() {
        return OpenPage<T>([this] { _menu.Step(); });
    }

    DebugMenuTest::MenuFixture _menu;
    Engine::ScopedLogMute _mute;
};

TEST_F(DataPagesTest, LogZelkVersionNumbersItsLinesFromZeroWithTheVersionRightAfter) {
    auto* page = Open<CrashlyticsDebugMenu>();
    ASSERT_NE(page, nullptr);
    // Drops whatever building and opening the page recorded, so the exact comparison below sees
    // the two presses and nothing else.
    Crashlytics::Clear();
    Press(*page, "Log Zelk Version");
    Press(*page, "Log Zelk Version");
    const std::string version = Engine::Application::GetVersion();
    std::vector<std::string> lines;
    for (const auto& entry : EntriesOf(Crashlytics::EntryKind::Log)) {
        lines.push_back(entry.Text);
    }
    // Each press leaves two entries: the menu's own line with page, label and caller, then the
    // page's line. No separator stands between number and version, so a version of 1.5 would give
    // "Test Log 01.5" and then "Test Log 11.5".
    EXPECT_EQ(lines, (std::vector<std::string>{"CrashlyticsDebugMenu->[Log Zelk Version] caller `LogVersion()`",
                                               "Test Log 0" + version,
                                               "CrashlyticsDebugMenu->[Log Zelk Version] caller `LogVersion()`",
                                               "Test Log 1" + version}));
    EXPECT_EQ(page->GetLogNumber(), 2);
}

TEST_F(DataPagesTest, CustomExceptionIsReportedWithoutBeingThrownAndTheCrashButtonsRaise) {
    auto* page = Open<CrashlyticsDebugMenu>();
    ASSERT_NE(page, nullptr);
    Crashlytics::Clear();
    EXPECT_NO_THROW(Press(*page, "Custom Exception"));
    // This press neither throws nor reports: the size of 1 checked below is accounted for by
    // "Custom Exception" alone.
    EXPECT_NO_THROW(Press(*page, "Divide by Zero Error"));
    auto reported = EntriesOf(Crashlytics::EntryKind::Exception);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(reported[0].Text, "Test Custom Exception: " + Engine::Application::GetVersion());

    // The exception travels out of the button's action through Press into the test, so its exact
    // type can be checked here.
    EXPECT_THROW(Press(*page, "Array Out Of Bounds"), std::out_of_range);
    EXPECT_THROW(Press(*page, "Throw New Exception"), std::runtime_error);
    reported = EntriesOf(Crashlytics::EntryKind::Exception);
    // One custom report plus the two raised errors make 3, and index 2 is the last one pressed,
    // "Throw New Exception".
    ASSERT_EQ(reported.size(), 3U) << "each raised error is recorded before it leaves the action";
    EXPECT_EQ(reported[2].Text, "Test Crash");
}

class NonDebugDevicePagesTest : public DataPagesTest {
protected:
    // The base constructor builds the menu, so the device kind has to be handed over here;
    // changing it in a test body would come after the pages were made.
    NonDebugDevicePagesTest() : DataPagesTest(false) {}
};

TEST_F(NonDebugDevicePagesTest, TheCrashButtonsExistOnlyOnADebugDevice) {
    auto* page = Open<CrashlyticsDebugMenu>();
    ASSERT_NE(page, nullptr);
    // Compared with the debug device, the two buttons that raise, "Array Out Of Bounds" and "Throw
    // New Exception", are absent, while "Divide by Zero Error" stays.
    EXPECT_EQ(Labels(*page), (std::vector<std::string>{"Add Logs", "Log Zelk Version", "Handled Internally",
                                                       "Divide by Zero Error", "Throw Exceptions", "Custom Exception"}));
    EXPECT_FALSE(page->IsAvailableInProduction());
}

/// Versions and launch type set by the test.
class FixedInfoProvider final : public Plinth::Modules::InstallationInfo::IInfoProvider {
public:
    using AppVersion = Plinth::Modules::InstallationInfo::AppVersion;
    Plinth::Modules::InstallationInfo::LaunchTypes LaunchType() const override {
        return Plinth::Modules::InstallationInfo::LaunchTypes::Updated;
    }
    // Both histories are returned as references to the members below, so the provider has to live
    // as long as anyone reads them; Initialize receives it as a shared pointer.
    const std::vector<AppVersion>& VersionHistory() override { return Versions; }
    const std::vector<Plinth::Time::DateTime>& FirstRunHistory() override { return FirstRuns; }

    // Oldest first: the last entry, 1.4.2, is the current version and the one before it, 1.2, is
    // what the page must show as previous.
    std::vector<AppVersion> Versions{AppVersion(1, 2), AppVersion(1, 4, 2)};
    std::vector<Plinth::Time::DateTime> FirstRuns;
};

TEST_F(DataPagesTest, TheInstallationPageShowsTheLaunchTypeThePreviousVersionAndTheHistory) {
    using Plinth::Modules::InstallationInfo::InstallationInfo;
    // The provider is in place before the page opens, so the values shown come from it.
    InstallationInfo::Initialize(std::make_shared<FixedInfoProvider>());
    auto* page = Open<InstallationInfoDebugPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Labels(*page), (std::vector<std::string>{"Launch Type", "Previous Version", "Installation History"}));
    EXPECT_EQ(ValueOf(*page, "Launch Type"), "Updated");
    EXPECT_EQ(ValueOf(*page, "Previous Version"), "1.2");
    // Compared with the module's own string, so the format is not spelled out twice; the next
    // check, for the newest version, keeps two empty strings from passing as equal.
    EXPECT_EQ(ValueOf(*page, "Installation History"), InstallationInfo::GetHistoryString());
    EXPECT_NE(ValueOf(*page, "Installation History").find("v1.4.2"), std::string::npos);
    // Takes the test's provider out of the static module again, so it does not carry over into
    // later tests.
    InstallationInfo::Initialize(nullptr);
}

} // namespace
