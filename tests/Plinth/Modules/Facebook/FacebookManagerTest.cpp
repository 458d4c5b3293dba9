// The Facebook manager against a recording client: start-up paths, consent switches and
// the app-event queue.
#include "Plinth/Modules/Facebook/FacebookManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/EngineTestContext.h"
#include "../../PlinthTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FacebookManagerTest {

using Plinth::DataCache;
using Plinth::ModuleStatus;
using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Facebook::AppEventParameters;
using Plinth::Modules::Facebook::FacebookManager;
using Plinth::Modules::Facebook::IFacebookAPI;

// Plays the Facebook client and records what the manager asks of it. Calls keeps init, activation
// and auto-logging in one ordered list; events and the two consent switches go to lists of their
// own, so their order relative to Calls is not recorded.
class RecordingFacebookAPI final : public IFacebookAPI {
public:
    struct Sent {
        std::string Name;
        std::optional<AppEventParameters> Parameters;
    };

    bool Initialized = false;
    // Copied into Initialized when the init callback runs; false plays a client that finishes
    // starting but is not initialized.
    bool InitSucceeds = true;
    // True completes Init inside the call itself. False holds the callback until the test calls
    // Answer, which makes the Initializing state observable.
    bool AnswersAtOnce = true;
    std::function<void()> PendingCallback;
    std::set<std::string> Refused; ///< event names the client throws on
    std::vector<std::string> Calls;
    std::vector<Sent> Events;
    std::vector<bool> Tracking;
    std::vector<bool> IdCollection;

    bool IsInitialized() override { return Initialized; }
    void Init(std::function<void()> onInitComplete) override {
        Calls.push_back("init");
        // The completion callback carries no result, so the outcome shows only through
        // IsInitialized. Initialized therefore has to be set before onInitComplete runs.
        PendingCallback = [this, onInitComplete] {
            Initialized = InitSucceeds;
            onInitComplete();
        };
        if (AnswersAtOnce) {
            Answer();
        }
    }
    void Answer() {
        // The member is emptied before the call, so a second Answer does nothing, and the local
        // copy keeps the callback alive while it runs.
        auto callback = std::exchange(PendingCallback, nullptr);
        if (callback) {
            callback();
        }
    }
    void ActivateApp() override { Calls.push_back("activate"); }
    void SetAutoLogAppEventsEnabled(bool enabled) override { Calls.push_back(enabled ? "autolog on" : "autolog off"); }
    void SetAdvertiserTrackingEnabled(bool enabled) override { Tracking.push_back(enabled); }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override { IdCollection.push_back(enabled); }
    // A refused name throws before anything is recorded, so Events holds just the accepted events.
    // The optional number is ignored and cannot be checked through Events.
    void LogAppEvent(const std::string& name, std::optional<float>, const std::optional<AppEventParameters>& parameters) override {
        if (Refused.contains(name)) {
            throw std::runtime_error("refused " + name);
        }
        Events.push_back({name, parameters});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : Events) {
            names.push_back(event.Name);
        }
        return names;
    }
};

class FacebookManagerTest : public ::testing::Test {
protected:
    // Runs after the members are built, so the engine context already exists when these static
    // services are reset. Clearing the crash log matters because the helpers below search all its
    // recent entries.
    void SetUp() override {
        DataCache::SetStorage(nullptr);
        Firebase::Crashlytics::Clear();
        ConsentManager::Initialize();
    }

    // Makes the manager without initializing it, for tests that queue events before the stored
    // record is read. Start goes on to Initialize with the recording client.
    FacebookManager& Create() {
        FacebookManager* manager = FacebookManager::CreateInstance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    FacebookManager& Start() {
        FacebookManager& manager = Create();
        manager.Initialize(_api);
        return manager;
    }
    // Matches part of the type name, so a qualified name is found too, and looks at exception
    // entries only. CrashLogHasLine instead needs the whole text to be equal, in an entry of any
    // kind.
    bool CrashLogHas(const std::string& exceptionType) const {
        const auto entries = Firebase::Crashlytics::GetRecentEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
            return e.Kind == Firebase::Crashlytics::EntryKind::Exception && e.ExceptionType.find(exceptionType) != std::string::npos;
        });
    }
    bool CrashLogHasLine(const std::string& line) const {
        const auto entries = Firebase::Crashlytics::GetRecentEntries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.Text == line; });
    }

    BpTest::EngineTestContext _engine;
    // Shared with the manager, so a test can change the client's behaviour and read its records
    // while the manager is using it.
    std::shared_ptr<RecordingFacebookAPI> _api = std::make_shared<RecordingFacebookAPI>();
};

