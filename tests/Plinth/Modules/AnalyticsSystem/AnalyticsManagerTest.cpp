// The analytics pipeline: the group filter, lower-cased names, providers kept apart from
// each other's failures, and the bounded wait that decides the manager's status.
#include "AnalyticsTestSupport.h"

#include "Plinth/Modules/AnalyticsSystem/AnalyticsRemoteConfig.h"
#include "Plinth/Modules/AnalyticsSystem/FacebookProvider.h"
#include "Plinth/Modules/AnalyticsSystem/FirebaseProvider.h"
#include "Plinth/Modules/AnalyticsSystem/Manager.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"

namespace {

using namespace AnalyticsTest;
using AS::Manager;
using AS::Parameter;
using AS::Parameters;
using Plinth::ModuleStatus;

/// A monotonic clock the test moves by hand.
struct HandClock {
    // Shared, so that the time function handed to a manager keeps the counter alive by itself, and
    // atomic, because the waiting code may read it on another thread while the test advances it.
    std::shared_ptr<std::atomic<std::int64_t>> Ms = std::make_shared<std::atomic<std::int64_t>>(0);
    // The poll interval is real time, one millisecond, but the time-out is measured on the
    // hand-moved counter. A wait therefore keeps polling without ever expiring until the test
    // calls Advance.
    AS::ProviderWaitSettings Settings(std::chrono::milliseconds timeout = std::chrono::seconds(15)) const {
        return {std::chrono::milliseconds(1), timeout, [ms = Ms] {
                    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms->load()));
                }};
    }
    // Can be const because it changes the shared counter and not the pointer to it.
    void Advance(std::chrono::milliseconds by) const { Ms->fetch_add(by.count()); }
};

/// Remote configuration whose reader throws on a value that does not parse, as the real one does.
class StrictRemoteConfig final : public Plinth::Modules::RemoteConfig::RemoteConfigSystemFake {
protected:
    // False makes the fake throw on a malformed value, which the group filter then has to survive.
    bool ReportsBadValuesAsAbsent() const override { return false; }
};

class AnalyticsManagerTest : public Fixture {
protected:
    // Builds a manager directly, without the facade, so a test can choose providers, waiting time
    // and configuration. Construction also starts the providers, so anything a provider should do
    // at start-up must be set before this call. The empty last member of the default wait means
    // that no hand-moved clock is supplied.
    std::unique_ptr<Manager> Make(std::vector<std::shared_ptr<AS::IProvider>> providers,
                                  AS::ProviderWaitSettings wait = {std::chrono::milliseconds(1), std::chrono::seconds(10), {}},
                                  AS::AnalyticsConfig config = {}) {
        // Each call makes a new filter on the same remote configuration, and the manager shares
        // it. It has no list until the configuration is announced.
        _filter = std::make_shared<AS::RemoteConfig>(&_strict);
        return std::make_unique<Manager>("user-1", config, _filter, std::move(providers), std::move(wait));
    }
    void AnnounceRemote(const std::string& json) {
        // The values are put in place before listeners are told, so whoever reads on the
        // notification finds the new text.
        _strict.Initialize(json);
        _strict.NotifyInitializationFinish();
    }
    // Declared before the filter, which holds its address, so it is destroyed after the fixture's
    // own reference to that filter is gone.
    StrictRemoteConfig _strict;
    std::shared_ptr<AS::RemoteConfig> _filter;
};

TEST_F(AnalyticsManagerTest, IgnoredGroupsAreDroppedExactlyAndOnlyOnceTheListWasRead) {
    auto recorder = std::make_shared<RecordingProvider>();
    auto manager = Make({recorder});
    // No list has been read yet, so even a group that is about to be ignored gets through.
    manager->SendEvent("ads_rewarded", "before_the_list");
    AnnounceRemote(R"({"analytics_config": {"IgnoreGroups": ["ads_rewarded", "Game"]}})");

    struct Case {
        const char* Group;
        bool Sent;
    };
    const Case cases[] = {
        {"ads_rewarded", false}, // listed
        {"game", true},          // listed only with another letter case
        {"ads", true},
        {"auto_tracker", true},
    };
    for (const auto& c : cases) {
        manager->SendEvent(c.Group, std::string("e_") + c.Group);
    }
    // Grows to before_the_list, e_game, e_ads, e_auto_tracker. Comparing the full list also proves
    // that e_ads_rewarded is missing.
    std::vector<std::string> expected{"before_the_list"};
    for (const auto& c : cases) {
        if (c.Sent) {
            expected.push_back(std::string("e_") + c.Group);
        }
    }
    EXPECT_EQ(recorder->Names(), expected);

    // A value that does not parse keeps the list read before.
    _strict.Initialize(std::map<std::string, std::string>{{"analytics_config", "{not json"}});
    _strict.NotifyInitializationFinish();
    // Dropped by the earlier list, so the last recorded name is still e_auto_tracker. Had the bad
    // value emptied the list, this event would have come last.
    manager->SendEvent("ads_rewarded", "still_ignored");
    EXPECT_EQ(recorder->Names().back(), "e_auto_tracker");
}

