/*
 * Wraps each listener in a guard at subscription time, so Raise can simply forward to the
 * underlying event while failures stay inside the wrapper.
 */
#include "Plinth/Modules/RemoteConfig/ConfigReadyEvent.h"

#include "Plinth/Debug.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <exception>
#include <stdexcept>

namespace Plinth::Modules::RemoteConfig {

Engine::Subscription ConfigReadyEvent::Subscribe(std::function<void()> handler) {
    // Calling an empty std::function would throw on each raise, so none is registered and the
    // caller gets an empty token.
    if (!handler) {
        return {};
    }
    return _event.Subscribe([handler = std::move(handler)] {
        // A listener's failure is its own: the listeners after it still hear of the config.
        try {
            handler();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("OnConfigReady listener failed: ") + error.what());
            ::Firebase::Crashlytics::LogException(error);
        } catch (...) {
            // A non-standard exception carries no std::exception to pass on, so a runtime_error
            // stands in for it in the crash report.
            Debug::LogError("OnConfigReady listener failed with a non-standard exception");
            ::Firebase::Crashlytics::LogException(std::runtime_error("OnConfigReady listener failed"));
        }
    });
}

void ConfigReadyEvent::Raise() const { _event.Raise(); }

} // namespace Plinth::Modules::RemoteConfig
