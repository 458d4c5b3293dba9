// The smaller native pages against their services: the pages are found by the menu with
// their titles, the watchdog's stall waits its delay in game time and exists only on a
// debug device, the installed-app rows follow the cross-promotion database, the direct
// shares reach the share platform, and the ATT page has its report only when run as iOS.
#include "../DebugMenuTestSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"
#include "Plinth/Modules/AppRating/AppRatingModule.h"
#include "Plinth/Modules/AppRating/IAppRatingPopup.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/Time/TimeProviderMock.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Att/TestAttProvider.h"
#include "Plinth/Modules/CrossPromo/Const.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/Modules/Sharing/ShareManager.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuTab.h"
#include "debug/Pages/Native/AnrWatchCatDebugPage.h"
#include "debug/Pages/Native/AppRatingDebugMenu.h"
#include "debug/Pages/Native/NativeUtilsDebugMenu.h"
#include "debug/Pages/Native/AttDebugMenu.h"
#include "debug/Pages/Native/DeviceAppsDebugMenuPage.h"
#include "debug/Pages/Native/SharingDebugMenu.h"
#include "platform/engine/Application.h"
#include "support/FakeDeviceApps.h"
#include "support/ScriptedNativePopups.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <utility>

namespace {

using namespace DebugMenuTest;
using namespace Plinth::Debugging::NativePages;

TEST(NativeDebugPagesTest, TheMenuFindsEveryNativePageInTypeNameOrderAndNoneIsForProduction) {
    // Page discovery is switched on here, so the tabs come from the menu's own search and not from
    // a Show call for one page.
    MenuFixture menu(true, /*discoverPages=*/true);
    menu.CreateMenu();
    menu.Step();
    // The order follows the type names, not the titles. AppRatingDebugMenu comes before
    // AttDebugMenu, while a plain byte comparison of the titles would put "ATT" before "App
    // Rating".
    const std::vector<std::string> ours{"ANR Handlers", "App Rating",   "ATT",          "Consent",  "Device Apps",
                                        "Local Notifications", "Native Popups", "Native Utils", "Sharing", "StatusBar"};
    const std::set<std::string> wanted(ours.begin(), ours.end());
    std::vector<std::string> found;
    for (const auto& tab : MenuFixture::Menu().GetTabs()) {
        const std::string title = tab.Get()->Text.Get()->GetText();
        // Pages outside this list are skipped, so other tabs in the menu do not disturb the
        // comparison.
        if (wanted.contains(title)) {
            found.push_back(title);
            EXPECT_FALSE(tab.Get()->IsAvailableInProduction) << title;
        }
    }
    // The titles were collected in tab order, so this one comparison catches a missing page, a
    // page found twice and a wrong order.
    EXPECT_EQ(found, ours);
}

// ---- ANR Handlers ----

struct AnrButtonsCase {
    const char* Name;
    bool DebugDevice;
    std::vector<std::string> Labels;
};

class AnrButtonsTest : public ::testing::TestWithParam<AnrButtonsCase> {};

TEST_P(AnrButtonsTest, TheStallButtonsExistOnlyOnADebugDevice) {
    MenuFixture fixture(GetParam().DebugDevice);
    auto* page = fixture.Show<AnrWatchCatDebugPage>();
    ASSERT_NE(page, nullptr);
    // The whole list is compared, so a stall button that turned up on an ordinary device would
    // fail the test, not just a missing one on a debug device.
    EXPECT_EQ(Labels(*page), GetParam().Labels);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AnrButtonsTest,
    ::testing::Values(AnrButtonsCase{"DebugDevice",
                                     true,
                                     {"Is the WatchCat currently running?", "Crash instantly", "Crash after 5 seconds"}},
                      AnrButtonsCase{"OtherDevice", false, {"Is the WatchCat currently running?"}}),
    [](const ::testing::TestParamInfo<AnrButtonsCase>& info) { return std::string(info.param.Name); });

// Shared by the test that expects the line to be absent and the one that expects it to appear. On
// its own, the first would keep passing if the logged wording changed.
constexpr const char* StallLine = "ANRWatchCat.createANR: the main thread is held on purpose";

TEST(AnrWatchCatDebugPageTest, WithoutARunningWatchdogCrashInstantlyDoesNothing) {
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    auto* page = fixture.Show<AnrWatchCatDebugPage>();
    fixture.Step();
    EXPECT_EQ(ValueOf(*page, "Is the WatchCat currently running?"), "False");
    Press(*page, "Crash instantly");
    // A few frames pass before the check, so a stall that was merely put off to a later frame
    // would still be seen.
    fixture.Step(3);
    EXPECT_FALSE(log.Contains(StallLine));
}

TEST(AnrWatchCatDebugPageTest, TheDelayedStallStartsAfterItsSecondsOfGameTime) {
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    using Plinth::Modules::ANRWatchCat::AnrWatchCatController;
    // This is one controller for the whole process. What a test does to it is still there for the
    // next one, hence the check below and the clean-up at the end.
    AnrWatchCatController& controller = AnrWatchCatController::Instance();
    if (controller.GetData()) {
        GTEST_SKIP() << "the run's watchdog was switched already in this process: it starts once per run";
    }
    controller.SetTestAnrStall(1, std::chrono::milliseconds(0)); // the stall itself is not what is tested
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake on;
    on.Initialize(R"({"AnrWatchCatConfig":{"ShouldInitialize":true,"TimeoutCheckDuration":600000,"CheckInterval":20}})");
    controller.Initialize(&on);
    // With no watchdog running the stall buttons do nothing, as the test above shows. Stopping
    // here keeps that from looking like a fault of the delay.
    ASSERT_TRUE(controller.IsRunning());

    auto* page = fixture.Show<AnrWatchCatDebugPage>();
    Press(*page, "Crash after 5 seconds");
    // Nine steps of 0.5 seconds make 4.5 seconds, just short of the five.
    fixture.Engine().StepSeconds(0.5f, 9);
    EXPECT_FALSE(log.Contains(StallLine)) << "the main thread runs on while the test waits";
    // Two more steps bring the total to 5.5 seconds, past the delay with half a second to spare.
    fixture.Engine().StepSeconds(0.5f, 2);
    EXPECT_TRUE(log.Contains(StallLine));

    // The controller outlives this test, while both configurations are locals. It is first told
    // not to run and then given null in place of either object.
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake off;
    off.Initialize(R"({"AnrWatchCatConfig":{"ShouldInitialize":false}})");
    controller.Initialize(&off);
    controller.Initialize(nullptr);
}

// ---- Device Apps ----

struct DeviceAppsCase {
    const char* Name;
    // The entries are listed in the order in which their rows are expected.
    std::vector<std::pair<std::string, std::string>> Database; ///< id, app name
    std::vector<std::pair<std::string, std::string>> Rows;     ///< label, value
};

class DeviceAppsPageTest : public ::testing::TestWithParam<DeviceAppsCase> {};

// Two sources meet in each row: the database supplies the name, and the fake's list of installed
// ids decides between "True" and "False".
TEST_P(DeviceAppsPageTest, OneRowForTheTestAppThenOnePerDatabaseEntry) {
    MenuFixture fixture;
    auto apps = std::make_shared<BpTest::FakeDeviceApps>();
    // The second sister app is installed and the first is not, so a page that gave every row the
    // same answer would fail.
    apps->Installed = {Plinth::Modules::CrossPromo::Const::TestAppId(), "com.plinth.sister.two"};
    Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(apps);
    std::vector<Plinth::Modules::CrossPromo::GameEntry> entries;
    for (const auto& [id, name] : GetParam().Database) {
        Plinth::Modules::CrossPromo::GameEntry entry;
        entry.Id = id;
        entry.AppName = name;
        entries.push_back(entry);
    }
    Plinth::PlinthConfig config;
    // The Android database is the one filled, because the desktop runs as Android. It must be in
    // place before Show, which builds the rows.
    config.CrossPromo.AndroidDatabase = std::make_shared<Plinth::Modules::CrossPromo::CrossPromoAssetDatabase>(entries);

    auto* page = fixture.Show<DeviceAppsDebugMenuPage>();
    ASSERT_NE(page, nullptr);
    std::vector<std::pair<std::string, std::string>> rows;
    for (Control* control : page->GetControls()) {
        auto* text = dynamic_cast<TextControl*>(control);
        // The page is expected to hold text rows alone. Another kind of control ends the test
        // here, before the null pointer is used.
        ASSERT_NE(text, nullptr);
        rows.emplace_back(text->LabelText.Get()->GetText(), text->ValueText.Get()->GetText());
    }
    EXPECT_EQ(rows, GetParam().Rows);
    // The implementation is held statically, so it is taken out again for the tests that follow.
    Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
}

// The heading is an ordinary text row of the page, markup included, so each expected list has to
// begin with it.
const std::pair<std::string, std::string> Header{"<b>App name</b>", "<b>Is installed</b>"};

// An empty database still gives two rows, the heading and the test app. Two entries give four, in
// database order.
INSTANTIATE_TEST_SUITE_P(
    Databases, DeviceAppsPageTest,
    ::testing::Values(DeviceAppsCase{"Empty", {}, {Header, {"Plinth app", "True"}}},
                      DeviceAppsCase{"TwoSisters",
                                     {{"com.plinth.sister.one", "Sister One"}, {"com.plinth.sister.two", "Sister Two"}},
                                     {Header, {"Plinth app", "True"}, {"Sister One", "False"}, {"Sister Two", "True"}}}),
    [](const ::testing::TestParamInfo<DeviceAppsCase>& info) { return std::string(info.param.Name); });

// ---- Sharing ----

class RecordingSharePlatform final : public Plinth::Modules::Sharing::ISharePlatform {
public:
    // The image and the callback are noted when present, so a bare "whatsapp:Test text to share"
    // shows that neither was passed. The callback is recorded but not called.
    void Share(Plinth::Modules::Sharing::SharingApp app, const std::string& text,
               const Plinth::Modules::Sharing::ShareImage& image, std::function<void(bool)> callback) override {
        Calls.push_back(std::string(app == Plinth::Modules::Sharing::SharingApp::whatsapp ? "whatsapp" : "facebook") +
                        ":" + text + (image ? ":image" : "") + (callback ? ":callback" : ""));
    }
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const Plinth::Modules::Sharing::ShareImage& image, const std::vector<std::string>& priority) override {
        // An empty subject leaves two colons side by side. The expected "...share::0" therefore
        // reads as no subject, no image and a priority list of length 0.
        Calls.push_back("chooser:" + title + ":" + message + ":" + subject + (image ? ":image" : "") + ":" +
                        std::to_string(priority.size()));
    }
    std::vector<std::string> Calls;
};

