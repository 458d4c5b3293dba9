#include "Plinth/Modules/Firebase/FirebaseTestSupport.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Firebase/FirebaseAPI.h"
#include "Plinth/Modules/Firebase/FirebaseConfigStrategy.h"
#include "Plinth/Modules/CrossPromo/Const.h"

namespace {

using namespace FirebaseTest;
using Plinth::ModuleStatus;
using ::Firebase::DependencyStatus;

class FirebaseModuleTest : public ModulesTest {
protected:
    void SetUp() override {
        ModulesTest::SetUp();
        // The mock is only handed over when a test starts the module, so a test can still change
        // TokenId or DependencyStatus before that.
        _mock = std::make_shared<FirebaseAPIMock>();
        _mock->TokenId = "token-1";
    }

    // Gives the text of the last matching entry in list order, since the loop does not stop at the
    // first match. A key that was never set gives an empty string, the same as a key set to empty
    // text.
    std::string CustomKey(const std::string& key) const {
        std::string value;
        for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
            if (entry.Kind == ::Firebase::Crashlytics::EntryKind::CustomKey && entry.Key == key) {
                value = entry.Text;
            }
        }
        return value;
    }

    std::shared_ptr<FirebaseAPIMock> _mock;
};

TEST_F(FirebaseModuleTest, AvailableDependenciesMakeItReadyWithPropertiesAndToken) {
    // With this package installed the module reports debug_device as "True". The next test leaves
    // the package list empty, as ResetStandIns made it, and gets "False".
    Android::PackageManager::SetInstalledPackagesForTesting({Plinth::Modules::CrossPromo::Const::TestAppId()});
    FirebaseModule* firebase = FirebaseModule::CreateInstance();
    int tokenSignals = 0;
    // Subscribed between CreateInstance and Initialize, so a signal raised during start-up is
    // counted too; StartFirebase would leave no room for this. The local named token is what
    // Subscribe returned, not the Firebase token.
    auto token = firebase->OnTokenIdReady.Subscribe([&] { ++tokenSignals; });
    firebase->Initialize(_mock);
    ASSERT_TRUE(PumpUntil([&] { return firebase->GetFirebaseTokenID().has_value(); }));

    EXPECT_EQ(firebase->GetStatus(), ModuleStatus::Ready);
    EXPECT_TRUE(firebase->UseInternalStatus());
    EXPECT_EQ(firebase->GetFirebaseTokenID(), "token-1");
    EXPECT_EQ(tokenSignals, 1);
    const auto properties = ::Firebase::Analytics::FirebaseAnalytics::GetUserProperties();
    EXPECT_EQ(properties.at("debug_device"), "True");
    EXPECT_EQ(properties.at("app_language"), "en");
    EXPECT_EQ(CustomKey("device_language"), "en");
    EXPECT_EQ(CustomKey("app_language"), "en");
    // The module keeps its own status, so setting it from outside throws even when the value is
    // the one it already has.
    EXPECT_THROW(firebase->SetStatusFromOutside(ModuleStatus::Ready), std::logic_error);
}

TEST_F(FirebaseModuleTest, OverTheStandInTheTokenIsStoredForTheFolder) {
    FirebaseModule& firebase = StartFirebase(std::make_shared<Plinth::Modules::Firebase::FirebaseAPI>());
    // StartFirebase returns once initialization is finished, which does not wait for the token;
    // hence the second pump.
    ASSERT_TRUE(PumpUntil([&] { return firebase.GetFirebaseTokenID().has_value(); }));
    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(firebase.GetFirebaseTokenID()->size(), 64u);
    EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::GetUserProperties().at("debug_device"), "False");
}

TEST_F(FirebaseModuleTest, UnavailableDependenciesEndInErrorWithEmptyToken) {
    _mock->DependencyStatus = DependencyStatus::UnavailableMissing;
    PlinthTest::LogCapture log;
    FirebaseModule& firebase = StartFirebase(_mock);

    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Error);
    EXPECT_TRUE(log.Contains("[Firebase] Could not resolve all Firebase dependencies: UnavailableMissing"));
    // Read without another pump: when start-up fails, the placeholder token is already set by the
    // time initialization counts as finished.
    EXPECT_EQ(firebase.GetFirebaseTokenID(), "EmptyToken");
    EXPECT_TRUE(::Firebase::Analytics::FirebaseAnalytics::GetUserProperties().empty());
}