TEST_F(AnalyticsManagerTest, EventAndPropertyNamesAreLowerCasedButParameterNamesAndValuesAreNot) {
    auto recorder = std::make_shared<RecordingProvider>();
    auto manager = Make({recorder});
    // Only the event name changes, to brask_game_start. The group stays "Game", which matters
    // because the filter compares groups by exact case. The whole number is recorded as "#7".
    manager->SendEvent("Game", "Brask_GAME_Start", Parameters{Parameter("Score", std::int64_t{7}), Parameter("Mode", "Mode_1")});
    manager->SetUserProperty("Brask_Notification_Permission", "True");
    ASSERT_EQ(recorder->Events.size(), 1u);
    EXPECT_EQ(recorder->Events[0], (SentEvent{"Game", "brask_game_start", {"Score=#7", "Mode=Mode_1"}, true}));
    EXPECT_EQ(recorder->Properties, std::vector<std::string>{"brask_notification_permission=True"});
}

TEST_F(AnalyticsManagerTest, AFailingProviderNeitherStopsTheOthersNorIsRetried) {
    auto failing = std::make_shared<RecordingProvider>();
    failing->ThrowOnSend = true;
    auto recorder = std::make_shared<RecordingProvider>();
    // The failing provider comes first, so an exception that escaped would keep the recorder from
    // getting anything.
    auto manager = Make({failing, recorder, recorder}); // given twice, kept once
    EXPECT_EQ(manager->GetProviders().size(), 2u);
    manager->SendEvent("game", "one");
    manager->SetUserProperty("p", "v");
    EXPECT_EQ(recorder->Names(), std::vector<std::string>{"one"});
    EXPECT_EQ(recorder->Properties, std::vector<std::string>{"p=v"});
    // The count covers successful sends only; an attempt that threw leaves it at 0.
    EXPECT_EQ(failing->EventsSentCount(), 0);
}

TEST_F(AnalyticsManagerTest, FirebaseRefusesAParameterWithoutValueWhileFacebookSendsItAsAFailureMark) {
    auto* facebook = Plinth::Modules::Facebook::FacebookManager::CreateInstance();
    ASSERT_NE(facebook, nullptr);
    auto firebase = std::make_shared<AS::FirebaseProvider>();
    auto facebookProvider = std::make_shared<AS::FacebookProvider>(facebook);
    auto manager = Make({firebase, facebookProvider});
    ASSERT_TRUE(WaitUntil([&] { return manager->Inited(); }));

    // One parameter without a value makes Firebase refuse the whole event, "a" included. Facebook
    // still sends it, with a fixed text in place of the missing value.
    manager->SendEvent("game", "broken", Parameters{Parameter("a", "x"), Parameter::WithoutValue("b")});
    // A repeated name is no error for Firebase, which receives both values, while Facebook keeps
    // the first and drops "second".
    manager->SendEvent("game", "twice", Parameters{Parameter("a", "first"), Parameter("a", "second")});

    EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::GetRecentEventNames(), std::vector<std::string>{"twice"});
    const auto entries = ::Firebase::Analytics::FirebaseAnalytics::GetRecentEntries();
    EXPECT_EQ(entries.back().Parameters.size(), 2u) << "Firebase takes both values of a repeated name";
    EXPECT_EQ(firebase->EventsSentCount(), 1);
    EXPECT_EQ(_outside->Calls, (std::vector<std::string>{"facebook broken a=x b=PARCE_FAIL", "facebook twice a=first"}));
    EXPECT_EQ(facebookProvider->EventsSentCount(), 2);
    int reported = 0;
    for (const auto& entry : ::Firebase::Crashlytics::GetRecentEntries()) {
        // Adds 1 for an exception entry whose text starts with the provider's prefix, otherwise 0.
        // Calling rfind with position 0 tests only the start of the text.
        reported += entry.Kind == ::Firebase::Crashlytics::EntryKind::Exception &&
                    entry.Text.rfind("FacebookProvider: ", 0) == 0;
    }
    // Both events were sent to Facebook and still left two reports, so a report does not mean that
    // the event was lost.
    EXPECT_EQ(reported, 2);
}

TEST_F(AnalyticsManagerTest, WithFirebaseSwitchedOffOnlyFacebookReceives) {
    auto* facebook = Plinth::Modules::Facebook::FacebookManager::CreateInstance();
    auto firebase = std::make_shared<AS::FirebaseProvider>();
    auto facebookProvider = std::make_shared<AS::FacebookProvider>(facebook);
    AS::AnalyticsConfig config;
    // The switch wins over the provider list: Firebase is passed in below and still gets neither
    // events nor properties.
    config.UseFirebaseProvider = false;
    auto manager = Make({firebase, facebookProvider}, {std::chrono::milliseconds(1), std::chrono::seconds(10), {}}, config);
    manager->SendEvent("game", "e");
    manager->SetUserProperty("p", "v");
    EXPECT_EQ(firebase->EventsSentCount(), 0);
    EXPECT_TRUE(::Firebase::Analytics::FirebaseAnalytics::GetRecentEventNames().empty());
    EXPECT_EQ(::Firebase::Analytics::FirebaseAnalytics::GetUserProperties().count("p"), 0u);
    EXPECT_EQ(facebookProvider->EventsSentCount(), 1);
}