TEST(SharingDebugMenuTest, TheDirectSharesGoStraightToTheSharePlatformWithTheTestTexts) {
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    using Plinth::Modules::Sharing::ShareManager;
    // The manager is shared by the whole process, so it is reset first to make sure that the press
    // below really meets an uninitialized one.
    ShareManager::Instance().Reset();
    auto* page = fixture.Show<SharingDebugMenu>();
    ASSERT_NE(page, nullptr);
    Press(*page, "Share WhatsApp"); // before any Init: nothing to share through
    EXPECT_TRUE(log.Contains("SharingDebugMenu: the share manager is not initialized; press \"Init\" first"));

    auto platform = std::make_unique<RecordingSharePlatform>();
    // The pointer is taken before the move below hands ownership to the manager. It is good for
    // reading until the Reset at the end.
    RecordingSharePlatform* recording = platform.get();
    ShareManager::Instance().Initialize(nullptr, std::move(platform));
    Press(*page, "Share WhatsApp");
    Press(*page, "Share Facebook");
    Press(*page, "Share chooser");
    // Three entries for four presses: the one made before Initialize was dropped, not kept and
    // sent later.
    EXPECT_EQ(recording->Calls, (std::vector<std::string>{"whatsapp:Test text to share", "facebook:Test text to share",
                                                          "chooser:Test title:Test text to share::0"}));
    ShareManager::Instance().Reset();
}

