#pragma once
// Events: a handler list that is never changed in place. Subscribing or unsubscribing
// builds a new list and swaps it in with a compare-and-swap, so any thread may subscribe
// while another raises, and a raise walks the list it read once; no lock is held while
// handlers run.
//
// What a raise sees:
// - A handler subscribed while a raise is running is not called by that raise; the next
//   raise calls it.
// - A handler whose token is dropped (or Reset) before the raise reaches it is skipped,
//   also when it was dropped by an earlier handler of the same raise. Once Reset returns on
//   the raising thread, that handler is never called again.
// - Dropped from another thread while a raise runs, it may still be called once by a raise
//   that had already passed its check; it is never called by a raise that starts later.
// - A throwing handler: the exception leaves Raise and the remaining handlers of that raise
//   are not called. Callers that must isolate handlers catch inside them.
// - Handlers run on the raising thread, in the order they were subscribed.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

/// The token of one subscription: the handler stays subscribed while the token lives.
/// Dropping the token or calling Reset() unsubscribes. A token outliving its event is
/// harmless. Move-only; one token is used by one thread at a time.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    /// Unsubscribes now; a second call does nothing.
    void Reset() {
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) {
            unsubscribe();
        }
    }

    /// True until Reset or the move that emptied this token.
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }
    explicit operator bool() const { return IsActive(); }

private:
    std::function<void()> _unsubscribe; ///< null once unsubscribed
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds `handler` at the end of the list. Any thread. An empty handler gives an empty token.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!handler) {
            return {};
        }
        auto node = std::make_shared<Node>(std::move(handler));
        auto list = _state->Handlers.Load();
        std::shared_ptr<const List> next;
        do {
            auto grown = std::make_shared<List>(list ? *list : List{});
            grown->push_back(node);
            next = std::move(grown);
        } while (!_state->Handlers.CompareExchange(list, next));

        std::weak_ptr<State> weakState = _state;
        return Subscription([weakState, node] {
            // Cleared first, so a raise that already holds the old list skips it.
            node->Alive.store(false, std::memory_order_release);
            if (auto state = weakState.lock()) {
                state->Remove(node.get());
            }
        });
    }

    /// Calls every live handler of the list as it is now. Any thread; handlers run on it.
    void Raise(Args... args) const {
        const auto list = _state->Handlers.Load();
        if (!list) {
            return;
        }
        for (const auto& node : *list) {
            if (node->Alive.load(std::memory_order_acquire)) {
                node->Fn(args...);
            }
        }
    }

    /// Number of subscribed handlers. Any thread; only a snapshot.
    std::size_t GetHandlerCount() const {
        const auto list = _state->Handlers.Load();
        return list ? list->size() : 0;
    }

    /// Unsubscribes every handler; their tokens become harmless no-ops.
    void Clear() {
        auto old = _state->Handlers.Exchange(nullptr);
        if (old) {
            for (const auto& node : *old) {
                node->Alive.store(false, std::memory_order_release);
            }
        }
    }

private:
    struct Node {
        explicit Node(Handler fn) : Fn(std::move(fn)) {}
        Handler Fn;
        std::atomic<bool> Alive{true};
    };
    using List = std::vector<std::shared_ptr<Node>>;

    // The current list. A compare-and-swap over a shared pointer, done under a short lock
    // around the pointer copy: libstdc++ 12's std::atomic<std::shared_ptr> releases its
    // internal lock with relaxed order after a load, a race the thread sanitizer reports.
    class ListPointer {
    public:
        std::shared_ptr<const List> Load() const {
            std::lock_guard lock(_mutex);
            return _list;
        }
        /// Replaces the list with `desired` when it is still `expected`; else loads it into `expected`.
        bool CompareExchange(std::shared_ptr<const List>& expected, std::shared_ptr<const List> desired) {
            // A displaced list is released after the lock: freeing its handlers may run
            // destructors that subscribe or unsubscribe.
            std::shared_ptr<const List> displaced;
            std::lock_guard lock(_mutex);
            if (_list != expected) {
                displaced = std::exchange(expected, _list);
                return false;
            }
            displaced = std::exchange(_list, std::move(desired));
            return true;
        }
        std::shared_ptr<const List> Exchange(std::shared_ptr<const List> desired) {
            std::lock_guard lock(_mutex);
            return std::exchange(_list, std::move(desired));
        }

    private:
        mutable std::mutex _mutex;
        std::shared_ptr<const List> _list; ///< null when no handler
    };

    // Shared with the tokens through a weak pointer, so a token may outlive the event.
    struct State {
        ListPointer Handlers;

        void Remove(const Node* node) {
            auto list = Handlers.Load();
            std::shared_ptr<const List> next;
            do {
                if (!list) {
                    return;
                }
                auto shrunk = std::make_shared<List>();
                shrunk->reserve(list->size());
                for (const auto& entry : *list) {
                    if (entry.get() != node) {
                        shrunk->push_back(entry);
                    }
                }
                if (shrunk->size() == list->size()) {
                    return; // already gone (Clear)
                }
                next = shrunk->empty() ? nullptr : std::shared_ptr<const List>(std::move(shrunk));
            } while (!Handlers.CompareExchange(list, next));
        }
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Engine
