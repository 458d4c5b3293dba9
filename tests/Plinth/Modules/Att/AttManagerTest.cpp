/*
 * Drives the tracking-permission manager with scripted popups, a fake remote config and several
 * providers, and checks its events, module status and cached value. A case calls StartEngine, then
 * stores any player or cache records, and then calls Start, which subscribes and initialises the
 * manager. Both manager events are written to one list, so a single comparison proves content and
 * order. With the Android and test providers the outcome is there when Start returns; the iOS
 * provider needs a wait for its system thread and then an engine step.
 */
#include "Plinth/Modules/Att/AttManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/DataCacheLite.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Att/AndroidAttProvider.h"
#include "Plinth/Modules/Att/IosAttProvider.h"
#include "Plinth/Modules/Att/TestAttProvider.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "support/EngineTestContext.h"
#include "platform/sdk/ios/TrackingAuthorization.h"
#include "support/ScriptedNativePopups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace AttManagerTest {

using namespace std::chrono_literals;
using Plinth::DataCache;
using Plinth::DataCacheLite;
using Plinth::EventManager;
using Plinth::ModuleStatus;
using Plinth::ThreadManager;
using Plinth::Modules::Att::AttManager;
using Plinth::Modules::Att::AttManagerDependencyHandler;
using Plinth::Modules::Att::AttStatus;
using Plinth::Modules::Att::IosAttProvider;
using Plinth::Modules::Att::TestAttProvider;
using Plinth::Modules::NativePopups::NativePopups;
using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;

// One engine per case; the platform is Android unless the case asks for iOS.
class AttManagerTest : public ::testing::Test {
protected:
    void SetUp() override { DataCache::SetStorage(nullptr); }
    // The popups instance and the system status are static, so an answer given in one case would
    // otherwise leak into the next.
    void TearDown() override {
        NativePopups::SetInstance(nullptr);
        Ios::TrackingAuthorization::SetStatus(Ios::TrackingAuthorizationStatus::NotDetermined);
    }

    // May be called more than once in a test; each call gives a new engine and a new popup script
    // with nothing open.
    void StartEngine(bool ios) {
        // The old engine has to go first: the assignment alone would build the new one while the
        // old one was still alive.
        _engine.reset();
        _engine = std::make_unique<BpTest::EngineTestContext>([ios](Engine::EngineContextDef& def) {
            if (ios) {
                def.Platform = Engine::RuntimePlatform::IPhonePlayer;
            }
        });
        ThreadManager::Create();
        _popups = std::make_shared<BpTest::ScriptedNativePopups>();
        NativePopups::SetInstance(_popups);
    }
    /// A returning player: the custom events library stored its record in an earlier run.
    static void MarkReturningPlayer() {
        // Has to be stored before Start, because Initialize already decides whether this player is
        // asked.
        DataCacheLite::SaveString(Plinth::Modules::CustomEvents::CustomEventLib::DataKey, "{}");
    }

    // With no provider given, the manager picks one by platform. The reference returned is not
    // owned by the fixture.
    AttManager& Start(std::shared_ptr<Plinth::Modules::Att::IAttProvider> provider = nullptr) {
        AttManager* manager = AttManager::CreateInstance();
        // Both subscriptions come before Initialize, since a provider may finish inside that call
        // and its events would be missed.
        _shown = manager->OnAttShown().Subscribe([this] { _events.push_back("shown"); });
        // The number is the enum value: 0 is Disabled, 1 is Accepted and 2 is Declined.
        _changed = manager->OnAttStatusChanged().Subscribe(
            [this](AttStatus status) { _events.push_back("status " + std::to_string(static_cast<int>(status))); });
        // The fake config is passed by address, so a fetch that a test simulates later still
        // reaches the manager.
        manager->Initialize(&_remote, EventManager::Instance(), std::move(provider));
        return *manager;
    }

    std::unique_ptr<BpTest::EngineTestContext> _engine;
    std::shared_ptr<BpTest::ScriptedNativePopups> _popups;
    RemoteConfigSystemFake _remote;
    std::vector<std::string> _events;
    Engine::Subscription _shown;
    Engine::Subscription _changed;
};

