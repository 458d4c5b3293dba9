#pragma once
// The result path of an iOS network: the iOS side reports a share's outcome through the
// entry points a network's Initialize hands it, on the iOS side's thread. An entry point
// runs the matching action of the share in flight once, drops the other two, then raises
// the matching static event. Neither is moved to the main thread here: callers that touch
// game state move them (ThreadManager::RunOnMainThread). iOS presents one share at a time,
// so a new share's actions replace those of one still unanswered.
#include "platform/engine/Event.h"

#include <functional>
#include <mutex>
#include <utility>

namespace Plinth::Modules::NativeSharing::iOS {

/// The entry points' types as the iOS side holds them.
using PostSuccessfulDelegate = void (*)();
using PostCanceledDelegate = void (*)();
using PostFailedDelegate = void (*)();

template <class Network>
class PostResults {
public:
    static inline Engine::Event<> OnPostSuccessful;
    static inline Engine::Event<> OnPostCanceled;
    static inline Engine::Event<> OnPostFailed;

    /// Called by the iOS side; any thread.
    static void PostSuccessfulImpl() { Report(&Actions::OnSuccess, OnPostSuccessful); }
    static void PostCanceledImpl() { Report(&Actions::OnCancel, OnPostCanceled); }
    static void PostFailedImpl() { Report(&Actions::OnFailure, OnPostFailed); }

protected:
    /// Keeps the actions of the share starting now (each may be empty); call before the
    /// iOS side is asked, since it may answer at once.
    static void Await(std::function<void()> onSuccess, std::function<void()> onCancel,
                      std::function<void()> onFailure) {
        std::lock_guard lock(_mutex);
        _pending = {std::move(onSuccess), std::move(onCancel), std::move(onFailure)};
    }

private:
    struct Actions {
        std::function<void()> OnSuccess;
        std::function<void()> OnCancel;
        std::function<void()> OnFailure;
    };

    static void Report(std::function<void()> Actions::*outcome, const Engine::Event<>& event) {
        Actions taken;
        {
            std::lock_guard lock(_mutex);
            taken = std::exchange(_pending, {});
        }
        if (taken.*outcome) {
            (taken.*outcome)();
        }
        event.Raise();
    }

    static inline std::mutex _mutex;
    static inline Actions _pending; ///< guarded by _mutex
};

} // namespace Plinth::Modules::NativeSharing::iOS
