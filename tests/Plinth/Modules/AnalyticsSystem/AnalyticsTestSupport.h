/*
 * Turns what analytics code sends out into plain texts that tests can compare whole. A call on the
 * Analytics facade goes through its manager to the registered RecordingProvider, while Facebook
 * and AppsFlyer traffic goes to the RecordingOutsideCalls that Fixture installs in SetUp.
 * StartAnalytics must have returned before a recorder sees anything, because it registers one only
 * once the manager is ready. The facade, Data and the outside calls are static state, so SetUp
 * brings them to a known start and TearDown clears them before the engine context goes.
 */
#pragma once
// Shared by the analytics tests: a provider and outside calls that record what reaches
// them, and a fixture with its own engine context (stepped by hand), in-memory storage,
// the Firebase stand-in's memory emptied and the facade torn down after each test.
#include "Plinth/DataCache.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AnalyticsSystem/Data.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/firebase/Analytics.h"
#include "platform/sdk/firebase/Crashlytics.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace AnalyticsTest {

namespace AS = Plinth::Modules::AnalyticsSystem;

/// One event as a provider got it; parameters as "id=value" texts.
struct SentEvent {
    std::string Group;
    std::string Name;
    std::vector<std::string> Parameters;
    // Tells a null parameter pointer from an empty list, as both leave Parameters empty.
    bool HadArray = false;
    // Compares all four fields, so an expected event with the wrong HadArray fails even when its
    // texts match.
    bool operator==(const SentEvent&) const = default;
};

// The first value that is set wins: double, then integer, then text. An integer 1 gives "#1" and
// the text "1" stays "1"; a double 0.25 gives "0.250000".
inline std::string ValueText(const AS::Parameter& parameter) {
    if (parameter.DoubleValue) {
        return std::to_string(*parameter.DoubleValue);
    }
    if (parameter.LongValue) {
        return "#" + std::to_string(*parameter.LongValue); // integers marked, to tell them from texts
    }
    return parameter.StringValue ? *parameter.StringValue : "<none>";
}

class RecordingProvider final : public AS::IProvider {
public:
    // The argument is the status Initialize ends in, so a test can have a provider that starts
    // without error and still is not Ready.
    explicit RecordingProvider(Plinth::ModuleStatus statusAfterInitialize = Plinth::ModuleStatus::Ready)
        : _afterInitialize(statusAfterInitialize) {}

    void Initialize(const std::string& /*userId*/, const AS::AnalyticsConfig& /*config*/) override {
        if (ThrowOnInitialize) {
            // Set before the throw, so whoever catches the exception already reads Error from
            // GetStatus.
            Status = Plinth::ModuleStatus::Error;
            throw std::runtime_error("no start");
        }
        Status = _afterInitialize;
    }
    void SetUserProperty(const std::string& id, const std::string& value) override {
        // The refusal comes before anything is recorded, so a failed property leaves no trace in
        // Properties; SendEvent refuses in the same way.
        if (ThrowOnSend) {
            throw std::runtime_error("property refused");
        }
        std::lock_guard lock(_mutex);
        Properties.push_back(id + "=" + value);
    }
    void SendEvent(const std::string& group, const std::string& eventName, const AS::Parameters* parameters) override {
        if (ThrowOnSend) {
            throw std::runtime_error("event refused");
        }
        // The entry is built from the arguments before the lock is taken, so the lock covers just
        // the append and the count.
        SentEvent sent{group, eventName, {}, parameters != nullptr};
        if (parameters != nullptr) {
            for (const auto& parameter : *parameters) {
                sent.Parameters.push_back(parameter.Id + "=" + ValueText(parameter));
            }
        }
        std::lock_guard lock(_mutex);
        Events.push_back(std::move(sent));
        // Raised after the append. A thread that polls EventsSentCount and reads n therefore knows
        // that n events were already added.
        ++_count;
    }
    std::int32_t EventsSentCount() const override { return _count.load(); }
    Plinth::ModuleStatus GetStatus() const override { return Status.load(); }

    // Copies the names under the lock, so the result does not change when another thread sends an
    // event meanwhile.
    std::vector<std::string> Names() const {
        std::lock_guard lock(_mutex);
        std::vector<std::string> names;
        for (const auto& event : Events) {
            names.push_back(event.Name);
        }
        return names;
    }

    // Atomic, so one thread can poll the status while another is inside Initialize.
    std::atomic<Plinth::ModuleStatus> Status{Plinth::ModuleStatus::WaitingInitialization};
    bool ThrowOnInitialize = false;
    bool ThrowOnSend = false;
    std::vector<SentEvent> Events;
    std::vector<std::string> Properties;

private:
    Plinth::ModuleStatus _afterInitialize;
    // Mutable because the const method Names has to lock it.
    mutable std::mutex _mutex;
    std::atomic<std::int32_t> _count{0};
};

