#pragma once
// Fetches the installation token with retries: up to 10 attempts, each after the network
// is reachable (waiting frame by frame, without a limit), each failure followed by 0.5 s
// of unscaled time. A routine, run by the component that starts it.
#include "Plinth/Modules/Firebase/IFirebaseAPI.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Plinth::Modules::Firebase {

class FetchTokenStrategy {
public:
    static constexpr int FetchAttemptCount = 10;
    static constexpr float FetchAttemptDelay = 0.5f; ///< seconds

    /// Calls `onResult` once at the end, on the main thread: the token (may be empty), or
    /// nullopt without an app or after the last failed attempt.
    static Engine::Routine FetchTokenIdAsync(std::shared_ptr<IFirebaseAPI> api, ::Firebase::FirebaseApp* app,
                                             std::function<void(std::optional<std::string>)> onResult);
};

} // namespace Plinth::Modules::Firebase
