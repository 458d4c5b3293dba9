/*
 * Chains a fetch and an activation into one Task<bool>. The continuation of the fetch reads the
 * client's last fetch status, then either logs FailureText and ends with false, or starts the
 * activation, whose own continuation ends the same result. Both continuations hold a copy of the
 * completion source, and no state is kept between calls. Errors travel as faulted tasks rather
 * than as exceptions thrown at the caller.
 */
#include "Plinth/Modules/Firebase/FirebaseConfigStrategy.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"

namespace Plinth::Modules::Firebase {

using ::Firebase::Task;
using ::Firebase::TaskCompletionSource;
namespace Sdk = ::Firebase::RemoteConfig;

std::string FirebaseConfigStrategy::FailureText(Sdk::FetchFailureReason reason,
                                                std::chrono::system_clock::time_point throttledEndTime,
                                                std::chrono::system_clock::time_point now) {
    std::string text = Format(FetchRemoteConfigErrorStringFormat, Sdk::ToString(reason));
    if (reason == Sdk::FetchFailureReason::Throttled) {
        // With the end at 12:01:30 and now at 12:00:00 this gives 90. It is negative when the
        // period has already passed.
        const double seconds = std::chrono::duration<double>(throttledEndTime - now).count();
        text += Format(". Throttle ends in {0} seconds", seconds) + "\n";
    }
    return text;
}

Task<bool> FirebaseConfigStrategy::FetchRemoteConfigAsync(std::shared_ptr<IFirebaseAPI> api,
                                                          std::chrono::milliseconds cacheExpiration) {
    TaskCompletionSource<bool> result;
    if (!api) {
        result.SetException(std::make_exception_ptr(std::invalid_argument("no Firebase API")));
        return result.GetTask();
    }
    Task<void> fetch;
    // A call that throws before it returns a task must look to the caller like a fetch that
    // faulted later.
    try {
        fetch = api->FetchRemoteConfigAsync(cacheExpiration);
    } catch (...) {
        result.SetException(std::current_exception());
        return result.GetTask();
    }
    // Capturing `api` keeps the client alive for the status and activation calls below, even if
    // the caller has dropped it.
    fetch.ContinueWith([api, result](const Task<void>& ended) mutable {
        try {
            if (ended.IsFaulted()) {
                result.SetException(ended.GetException());
                return;
            }
            if (ended.IsCanceled()) {
                result.SetCanceled();
                return;
            }
            // A fetch task that ended without a fault does not prove delivery, so the status
            // decides.
            const auto status = api->GetRemoteConfigLastFetchStatus();
            Debug::LogFormat("OnFetchComplete RemoteConfig fetchTask.IsCompleted: {0}", ended.IsCompleted());
            Debug::LogFormat("OnFetchComplete RemoteConfig LastFetchStatus: {0}", Sdk::ToString(status));
            if (status != Sdk::LastFetchStatus::Success) {
                Debug::LogError(FailureText(api->GetRemoteConfigLastFetchFailureReason(), api->GetThrottledEndTime(),
                                            std::chrono::system_clock::now()));
                result.SetResult(false);
                return;
            }
            api->ActivateRemoteConfigAsync().ContinueWith([result](const Task<bool>& activated) mutable {
                if (activated.IsFaulted()) {
                    result.SetException(activated.GetException());
                } else if (activated.IsCanceled()) {
                    result.SetCanceled();
                } else {
                    // The activation's own bool is not read: an activation that ends normally
                    // yields true here.
                    result.SetResult(true);
                }
            });
        } catch (...) {
            // Without this, an exception from one of the client calls above would leave the
            // caller's task without an end.
            result.SetException(std::current_exception());
        }
    });
    return result.GetTask();
}

} // namespace Plinth::Modules::Firebase
