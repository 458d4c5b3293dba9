/*
 * Drives the share manager over a platform that records requests and holds back their answers, so
 * a test decides when a direct share succeeds or fails. A fake remote configuration supplies the
 * settings, and sharing tries the installed apps in priority order before it opens the chooser.
 * Further tests cover how messages, titles and subjects are chosen and how a new configuration
 * replaces an old one. The manager, the app lookup and the region are shared by the whole process,
 * so the fixture sets them up and restores them around each test. Region and language must be set
 * before the configuration is applied, because the priorities are derived from them at that point.
 */
#include "Plinth/Modules/Sharing/ShareManager.h"

#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemLocale.h"
#include "support/EngineTestContext.h"
#include "support/FakeDeviceApps.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Plinth::Modules::Sharing;
using Plinth::Modules::DeviceApps::DeviceApps;

// What the manager asked the platform for, in order: "whatsapp: <text>", "facebook: <text>",
// "chooser: <title>|<subject>|<message>|<priorities>". Direct shares keep their callback
// so a test answers them when it likes.
class RecordingSharePlatform final : public ISharePlatform {
public:
    // Nothing is answered from here. The nth direct share has its callback at index n of Pending,
    // which matches its index in Calls until a chooser is recorded, since a chooser adds no
    // callback.
    void Share(SharingApp app, const std::string& text, const ShareImage&, std::function<void(bool)> callback) override {
        Calls.push_back(std::string(app == SharingApp::facebook ? "facebook" : "whatsapp") + ": " + text);
        Pending.push_back(std::move(callback));
    }
    // The record puts the subject before the message, the reverse of the parameters. Priorities
    // "a" and "b" become "a,b", while an empty list leaves nothing after the last bar.
    void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                     const ShareImage&, const std::vector<std::string>& priorities) override {
        std::string joined;
        for (const auto& p : priorities) {
            joined += (joined.empty() ? "" : ",") + p;
        }
        Calls.push_back("chooser: " + title + "|" + subject + "|" + message + "|" + joined);
    }

    std::vector<std::string> Calls;
    // Callbacks stay here after they are called, which lets a test give the same answer twice.
    std::vector<std::function<void(bool)>> Pending;
};

class ShareManagerTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the fake apps can be handed over here.
    // The fixture keeps its own pointer to them, and tests change what is installed through it.
    // Region DE puts WhatsApp ahead of Messenger in the default list.
    ShareManagerTest() {
        ShareManager::Instance().Reset();
        DeviceApps::SetImplForTesting(_apps);
        Engine::SystemLocale::SetRegionOverride("DE");
    }
    // The manager was given a pointer to _remote. Resetting it in the destructor body comes before
    // the members are destroyed, so the manager is done with that pointer while it is still valid.
    ~ShareManagerTest() override {
        ShareManager::Instance().Reset();
        DeviceApps::SetImplForTesting(nullptr);
        Engine::SystemLocale::SetRegionOverride("");
    }

    /// Applies `config` (the "SharingConfig" text; empty: none) over a recording platform.
    RecordingSharePlatform& Start(const std::string& config) {
        std::map<std::string, std::string> values;
        // Without a config the key is left out of the values altogether, instead of being present
        // with unusable text.
        if (!config.empty()) {
            values[ShareManager::RemoteConfigKey] = config;
        }
        // The values go in before the manager is initialised, so the configuration is there for it
        // to apply straight away.
        _remote.Initialize(values);
        auto platform = std::make_unique<RecordingSharePlatform>();
        // Taken before ownership moves to the manager; the returned reference is usable only as
        // long as the manager keeps this platform.
        RecordingSharePlatform& raw = *platform;
        Manager().Initialize(&_remote, std::move(platform));
        return raw;
    }
    static ShareManager& Manager() { return ShareManager::Instance(); }
    // The callback refers to a local variable, so it must run before Share returns. The result is
    // the number of synchronous onShare calls.
    int ShareCounting() {
        int started = 0;
        Manager().Share(nullptr, [&] { ++started; });
        return started;
    }

    BpTest::EngineTestContext _engine;
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    std::shared_ptr<BpTest::FakeDeviceApps> _apps = std::make_shared<BpTest::FakeDeviceApps>();
};

// --- where a share goes ------------------------------------------------------------------

struct RouteCase {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* Name;
    std::string Config;
    std::string Country;
    bool Messenger;
    bool WhatsApp;
    std::string Expected; ///< the first call's prefix; empty: no call at all
};

