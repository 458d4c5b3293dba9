/*
 * Tests AdmobMediation over a fake platform and fake banner clients, so that nothing happens
 * unless a test makes it happen. The mediation's work comes as routines, which a host component
 * runs frame by frame; calls to the SDK land in the platform's list and calls to banners in a
 * separate log, and the tests compare both. Permissions decide between real and inert units, and
 * they are read through a callback, so a test can change them mid-way. The last test rebuilds the
 * engine over one data folder to follow a saved setting.
 */
#include "Plinth/Modules/Advertisement/Mediation/AdmobMediation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeAdClients.h"
#include "Plinth/DataCache.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobMediation.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

namespace {

namespace Ads = Plinth::Modules::Advertisement;
namespace Units = Ads::Mediation::Implementation::Units;
using Ads::Mediation::AdmobMediation;
using Ads::Mediation::AdmobMediationDef;
using Ads::Mediation::MediationInitializationTimeout;
using Ads::Mediation::Api::AdsPermissions;
using Clients = Ads::Mediation::Implementation::Clients::ZelkAdmobMediation;

/// Runs the mediation's routines the way the ads module does: inside a routine of its own.
class RoutineHost final : public Engine::Component {};

// Outcome of a wrapped routine. Done is set on success and failure alike, so a test has to look at
// Error or TimedOut to tell them apart.
struct RoutineResult {
    bool Done = false;
    std::string Error;
    bool TimedOut = false;
};

// Takes the routine by value, so the wrapper owns it while it waits. `result` is written when the
// routine ends and must still exist then.
Engine::Routine Await(Engine::Routine inner, RoutineResult* result) {
    try {
        co_await std::move(inner);
    } catch (const MediationInitializationTimeout& e) {
        // Caught ahead of std::exception so that a timeout is marked as one and not merely stored
        // as text.
        result->TimedOut = true;
        result->Error = e.what();
    } catch (const std::exception& e) {
        result->Error = e.what();
    }
    result->Done = true;
}

// Stands in for the native popups and stores title, message and button text in that order, so
// Calls[0][1] is the first popup's message. The button's action is dropped, as if nobody pressed
// it.
class RecordingPopups final : public Plinth::Modules::NativePopups::INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()>) override {
        Calls.push_back({title, message, buttonText});
    }
    void Question(const std::string&, const std::string&, const std::string&, std::function<void()>,
                  const std::string&, std::function<void()>) override {}
    std::vector<std::vector<std::string>> Calls;
};

// Holds everything the mediation borrows: the client, the call log, the config and the
// permissions. The mediations are locals of the tests, so they are gone before these members are.
class AdmobMediationTest : public ::testing::Test {
protected:
    // Real time is manual here: stepping frames leaves it where it is, and a test moves it with
    // AdvanceRealTime. That keeps the start's time limit from expiring by accident.
    AdmobMediationTest() : _engine({}, BpTest::RealTime::Manual) {
        Plinth::ThreadManager::Create();
        Plinth::Modules::Consent::ConsentManager::Initialize();
        _config.BannerUnitId = "footer-id";
        _config.MrecUnitId = "mrec-id";
        _host = Engine::GameObject::Create("mediation-host")->AddComponent<RoutineHost>();
    }

    // Builds a mediation over the fakes. The makers count how many banner clients are made, and
    // all those clients write to one log, so counts such as Count("LoadAd") are totals over footer
    // and MREC. Tests that need other ids change `_config` before calling this.
    std::unique_ptr<AdmobMediation> Make() {
        AdmobMediationDef def;
        // The definition takes a plain pointer, so the client remains the fixture's and has to
        // outlive the mediation.
        def.MediationClient = &_client;
        def.ClientMakers.Footer = [this](const std::string& id) {
            ++_footersMade;
            return std::make_unique<AdsTest::FakeBannerClient>(id, _log);
        };
        def.ClientMakers.Mrec = [this](const std::string& id) {
            ++_mrecsMade;
            return std::make_unique<AdsTest::FakeBannerClient>(id, _log);
        };
        // The permissions are read from the fixture whenever the callback is called, so a later
        // change to `_permissions` is seen without building a new mediation.
        return std::make_unique<AdmobMediation>(_config, nullptr, [] {}, [this] { return _permissions; },
                                                std::move(def));
    }
    /// Starts `routine` and steps frames until it ends (or `frames` have passed).
    RoutineResult Run(Engine::Routine routine, int frames = 10) {
        RoutineResult result;
        _host->StartRoutine(Await(std::move(routine), &result));
        // The routine may already be done after StartRoutine, in which case no frame is stepped.
        // Running out of frames isn't an error here; callers that need the end check Done.
        for (int i = 0; i < frames && !result.Done; ++i) {
            _engine.Step();
        }
        if (!result.Done) {
            _host->StopAllRoutines(); // `result` goes now; so must the routine writing to it
        }
        return result;
    }

