/*
 * Checks how the app decides whether it runs on a debug device. The table test sets up a
 * preference, the installed test app, a build option, a development build and a remote token list,
 * then starts Firebase and remote config and asks for the answer. The later tests cover a token
 * that arrives after the list was read, a start without modules and a preference store that
 * throws. The debug config is a single shared instance, so the tests that prepare remote config
 * reset it, and whether that happens before or after the fetch decides how it gets its data.
 */
#include "Plinth/Modules/Firebase/FirebaseTestSupport.h"

#include "Plinth/Modules/CrossPromo/Const.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/prefs/IPreferenceStore.h"

namespace {

using namespace FirebaseTest;
using Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig;

// One row of the decision table. The preference is optional because "not set" and 0 are separate
// inputs, though both leave the decision to the other rules.
struct DecisionCase {
    const char* Name;
    std::optional<int> DebugDisabled; ///< the "DEBUG_DISABLED" preference, when set
    bool TestAppInstalled;
    bool BuildOption;
    bool DevelopmentBuild;
    const char* RemoteTokens;         ///< the "DebugMenuConfig" value; null: none
    const char* Token;                ///< the installation token the Firebase module gets
    bool Expected;
};

class DebugDeviceDecisionTest : public ModulesTest, public ::testing::WithParamInterface<DecisionCase> {
protected:
    // The parameter is already available in the constructor, which runs before SetUp, so the build
    // flag is in place for the code that later sets up the engine with _configure.
    DebugDeviceDecisionTest() {
        _configure = [](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = GetParam().DevelopmentBuild; };
    }
};

TEST_P(DebugDeviceDecisionTest, FirstRuleThatAppliesDecides) {
    const DecisionCase& c = GetParam();
    PlinthTest::LogCapture log; // the broken record logs a warning
    if (c.DebugDisabled) {
        Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, *c.DebugDisabled);
    }
    if (c.TestAppInstalled) {
        Android::PackageManager::SetInstalledPackagesForTesting({Plinth::Modules::CrossPromo::Const::TestAppId()});
    }
    if (c.BuildOption) {
        Plinth::AppDeclinations::BuildOptions::GetBuildOptions().push_back(Plinth::AppDeclinations::BuildOption::DebugMenu);
    }
    std::string defaults = R"({"_keys": [], "_values": []})";
    if (c.RemoteTokens != nullptr) {
        // The remote value is a text that itself contains JSON. Serializing it adds the quotes and
        // escapes, so even the row with "not json" gives a valid defaults document and fails only
        // when the inner text is parsed.
        defaults = std::string(R"({"_keys": ["DebugMenuConfig"], "_values": [)") +
                   Plinth::Serialization::JsonSerializer::Serialize(std::string(c.RemoteTokens)) + "]}";
    }
    // The defaults have to be in place before remote config is created and initialized, so that
    // the first fetch can deliver them.
    UseDefaults(defaults);
    auto mock = std::make_shared<FirebaseAPIMock>();
    mock->TokenId = c.Token;
    StartFirebase(mock);
    RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
    remoteConfig.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    DebugMenuRemoteConfig::Instance().ResetForTesting(); // created after remote config is ready

    EXPECT_EQ(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(), c.Expected);
}

// The row's token comes second, so the search has to go past the first entry.
constexpr const char* Listed = R"({"EnabledDebugDeviceTokenIDs": ["other", "tok-123"]})";

// The preference wins over everything: DisabledBeatsDevelopmentBuild also has a listed token and
// still expects false. A development build needs no token at all. Tokens are compared with regard
// to case, so TOK-123 doesn't match tok-123, and a record that is broken or has no list counts as
// an empty one.
INSTANTIATE_TEST_SUITE_P(
    Rules, DebugDeviceDecisionTest,
    ::testing::Values(
        DecisionCase{"NothingApplies", std::nullopt, false, false, false, nullptr, "tok-123", false},
        DecisionCase{"DisabledBeatsTestApp", 1, true, false, false, nullptr, "tok-123", false},
        DecisionCase{"DisabledBeatsDevelopmentBuild", 1, false, false, true, Listed, "tok-123", false},
        DecisionCase{"DisabledZeroLeavesTheRules", 0, true, false, false, nullptr, "tok-123", true},
        DecisionCase{"TestAppInstalled", std::nullopt, true, false, false, nullptr, "tok-123", true},
        DecisionCase{"BuildOption", std::nullopt, false, true, false, nullptr, "tok-123", true},
        DecisionCase{"DevelopmentBuild", std::nullopt, false, false, true, nullptr, "", true},
        DecisionCase{"TokenListed", std::nullopt, false, false, false, Listed, "tok-123", true},
        DecisionCase{"TokenInOtherCase", std::nullopt, false, false, false, Listed, "TOK-123", false},
        DecisionCase{"TokenNotListed", std::nullopt, false, false, false, Listed, "tok-999", false},
        DecisionCase{"RecordWithoutList", std::nullopt, false, false, false, "{}", "tok-123", false},
        DecisionCase{"BrokenRecord", std::nullopt, false, false, false, "not json", "tok-123", false}),
    [](const auto& info) { return std::string(info.param.Name); });

