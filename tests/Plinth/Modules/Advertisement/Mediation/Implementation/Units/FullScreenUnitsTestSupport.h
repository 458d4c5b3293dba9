#pragma once
// Shared by the full-screen unit tests: fake ad clients that write what is asked of them
// into one journal and let the test raise their events; an analytics provider that writes
// the ads events into the same journal; and a fixture on the stepped engine clock with the
// analytics facade running over its own temporary data folder.
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/AnalyticsSystem/AnalyticsTestSupport.h"
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace FullScreenUnitsTest {

namespace AS = Plinth::Modules::AnalyticsSystem;
namespace Clients = Plinth::Modules::Advertisement::Mediation::Api::Clients;

using Journal = std::vector<std::string>;

inline std::size_t IndexOf(const Journal& journal, const std::string& entry) {
    return static_cast<std::size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

inline int CountOf(const Journal& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

/// Writes the ads events as "analytics <type> <event>" (the main event only).
class JournalProvider final : public AS::IProvider {
public:
    explicit JournalProvider(Journal& journal) : _journal(journal) {}
    void Initialize(const std::string&, const AS::AnalyticsConfig&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const std::string& eventName, const AS::Parameters* parameters) override {
        ++_count;
        if (eventName != "brask_ads" || parameters == nullptr) {
            return;
        }
        std::string type;
        std::string event;
        for (const auto& parameter : *parameters) {
            if (parameter.Id == "type" && parameter.StringValue) {
                type = *parameter.StringValue;
            } else if (parameter.Id == "event" && parameter.StringValue) {
                event = *parameter.StringValue;
            }
        }
        _journal.push_back("analytics " + type + " " + event);
    }
    std::int32_t EventsSentCount() const override { return _count; }
    Plinth::ModuleStatus GetStatus() const override { return Plinth::ModuleStatus::Ready; }

private:
    Journal& _journal;
    std::int32_t _count = 0;
};

/// What both fakes share: the journal lines "<name> LoadAd", "<name> Show", "<name> Destroy".
template <class Interface>
class FakeClient : public Interface {
public:
    FakeClient(Journal& journal, std::string name, std::string adUnitId)
        : Name(std::move(name)), _journal(journal), _adUnitId(std::move(adUnitId)) {}

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override { _journal.push_back(Name + " LoadAd"); }
    bool IsLoaded() override { return Loaded && !Destroyed; }
    void Show() override { _journal.push_back(Name + " Show"); }
    void Destroy() override {
        Destroyed = true;
        _journal.push_back(Name + " Destroy");
    }
    std::string GetMediationAdapterClassName() override { return Adapter; }

    /// The library received an ad.
    void Receive() {
        Loaded = true;
        this->OnAdLoaded.Raise();
    }

    std::string Name;
    std::string Adapter = "com.mediation.AdMobAdapter";
    bool Loaded = false;
    bool Destroyed = false;

private:
    Journal& _journal;
    std::string _adUnitId;
};

using FakeInterstitialClient = FakeClient<Clients::IAdmobInterstitialClient>;
using FakeRewardedClient = FakeClient<Clients::IAdmobRewardedClient>;

/// Makes fakes named "<prefix>1", "<prefix>2"... and keeps a pointer to each. A unit keeps
/// the client it last dropped until its next request, so the test touches only the
/// current client and the one before it.
template <class Fake>
class FakeFactory {
public:
    FakeFactory(Journal& journal, std::string prefix) : _journal(journal), _prefix(std::move(prefix)) {}

    template <class Interface>
    std::function<std::unique_ptr<Interface>()> Creator() {
        return [this] {
            auto fake = std::make_unique<Fake>(_journal, _prefix + std::to_string(Made.size() + 1), "unit-id");
            Made.push_back(fake.get());
            _journal.push_back(fake->Name + " created");
            return std::unique_ptr<Interface>(std::move(fake));
        };
    }
    Fake& Last() { return *Made.back(); }

    std::vector<Fake*> Made;

private:
    Journal& _journal;
    std::string _prefix;
};

class UnitFixture : public AnalyticsTest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        AS::Analytics::Initialize(&_remote, nullptr, nullptr);
        ASSERT_TRUE(AnalyticsTest::WaitUntil([] { return AS::Analytics::IsReady(); }));
        AS::Analytics::GetManager()->RegisterProvider(std::make_shared<JournalProvider>(_journal));
        auto& events = Plinth::EventManager::Instance();
        Listen(events.OnCloseFullScreenBanner(), "global close");
        Listen(events.OnShowFullScreenBanner(), "global show");
        Listen(events.OnRewardUser(), "global reward");
        Listen(events.OnRewardCancelled(), "global cancel");
        Listen(events.OnRewardedVideoReady(), "global ready");
    }
    void TearDown() override {
        _listeners.clear();
        Fixture::TearDown();
    }

    /// Steps the unscaled clock by `seconds` in frames of `frame` seconds.
    void Advance(float seconds, float frame = 0.5f) {
        for (float done = 0.0f; done < seconds - 1e-4f; done += frame) {
            Engine().StepSeconds(frame);
        }
    }
    void SetOnline(bool online) {
        Engine::Application::SetInternetReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : Engine::NetworkReachability::NotReachable);
    }
    std::function<void()> Note(std::string entry) {
        return [this, entry = std::move(entry)] { _journal.push_back(entry); };
    }

    Journal _journal;

private:
    void Listen(Engine::Event<>& event, std::string entry) { _listeners.push_back(event.Subscribe(Note(std::move(entry)))); }
    std::vector<Engine::Subscription> _listeners;
};

} // namespace FullScreenUnitsTest