TEST_F(AttManagerTest, AndroidFinishesDisabledDuringInitializeWithoutAPrompt) {
    StartEngine(false);
    AttManager& manager = Start();
    // The status change is already recorded without an engine step, and no "shown" came with it.
    EXPECT_EQ(_events, (std::vector<std::string>{"status 0"}));
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(manager.CurrentAttStatus(), AttStatus::Disabled);
    EXPECT_EQ(manager.ProviderVersion(), "AndroidAttProvider");
    EXPECT_TRUE(_popups->Open.empty());
}

TEST_F(AttManagerTest, IosPicksThePromptProvider) {
    StartEngine(true);
    AttManager& manager = Start();
    EXPECT_EQ(manager.ProviderVersion(), "IosAttProvider");
    // No status entry yet: the popup is open and the module waits for the player's answer.
    EXPECT_EQ(_events, (std::vector<std::string>{"shown"}));
    ASSERT_EQ(_popups->Open.size(), 1u);
    EXPECT_EQ(_popups->Open[0].Positive, IosAttProvider::AllowButton);
    EXPECT_EQ(_popups->Open[0].Negative, IosAttProvider::DenyButton);
}

// The answer goes through the system's own thread: nothing changes until the main thread
// drains the queue. The install is then never asked again.
TEST_F(AttManagerTest, IosAnswersLaterOnTheMainThreadAndAsksOncePerInstall) {
    // Both answers run through the full path, each with its own engine, inside one fixture.
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allow" : "deny");
        StartEngine(true);
        // The test makes the provider itself so that it keeps a handle for WaitForSystemThread.
        auto provider = std::make_shared<IosAttProvider>();
        AttManager& manager = Start(provider);
        ASSERT_EQ(_popups->Open.size(), 1u);
        EXPECT_EQ(manager.GetStatus(), ModuleStatus::Initializing);

        _popups->Press(allow);
        // After this wait the system has its answer, so the Initializing check below shows that
        // the manager is held back by the queue and not by a slow thread.
        ASSERT_TRUE(provider->WaitForSystemThread(5s));
        EXPECT_EQ(manager.GetStatus(), ModuleStatus::Initializing) << "queued for the main thread";
        EXPECT_EQ(Ios::TrackingAuthorization::GetStatus(), allow ? Ios::TrackingAuthorizationStatus::Authorized
                                                                 : Ios::TrackingAuthorizationStatus::Denied)
            << "the system's status, which waiting SDKs read";
        EXPECT_EQ(_events, (std::vector<std::string>{"shown"}));
        _engine->Step();
        EXPECT_EQ(_events, (std::vector<std::string>{"shown", allow ? "status 1" : "status 2"}));
        EXPECT_EQ(manager.CurrentAttStatus(), allow ? AttStatus::Accepted : AttStatus::Declined);
        EXPECT_EQ(manager.GetStatus(), ModuleStatus::Ready);

        // A second provider in the same engine stands for the next launch. IsAttAccepted is true
        // after the deny pass too, so here it means that nothing is left to ask, not that tracking
        // was allowed.
        IosAttProvider nextRun;
        nextRun.Initialize(false, true);
        EXPECT_TRUE(nextRun.IsAttAccepted()) << "asked already: no need next time";
        // The list belongs to the fixture and survives StartEngine, so the second pass would
        // otherwise begin with the entries of the first.
        _events.clear();
    }
}

TEST_F(AttManagerTest, IosWithoutPopupsCountsAsDeclinedInsteadOfWaitingForever) {
    StartEngine(true);
    // Must follow StartEngine, which installs the scripted popups.
    NativePopups::SetInstance(nullptr);
    auto provider = std::make_shared<IosAttProvider>();
    AttManager& manager = Start(provider);
    // Even with no popup the answer takes the route over the system thread and the main-thread
    // queue, so both the wait and the step are needed.
    ASSERT_TRUE(provider->WaitForSystemThread(5s));
    _engine->Step();
    EXPECT_EQ(manager.CurrentAttStatus(), AttStatus::Declined);
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Ready);
}

TEST_F(AttManagerTest, AProviderAnsweringInsideShowFinishesBeforeShownIsRaised) {
    StartEngine(false);
    // A static switch that the provider reads while showing, so it is set before Start. A listener
    // can therefore hear "status 2" before "shown" and must not rely on the usual order.
    TestAttProvider::AcceptAttOnShow = false;
    Start(std::make_shared<TestAttProvider>());
    EXPECT_EQ(_events, (std::vector<std::string>{"status 2", "shown"}));
}

