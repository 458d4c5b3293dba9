#pragma once
// A weak handle to one running tween, with its settings. The creation functions of
// Tween.h return one; set what the tween needs right away (before the next frame), e.g.
//   Tween::Scale(t, 1.1f, 0.2f).SetEase(Tween::Ease::Linear).SetLoops(4, Tween::LoopType::Yoyo)
// Copies name the same tween. Once the tween is complete or killed, or its engine context
// ends, the handle is inactive and every call on it does nothing. Main thread only.
#include "platform/tween/Ease.h"
#include "platform/tween/TargetKey.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Tween {

namespace Detail {
struct TweenRecord;
} // namespace Detail

enum class LoopType : std::uint8_t {
    Restart, ///< every loop runs from the start value to the end value
    Yoyo,    ///< loops alternate: there, back, there... (a cycle there and back is two loops)
};

class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::weak_ptr<Detail::TweenRecord> record) : _record(std::move(record)) {}

    /// The curve of every loop; OutQuad unless set.
    Tweener& SetEase(Ease ease);
    /// Seconds to wait before the start value is read and OnStart runs; once, not per loop.
    Tweener& SetDelay(float seconds);
    /// `loops` runs of the duration; -1 (any negative) runs without end, 0 counts as 1.
    Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// True: runs on real time, unaffected by the time scale (a paused game goes on).
    Tweener& SetIgnoreTimeScale(bool ignore = true);
    /// Replaces the key Kill and IsTweening find the tween by, and what it must not outlive.
    Tweener& SetTarget(TargetKey target);

    /// When the delay is over, once, after the start value is read.
    Tweener& OnStart(std::function<void()> callback);
    /// After every step that changed the value (the last one included).
    Tweener& OnUpdate(std::function<void()> callback);
    /// After the last loop, or when killed with `complete`.
    Tweener& OnComplete(std::function<void()> callback);
    /// Once, when the tween ends by completing or by a kill; not when its target was destroyed.
    Tweener& OnKill(std::function<void()> callback);

    /// Ends the tween now. With `complete` it first jumps to its end value and runs
    /// OnComplete (an endless loop jumps to the end of its forward run).
    void Kill(bool complete = false);
    /// Not yet complete, killed, or dropped with its target or context.
    bool IsActive() const;

private:
    std::weak_ptr<Detail::TweenRecord> _record;
};

} // namespace Tween