TEST_F(FacebookManagerTest, InitializationThatEndsInTheCallbackFollowsTheTargetedAdsConsent) {
    _api->AnswersAtOnce = false;
    FacebookManager& manager = Start();
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Initializing);
    // Consent is not passed on while the client is still starting; the first value arrives only
    // after Answer.
    EXPECT_TRUE(_api->Tracking.empty());

    _api->Answer();
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(_api->Calls, (std::vector<std::string>{"init", "activate", "autolog on"}));
    EXPECT_TRUE(CrashLogHasLine("FB init SUCCESS"));
    // Read from the consent manager rather than assumed, so the check holds whatever the initial
    // consent is. Exactly one value is expected, sent when initialization completes.
    const bool consent = ConsentManager::TargetedAds().IsConsentGiven();
    EXPECT_EQ(_api->Tracking, std::vector<bool>{consent});

    // Giving consent first makes the withdrawal a real change whatever state the test started
    // from.
    ConsentManager::TargetedAds().GiveConsent();
    ConsentManager::TargetedAds().WithdrawConsent();
    EXPECT_EQ(_api->Tracking.back(), false);
    EXPECT_EQ(_api->IdCollection.back(), false);
    ConsentManager::TargetedAds().GiveConsent();
    EXPECT_EQ(_api->Tracking.back(), true);
    EXPECT_EQ(_api->IdCollection.back(), true);
    // Equal sizes show that the two switches are set together: neither is ever sent without the
    // other.
    EXPECT_EQ(_api->Tracking.size(), _api->IdCollection.size());
}

TEST_F(FacebookManagerTest, AnAlreadyInitializedClientIsOnlyActivated) {
    _api->Initialized = true;
    FacebookManager& manager = Start();
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Ready);
    // No init and no auto-logging call: a client that is initialized already goes straight to
    // activation, and the manager is Ready without waiting for a callback.
    EXPECT_EQ(_api->Calls, std::vector<std::string>{"activate"});

    ConsentManager::TargetedAds().GiveConsent();
    ConsentManager::TargetedAds().WithdrawConsent();
    EXPECT_TRUE(_api->Tracking.empty()) << "nothing follows consent on this path";
}

TEST_F(FacebookManagerTest, AFailedInitializationIsAnErrorReportedToTheCrashLog) {
    _api->InitSucceeds = false;
    FacebookManager& manager = Start();
    EXPECT_EQ(manager.GetStatus(), ModuleStatus::Error);
    EXPECT_TRUE(CrashLogHas("FacebookInitFailureException"));

    // The Error status does not stop the queue; an event logged after the failed start still goes
    // out on the next frame.
    manager.LogAppEvent("still_sent");
    _engine.Step();
    EXPECT_EQ(_api->Names(), std::vector<std::string>{"still_sent"});
}

TEST_F(FacebookManagerTest, ASecondInitializeDoesNothing) {
    FacebookManager& manager = Start();
    manager.Initialize(_api);
    // The overload without a client is ignored as well, so it cannot replace the client given
    // first.
    manager.Initialize();
    EXPECT_EQ(std::count(_api->Calls.begin(), _api->Calls.end(), "init"), 1);
}

TEST_F(FacebookManagerTest, EventsOfAFrameAreSentInOrderOnceAndLeaveTheQueue) {
    FacebookManager& manager = Start();
    manager.LogAppEvent("first");
    manager.LogAppEvent("second", AppEventParameters{{"score", 12}, {"mode", "classic"}, {"ratio", 0.5}});
    manager.LogAppEvent("empty", AppEventParameters{});
    EXPECT_TRUE(_api->Events.empty()) << "sent on the next frame";

    _engine.Step();
    ASSERT_EQ(_api->Names(), (std::vector<std::string>{"first", "second", "empty"}));
    // An event without parameters and one with an empty parameter map stay distinct through the
    // queue: "first" arrives with no map, "empty" with a map that has no entries.
    EXPECT_FALSE(_api->Events[0].Parameters.has_value());
    ASSERT_TRUE(_api->Events[1].Parameters.has_value());
    EXPECT_EQ(_api->Events[1].Parameters->at("score"), Plinth::Modules::Facebook::AppEventValue(12));
    EXPECT_EQ(_api->Events[1].Parameters->at("mode"), Plinth::Modules::Facebook::AppEventValue("classic"));
    ASSERT_TRUE(_api->Events[2].Parameters.has_value());
    EXPECT_TRUE(_api->Events[2].Parameters->empty());
    EXPECT_TRUE(manager.GetData().EventsQueue.empty());
    // The stored record is checked as well as the one in memory. If the sent events stayed in it,
    // the next start would send them again.
    const auto stored = FacebookManager::LoadData();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->EventsQueue.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FacebookManager::VersionPrefs), FacebookManager::CurrentVersion);

    _engine.Step(3);
    EXPECT_EQ(_api->Events.size(), 3u) << "nothing is sent twice";
}

