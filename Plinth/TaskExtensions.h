#pragma once
// Helpers for the SDK tasks (Firebase::Task, a callback-style task that a worker thread
// ends): start one without waiting for it while still hearing of its failure, and ask
// whether one ended well. Any thread.
#include "Plinth/ThreadManager.h"
#include "platform/sdk/firebase/Task.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Plinth {

class TaskExtensions {
public:
    /// Receives the failure of a task: its exception when it faulted,
    /// Firebase::TaskCanceledException when it was cancelled.
    using ExceptionHandler = std::function<void(const std::exception&)>;

    /// Returns `task` at once. When the task fails, `exceptionHandler` (when there is one)
    /// gets the failure; nothing happens when it completes. Called on the main thread, the
    /// handler runs on the main thread (at once when the task ends there, else at the next
    /// drain); called elsewhere, it runs on the thread that ends the task. A failure of the
    /// handler itself is dropped. An empty (invalid) task is returned and nothing is called.
    template <class T>
    static Firebase::Task<T> FireAndForget(Firebase::Task<T> task, ExceptionHandler exceptionHandler) {
        if (!task.IsValid()) {
            return task;
        }
        const bool reportOnMainThread = ThreadManager::IsMainThread();
        task.ContinueWith([handler = std::move(exceptionHandler), reportOnMainThread](const Firebase::Task<T>& ended) {
            if (!handler || ended.IsCompletedSuccessfully()) {
                return;
            }
            std::exception_ptr failure = ended.IsCanceled()
                                             ? std::make_exception_ptr(Firebase::TaskCanceledException())
                                             : ended.GetException();
            if (reportOnMainThread) {
                ThreadManager::RunOnMainThread([handler, failure] { Report(handler, failure); });
            } else {
                Report(handler, failure);
            }
        });
        return task;
    }

    /// True only for a valid task that has ended with a result (not running, cancelled or
    /// faulted).
    template <class T>
    static bool IsStatusSuccess(const Firebase::Task<T>& task) {
        return task.IsValid() && task.IsCompletedSuccessfully();
    }

private:
    static void Report(const ExceptionHandler& handler, const std::exception_ptr& failure);
};

} // namespace Plinth