    // First member, so the engine is there before the others are built and goes after them.
    BpTest::EngineTestContext _engine;
    std::shared_ptr<AdsTest::FakeMediationPlatform> _platform = std::make_shared<AdsTest::FakeMediationPlatform>();
    // Built from `_platform`, so it has to stay below it: members are initialized in order of
    // declaration.
    Clients _client{_platform};
    std::shared_ptr<AdsTest::CallLog> _log = std::make_shared<AdsTest::CallLog>();
    Ads::AdsConfig _config;
    AdsPermissions _permissions;
    RoutineHost* _host = nullptr;
    int _footersMade = 0;
    int _mrecsMade = 0;
};

TEST_F(AdmobMediationTest, NoPermissionGivesInertUnitsAndNoNativeLoad) {
    auto mediation = Make();
    // Before CreateAdUnitsAsync has run, the getters give null, not an inert unit.
    EXPECT_EQ(mediation->GetFooterBanner(), nullptr);
    // Default permissions allow no format, so all four places are filled with inert objects that
    // callers can use without a null check.
    ASSERT_TRUE(Run(mediation->CreateAdUnitsAsync(AdsPermissions())).Done);
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyBanner*>(mediation->GetFooterBanner().get()), nullptr);
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyBanner*>(mediation->GetMediumRect().get()), nullptr);
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyInterstitial*>(mediation->GetInterstitial().get()), nullptr);
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyRewarded*>(mediation->GetRewardedVideo().get()), nullptr);
    // Separates "not loaded" from "not made": no banner client was built at all, although both
    // banner ids are configured.
    EXPECT_EQ(_footersMade + _mrecsMade, 0);
    EXPECT_TRUE(_log->Calls.empty());

    EXPECT_EQ(mediation->GetFooterBanner()->GetAdUnitId(), "EmptyBanner");
    EXPECT_FALSE(mediation->GetFooterBanner()->SetVisibility(true));
    // The inert unit just answers false. Running the close action is left to the caller, which
    // would otherwise see it twice if it did so too.
    EXPECT_FALSE(mediation->GetInterstitial()->Show([] { ADD_FAILURE() << "inert unit called the close action"; }));
    EXPECT_EQ(mediation->GetRewardedVideo()->GetMediationAdapterClassName(), "EmptyRewarded");
    // The plain pointer stays valid because the mediation goes on holding the unit.
    auto* rewarded = dynamic_cast<Units::Empty::EmptyRewarded*>(mediation->GetRewardedVideo().get());
    EXPECT_EQ(rewarded->GetTryAgainTimer().GetName(), "TryAgainTimer");
    EXPECT_TRUE(rewarded->GetTryAgainTimer().IsIdle());
}

TEST_F(AdmobMediationTest, UnitsAreCreatedOneFormatAFrameAndOnlyOnce) {
    _permissions = AdsPermissions(true, true, true, true);
    auto mediation = Make();
    RoutineResult result;
    // Started directly instead of through Run, since the test needs to look between two frames.
    _host->StartRoutine(Await(mediation->CreateAdUnitsAsync(_permissions), &result));
    EXPECT_NE(mediation->GetFooterBanner(), nullptr); // the first format at once
    EXPECT_EQ(mediation->GetMediumRect(), nullptr);
    // The remaining formats follow over the next frames, so the work isn't packed into one.
    _engine.Step(4);
    ASSERT_TRUE(result.Done);
    EXPECT_NE(dynamic_cast<Units::AdmobFooter*>(mediation->GetFooterBanner().get()), nullptr);
    EXPECT_NE(dynamic_cast<Units::AdmobMrec*>(mediation->GetMediumRect().get()), nullptr);
    EXPECT_EQ(mediation->GetFooterBanner()->GetAdUnitId(), "footer-id");
    EXPECT_EQ(mediation->GetMediumRect()->GetAdUnitId(), "mrec-id");

    // Keeps the pointer so the second creation can be checked for identity: it must leave the
    // existing units alone, without new clients or further load requests.
    const auto footer = mediation->GetFooterBanner();
    ASSERT_TRUE(Run(mediation->CreateAdUnitsAsync(_permissions)).Done);
    EXPECT_EQ(mediation->GetFooterBanner(), footer);
    EXPECT_EQ(_footersMade, 1);
    EXPECT_EQ(_mrecsMade, 1);
    EXPECT_EQ(_log->Count("LoadAd"), 2); // one first request per banner
}