// A returning player is judged by the cached remote value; a new player is always asked.
struct ReturningCase {
    const char* Name;
    bool Returning;
    const char* Cached;        ///< the stored "AttCachedValue" JSON; nullptr: none
    const char* RemoteAtStart; ///< "att_config" already fetched at start-up; nullptr: not yet
    // Seen through the status: the test provider accepts on show, so an asked player ends as
    // Accepted and one not asked as Disabled.
    bool Asked;
    const char* CachedAfter; ///< the cache once start-up read the value
};

class AttReturningPlayerTest : public AttManagerTest, public ::testing::WithParamInterface<ReturningCase> {};

TEST_P(AttReturningPlayerTest, PromptFollowsTheCachedValue) {
    const ReturningCase& c = GetParam();
    StartEngine(false);
    // Player record, cache and remote value are all put in place before Start, because the
    // decision falls inside Initialize.
    if (c.Returning) {
        MarkReturningPlayer();
    }
    if (c.Cached != nullptr) {
        DataCache::SaveString(AttManagerDependencyHandler::CachedValueKey, c.Cached);
    }
    if (c.RemoteAtStart != nullptr) {
        // Filling the fake and announcing the end of its initialisation makes the value count as
        // fetched before the manager starts.
        _remote.Initialize(std::map<std::string, std::string>{{"att_config", c.RemoteAtStart}});
        _remote.NotifyInitializationFinish();
    }
    TestAttProvider::AcceptAttOnShow = true;
    AttManager& manager = Start(std::make_shared<TestAttProvider>());
    EXPECT_EQ(manager.CurrentAttStatus(), c.Asked ? AttStatus::Accepted : AttStatus::Disabled);
    // A missing entry is compared as the text "none".
    EXPECT_EQ(DataCache::LoadString(AttManagerDependencyHandler::CachedValueKey).value_or("none"), c.CachedAfter);
}

// A new player is asked although the cache says false. In FetchedBeforeStartUp the cache says true
// and the fetched value false: the fetched value wins, the player is not asked and the cache is
// rewritten to false. A fetched config without ShowForOldUsers counts as true. An unreadable cache
// acts like a missing one for a returning player, so there is no prompt, and its text is left as
// it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttReturningPlayerTest,
    ::testing::Values(
        ReturningCase{"NewPlayer", false, R"({"RemoteConfigValue":false})", nullptr, true,
                      R"({"RemoteConfigValue":false})"},
        ReturningCase{"ReturningNoCache", true, nullptr, nullptr, false, "none"},
        ReturningCase{"ReturningCachedFalse", true, R"({"RemoteConfigValue":false})", nullptr, false,
                      R"({"RemoteConfigValue":false})"},
        ReturningCase{"ReturningCachedTrue", true, R"({"RemoteConfigValue":true})", nullptr, true,
                      R"({"RemoteConfigValue":true})"},
        ReturningCase{"FetchedBeforeStartUp", true, R"({"RemoteConfigValue":true})", R"({"ShowForOldUsers":false})",
                      false, R"({"RemoteConfigValue":false})"},
        ReturningCase{"MissingValueMeansAsk", true, nullptr, R"("")", true, R"({"RemoteConfigValue":true})"},
        ReturningCase{"CacheUnreadable", true, "not json", nullptr, false, "not json"}),
    [](const ::testing::TestParamInfo<ReturningCase>& info) { return std::string(info.param.Name); });

TEST_F(AttManagerTest, ALaterFetchUpdatesTheCache) {
    StartEngine(false);
    MarkReturningPlayer();
    // The Android provider finishes at once as Disabled, yet the manager goes on listening for the
    // remote config.
    Start();
    EXPECT_FALSE(DataCache::HasData(AttManagerDependencyHandler::CachedValueKey));
    _remote.Initialize(std::map<std::string, std::string>{{"att_config", R"({"ShowForOldUsers":true})"}});
    _remote.NotifyInitializationFinish();
    // The decision of this run is already made; the stored true is what makes the next start ask,
    // as in the ReturningCachedTrue case.
    EXPECT_EQ(DataCache::LoadString(AttManagerDependencyHandler::CachedValueKey), R"({"RemoteConfigValue":true})");
}

} // namespace AttManagerTest
