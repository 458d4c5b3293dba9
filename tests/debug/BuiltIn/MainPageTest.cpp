// The Main page through the real menu: the polled module report over a real initializer in
// its start-up stages, the preference wipe, and "Initialize Plinth" with its consent handler.
#include "BuiltInPagesTestSupport.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/PlinthInitializer.h"
#include "debug/DebugColorHelper.h"
#include "debug/Pages/MainPage.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"
#include "platform/sdk/facebook/FB.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace BuiltInPagesTest;
using Plinth::ModuleStatus;
using Plinth::PlinthInitializer;
using Plinth::PlinthInitializerDef;
using Plinth::Debugging::DebugColorHelper;
using Plinth::Debugging::MainPage;

/// Rows of the initializer under test: `ready` modules that start well, `failing` that throw.
struct Rows {
    int Ready = 0;
    int Failing = 0;
};

class MainPageTest : public ::testing::Test {
protected:
    /// An initializer over `rows` that waits for InitializePlinth or the test.
    PlinthInitializer* MakeInitializer(Rows rows) {
        PlinthInitializerDef def;
        def.InitializeOnAwake = false;
        def.RegisterModules = [rows](PlinthInitializer& initializer) {
            for (int i = 0; i < rows.Ready; ++i) {
                initializer.AddModule("Good" + std::to_string(i), [] {}, {},
                                      i == 0 ? std::function<std::string()>([] { return "note"; })
                                             : std::function<std::string()>());
            }
            for (int i = 0; i < rows.Failing; ++i) {
                initializer.AddModule("Bad" + std::to_string(i), [] { throw std::runtime_error("boom"); });
            }
        };
        return Engine::GameObject::Create("initializer")->AddComponent<PlinthInitializer>(std::move(def));
    }

    std::string Report() {
        _pages.Step();
        return ValueOf(*_page, "Plinth");
    }
    void RunStartUp(PlinthInitializer* initializer) {
        initializer->Initialize();
        for (int frame = 0; frame < 200 && !initializer->IsAsyncInitialized(); ++frame) {
            _pages.Step();
        }
        ASSERT_TRUE(initializer->IsAsyncInitialized());
    }

    Lines _lines;
    PagesFixture _pages;
    MainPage* _page = _pages.Show<MainPage>();
};

TEST_F(MainPageTest, TheReportFollowsTheStartUpFromNoInitializerToEveryModulesStatus) {
    ASSERT_NE(_page, nullptr);
    EXPECT_EQ(LabelOf(_page->GetControls().front()), "Zelk Version:");
    EXPECT_EQ(Report(), DebugColorHelper::Gray("Status: " + DebugColorHelper::Yellow("Instance is NULL") + "\n\n"));

    PlinthInitializer* initializer = MakeInitializer({7, 2});
    EXPECT_EQ(Report(), DebugColorHelper::Gray("Status: " + DebugColorHelper::Yellow("Modules haven't been Collected yet") +
                                               "\n\n"))
        << "no module lines before the tables are collected";

    initializer->CollectModules();
    EXPECT_NE(Report().find(DebugColorHelper::Yellow("Modules haven't been Initialized yet")), std::string::npos);

    RunStartUp(initializer);
    const std::string report = Report();
    EXPECT_NE(report.find("Status: " + DebugColorHelper::Red("Error 2") + DebugColorHelper::Green(" Ready 7") + "\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Good0 - " + DebugColorHelper::Green("Ready") + DebugColorHelper::White(" note") + "\n"),
              std::string::npos)
        << "a module with a message shows it after its status";
    EXPECT_NE(report.find("Good1 - " + DebugColorHelper::Green("Ready") + DebugColorHelper::White("") + "\n"),
              std::string::npos);
    EXPECT_NE(report.find("Bad0 - " + DebugColorHelper::Red("boom") + "\n"), std::string::npos)
        << "a failed module shows its failure";
}

TEST_F(MainPageTest, ClearingThePreferencesRemovesEveryKeyTheDebugSwitchToo) {
    Engine::PlayerPrefs::SetInt("DEBUG_DISABLED", 1);
    Engine::PlayerPrefs::SetString("LocalizationCurrentLanguage", "de");
    ASSERT_TRUE(Press(*_page, "Clear PlayerPrefs"));
    EXPECT_TRUE(Engine::PlayerPrefs::GetKeys().empty());
    const auto log = ::Firebase::Crashlytics::GetRecentEntries();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().Text, "MainPage->[Clear PlayerPrefs] caller `ClearPlayerPrefs()`");
}

TEST_F(MainPageTest, InitializePlinthStartsAWaitingFrameworkOnceAndRefusesARunningOne) {
    PlinthInitializer* initializer = MakeInitializer({3, 0});
    auto& consent = Plinth::Modules::Consent::ConsentManager::TargetedAds();
    const std::size_t givenHandlers = consent.OnConsentGiven().GetHandlerCount();

    ASSERT_TRUE(Press(*_page, "Initialize Plinth"));
    EXPECT_TRUE(initializer->IsModulesCollected());
    EXPECT_TRUE(initializer->IsInitializing() || initializer->IsInitialized());
    EXPECT_EQ(consent.OnConsentGiven().GetHandlerCount(), givenHandlers + 1);

    ASSERT_TRUE(Press(*_page, "Initialize Plinth"));
    RunStartUp(initializer);
    ASSERT_TRUE(Press(*_page, "Initialize Plinth"));
    EXPECT_EQ(_lines.CountWith("it is not started twice"), 2) << "refused while running and once done";
    EXPECT_EQ(consent.OnConsentGiven().GetHandlerCount(), givenHandlers + 1) << "the consent handler is subscribed once";
    EXPECT_EQ(Report().find("Error"), std::string::npos) << "no module stepped twice";
}

TEST_F(MainPageTest, InitializePlinthWithoutAnInitializerOnlyWarns) {
    ASSERT_TRUE(Press(*_page, "Initialize Plinth"));
    EXPECT_EQ(_lines.CountWith("there is no Plinth initializer"), 1);
    EXPECT_EQ(PlinthInitializer::Instance(), nullptr) << "nothing is created";
}

TEST_F(MainPageTest, TheConsentHandlerFollowsTheTargetedAdsConsentBothWays) {
    MakeInitializer({1, 0});
    ASSERT_TRUE(Press(*_page, "Initialize Plinth"));
    auto& consent = Plinth::Modules::Consent::ConsentManager::TargetedAds();
    for (int flip = 0; flip < 3; ++flip) {
        // The country's provider decides the answer before any; each flip changes it.
        const bool given = !consent.IsConsentGiven();
        if (given) {
            consent.GiveConsent();
        } else {
            consent.WithdrawConsent();
        }
        ASSERT_EQ(consent.IsConsentGiven(), given);
        EXPECT_EQ(::Firebase::Crashlytics::IsCrashlyticsCollectionEnabled(), given);
        EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::IsAnalyticsCollectionEnabled(), given);
        EXPECT_EQ(::FacebookSdk::FB::Mobile::IsAutoLogAppEventsEnabled(), given);
        const auto lines = ::AppsFlyerSdk::AppsFlyer::GetRecentLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(std::string("\"enabled\":") + (given ? "false" : "true")), std::string::npos)
            << lines.back() << ": anonymised exactly when consent is withdrawn";
    }
}

} // namespace
