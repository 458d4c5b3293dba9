#pragma once
// Fetch-then-activate over an IFirebaseAPI: the outcome of the fetch is read from the
// client's last fetch status; a failed or throttled fetch is logged and yields false.
#include "Plinth/Modules/Firebase/IFirebaseAPI.h"

#include <chrono>
#include <memory>

namespace Plinth::Modules::Firebase {

class FirebaseConfigStrategy {
public:
    static constexpr const char* FetchRemoteConfigErrorStringFormat = "Failed to fetch remoteConfig: {0}";

    /// True after a fetch that delivered and its activation; false (logged) when the fetch
    /// failed. Faults when the fetch or activation task faults (not logged here). Ends on
    /// the thread that ends the SDK's tasks; `api` is kept alive until then.
    static ::Firebase::Task<bool> FetchRemoteConfigAsync(std::shared_ptr<IFirebaseAPI> api,
                                                         std::chrono::milliseconds cacheExpiration);

    /// The failure line: "Failed to fetch remoteConfig: <reason>", and for a throttled
    /// fetch ". Throttle ends in <seconds> seconds" and a line break.
    static std::string FailureText(::Firebase::RemoteConfig::FetchFailureReason reason,
                                   std::chrono::system_clock::time_point throttledEndTime,
                                   std::chrono::system_clock::time_point now);
};

} // namespace Plinth::Modules::Firebase