// Here the task itself faults, while in the test above it completes with a bad status. The module
// logs a different message for each, and both end in Error.
class FaultingDependencyCheck : public FirebaseAPIMock {
public:
    ::Firebase::Task<::Firebase::DependencyStatus> CheckAndFixDependenciesAsync() override {
        return ::Firebase::Task<::Firebase::DependencyStatus>::FromException(
            std::make_exception_ptr(::Firebase::FirebaseException(2, "no play services")));
    }
};

TEST_F(FirebaseModuleTest, FailedSetUpEndsInError) {
    PlinthTest::LogCapture log;
    FirebaseModule& firebase = StartFirebase(std::make_shared<FaultingDependencyCheck>());
    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Error);
    EXPECT_TRUE(log.Contains("[Firebase] Resolve dependencies error: no play services"));

    FirebaseModule::CreateInstance(); // the same instance; a second Initialize does nothing
    // This mock would let start-up succeed, so a status that is still Error shows the second call
    // was ignored.
    firebase.Initialize(_mock);
    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Error);
}

TEST_F(FirebaseModuleTest, WithoutAnApiItEndsInError) {
    PlinthTest::LogCapture log;
    FirebaseModule& firebase = StartFirebase(nullptr);
    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Error);
    // Without an API both calls still return a task instead of throwing. The defaults task must
    // merely not succeed, while the fetch task must be faulted.
    EXPECT_FALSE(firebase.SetDefaultValuesForRemoteConfig(std::map<std::string, std::string>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(firebase.FetchRemoteConfigAsync().IsFaulted());
}

TEST_F(FirebaseModuleTest, EmptyTokenIsStoredAsEmptyToken) {
    _mock->TokenId = "";
    FirebaseModule& firebase = StartFirebase(_mock);
    // The wait can end because an empty token is replaced by the text "EmptyToken", which counts
    // as a value.
    ASSERT_TRUE(PumpUntil([&] { return firebase.GetFirebaseTokenID().has_value(); }));
    EXPECT_EQ(firebase.GetFirebaseTokenID(), "EmptyToken");
}

// Fails and counts each token request. The dependency check is inherited from the mock, so
// start-up itself still succeeds.
class FailingTokenRequests : public FirebaseAPIMock {
public:
    ::Firebase::Task<std::string> FetchTokenIdAsync() override {
        ++Requests;
        return ::Firebase::Task<std::string>::FromException(
            std::make_exception_ptr(::Firebase::FirebaseException(3, "token refused")));
    }
    int Requests = 0;
};

// The pause between token attempts is real time; here it follows the stepped frames.
class FirebaseModuleSteppedRealTimeTest : public FirebaseModuleTest {
protected:
    // Set in the constructor because ModulesTest::SetUp passes _realTime to the engine context it
    // builds.
    FirebaseModuleSteppedRealTimeTest() { _realTime = BpTest::RealTime::FollowsSteps; }
};

TEST_F(FirebaseModuleSteppedRealTimeTest, TokenFetchWaitsForNetworkThenGivesUpAfterTenAttempts) {
    auto api = std::make_shared<FailingTokenRequests>();
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    FirebaseModule& firebase = StartFirebase(api);
    EXPECT_EQ(firebase.GetStatus(), ModuleStatus::Ready); // start-up is not held by the token
    Engine().Step(10);
    // No request goes out while the network is unreachable, so the waiting does not use up
    // attempts.
    EXPECT_EQ(api->Requests, 0);

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine().StepSeconds(0.1f, 60); // 6 s: ten attempts, each followed by 0.5 s
    // Ten pauses of 0.5 s take 5 s of the 6 s stepped, so an eleventh request would have had time
    // to show.
    EXPECT_EQ(api->Requests, 10);
    EXPECT_EQ(firebase.GetFirebaseTokenID(), "EmptyToken");
}

TEST_F(FirebaseModuleTest, GetRemoteConfigValueAbsentCases) {
    FirebaseModule& firebase = StartFirebase(_mock);
    ASSERT_TRUE(firebase.SetDefaultValuesForRemoteConfig(std::map<std::string, std::string>{{"k", "v"}, {"e", ""}})
                    .IsCompletedSuccessfully());
    EXPECT_EQ(firebase.GetRemoteConfigValue("k"), "v");
    // Four ways to get no value: an empty key, a key in the wrong case, a key whose stored text is
    // empty, and an unknown key. "e" was set above, yet its empty text counts as absent.
    EXPECT_FALSE(firebase.GetRemoteConfigValue("").has_value());
    EXPECT_FALSE(firebase.GetRemoteConfigValue("K").has_value());
    EXPECT_FALSE(firebase.GetRemoteConfigValue("e").has_value());
    EXPECT_FALSE(firebase.GetRemoteConfigValue("missing").has_value());

    // Absent defaults are reported through a faulted task, not by a throw at the call.
    const auto nullDefaults = firebase.SetDefaultValuesForRemoteConfig(std::nullopt);
    ASSERT_TRUE(nullDefaults.IsFaulted());
    EXPECT_EQ(::Firebase::DescribeException(nullDefaults.GetException()), "Defaults can't be NULL");
}

TEST_F(FirebaseModuleTest, ThrottledFailureTextNamesTheRemainingSeconds) {
    // The same instant serves as the base of the throttle end and as the current time, so exactly
    // 1500 ms remain and the text reads 1.5 seconds. Only the throttled text carries the time and
    // a closing line break.
    const auto now = std::chrono::system_clock::now();
    using Plinth::Modules::Firebase::FirebaseConfigStrategy;
    EXPECT_EQ(FirebaseConfigStrategy::FailureText(::Firebase::RemoteConfig::FetchFailureReason::Throttled,
                                                  now + std::chrono::milliseconds(1500), now),
              "Failed to fetch remoteConfig: Throttled. Throttle ends in 1.5 seconds\n");
    EXPECT_EQ(FirebaseConfigStrategy::FailureText(::Firebase::RemoteConfig::FetchFailureReason::Error, now, now),
              "Failed to fetch remoteConfig: Error");
}

// --- fetch cache expiration by build and device -----------------------------------------

struct CacheCase {
    const char* Name;
    Engine::RuntimePlatform Platform;
    bool DevelopmentBuild;
    bool CachingEnabled;
    std::chrono::milliseconds Expected;
};

class FirebaseConfigCacheTest : public FirebaseModuleTest, public ::testing::WithParamInterface<CacheCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam works here. The
    // function is stored now and used when SetUp builds the engine context.
    FirebaseConfigCacheTest() {
        _configure = [](Engine::EngineContextDef& def) {
            def.Platform = GetParam().Platform;
            def.Application.IsDebugBuild = GetParam().DevelopmentBuild;
        };
    }
};