class ShareRouteTest : public ShareManagerTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ShareRouteTest, TheFirstInstalledAppOfTheListElseTheChooser) {
    const RouteCase& c = GetParam();
    // Replaces the fixture's DE, and must do so before Start because the country decides the
    // default order when the configuration is applied.
    Engine::SystemLocale::SetRegionOverride(c.Country);
    _apps->Messenger = c.Messenger;
    _apps->WhatsApp = c.WhatsApp;
    RecordingSharePlatform& platform = Start(c.Config);
    EXPECT_EQ(ShareCounting(), 1); // onShare runs once, whatever happens
    if (c.Expected.empty()) {
        EXPECT_TRUE(platform.Calls.empty());
        return;
    }
    ASSERT_EQ(platform.Calls.size(), 1u);
    // Only the route is compared: "facebook: ..." is cut to the 8 characters of "facebook", which
    // leaves the message text to other tests.
    EXPECT_EQ(platform.Calls[0].substr(0, c.Expected.size()), c.Expected);
}

// With "{}" the default order applies: Messenger first in the US, WhatsApp first in DE. A number
// picks an app by its enum value, so "1" is WhatsApp, and in ["7","x","0"] the first two match no
// app and "0" reaches Messenger. An explicit null differs from a missing list: it leaves no
// candidates, although both apps are installed.
INSTANTIATE_TEST_SUITE_P(
    Routes, ShareRouteTest,
    ::testing::Values(RouteCase{"NoConfigSharesNothing", "", "US", true, true, ""},
                      RouteCase{"UsBothInstalledGoesToMessenger", "{}", "US", true, true, "facebook"},
                      RouteCase{"ElsewhereBothInstalledGoesToWhatsApp", "{}", "DE", true, true, "whatsapp"},
                      RouteCase{"OnlyTheSecondInstalled", "{}", "DE", true, false, "facebook"},
                      RouteCase{"NothingInstalledOpensTheChooser", "{}", "US", false, false, "chooser"},
                      RouteCase{"CapitalisedNameMatchesNothing", R"({"SharingAppPriority":["Facebook"]})", "DE", true,
                                true, "chooser"},
                      RouteCase{"MemberNumberCounts", R"({"SharingAppPriority":["1"]})", "DE", true, true, "whatsapp"},
                      RouteCase{"NumberOfNoMessengerIsNotInstalled", R"({"SharingAppPriority":["7","x","0"]})", "DE",
                                true, true, "facebook"},
                      RouteCase{"NullListOpensTheChooser", R"({"SharingAppPriority":null})", "DE", true, true,
                                "chooser"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Custom texts belong to the first attempt only. After a refusal the search goes on with the
// default message, and the chooser shows the configured title "T" and subject "S" instead of the
// custom ones.
TEST_F(ShareManagerTest, NotMadeSharesFallThroughTheListWithDefaultTextsToTheChooser) {
    _apps->Messenger = true;
    _apps->WhatsApp = true;
    RecordingSharePlatform& platform = Start(R"({"SharingPopupTitle":"T","SharingSubject":"S"})");
    int started = 0;
    Manager().Share(nullptr, [&] { ++started; }, "custom text", "custom title", "custom subject");
    ASSERT_EQ(platform.Calls, std::vector<std::string>{"whatsapp: custom text"});

    platform.Pending[0](false); // cancelled
    ASSERT_EQ(platform.Calls.size(), 2u);
    EXPECT_EQ(platform.Calls[1], "facebook: Please check this app: "); // the default text now

    platform.Pending[1](false);
    ASSERT_EQ(platform.Calls.size(), 3u);
    EXPECT_EQ(platform.Calls[2], "chooser: T|S|Please check this app: |");
    EXPECT_EQ(started, 1); // retries do not start the share again
}

// An answer counts only if it belongs to the attempt now under way. Pending[0] is the finished
// share, Pending[1] the one that was overtaken and Pending[2] the newest.
TEST_F(ShareManagerTest, AMadeShareEndsTheSearchAndRepeatedOrLateAnswersMoveNothing) {
    _apps->Messenger = true;
    _apps->WhatsApp = true;
    RecordingSharePlatform& platform = Start("{}");
    Manager().Share(nullptr);
    platform.Pending[0](true);
    EXPECT_EQ(platform.Calls.size(), 1u);

    // A second share starts while the first's answer is still out.
    Manager().Share(nullptr);
    Manager().Share(nullptr);
    ASSERT_EQ(platform.Calls.size(), 3u);
    platform.Pending[1](false); // the earlier share's late answer
    EXPECT_EQ(platform.Calls.size(), 3u);
    // This refusal starts the Messenger attempt, whose callback is Pending[3]. From then on
    // Pending[2] is out of date, so its repeat below adds no fifth call.
    platform.Pending[2](false); // the newer share's own answer moves it on
    ASSERT_EQ(platform.Calls.size(), 4u);
    EXPECT_EQ(platform.Calls[3].substr(0, 8), "facebook");
    platform.Pending[2](false); // the same answer twice
    EXPECT_EQ(platform.Calls.size(), 4u);
}

// --- the message ---------------------------------------------------------------------------

struct MessageCase {
    const char* Name;
    std::string Config;
    std::string Custom;
    // Used as an index into SharingMessages; it has no effect when the random source is not asked.
    int Picked; ///< what the random source answers
    std::string Expected;
};

class ShareMessageTest : public ShareManagerTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ShareMessageTest, CustomElsePickedElseDefaultThenTheLink) {
    const MessageCase& c = GetParam();
    Start(c.Config);
    std::vector<std::pair<int, int>> asked;
    // The source refers to locals of this test, so it must not be called after the body ends; the
    // fixture's Reset follows right after.
    Manager().SetRandomRange([&](int min, int max) {
        asked.emplace_back(min, max);
        return c.Picked;
    });
    EXPECT_EQ(Manager().CreateSharingMessage(c.Custom), c.Expected);
    // Three configured messages must be asked for as (0, 3). A case that needs no pick leaves the
    // list empty, and the loop then checks nothing.
    for (const auto& [min, max] : asked) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, static_cast<int>(Manager().GetConfig()->SharingMessages.size())); // excluded
    }
}