class RecordingOutsideCalls final : public AS::IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Plinth::Modules::Facebook::FacebookManager& /*facebook*/, const std::string& name,
                             const AS::FacebookParameters* parameters) override {
        std::string line = "facebook " + name;
        if (parameters != nullptr) {
            for (const auto& [id, value] : *parameters) {
                line += " " + id + "=";
                // Texts are appended as they are and numbers through std::to_string. Unlike in
                // ValueText, integers get no mark, so 3 and "3" read the same here.
                std::visit([&](const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        line += v;
                    } else {
                        line += std::to_string(v);
                    }
                }, value);
            }
        }
        Calls.push_back(line);
    }
    void SendAppsFlyerEvent(const std::string& name, const AS::TextMap& values) override {
        // Throws before the line is added, so a failed send does not show up in Calls.
        if (ThrowOnAppsFlyerEvent) {
            throw std::runtime_error("appsflyer down");
        }
        // Just the number of values is kept, not their content: an event without values reads
        // "appsflyer event rcid_0 0".
        Calls.push_back("appsflyer event " + name + " " + std::to_string(values.size()));
    }
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const AS::TextMap* parameters) override {
        Calls.push_back("impression " + appId + " " + campaign + Suffix(parameters));
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const AS::TextMap* parameters) override {
        Calls.push_back("open store " + appId + " " + campaign + Suffix(parameters));
    }
    void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                      const AS::TextMap& additionalParameters) override {
        // std::to_string writes six decimals, so revenue 0.25 is recorded as "0.250000".
        Calls.push_back("revenue " + adNetwork + " " + std::to_string(revenue) + " " + currency + Suffix(&additionalParameters));
        // Replaced on each call, so it describes the latest revenue report alone; Calls keeps them
        // all.
        LastRevenueParameters = additionalParameters;
    }

    std::vector<std::string> Calls;
    AS::TextMap LastRevenueParameters;
    bool ThrowOnAppsFlyerEvent = false;

private:
    // Gives " name=value" for each entry, with the leading blank included, so it can be appended
    // directly. Null and an empty map both give an empty text and cannot be told apart in Calls.
    static std::string Suffix(const AS::TextMap* parameters) {
        std::string text;
        if (parameters != nullptr) {
            for (const auto& [name, value] : *parameters) {
                text += " " + name + "=" + value;
            }
        }
        return text;
    }
};

/// Waits for the manager's background waits, bounded on the monotonic clock.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so it is checked at least once even with a
    // limit of zero. Running out of time returns false and leaves the failure to the caller.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::Firebase::Analytics::FirebaseAnalytics::ResetForTesting();
        ::Firebase::Crashlytics::Clear();
        // In manual mode frames pass only when a test steps the context, which is what lets tests
        // state what happens before and after a frame.
        _engine = std::make_unique<BpTest::EngineTestContext>(nullptr, BpTest::RealTime::Manual);
        Plinth::DataCache::SetStorage(nullptr);
        Plinth::ThreadManager::Create();
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
        // Drops the record held in memory, so the next Data::Get has to build it anew.
        AS::Data::Set(std::nullopt);
        AS::Analytics::ClearCachedEventsForTesting();
        AS::AnalyticsOutsideCalls::Set(_outside);
        AS::Analytics::SetProviderWait({std::chrono::milliseconds(1), std::chrono::seconds(10), {}});
        // Screen and game mode outlive a facade's disposal, so each test gets the same starting
        // pair.
        AS::Analytics::SetCurrentAppScreen(AS::AppScreen::Game);
        AS::Analytics::SetCurrentGameMode(AS::GameMode::Mode1);
    }
    void TearDown() override {
        // Disposal comes first, while the outside calls and the engine context it may still use
        // exist; the context is destroyed last.
        AS::Analytics::Dispose();
        AS::AnalyticsOutsideCalls::Set(nullptr);
        AS::Analytics::SetProviderWait({});
        AS::Data::Set(std::nullopt);
        _engine.reset();
    }

    /// The facade over remote configuration with Firebase alone and a recording provider
    /// added once the waits are over.
    std::shared_ptr<RecordingProvider> StartAnalytics(Plinth::Modules::RemoteConfig::IRemoteConfigSystem* remote = nullptr) {
        AS::Analytics::Initialize(remote != nullptr ? remote : &_remote, nullptr, nullptr);
        // Readiness comes from background waits, so this sleeps in real time and steps no frame.
        // It is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(WaitUntil([] { return AS::Analytics::IsReady(); }));
        auto recorder = std::make_shared<RecordingProvider>();
        // What goes out during Initialize, such as the variant announcement, is sent before this
        // registration and does not reach the recorder. Tests look for it in Firebase's memory or
        // in Calls.
        AS::Analytics::GetManager()->RegisterProvider(recorder);
        return recorder;
    }

    BpTest::EngineTestContext& Engine() { return *_engine; }

    // Not finished at first: launch events wait until a test calls NotifyInitializationFinish.
    Plinth::Modules::RemoteConfig::RemoteConfigSystemFake _remote;
    std::shared_ptr<RecordingOutsideCalls> _outside = std::make_shared<RecordingOutsideCalls>();
    Engine::ScopedLogMute _mute;

private:
    std::unique_ptr<BpTest::EngineTestContext> _engine;
};

} // namespace AnalyticsTest
