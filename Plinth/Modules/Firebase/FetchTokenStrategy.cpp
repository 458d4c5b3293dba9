#include "Plinth/Modules/Firebase/FetchTokenStrategy.h"

#include "Plinth/Modules/Native/Native.h"

namespace Plinth::Modules::Firebase {

Engine::Routine FetchTokenStrategy::FetchTokenIdAsync(std::shared_ptr<IFirebaseAPI> api, ::Firebase::FirebaseApp* app,
                                                      std::function<void(std::optional<std::string>)> onResult) {
    if (app == nullptr || !api) {
        onResult(std::nullopt);
        co_return;
    }
    for (int attempt = 0; attempt < FetchAttemptCount; ++attempt) {
        while (!Native::Native::IsNetworkAvailable()) {
            co_await Engine::NextFrame();
        }
        ::Firebase::Task<std::string> request;
        try {
            request = api->FetchTokenIdAsync();
        } catch (const std::exception&) {
            request = ::Firebase::Task<std::string>::FromException(std::current_exception());
        }
        if (!request.IsCompleted()) {
            // Named, not a temporary inside co_await: GCC 12 destroys such temporaries twice,
            // which would drop the task's reference twice.
            auto untilAnswered = Engine::WaitUntil([request] { return request.IsCompleted(); });
            co_await untilAnswered;
        }
        if (request.IsCompletedSuccessfully()) {
            onResult(request.GetResult());
            co_return;
        }
        co_await Engine::WaitForSecondsRealtime(FetchAttemptDelay);
    }
    onResult(std::nullopt);
}

} // namespace Plinth::Modules::Firebase