const std::string ThreeMessages = R"({"AppLink":"https://example.com/app","SharingMessages":["","msg_a","msg_b"]})";

// With index 2 the result is "msg_b", two line feeds and the link. When no link is configured the
// line feeds go too, so "msg_a" stands alone.
INSTANTIATE_TEST_SUITE_P(
    Messages, ShareMessageTest,
    ::testing::Values(MessageCase{"EmptyEntryKeepsTheDefault", ThreeMessages, "", 0,
                                  "Please check this app: \n\nhttps://example.com/app"},
                      MessageCase{"EntryIsItsOwnFallBack", ThreeMessages, "", 2, "msg_b\n\nhttps://example.com/app"},
                      MessageCase{"CustomWinsOverTheList", ThreeMessages, "Mine", 1, "Mine\n\nhttps://example.com/app"},
                      MessageCase{"NoLinkNoLineFeeds", R"({"SharingMessages":["msg_a"]})", "", 0, "msg_a"},
                      MessageCase{"NoConfigNoLink", "", "", 0, "Please check this app: "}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShareManagerTest, TheDefaultPickStaysInRangeAndASeededSourceRepeatsItself) {
    Start(R"({"SharingMessages":["a","b","c","d"]})");
    std::set<std::string> seen;
    // If the four messages are equally likely, the chance that 400 draws miss one is around 4 in
    // 10^50, so a failure points to the range and not to luck.
    for (int i = 0; i < 400; ++i) {
        seen.insert(Manager().CreateSharingMessage(""));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c", "d"}));

    const auto run = [&](unsigned seed) {
        // Copies of a std::function copy what it captures. Sharing the generator by pointer keeps
        // one sequence across all copies, where a generator held by value would be duplicated with
        // its state.
        auto engine = std::make_shared<std::mt19937>(seed);
        // The manager's upper bound is excluded but the distribution's is included, hence max - 1:
        // a request for (0, 4) draws from 0 to 3.
        Manager().SetRandomRange(
            [engine](int min, int max) { return std::uniform_int_distribution<int>(min, max - 1)(*engine); });
        std::string picks;
        for (int i = 0; i < 20; ++i) {
            picks += Manager().CreateSharingMessage("");
        }
        return picks;
    };
    EXPECT_EQ(run(7), run(7));
}

// --- the configuration -------------------------------------------------------------------

TEST_F(ShareManagerTest, ABrokenOrEmptyValueKeepsThePreviousConfigurationAndANewOneReplacesIt) {
    Start(R"({"AppLink":"first","SharingAppPriority":["facebook"]})");
    ASSERT_TRUE(Manager().GetConfig());
    EXPECT_EQ(Manager().GetConfig()->AppLink, "first");
    EXPECT_EQ(Manager().GetAppPriorityList(), std::vector<std::string>{"facebook"});

    // The values include a cut-off object, a number where a list belongs and an unclosed array.
    // Each is applied over the same good configuration, so every round must still find "first" and
    // its list.
    for (const std::string broken : {R"({"AppLink":)", R"({"SharingMessages":5})", "[1,2", ""}) {
        Engine::ScopedLogMute mute;
        _remote.Initialize(std::map<std::string, std::string>{{ShareManager::RemoteConfigKey, broken}});
        // New values alone do not reach the manager; this notification makes it read and apply
        // them.
        _remote.NotifyInitializationFinish();
        ASSERT_TRUE(Manager().GetConfig()) << broken;
        EXPECT_EQ(Manager().GetConfig()->AppLink, "first") << broken;
        EXPECT_EQ(Manager().GetAppPriorityList(), std::vector<std::string>{"facebook"}) << broken;
    }

    _remote.Initialize(std::map<std::string, std::string>{{ShareManager::RemoteConfigKey, R"({"AppLink":"second"})"}});
    _remote.NotifyInitializationFinish();
    EXPECT_EQ(Manager().GetConfig()->AppLink, "second");
    // The replacement is complete: the new text names no priorities, and the earlier "facebook"
    // list is not carried over.
    EXPECT_EQ(Manager().GetAppPriorityList(), (std::vector<std::string>{"whatsapp", "facebook"})); // the defaults
}

TEST_F(ShareManagerTest, TitleAndSubjectComeFromTheCustomTextThenTheConfigThenTheDefaults) {
    Start("");
    EXPECT_EQ(Manager().GetPopupTitle(""), "Share Via");
    EXPECT_EQ(Manager().GetSubject("").empty(), false); // the product name
    Start(R"({"SharingPopupTitle":"title_key","SharingSubject":"subject_key"})");
    EXPECT_EQ(Manager().GetPopupTitle(""), "title_key");
    EXPECT_EQ(Manager().GetPopupTitle("Mine"), "Mine");
    EXPECT_EQ(Manager().GetSubject(""), "subject_key");
    EXPECT_EQ(Manager().GetSubject("Mine"), "Mine");
}

struct CountryCase {
    Engine::SystemLanguage Language;
    // Raw JSON spliced into the configuration text, so it has to be a valid array by itself.
    std::string Configs;
    std::vector<std::string> Expected;
};

class ShareCountryTest : public ShareManagerTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(ShareCountryTest, TheLanguagePatternElseTheDefaultEntry) {
    const CountryCase& c = GetParam();
    Engine::Application::SetSystemLanguage(c.Language);
    Start(R"({"CountryConfigs":)" + c.Configs + "}");
    // Unlike the app priority list, this one has no built-in default: when no entry applies it is
    // empty.
    EXPECT_EQ(Manager().GetPriorityList(), c.Expected);
}

// "Port" is found within "Portuguese", so that language gets "p"; German does not contain it and
// falls to the "Default" entry with "d".
const std::string PortThenDefault =
    R"([{"SystemLangPattern":"Port","SharingAppPriority":["p"]},{"SystemLangPattern":"Default","SharingAppPriority":["d"]}])";

// In the third case "n" stands first and yet "e" is taken, so a matching pattern beats a default
// entry whatever their order.
INSTANTIATE_TEST_SUITE_P(
    Countries, ShareCountryTest,
    ::testing::Values(CountryCase{Engine::SystemLanguage::Portuguese, PortThenDefault, {"p"}},
                      CountryCase{Engine::SystemLanguage::German, PortThenDefault, {"d"}},
                      // a null pattern is only a default; an empty one matches every language
                      CountryCase{Engine::SystemLanguage::German,
                                  R"([{"SharingAppPriority":["n"]},{"SystemLangPattern":"","SharingAppPriority":["e"]}])",
                                  {"e"}},
                      CountryCase{Engine::SystemLanguage::German,
                                  R"([{"SystemLangPattern":"port","SharingAppPriority":["p"]}])", {}},
                      CountryCase{Engine::SystemLanguage::German, "[]", {}}));

} // namespace
