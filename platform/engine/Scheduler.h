#pragma once
// Delayed calls: run a function once after some seconds of game time (scaled), of
// unscaled game time, or of real time. Game delays and animations use the first two;
// time-outs on the outside world (a fetch, an SDK's answer) use real time, the monotonic
// clock that stepping frames does not move. One queue per engine context, run by the frame
// loop after Update; a call runs in the first delayed-call phase whose clock reached its
// due time, never in the phase that scheduled it. Main thread only.
#include <chrono>
#include <functional>
#include <memory>

namespace Engine {

class Component;

/// The clock a delayed call counts on.
enum class DelayClock : unsigned char {
    GameTime,     ///< scaled game time
    UnscaledTime, ///< game time, ignoring the time scale
    RealTime,     ///< the monotonic real clock (EngineContextDef::RealClock)
};

namespace Detail {
struct DelayedCallState {
    bool Pending = true; ///< false once run, cancelled, skipped or dropped with the context
};
} // namespace Detail

/// Names one scheduled call. Copies name the same call.
class DelayedCall {
public:
    DelayedCall() = default;
    explicit DelayedCall(std::shared_ptr<Detail::DelayedCallState> state) : _state(std::move(state)) {}

    /// The call will not run. Harmless once it ran or on an empty handle.
    void Cancel() {
        if (_state) {
            _state->Pending = false;
        }
    }
    /// True until the call ran, was cancelled, was skipped or its context ended.
    bool IsPending() const { return _state && _state->Pending; }

private:
    std::shared_ptr<Detail::DelayedCallState> _state;
};

/// Runs `action` once `seconds` have passed. An exception from it is logged. Without a
/// current engine context nothing is scheduled (logged) and the handle is not pending.
DelayedCall CallLater(float seconds, std::function<void()> action, bool unscaledTime = false);
/// The same, bound to `owner`: skipped when the component is destroyed by then.
DelayedCall CallLater(Component* owner, float seconds, std::function<void()> action, bool unscaledTime = false);
/// Runs `action` once `delay` of real time has passed, bound to `owner` as above: for
/// time-outs on the outside world, which must not end early when frames are stepped fast.
DelayedCall CallLaterRealtime(Component* owner, std::chrono::milliseconds delay, std::function<void()> action);

} // namespace Engine
