#pragma once
// Hands a callback and its arguments to the main thread: the values are copied at the
// call, so later changes to the caller's variables do not reach the call, and the call
// goes through ThreadManager::RunOnMainThread (at once on the main thread, else at the
// next drain). Used by SDK clients to re-raise their native callbacks. Any thread.
#include "Plinth/ThreadManager.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Plinth {

class ActionExtensions {
public:
    /// Runs `action(args...)` on the main thread, with up to two arguments copied now.
    /// An empty std::function or a null function pointer does nothing and queues nothing.
    template <class F, class... Args>
        requires(sizeof...(Args) <= 2 && std::invocable<std::decay_t<F>&, std::decay_t<Args>&...> &&
                 std::copy_constructible<std::decay_t<F>> && (std::copy_constructible<std::decay_t<Args>> && ...))
    static void InvokeOnMainThread(F&& action, Args&&... args) {
        if (IsEmpty(action)) {
            return;
        }
        ThreadManager::RunOnMainThread(std::function<void()>(
            [call = std::forward<F>(action), ... values = std::forward<Args>(args)]() mutable { call(values...); }));
    }

private:
    template <class F>
    struct IsStdFunction : std::false_type {};
    template <class R, class... A>
    struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

    // Only std::function and pointers can be empty; a lambda always holds a callable.
    template <class F>
    static bool IsEmpty(const F& action) {
        using Plain = std::remove_cvref_t<F>;
        if constexpr (IsStdFunction<Plain>::value) {
            return !action;
        } else if constexpr (std::is_pointer_v<Plain> || std::is_member_pointer_v<Plain>) {
            return action == nullptr;
        } else {
            return false;
        }
    }
};

} // namespace Plinth
