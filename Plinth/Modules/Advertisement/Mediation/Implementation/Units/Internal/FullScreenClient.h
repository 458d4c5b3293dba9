#pragma once
// The client a full-screen unit requests with. Every request uses a fresh client; the one
// let go of has its events dropped and is destroyed, but the object is kept until the next
// request: it may be the client whose event is being raised when the unit reloads from its
// close. Included only from this folder. Main thread only.
#include "Plinth/Debug.h"
#include "platform/engine/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

template <class Client>
class FullScreenClient {
public:
    using Creator = std::function<std::unique_ptr<Client>()>;

    /// The current client; null before the first request, after Release, or when none could
    /// be made. Owned here.
    Client* Get() const { return _client.get(); }
    /// Empty without a client.
    std::string GetAdUnitId() const { return _client ? _client->GetAdUnitId() : std::string(); }
    /// False without a client.
    bool IsLoaded() const { return _client && _client->IsLoaded(); }
    /// Empty without a client.
    std::string GetMediationAdapterClassName() const {
        return _client ? _client->GetMediationAdapterClassName() : std::string();
    }

    /// Drops the current client's events and destroys it (kept as the retired one).
    void Release() {
        _subscriptions.clear();
        if (_client) {
            _client->Destroy();
            _retiredClient = std::move(_client);
        }
    }

    /// Releases the current client and makes a new one. Null, logged as "<unit>: no ad
    /// client could be made; nothing is requested", when `creator` is empty or makes none.
    Client* Renew(const Creator& creator, std::string_view unitName) {
        Release();
        _client = creator ? creator() : nullptr;
        if (!_client) {
            Debug::LogErrorFormat("{0}: no ad client could be made; nothing is requested", unitName);
        }
        return _client.get();
    }

    /// Subscribes `unit`'s handlers to the events every full-screen client raises; they are
    /// dropped with the client. The unit names this class a friend for its private handlers.
    template <class Unit>
    void SubscribeShared(Unit& unit) {
        auto& client = *_client;
        Keep(client.OnAdLoaded.Subscribe([&unit] { unit.HandleAdLoaded(); }));
        Keep(client.OnAdFailedToLoad.Subscribe([&unit](const std::string& error) { unit.HandleAdFailedToLoad(error); }));
        Keep(client.OnAdOpening.Subscribe([&unit] { unit.HandleAdOpening(); }));
        Keep(client.OnAdClosed.Subscribe([&unit] { unit.HandleAdClosed(); }));
        Keep(client.OnPaidEvent.Subscribe([&unit](std::int64_t valueMicros, const std::string& currency) {
            unit.HandlePaidEvent(valueMicros, currency);
        }));
        Keep(client.OnAdClicked.Subscribe([&unit] { unit.HandleAdClicked(); }));
        Keep(client.OnAdImpressionRecorded.Subscribe([&unit] { unit.HandleImpressionRecorded(); }));
    }

    /// Keeps a subscription to one of the current client's events until it is let go of.
    void Keep(Engine::Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

private:
    std::unique_ptr<Client> _client;
    std::unique_ptr<Client> _retiredClient;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