TEST_F(FacebookManagerTest, AnEventTheClientKeepsRefusingIsParkedWithoutHoldingOthersBack) {
    _api->Refused = {"broken"};
    FacebookManager& manager = Start();
    PlinthTest::LogCapture log;
    manager.LogAppEvent("before");
    manager.LogAppEvent("broken");
    manager.LogAppEvent("after");

    _engine.Step();
    // The refusal of "broken" does not end the pass: "after" is sent in the same frame, and only
    // the refused event stays queued.
    EXPECT_EQ(_api->Names(), (std::vector<std::string>{"before", "after"}));
    ASSERT_EQ(manager.GetData().EventsQueue.size(), 1u);
    EXPECT_EQ(manager.GetData().EventsQueue[0].Name, "broken");

    // The Step above was the first try, so MaxSendTries - 1 more frames reach the limit: with the
    // 3 tries named in the log line, 1 + 2. "later" is logged after that and must still get
    // through.
    _engine.Step(FacebookManager::MaxSendTries - 1);
    manager.LogAppEvent("later");
    _engine.Step(3);
    EXPECT_EQ(_api->Names(), (std::vector<std::string>{"before", "after", "later"})) << "none sent twice";
    EXPECT_TRUE(manager.GetData().EventsQueue.empty());
    ASSERT_EQ(manager.GetData().ParkedEvents.size(), 1u);
    EXPECT_TRUE(log.Contains("[FacebookManager] App event \"broken\" refused 3 times, parked until the next start: "
                             "refused broken"));
    const auto stored = FacebookManager::LoadData();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->ParkedEvents.size(), 1u) << "kept in the record";
    EXPECT_EQ(stored->ParkedEvents[0].Name, "broken");
}

// The next start: stored and parked events go first, then those queued before the record
// was read.
TEST_F(FacebookManagerTest, EventsQueuedBeforeTheStoredQueueIsReadAreKeptBehindIt) {
    // Writes the record a previous run would have left, with one event still queued and one
    // parked, before the manager exists.
    FacebookManager::Data stored;
    stored.EventsQueue.push_back({"stored", std::nullopt, AppEventParameters{{"level", 3}}});
    stored.ParkedEvents.push_back({"parked", std::nullopt, std::nullopt});
    FacebookManager::SaveData(stored);

    FacebookManager& manager = Create();
    manager.LogAppEvent("early");
    // A frame passes with "early" waiting. Sending it now would put it ahead of the stored events.
    _engine.Step();
    EXPECT_TRUE(_api->Events.empty()) << "nothing is sent before the stored queue is read";

    manager.Initialize(_api);
    _engine.Step();
    ASSERT_EQ(_api->Names(), (std::vector<std::string>{"stored", "parked", "early"}));
    EXPECT_EQ(_api->Events[0].Parameters->at("level"), Plinth::Modules::Facebook::AppEventValue(3));
    // Parked events get a new try at this start and leave the record once accepted.
    EXPECT_TRUE(FacebookManager::LoadData()->ParkedEvents.empty());
}

TEST_F(FacebookManagerTest, AnUnreadableStoredQueueIsReportedAndEarlyEventsStay) {
    // Valid JSON with the wrong shape: a number stands where the list of events belongs, so
    // loading fails on the content and not on the syntax.
    DataCache::SaveString(FacebookManager::DataId, "{\"EventsQueue\":7}");
    FacebookManager& manager = Create();
    // Queued before Initialize so that the failed load has something to lose; the event must
    // survive it and be sent on the next frame.
    manager.LogAppEvent("early");
    PlinthTest::LogCapture log;
    manager.Initialize(_api);
    EXPECT_TRUE(CrashLogHas("FacebookLoadDataFailureException"));

    _engine.Step();
    EXPECT_EQ(_api->Names(), std::vector<std::string>{"early"});
    EXPECT_TRUE(FacebookManager::LoadData()->EventsQueue.empty()) << "the bad record is replaced by a good one";
}

} // namespace FacebookManagerTest
