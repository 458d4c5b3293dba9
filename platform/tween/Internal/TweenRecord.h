#pragma once
// One tween as the world keeps it. Included only from platform/tween.
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TargetKey.h"
#include "platform/tween/Tweener.h"

#include <functional>
#include <memory>

namespace Tween::Detail {

/// What a tween changes: reads its start value once and writes the value at a fraction.
class ITweenCore {
public:
    virtual ~ITweenCore() = default;
    virtual void Capture() = 0;
    /// 0 is the start value, 1 the end value; the back eases go beyond both.
    virtual void Apply(float fraction) = 0;
};

// a * (1 - t) + b * t, so that t = 0 and t = 1 give a and b exactly.
inline float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
inline Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

template <class T>
class ValueCore final : public ITweenCore {
public:
    ValueCore(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
    void Capture() override { _start = _getter(); }
    void Apply(float fraction) override { _setter(Lerp(_start, _end, fraction)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

/// Changes only the alpha of a colour; the other channels are read anew at every step.
class AlphaCore final : public ITweenCore {
public:
    AlphaCore(std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter, float end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}
    void Capture() override { _start = _getter().a; }
    void Apply(float fraction) override {
        Engine::Color c = _getter();
        c.a = Lerp(_start, _end, fraction);
        _setter(c);
    }

private:
    std::function<Engine::Color()> _getter;
    std::function<void(Engine::Color)> _setter;
    float _start = 0.0f;
    float _end;
};

struct TweenRecord {
    std::unique_ptr<ITweenCore> Core; ///< null for a delayed call
    TargetKey Target;
    float Delay = 0.0f;    ///< seconds
    float Duration = 0.0f; ///< seconds of one loop
    int Loops = 1;         ///< -1: endless
    LoopType Loop = LoopType::Restart;
    Tween::Ease Curve = Tween::Ease::OutQuad;
    bool IgnoreTimeScale = false;
    std::function<void()> OnStart, OnUpdate, OnComplete, OnKill;

    double Elapsed = 0.0;  ///< seconds since creation, delay included
    int CreatedFrame = 0;  ///< frame count at creation: that frame's time is already counted
    bool Started = false;
    bool Completed = false;
    bool Killed = false;

    /// Still running: not complete, not killed, and its target (if guarded) alive.
    bool IsLive() const { return !Completed && !Killed && Target.IsAlive(); }
};

} // namespace Tween::Detail
