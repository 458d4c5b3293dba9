#pragma once
// The task type of the Firebase stand-in: the result of an asynchronous SDK call that a
// worker thread completes later, as the real SDK's tasks are completed on its own threads.
// A task ends once, as completed (with a result), faulted (with an exception) or cancelled.
// Continuations run on the thread that ends the task, or at once on the caller's thread
// when it has already ended; callers that need the main thread move the work there.
// Copies name the same task. Thread-safe.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Firebase {

enum class TaskStatus : std::uint8_t { Running, Completed, Faulted, Canceled };

/// Raised by GetResult of a cancelled task.
class TaskCanceledException : public std::runtime_error {
public:
    TaskCanceledException() : std::runtime_error("A task was canceled.") {}
};

/// Raised by GetResult of a task that has not ended yet.
class TaskNotCompletedException : public std::logic_error {
public:
    TaskNotCompletedException() : std::logic_error("The task has not ended yet; wait for it or use ContinueWith.") {}
};

template <class T>
class TaskCompletionSource;

template <class T>
class Task {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    /// An empty task is not valid; every call on it reports "ended, cancelled".
    Task() = default;

    static Task FromException(std::exception_ptr exception) {
        TaskCompletionSource<T> source;
        source.SetException(std::move(exception));
        return source.GetTask();
    }
    static Task FromCanceled() {
        TaskCompletionSource<T> source;
        source.SetCanceled();
        return source.GetTask();
    }

    bool IsValid() const { return static_cast<bool>(_state); }
    TaskStatus GetStatus() const {
        if (!_state) {
            return TaskStatus::Canceled;
        }
        std::lock_guard lock(_state->Mutex);
        return _state->Status;
    }
    /// True once the task has ended in any way (completed, faulted or cancelled).
    bool IsCompleted() const { return GetStatus() != TaskStatus::Running; }
    /// True only when it ended with a result.
    bool IsCompletedSuccessfully() const { return GetStatus() == TaskStatus::Completed; }
    bool IsFaulted() const { return GetStatus() == TaskStatus::Faulted; }
    bool IsCanceled() const { return GetStatus() == TaskStatus::Canceled; }

    /// The failure of a faulted task, else null.
    std::exception_ptr GetException() const {
        if (!_state) {
            return nullptr;
        }
        std::lock_guard lock(_state->Mutex);
        return _state->Exception;
    }

    /// The result; rethrows the failure of a faulted task, TaskCanceledException for a
    /// cancelled one and TaskNotCompletedException while it runs.
    T GetResult() const {
        if (!_state) {
            throw TaskCanceledException();
        }
        std::lock_guard lock(_state->Mutex);
        switch (_state->Status) {
        case TaskStatus::Running:
            throw TaskNotCompletedException();
        case TaskStatus::Faulted:
            std::rethrow_exception(_state->Exception);
        case TaskStatus::Canceled:
            throw TaskCanceledException();
        case TaskStatus::Completed:
            break;
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->Value;
        }
    }

    /// Calls `continuation` with this task once it has ended: on the ending thread, or at
    /// once here when it already has. An exception from the continuation is dropped (the
    /// ending thread belongs to the SDK); callers catch inside it.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        if (!continuation) {
            return;
        }
        if (!_state) {
            RunContinuation(continuation, *this);
            return;
        }
        {
            std::lock_guard lock(_state->Mutex);
            if (_state->Status == TaskStatus::Running) {
                _state->Continuations.push_back(std::move(continuation));
                return;
            }
        }
        RunContinuation(continuation, *this);
    }

    /// Blocks the calling thread until the task has ended or `timeout` passed; true when
    /// it has ended. For tests and shutdown only; the game never blocks on a task.
    bool Wait(std::chrono::milliseconds timeout) const {
        if (!_state) {
            return true;
        }
        std::unique_lock lock(_state->Mutex);
        return _state->Ended.wait_for(lock, timeout, [&] { return _state->Status != TaskStatus::Running; });
    }

private:
    friend class TaskCompletionSource<T>;

    struct State {
        std::mutex Mutex;
        std::condition_variable Ended;
        TaskStatus Status = TaskStatus::Running;
        std::optional<Stored> Value;
        std::exception_ptr Exception;
        std::vector<std::function<void(const Task&)>> Continuations;
    };

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static void RunContinuation(const std::function<void(const Task&)>& continuation, const Task& task) {
        try {
            continuation(task);
        } catch (...) {
            // Nothing above this thread could handle it.
        }
    }

    std::shared_ptr<State> _state;
};

/// The producing side of a task. The first Set* call ends the task; later ones return false.
template <class T>
class TaskCompletionSource {
    using Stored = typename Task<T>::Stored;

public:
    TaskCompletionSource() : _state(std::make_shared<typename Task<T>::State>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) {
        return End(TaskStatus::Completed, Stored(std::move(value)), nullptr);
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool SetResult() {
        return End(TaskStatus::Completed, Stored{}, nullptr);
    }
    bool SetException(std::exception_ptr exception) {
        return End(TaskStatus::Faulted, std::nullopt, std::move(exception));
    }
    bool SetCanceled() { return End(TaskStatus::Canceled, std::nullopt, nullptr); }

private:
    bool End(TaskStatus status, std::optional<Stored> value, std::exception_ptr exception) {
        std::vector<std::function<void(const Task<T>&)>> continuations;
        {
            std::lock_guard lock(_state->Mutex);
            if (_state->Status != TaskStatus::Running) {
                return false;
            }
            _state->Status = status;
            _state->Value = std::move(value);
            _state->Exception = std::move(exception);
            continuations.swap(_state->Continuations);
        }
        _state->Ended.notify_all();
        // Run outside the lock: a continuation may read this task or chain another one.
        const Task<T> task(_state);
        for (const auto& continuation : continuations) {
            Task<T>::RunContinuation(continuation, task);
        }
        return true;
    }

    std::shared_ptr<typename Task<T>::State> _state;
};

/// A task that has already completed with `value`.
template <class T>
Task<T> FromResult(T value) {
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}
/// A task without a result that has already completed.
inline Task<void> CompletedTask() {
    TaskCompletionSource<void> source;
    source.SetResult();
    return source.GetTask();
}

/// The failure of a task as text: its what(), or a fixed text for a non-standard one.
inline std::string DescribeException(const std::exception_ptr& exception) {
    if (!exception) {
        return {};
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Firebase
