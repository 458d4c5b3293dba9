#pragma once
// Stand-in of the iOS tracking-authorization status that SDKs read: not determined until
// the player answers the tracking prompt, then authorized or denied. The prompt's stand-in
// sets it; SDKs that wait for the answer are told when it changes. Kept for the run only,
// as the prompt's own record says whether it was asked. Thread-safe.
#include <cstdint>
#include <functional>

namespace Ios {

enum class TrackingAuthorizationStatus : std::uint8_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class TrackingAuthorization {
public:
    static TrackingAuthorizationStatus GetStatus();
    /// Sets the status and calls every listener on this thread.
    static void SetStatus(TrackingAuthorizationStatus status);
    /// `listener` runs after each SetStatus; returns an id for RemoveListener.
    static int AddListener(std::function<void()> listener);
    static void RemoveListener(int id);
};

} // namespace Ios
