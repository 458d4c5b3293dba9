// The "Analytics" page's test run through the real menu: over a running pipeline it sends
// every catalogue combination through the existing manager; with a provider in error it
// stops before sending anything; "Clear Data" gives the trackers a new record.
#include "PageTestSupport.h"

#include "Plinth/Modules/AnalyticsSystem/AnalyticsTestSupport.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "Plinth/Modules/Facebook/IFacebookAPI.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "debug/Pages/Analytics/AnalyticsDebugMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace DebugPagesTest;
using Plinth::Debugging::Pages::AnalyticsDebugMenu;
using Plinth::Modules::Facebook::FacebookManager;

/// A Facebook client whose start always fails: the manager ends in Error.
class FailingFacebookAPI final : public Plinth::Modules::Facebook::IFacebookAPI {
public:
    bool IsInitialized() override { return false; }
    // Calls back at once, within the manager's Initialize, while IsInitialized still answers
    // false. The manager thus ends in Error without a frame being run, and the test can check that
    // on the next line.
    void Init(std::function<void()> onInitComplete) override { onInitComplete(); }
    void ActivateApp() override {}
    void SetAutoLogAppEventsEnabled(bool) override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
    void SetAdvertiserIDCollectionEnabled(bool) override {}
    void LogAppEvent(const std::string&, std::optional<float>,
                     const std::optional<Plinth::Modules::Facebook::AppEventParameters>&) override {}
};