class DebugMenuRemoteConfigTest : public ModulesTest {
protected:
    /// This device listed in the debug list, offline, so its token ("tok-123") comes only
    /// once the network is back; the debug config is made before remote config is ready,
    /// so it listens for the signal. Remote config is made, not yet initialized.
    RemoteConfigSystem& StartListedDeviceOffline() {
        UseDefaults(std::string(R"({"_keys": ["DebugMenuConfig"], "_values": [)") +
                    Plinth::Serialization::JsonSerializer::Serialize(std::string(Listed)) + "]}");
        auto mock = std::make_shared<FirebaseAPIMock>();
        mock->TokenId = "tok-123";
        // Has to come before Firebase starts, since the token could otherwise be there from the
        // beginning.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
        StartFirebase(mock);
        RemoteConfigSystem& remoteConfig = CreateRemoteConfig();
        DebugMenuRemoteConfig::Instance().ResetForTesting();
        return remoteConfig;
    }
};

TEST_F(DebugMenuRemoteConfigTest, ListedTokenArrivingLaterIsReportedWhenReady) {
    RemoteConfigSystem& remoteConfig = StartListedDeviceOffline();
    // Capturing starts before Initialize, so a report that comes too early is caught as well.
    PlinthTest::LogCapture log;
    remoteConfig.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    Engine().Step();
    // Proves that the list has been read, so the false answer on the next line comes from the
    // missing token and not from missing data.
    ASSERT_TRUE(DebugMenuRemoteConfig::Instance().IsValidData());
    EXPECT_FALSE(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()); // no token yet
    EXPECT_FALSE(LogHasPart(log, "DebugMenuRemoteConfig. LocalDevice Debug Status"));

    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Being online again isn't enough by itself: the token and the report that follows it arrive
    // while frames are stepped.
    Engine().Step(2);
    EXPECT_TRUE(LogHasPart(log, "DebugMenuRemoteConfig. LocalDevice Debug Status : True"));
    EXPECT_TRUE(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice());
    EXPECT_EQ(DebugMenuRemoteConfig::GetTokenId(), "tok-123");
}

TEST_F(DebugMenuRemoteConfigTest, RereadingTheListBeforeTheTokenStillReportsOnceWhenItArrives) {
    RemoteConfigSystem& remoteConfig = StartListedDeviceOffline();
    PlinthTest::LogCapture log;
    remoteConfig.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return remoteConfig.IsInitialFetchDone(); }));
    Engine().Step();
    // Taps on the settings screen's version text read the list again, each time.
    for (int tap = 0; tap < 3; ++tap) {
        // The token is still missing, so each read has a reason to wait for it. If every read
        // added a listener, the first read and three taps would give up to four reports instead of
        // one.
        DebugMenuRemoteConfig::Instance().UpdateConfigs();
    }
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine().Step(2);
    int reports = 0;
    for (const std::string& message : log.Messages()) {
        // Looks for the part before the status, so a report of either outcome is counted.
        reports += message.find("DebugMenuRemoteConfig. LocalDevice Debug Status") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1) << "one listener, however often the list was read";
}

TEST_F(DebugMenuRemoteConfigTest, WithoutModulesTheTokenIsEmpty) {
    // This test starts no Firebase module, and the token functions must cope with that instead of
    // failing.
    EXPECT_FALSE(DebugMenuRemoteConfig::IsValidToken());
    EXPECT_EQ(DebugMenuRemoteConfig::GetTokenId(), "");
    EXPECT_FALSE(DebugMenuRemoteConfig::Instance().IsLocalDebugDevice());
    DebugMenuRemoteConfig::Instance().UpdateConfigs(); // no module: nothing happens
}

// Preferences that fail on every read, as a broken store would.
class FailingStore : public Engine::IPreferenceStore {
public:
    // Writes are ignored without an error; it is the reads that throw, and those are what the
    // decision depends on.
    void Set(const std::string&, Engine::PreferenceValue) override {}
    std::optional<Engine::PreferenceValue> Get(const std::string&) const override { throw std::runtime_error("store broke"); }
    bool HasKey(const std::string&) const override { throw std::runtime_error("store broke"); }
    std::vector<std::string> GetKeys() const override { throw std::runtime_error("store broke"); }
    void DeleteKey(const std::string&) override {}
    void DeleteAll() override {}
    bool Save() override { return false; }
};

TEST_F(DebugMenuRemoteConfigTest, FailureOnTheWayIsReportedAndAnswersFalse) {
    // The store is shared by the whole process, so the original is kept and put back before the
    // expectations run.
    const auto original = Engine::PlayerPrefs::GetStore();
    Engine::PlayerPrefs::SetStore(std::make_shared<FailingStore>());
    // An installed test app would make the answer true, so a false one shows that the failed
    // preference read ended the decision before that rule could apply.
    Android::PackageManager::SetInstalledPackagesForTesting({Plinth::Modules::CrossPromo::Const::TestAppId()});
    const bool answer = DebugMenuRemoteConfig::Instance().IsLocalDebugDevice();
    Engine::PlayerPrefs::SetStore(original);

    EXPECT_FALSE(answer);
    // The exception isn't just swallowed: its message has to appear among the recorded Crashlytics
    // entries.
    EXPECT_TRUE(CrashlyticsHas(::Firebase::Crashlytics::EntryKind::Exception, "store broke"));
}

TEST(ConstTest, TestAppIdIsTheAndroidPackageInTheAndroidBuild) {
    // The other tests install whatever TestAppId returns and would pass with any id, so only this
    // one fixes the actual package name.
    EXPECT_EQ(Plinth::Modules::CrossPromo::Const::TestAppId(), "com.plinth.android.testapp");
}

} // namespace
