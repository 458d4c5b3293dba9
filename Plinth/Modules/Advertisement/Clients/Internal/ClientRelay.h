#pragma once
// Carries the events of a platform ad client (raised on the library's thread) to the same
// events of an ad client on the main thread. A call is dropped when the client's event had
// no handler as the platform event fired, and again when the client is gone or destroyed
// by the time the call reaches the main thread: a unit that destroyed its client never
// hears from it again. Included only from this folder.
#include "Plinth/ActionExtensions.h"
#include "platform/engine/Event.h"

#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients::Internal {

template <class Client>
class ClientRelay {
public:
    explicit ClientRelay(Client* client) : _state(std::make_shared<State>()) { _state->Self = client; }
    ~ClientRelay() { Close(); }
    ClientRelay(const ClientRelay&) = delete;
    ClientRelay& operator=(const ClientRelay&) = delete;

    /// Relays `from` (a platform event) to the client's event `to`.
    template <class... Args>
    void Connect(Engine::Event<Args...>& from, std::type_identity_t<Engine::Event<Args...> Client::*> to) {
        _subscriptions.push_back(from.Subscribe([state = _state, to](Args... args) {
            {
                // Under the lock the client cannot be torn down while its handlers are counted.
                std::lock_guard lock(state->Mutex);
                if (state->Self == nullptr || (state->Self->*to).GetHandlerCount() == 0) {
                    return;
                }
            }
            ActionExtensions::InvokeOnMainThread(
                [state, to](const Args&... values) {
                    Client* client = nullptr;
                    {
                        std::lock_guard lock(state->Mutex);
                        client = state->Self;
                    }
                    // Main thread: the client is destroyed only here, so it stays valid for the raise.
                    if (client != nullptr) {
                        (client->*to).Raise(values...);
                    }
                },
                std::move(args)...);
        }));
    }

    /// No relayed call reaches the client after this, also those already queued. Main thread.
    void Close() {
        {
            std::lock_guard lock(_state->Mutex);
            _state->Self = nullptr;
        }
        _subscriptions.clear();
    }

private:
    struct State {
        std::mutex Mutex;
        Client* Self = nullptr; ///< null once the client is destroyed
    };

    std::shared_ptr<State> _state;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients::Internal