// Adds the debug menu to the analytics fixture. Frames are run through that fixture's engine, so
// the menu helpers are handed a lambda that steps it.
class AnalyticsPageTest : public AnalyticsTest::Fixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the menu's step function relies on the engine it
        // provides.
        Fixture::SetUp();
        Plinth::Modules::RemoteConfig::RemoteConfigSystem::CreateInstance();
        CreateMenu([this] { Engine().Step(); });
    }
    void TearDown() override {
        // The menu system and the page registry are shared across tests, so they are reset here,
        // before the base fixture is taken down.
        DebugMenuSystem::Instance().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
        Fixture::TearDown();
    }

    AnalyticsDebugMenu* Open() {
        return OpenPage<AnalyticsDebugMenu>([this] { Engine().Step(); });
    }
    /// Steps frames until the run has left its waits (bounded: the providers' waits run on
    /// their own threads).
    bool RunTest(AnalyticsDebugMenu& page) {
        Press(page, "Test Common Events");
        // On a second run the status still reads Done from the first. This frame starts the new
        // run, and without it the loop below could end at once.
        Engine().Step(); // the run starts on the next frame
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // These three states count as unfinished; Done and InitializingError both end the loop.
        // The result true therefore means only that the run ended, and the caller must check how.
        while (page.GetStatus() == AnalyticsDebugMenu::Status::None ||
               page.GetStatus() == AnalyticsDebugMenu::Status::Initializing ||
               page.GetStatus() == AnalyticsDebugMenu::Status::TestingEvents) {
            // The limit is real time and not a number of frames, because the providers wait on
            // their own threads, whose progress does not depend on frames.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The short sleep leaves those threads time to work instead of spinning through
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Engine().Step();
        }
        // One more frame lets the polled texts show the final status.
        Engine().Step();
        return true;
    }
    static int Count(const AnalyticsTest::RecordingProvider& provider, const std::string& name) {
        const auto names = provider.Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(AnalyticsPageTest, OverARunningPipelineTheTestSendsEveryCombinationThroughTheExistingManager) {
    auto recorder = StartAnalytics();
    // Remembered so the test can later show that the page used this pipeline and did not build its
    // own.
    const auto* manager = AnalyticsTest::AS::Analytics::GetManager();
    AnalyticsDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    Engine().Step();
    EXPECT_EQ(ValueOf(*page, "Status"), "<color=#61FF72FF>Ready</color>");
    // The pipeline is already running, yet the page says "Not Inited": this text tells whether the
    // page's own test run has done its initialization.
    EXPECT_EQ(ValueOf(*page, "Testing Status"), "None <color=#FFFF62FF>Not Inited</color>");

    ASSERT_TRUE(RunTest(*page));
    EXPECT_EQ(page->GetStatus(), AnalyticsDebugMenu::Status::Done);
    EXPECT_EQ(ValueOf(*page, "Testing Status"), "Done <color=#61FF72FF>Inited</color>");
    EXPECT_EQ(AnalyticsTest::AS::Analytics::GetManager(), manager) << "no second pipeline";
    EXPECT_EQ(Count(*recorder, "brask_ads"), 200);
    // Forty events at ten scores each make four game events. The next line expects the same forty
    // in each of two modes, hence 80.
    EXPECT_EQ(Count(*recorder, "brask_game"), 40) << "every game event with ten scores";
    EXPECT_EQ(Count(*recorder, "brask_game_mode"), 80) << "the same in both modes";
    // The run changes the current screen and mode as it goes, and leaves them at the last
    // combination it sent.
    EXPECT_EQ(AnalyticsTest::AS::Analytics::GetCurrentAppScreen(), AnalyticsTest::AS::AppScreen::EndGame);
    EXPECT_EQ(AnalyticsTest::AS::Analytics::GetCurrentGameMode(), AnalyticsTest::AS::GameMode::Mode2);
    const std::string providers = ValueOf(*page, "Providers");
    EXPECT_NE(providers.find("RecordingProvider"), std::string::npos);
    EXPECT_NE(providers.find(std::to_string(recorder->EventsSentCount())), std::string::npos);

    // A second run skips the initialization and sends everything again.
    ASSERT_TRUE(RunTest(*page));
    EXPECT_EQ(page->GetStatus(), AnalyticsDebugMenu::Status::Done);
    // The recorder keeps the events of the first run, so 200 and another 200 give 400.
    EXPECT_EQ(Count(*recorder, "brask_ads"), 400);
}

TEST_F(AnalyticsPageTest, AProviderInErrorStopsTheTestBeforeAnythingIsSent) {
    // The failing manager is created before the page is opened, so the pipeline the page builds
    // finds it already in Error. StartAnalytics is not called, because the page has to do the
    // building here.
    FacebookManager* facebook = FacebookManager::CreateInstance();
    facebook->Initialize(std::make_shared<FailingFacebookAPI>());
    ASSERT_EQ(facebook->GetStatus(), Plinth::ModuleStatus::Error);
    AnalyticsDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);

    ASSERT_TRUE(RunTest(*page));
    EXPECT_EQ(page->GetStatus(), AnalyticsDebugMenu::Status::InitializingError);
    EXPECT_TRUE(page->IsInitialized()) << "the page built the pipeline, whose provider failed";
    EXPECT_EQ(ValueOf(*page, "Testing Status"), "InitializingError <color=#61FF72FF>Inited</color>");
    // There is no recording provider in this test, so the entries kept by Firebase are searched
    // for the event that comes first among those counted above.
    for (const auto& entry : ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries()) {
        EXPECT_NE(entry.Name, "brask_ads");
    }
}

TEST_F(AnalyticsPageTest, ClearDataGivesTheTrackersANewUnsavedRecord) {
    // Each field gets a value unlike that of a new record, so the checks after the press can tell
    // a real reset from data that was never touched.
    AnalyticsTest::AS::Data::Get().LaunchNumber = 5;
    AnalyticsTest::AS::Data::Get().FirstLaunch = false;
    AnalyticsTest::AS::Data::Get().PlayedSeconds = 300;
    AnalyticsDebugMenu* page = Open();
    ASSERT_NE(page, nullptr);
    Press(*page, "Clear Data");
    EXPECT_TRUE(AnalyticsTest::AS::Data::Get().FirstLaunch);
    EXPECT_EQ(AnalyticsTest::AS::Data::Get().LaunchNumber, 0);
    EXPECT_EQ(AnalyticsTest::AS::Data::Get().PlayedSeconds, 0);
    // Only the record in memory is replaced: nothing may be stored under this key by the press
    // itself.
    EXPECT_FALSE(Plinth::DataCache::HasData("analytics_data")) << "not saved";
}

} // namespace