TEST_F(AdmobMediationTest, RecreatingFollowsTheCurrentPermissions) {
    _permissions = AdsPermissions(true, true, true, true);
    auto mediation = Make();
    ASSERT_TRUE(Run(mediation->CreateAdUnitsAsync(_permissions)).Done);
    const auto oldFooter = mediation->GetFooterBanner();
    const auto mrec = mediation->GetMediumRect();

    // Changes what the permissions callback returns; the mediation isn't told and picks it up when
    // it recreates the units.
    _permissions.IsFooterAllowed = false;
    // Filled in by the routine with the permissions it acted on, so it has to live until the
    // routine ends.
    AdsPermissions applied;
    ASSERT_TRUE(Run(mediation->RecreateAdUnitsAsync(applied)).Done);
    EXPECT_EQ(applied, _permissions);
    // One destroy for the footer that lost its permission; the MREC isn't torn down and built
    // again.
    EXPECT_EQ(_log->Count("Destroy"), 1);
    EXPECT_NE(dynamic_cast<Units::Empty::EmptyBanner*>(mediation->GetFooterBanner().get()), nullptr);
    EXPECT_EQ(mediation->GetMediumRect(), mrec); // still the right kind: kept
    // A wrapper still holding the old footer holds a silent unit.
    EXPECT_FALSE(oldFooter->SetVisibility(true));
    EXPECT_EQ(oldFooter->GetAdUnitId(), "");

    _permissions.IsFooterAllowed = true;
    ASSERT_TRUE(Run(mediation->RecreateAdUnitsAsync(applied)).Done);
    EXPECT_NE(dynamic_cast<Units::AdmobFooter*>(mediation->GetFooterBanner().get()), nullptr);
    // Permission coming back makes a new unit; the old one, emptied above, isn't revived. That is
    // the second footer client, hence the count of 2.
    EXPECT_NE(mediation->GetFooterBanner(), oldFooter);
    EXPECT_EQ(_footersMade, 2);

    mediation->Cleanup();
    // One destroy from the recreation plus two from Cleanup.
    EXPECT_EQ(_log->Count("Destroy"), 3); // the new footer and the MREC
}

TEST_F(AdmobMediationTest, InitializationPushesConsentAndEndsWhenTheSdkReports) {
    _config.AmazonId = "amazon-app";
    _config.AmazonFooterId = "amazon-banner";
    auto mediation = Make();
    RoutineResult result;
    // The routine runs up to its first wait inside StartRoutine, so the three calls are there
    // before any frame.
    _host->StartRoutine(Await(mediation->InitializeAsync(), &result));
    ASSERT_EQ(_platform->Calls.size(), 3u);
    // The order matters: Amazon first, then consent, and Initialize last, so the SDK has both when
    // it starts. The two commas in a row are an empty third id, as just the app and footer ids are
    // set.
    EXPECT_EQ(_platform->Calls[0].rfind("InitializeAmazonAPS(amazon-app,amazon-banner,,", 0), 0u);
    EXPECT_EQ(_platform->Calls[1].rfind("UpdateConsentStatus(", 0), 0u);
    EXPECT_EQ(_platform->Calls[2].rfind("Initialize(", 0), 0u);
    // Frames don't finish the start; it waits for the SDK's report.
    _engine.Step(3);
    EXPECT_FALSE(result.Done);
    EXPECT_FALSE(mediation->IsInitialized());

    // The callback is copied into the thread and has returned after the join. The waiting routine
    // notices the result in the next frame.
    std::thread([callback = _platform->OnInitialized] { callback(); }).join(); // the library's thread
    _engine.Step();
    EXPECT_TRUE(result.Done);
    EXPECT_TRUE(result.Error.empty());
    EXPECT_TRUE(mediation->IsInitialized());

    // A callback the library sends after the mediation is gone touches nothing.
    auto late = _platform->OnInitialized;
    mediation.reset();
    late();
}