// ---- App Rating ----

class CountingRatingPopup final : public Plinth::Modules::AppRating::IAppRatingPopup {
public:
    // Counts without showing anything, so a test can tell no prompt, one prompt and several apart.
    void ShowRatingPopup() override { ++Shown; }
    int Shown = 0;
};

struct RatingModeCase {
    const char* Name;
    bool Manual;
    int EventCount; ///< after one "Force Trigger Event"
    bool LogsError;
};

class AppRatingPageTest : public ::testing::TestWithParam<RatingModeCase> {};

// The same steps run in both modes. In manual mode the event is counted and nothing is complained
// of. In automatic mode the count stays 0 and the error is logged. The direct button shows the
// popup either way.
TEST_P(AppRatingPageTest, ForceTriggerEventCountsOnlyInManualModeAndShowPopupAlwaysShows) {
    using Plinth::Modules::AppRating::AppRatingModule;
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    Plinth::ThreadManager::Create();
    // Checked before CreateInstance, as this answer can be had only while there is no module. The
    // report is static and needs no page.
    EXPECT_EQ(AppRatingDebugMenu::DataReport(), Plinth::Debugging::DebugColorHelper::Yellow("Module is NULL"));
    auto popup = std::make_shared<CountingRatingPopup>();
    auto clock = std::make_shared<Plinth::Time::TimeProviderMock>();
    // The module gets a mock clock set to a fixed time, so the result does not depend on the day
    // the test is run.
    clock->SetNowLocal(Plinth::Time::DateTime::FromParts(2026, 3, 1, 9, 0, 0));
    AppRatingModule::CreateInstance()->Initialize(GetParam().Manual, Plinth::EventManager::Instance(), popup, clock);

    auto* page = fixture.Show<AppRatingDebugMenu>();
    ASSERT_NE(page, nullptr);
    Press(*page, "Force Trigger Event");
    fixture.Step();
    EXPECT_EQ(ValueOf(*page, "Handled Manually"), GetParam().Manual ? "True" : "False");
    const std::string report = ValueOf(*page, "Data");
    // Built with the colour helper the page's text uses. The newline ties the match to the end of
    // its line, so nothing may follow the number.
    const std::string events = "EventCount: " + Plinth::UiUtility::ToColoredString(GetParam().EventCount) + "\n";
    EXPECT_NE(report.find(events), std::string::npos) << report;
    // Compared with the case's flag instead of merely expected, so the manual case also proves
    // that the message is absent.
    EXPECT_EQ(log.Contains("AppRating popup set to be handled automatically, but event triggered manually."),
              GetParam().LogsError);
    EXPECT_EQ(popup->Shown, 0) << "one event is below the prompt's rule";

    Press(*page, "Show Popup");
    // The button goes past the rule that held the prompt back above, and the count moves from 0 to
    // exactly 1.
    EXPECT_EQ(popup->Shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, AppRatingPageTest,
                         ::testing::Values(RatingModeCase{"Manual", true, 1, false},
                                           RatingModeCase{"Automatic", false, 0, true}),
                         [](const ::testing::TestParamInfo<RatingModeCase>& info) { return std::string(info.param.Name); });

// ---- Native Utils ----

TEST(NativeUtilsDebugMenuTest, AFailedContactMailShowsTheErrorNotice) {
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    auto popups = std::make_shared<BpTest::ScriptedNativePopups>();
    // Installed before the page is used, so the error notice lands in the script's list where it
    // can be read.
    Plinth::Modules::NativePopups::NativePopups::SetInstance(popups);
    auto* page = fixture.Show<NativeUtilsDebugMenu>();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(Find<ButtonControl>(*page, "Open Store"), nullptr) << "the desktop runs as Android";
    // Just the label is looked for, because the width after it depends on the screen.
    EXPECT_NE(ValueOf(*page, "Info").find("Screen Width in Pixels: "), std::string::npos);

    Press(*page, "Contact Us"); // no app configuration loaded: the mail cannot be written
    // Must stop the test on failure, since the lines below read the first entry.
    ASSERT_EQ(popups->Open.size(), 1u);
    EXPECT_EQ(popups->Open[0].Title, "Error");
    EXPECT_EQ(popups->Open[0].Message, "No email composer");
    EXPECT_EQ(popups->Open[0].Positive, "Close");
    // The notice is answered while the scripted popups are still installed, so no dialog is left
    // open when they are taken out.
    popups->Press(true);
    Plinth::Modules::NativePopups::NativePopups::SetInstance(nullptr);
}

// ---- ATT ----

TEST(AttDebugMenuTest, RunAsAndroidThePageShowsOnlyThatItHasNoPrompt) {
    MenuFixture fixture;
    auto* page = fixture.Show<AttDebugMenu>();
    ASSERT_NE(page, nullptr);
    // The list is compared as a whole, which also proves that the report and the delete button are
    // absent.
    EXPECT_EQ(Labels(*page), std::vector<std::string>{"ATT not supported on Android"});
    EXPECT_EQ(ValueOf(*page, "ATT not supported on Android"), "");
}

TEST(AttDebugMenuTest, RunAsIosThePageShowsTheReportAndDeletesTheCachedRecord) {
    MenuFixture fixture;
    // Set before Show, because the page chooses its controls for the platform when it is built.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
    using Plinth::Modules::Att::AttManagerDependencyHandler;
    // A record is stored first so that there is something to delete. Without it the final check
    // would hold even if the button did nothing.
    Plinth::DataCache::SaveData(AttManagerDependencyHandler::CachedValueKey, AttManagerDependencyHandler::Data{true});
    auto* page = fixture.Show<AttDebugMenu>();
    ASSERT_NE(page, nullptr);
    // The report is a text with an empty label, which is why the list begins with an empty string.
    EXPECT_EQ(Labels(*page), (std::vector<std::string>{"", "Delete Cached Data"}));
    Press(*page, "Delete Cached Data");
    EXPECT_FALSE(AttManagerDependencyHandler::CachedData().has_value());
}

TEST(AttDebugMenuTest, TheIosReportReadsTheManagerItsCacheAndItsDecision) {
    PlinthTest::LogCapture log;
    MenuFixture fixture;
    Plinth::ThreadManager::Create();
    using Plinth::UiUtility;
    using namespace Plinth::Modules::Att;
    // The report is static and can be asked for without a page. This check has to come before
    // CreateInstance below.
    EXPECT_EQ(AttDebugMenu::AttReport(), Plinth::Debugging::DebugColorHelper::Yellow("AttManager is NULL"));

    // Both switches are static members of the provider and are set before Initialize, so the
    // manager's first request already finds them.
    TestAttProvider::IsProviderEnabled = true;
    TestAttProvider::AcceptAttOnShow = false; // a new player asked, who declines
    AttManager* manager = AttManager::CreateInstance();
    manager->Initialize(nullptr, Plinth::EventManager::Instance(), std::make_shared<TestAttProvider>());
    std::string report = AttDebugMenu::AttReport();
    EXPECT_NE(report.find("TestAttProvider (TestAttProvider)\n"), std::string::npos) << report;
    // The doubled colon is part of the text being matched. Some labels have a space between the
    // two and "Cached Data::" has none, so the strings must be kept exactly as they are.
    EXPECT_NE(report.find("Status: : " + UiUtility::ToColoredString(std::string("Declined"))), std::string::npos);
    // The refusal left no record in the cache, so the status and the cached value are reported
    // separately.
    EXPECT_NE(report.find("Cached Data:: " + UiUtility::ToColoredString(std::string("Empty"))), std::string::npos);
    EXPECT_NE(report.find("Does Need To Show Att: : " + UiUtility::ToColoredString(true)), std::string::npos)
        << "declined, not accepted: a new player would be asked again";
    EXPECT_NE(report.find("Is New User: : " + UiUtility::ToColoredString(true)), std::string::npos);

    // Saved behind the manager's back, after it was initialized. The next report must therefore
    // read the cache afresh and not repeat what the manager saw at the start.
    Plinth::DataCache::SaveData(AttManagerDependencyHandler::CachedValueKey, AttManagerDependencyHandler::Data{true});
    // The report is a plain string and does not follow later changes, so it has to be fetched
    // again.
    report = AttDebugMenu::AttReport();
    EXPECT_NE(report.find("Cached Data:: " + UiUtility::ToColoredString(std::string("RemoteConfigValue: True"))),
              std::string::npos)
        << report;
}

} // namespace