TEST_F(AnalyticsManagerTest, StatusFollowsTheProvidersAnswers) {
    struct Case {
        const char* Name;
        ModuleStatus First;
        ModuleStatus Second;
        // Makes the provider throw while it is being initialized. Its status would read Ready, yet
        // it has to count as failed.
        bool SecondThrows;
        ModuleStatus Expected;
        // How many providers the manager lists as not initialized; one is enough to turn its
        // status to Error.
        std::size_t NotInitialized;
    };
    const Case cases[] = {
        {"both ready", ModuleStatus::Ready, ModuleStatus::Ready, false, ModuleStatus::Ready, 0},
        {"one failed", ModuleStatus::Ready, ModuleStatus::Error, false, ModuleStatus::Error, 1},
        {"one threw", ModuleStatus::Ready, ModuleStatus::Ready, true, ModuleStatus::Error, 1},
        {"a warning counts as done", ModuleStatus::Warning, ModuleStatus::Ready, false, ModuleStatus::Ready, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto first = std::make_shared<RecordingProvider>(c.First);
        auto second = std::make_shared<RecordingProvider>(c.Second);
        // Has to be set before Make, which starts the providers; later it would come too late to
        // affect the start.
        second->ThrowOnInitialize = c.SecondThrows;
        auto manager = Make({first, second});
        ASSERT_TRUE(WaitUntil([&] { return manager->Inited(); }));
        EXPECT_EQ(manager->GetStatus(), c.Expected);
        EXPECT_EQ(manager->NotInitializedProviders().size(), c.NotInitialized);
    }
}

TEST_F(AnalyticsManagerTest, AProviderThatNeverAnswersIsGivenUpAfterTheTimeOutAndTheOthersGoOn) {
    const HandClock clock;
    auto ready = std::make_shared<RecordingProvider>(ModuleStatus::Ready);
    auto silent = std::make_shared<RecordingProvider>(ModuleStatus::Initializing);
    auto manager = Make({ready, silent}, clock.Settings(std::chrono::seconds(15)));

    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // several polls, clock standing still
    EXPECT_FALSE(manager->Inited());
    EXPECT_EQ(manager->GetStatus(), ModuleStatus::Initializing);
    EXPECT_TRUE(manager->NotInitializedProviders().empty());
    manager->SendEvent("game", "while_waiting"); // handed on at once, not held back
    EXPECT_EQ(ready->Names(), std::vector<std::string>{"while_waiting"});

    // 14 of the 15 seconds are used up. The real sleep below gives the polls time to notice, so a
    // time-out that came too early would be caught.
    clock.Advance(std::chrono::seconds(14));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(manager->Inited()) << "still inside the time-out";

    // 14 + 2 = 16 seconds, past the limit of 15, so the next poll gives the silent provider up.
    clock.Advance(std::chrono::seconds(2));
    ASSERT_TRUE(WaitUntil([&] { return manager->Inited(); }));
    ASSERT_EQ(manager->NotInitializedProviders().size(), 1u);
    // Compares shared pointers, so it is this very provider that was given up and not the ready
    // one.
    EXPECT_EQ(manager->NotInitializedProviders()[0], silent);
    EXPECT_EQ(manager->GetStatus(), ModuleStatus::Error);
    manager->SendEvent("game", "after");
    EXPECT_EQ(silent->Names(), (std::vector<std::string>{"while_waiting", "after"})) << "a late provider still gets events";
}

TEST_F(AnalyticsManagerTest, AProviderThatAnswersLateIsWaitedFor) {
    const HandClock clock;
    auto late = std::make_shared<RecordingProvider>(ModuleStatus::Initializing);
    auto manager = Make({late}, clock.Settings());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(manager->Inited());
    // The clock has not moved, so only this answer can end the wait; a time-out is ruled out.
    late->Status = ModuleStatus::Ready;
    ASSERT_TRUE(WaitUntil([&] { return manager->Inited(); }));
    EXPECT_EQ(manager->GetStatus(), ModuleStatus::Ready);
}

TEST_F(AnalyticsManagerTest, StoppingEndsTheWaitsAtOnce) {
    const HandClock clock;
    auto silent = std::make_shared<RecordingProvider>(ModuleStatus::Initializing);
    auto manager = Make({silent}, clock.Settings());
    manager->StopWaiting(); // joins: no wait outlives this line
    EXPECT_TRUE(manager->Inited());
    // Stopping counts as finished but not as success: the provider had not answered, so the
    // manager ends in Error although no time-out passed.
    EXPECT_EQ(manager->GetStatus(), ModuleStatus::Error);
    // Destroys the manager inside the test body, after its waits have ended, so destruction
    // following an explicit stop is covered too.
    manager.reset();
}

} // namespace