TEST_F(AdmobMediationTest, InitializationGivesUpAfterItsRealTimeLimit) {
    auto mediation = Make();
    RoutineResult result;
    _host->StartRoutine(Await(mediation->InitializeAsync(), &result));
    _engine.Step(100); // frames alone move no real time
    // 29 seconds are still inside the limit; the 2 added below make 31 and pass it. The message
    // names the 30 between them.
    _engine.AdvanceRealTime(std::chrono::seconds(29));
    _engine.Step(2);
    EXPECT_FALSE(result.Done);
    PlinthTest::LogCapture log;
    _engine.AdvanceRealTime(std::chrono::seconds(2));
    _engine.Step(2);
    ASSERT_TRUE(result.Done);
    // The start ends with the timeout exception rather than returning quietly, so a caller can't
    // mistake it for success.
    EXPECT_TRUE(result.TimedOut);
    EXPECT_NE(result.Error.find("30"), std::string::npos);
    EXPECT_FALSE(mediation->IsInitialized());
}

TEST_F(AdmobMediationTest, AmazonUsesTheTestAppIdInTestModeAndIsSkippedWithoutAnId) {
    {
        PlinthTest::LogCapture log;
        auto mediation = Make();
        EXPECT_EQ(mediation->GetAmazonAppId(), "");
        // One frame is enough, as the calls go out at once. The SDK never reports here, so Run
        // stops the routine and its result is ignored.
        Run(mediation->InitializeAsync(), 1);
        EXPECT_TRUE(log.Contains("[AMAZON]: Not initializing amazon because no ID was passed to the declination"));
        EXPECT_EQ(_platform->Count("InitializeAmazonAPS"), 0);
    }
    // The switch is set in the config, so a new mediation is made to pick it up.
    _config.IsAmazonTestModeEnabled = true;
    auto mediation = Make();
    // Read from a default definition so the test doesn't repeat the id; the next two checks pin
    // its form, 32 lowercase hex digits.
    const std::string testId = AdmobMediationDef().AmazonTestAppId;
    EXPECT_EQ(testId.size(), 32u);
    EXPECT_EQ(testId.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(mediation->GetAmazonAppId(), testId);
    Run(mediation->InitializeAsync(), 1);
    ASSERT_EQ(_platform->Count("InitializeAmazonAPS"), 1);
    // A start ends with three calls, Amazon, consent and Initialize, so the Amazon one is third
    // from the end. Counting from there skips what the first mediation left in the shared list.
    EXPECT_EQ(_platform->Calls[_platform->Calls.size() - 3].rfind("InitializeAmazonAPS(" + testId + ",", 0), 0u);
    EXPECT_NE(_platform->Calls[_platform->Calls.size() - 3].find(",1)"), std::string::npos); // test mode on
}

TEST_F(AdmobMediationTest, ConsentChangesReachTheSdkUntilCleanup) {
    auto mediation = Make();
    auto& targetedAds = Plinth::Modules::Consent::ConsentManager::TargetedAds();
    // Makes two real changes from either starting state and ends where it began: given goes to
    // withdrawn and back, not given goes to given and back. Each flip is therefore worth two
    // updates, and consent is left as it was found.
    auto flip = [&] {
        if (targetedAds.IsConsentGiven()) {
            targetedAds.WithdrawConsent();
            targetedAds.GiveConsent();
        } else {
            targetedAds.GiveConsent();
            targetedAds.WithdrawConsent();
        }
    };
    flip();
    EXPECT_EQ(_platform->Count("UpdateConsentStatus"), 2);
    // Cleanup alone has to end the listening, while the mediation object still exists; the last
    // flip repeats the check after its destruction.
    mediation->Cleanup();
    flip();
    EXPECT_EQ(_platform->Count("UpdateConsentStatus"), 2);
    mediation.reset();
    flip();
    EXPECT_EQ(_platform->Count("UpdateConsentStatus"), 2);
}

TEST_F(AdmobMediationTest, NamesCarryTheirPrefixes) {
    auto mediation = Make();
    // The version numbers come from the fake platform; the mediation puts the prefix in front.
    EXPECT_EQ(mediation->GetMediationName(), "ImplementationVersion 3.4.5");
    EXPECT_EQ(mediation->GetAdmobSDKVersion(), "SDKVersion 22.1.0");
}

TEST_F(AdmobMediationTest, TestModeReloadsTheRealUnitsAndSkipsTheInertOnes) {
    _permissions = AdsPermissions(false, true, false, false); // the footer alone is real
    auto mediation = Make();
    ASSERT_TRUE(Run(mediation->CreateAdUnitsAsync(_permissions)).Done);
    mediation->SetTestModeEnabled(true);
    PlinthTest::LogCapture log;
    mediation->UpdateTestDeviceStatus();
    EXPECT_TRUE(log.Contains("Update test mode status: True"));
    EXPECT_EQ(_platform->Calls.back(), "EnableTestMode(1)");
    // One request from creating the footer and one from the reload. The inert units add none.
    EXPECT_EQ(_log->Count("LoadAd"), 2);
    mediation->SetTestModeEnabled(false);
    EXPECT_FALSE(mediation->IsTestModeEnabled());
    // Switching off has to be passed on as well, or the SDK would stay in test mode.
    mediation->UpdateTestDeviceStatus();
    EXPECT_EQ(_platform->Calls.back(), "EnableTestMode(0)");
}

TEST_F(AdmobMediationTest, AdInspectorFailureShowsANotice) {
    auto popups = std::make_shared<RecordingPopups>();
    // The popups instance is shared by the whole process, so it is reset below, ahead of the
    // ASSERT, which would leave the test early on failure.
    Plinth::Modules::NativePopups::NativePopups::SetInstance(popups);
    auto mediation = Make();
    mediation->OpenAdInspector();
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(_platform->OnInspectorFailed);
    _platform->OnInspectorFailed("No network");
    // The failure passes through the main-thread queue, so the notice appears with the next frame.
    _engine.Step();
    Plinth::Modules::NativePopups::NativePopups::SetInstance(nullptr);
    ASSERT_EQ(popups->Calls.size(), 1u);
    EXPECT_EQ(popups->Calls[0][1], "Ad Inspector failed to show.\n\nNo network");
    EXPECT_EQ(popups->Calls[0][2], "OK");
}

// The switch lives in the data cache, so it survives a restart over the same data folder.
TEST(AdmobMediationTestMode, SurvivesARestart) {
    // Declared before every engine context, so the folder is still there when the last of them
    // closes.
    BpTest::TempFolder folder("bp-ads-testmode");
    auto engineOver = [&] {
        Engine::EngineContextDef def;
        def.DataFolder = folder.Path();
        def.DeviceName = "null";
        // Preferences are stored in the data folder, which is what lets a later context read what
        // an earlier one saved.
        def.Prefs = Engine::PrefsStorage::Sqlite;
        return std::make_unique<Engine::EngineContext>(std::move(def));
    };
    auto platform = std::make_shared<AdsTest::FakeMediationPlatform>();
    Clients client(platform);
    // Default config and permissions are enough, since the test reads and writes the switch
    // without creating ad units.
    auto make = [&] {
        AdmobMediationDef def;
        def.MediationClient = &client;
        return std::make_unique<AdmobMediation>(Ads::AdsConfig(), nullptr, [] {}, [] { return AdsPermissions(); },
                                                std::move(def));
    };
    {
        // At the end of the block the mediation goes first and then the engine, so the next
        // context opens the folder with the previous one closed.
        auto engine = engineOver();
        Plinth::ThreadManager::Create();
        auto mediation = make();
        EXPECT_FALSE(mediation->IsTestModeEnabled());
        mediation->SetTestModeEnabled(true);
        // When on, the switch is stored as this text under its key, so changing the text would
        // lose the setting for existing data.
        EXPECT_EQ(Plinth::DataCache::LoadString(AdmobMediation::TestModePrefsKey), "AdsTestMode");
        Engine::Application::NotifyQuitting(); // the app quits
    }
    {
        auto engine = engineOver();
        Plinth::ThreadManager::Create();
        auto mediation = make();
        // A new mediation reads the stored value; nothing has set it in this context.
        EXPECT_TRUE(mediation->IsTestModeEnabled());
        mediation->SetTestModeEnabled(false);
        Engine::Application::NotifyQuitting();
    }
    auto engine = engineOver();
    // A third context shows that switching off is saved too, and not just switching on.
    EXPECT_FALSE(make()->IsTestModeEnabled());
}

} // namespace
