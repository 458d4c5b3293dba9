#pragma once
// Routines: C++20 coroutines that a component runs over several frames.
//
//   Routine Blink() {                       // a member function of a component
//       co_await Engine::WaitForSeconds(0.5f);
//       co_await FadeOut();                 // runs a nested routine to its end
//       while (...) co_await Engine::NextFrame();
//   }
//   StartRoutine(Blink());
//
// The first step runs at once inside StartRoutine; every wait resumes no earlier than the
// next frame, in the routine phase after Update and delayed calls, except EndOfFrame,
// which resumes after LateUpdate and the tweens of the current frame. A routine is owned
// by its component: it stops when the component is destroyed or its object deactivated.
// An exception that leaves a step is logged and ends that routine only.
//
// Lifetime: a coroutine lambda's captures live in the lambda object, not in the routine,
// so start routines from member functions or from lambdas without captures (pass what
// they need as parameters; parameters are copied into the routine).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Routine;

namespace Detail {
struct RoutineRun;

enum class WaitKind : std::uint8_t { NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame };

struct WaitSpec {
    WaitKind Kind = WaitKind::NextFrame;
    double Seconds = 0.0;              ///< for Seconds and SecondsRealtime
    std::function<bool()> Predicate;   ///< for Until and While
};

/// Records what the suspended routine of `run` waits for (called from the awaiters).
void SetRoutineWait(RoutineRun* run, WaitSpec spec);
} // namespace Detail

/// The coroutine type of a routine. Move-only; owns its coroutine frame until started.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using HandleType = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            // A nested routine hands control back to the routine that awaited it.
            std::coroutine_handle<> await_suspend(HandleType self) noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() noexcept { return Routine(HandleType::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { Exception = std::current_exception(); }

        HandleType Continuation;          ///< the routine awaiting this one; null for a root
        Detail::RoutineRun* Run = nullptr; ///< the run this frame belongs to, set when started
        std::exception_ptr Exception;     ///< what left the body, handed to the awaiting routine
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// False for an empty routine (default, moved from or already started).
    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    /// Awaiting a routine runs it as a nested step of the awaiting one; an exception from
    /// it is rethrown in the awaiting routine. An rvalue routine is kept alive by the await.
    struct NestedAwaiter;
    struct OwningNestedAwaiter;
    NestedAwaiter operator co_await() & noexcept;
    OwningNestedAwaiter operator co_await() && noexcept;

    /// For the routine runner: takes the frame out of this object.
    HandleType Release() noexcept { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(HandleType handle) noexcept : _handle(handle) {}
    void Reset() noexcept {
        if (_handle) {
            _handle.destroy();
            _handle = nullptr;
        }
    }

    HandleType _handle;
};

struct Routine::NestedAwaiter {
    HandleType Child;
    bool await_ready() const noexcept { return !Child || Child.done(); }
    std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
    void await_resume() const;
};

struct Routine::OwningNestedAwaiter : Routine::NestedAwaiter {
    Routine Keep; ///< the nested frame lives as long as the awaiting expression
};

inline Routine::NestedAwaiter Routine::operator co_await() & noexcept { return NestedAwaiter{_handle}; }

inline Routine::OwningNestedAwaiter Routine::operator co_await() && noexcept {
    OwningNestedAwaiter awaiter;
    awaiter.Child = _handle;
    awaiter.Keep = std::move(*this);
    return awaiter;
}

/// The awaitable of every wait below.
struct [[nodiscard]] RoutineWait {
    Detail::WaitSpec Spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType routine) const;
    void await_resume() const noexcept {}
};

/// Resumes in the next frame.
RoutineWait NextFrame();
/// Resumes once `seconds` of scaled game time have passed (next frame at the earliest).
RoutineWait WaitForSeconds(float seconds);
/// Resumes once `seconds` of unscaled time have passed (next frame at the earliest).
RoutineWait WaitForSecondsRealtime(float seconds);
/// Resumes in the first frame after this one in which `predicate` is true.
RoutineWait WaitUntil(std::function<bool()> predicate);
/// Resumes in the first frame after this one in which `predicate` is false.
RoutineWait WaitWhile(std::function<bool()> predicate);
/// Resumes at the end of this frame, after LateUpdate and the tweens, before the
/// destroy flush and drawing.
RoutineWait EndOfFrame();

/// Names one started routine. Stale once it ends; ids are never reused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : _id(id) {}

    /// True while the routine has not ended (in the current engine context).
    bool IsRunning() const;
    bool IsNull() const { return _id == 0; }
    std::uint64_t GetId() const { return _id; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