TEST_P(FirebaseConfigCacheTest, ExpirationFollowsBuildAndDevice) {
    if (GetParam().CachingEnabled) {
        // The text is arbitrary: the presence of the key is what turns caching on. It is saved
        // before the module starts.
        Plinth::DataCache::SaveString(FirebaseModule::CachingEnabledPrefsKey, "no matter what");
    }
    FirebaseModule& firebase = StartFirebase(_mock);
    EXPECT_EQ(firebase.GetConfigCache(), GetParam().Expected);
    (void)firebase.FetchRemoteConfigAsync();
    // No frame is stepped after the fetch call, so the expiration has to reach the mock within the
    // call itself.
    EXPECT_EQ(_mock->GetLastCacheExpiration(), GetParam().Expected);
}

// Production gets 8 hours without the caching key. A debug build on Android gets 0, and the key
// raises that to 8 hours. The editor stays at 0 even with the key set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirebaseConfigCacheTest,
    ::testing::Values(
        CacheCase{"Production", Engine::RuntimePlatform::Android, false, false, std::chrono::hours(8)},
        CacheCase{"Editor", Engine::RuntimePlatform::LinuxEditor, false, true, std::chrono::milliseconds(0)},
        CacheCase{"DebugDevice", Engine::RuntimePlatform::Android, true, false, std::chrono::milliseconds(0)},
        CacheCase{"DebugDeviceWithCaching", Engine::RuntimePlatform::Android, true, true, std::chrono::hours(8)}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
