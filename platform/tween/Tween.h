#pragma once
// The tweening library: moves, scales, rotations, fades and value tweens with easing,
// delays and loops, plus delayed calls, all driven by the frame loop of the current
// engine context.
//
// Installation: none to do. The first tween made in an engine context hooks the library
// into that context's frame (EngineContext::SetTweenHook, step 8, after LateUpdate); the
// tweens live and die with the context. Initialize only sets the expected capacity.
//
// Timing: a tween counts from the clock of the frame it is made in. Game-time tweens
// advance by the scaled delta (a time scale of 0 holds them), real-time ones
// (SetIgnoreTimeScale) by the unscaled delta. A tween made during a frame's tween step
// (in a callback) takes its first step in the next frame. The start value is read when
// the delay is over. Every tween ends on its exact end value.
//
// Targets: a tween made on a transform or an engine object belongs to that scene object
// (see TargetKey.h): Kill and IsTweening find it by the object, any of its components or
// its transform, and once the object (or the component) is destroyed the tween ends
// silently, without calling any callback. Callbacks that throw are logged (category
// "tween") and the tweens go on.
//
// Main thread only; calls from another thread are refused with a log line.
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TargetKey.h"
#include "platform/tween/Tweener.h"

#include <concepts>
#include <functional>
#include <type_traits>

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
} // namespace UI
} // namespace Engine

namespace Tween {

// World position, all three axes, one axis, or x and y (z left alone).
Tweener Move(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tweener MoveX(Engine::Transform* transform, float end, float duration);
Tweener MoveY(Engine::Transform* transform, float end, float duration);
Tweener MoveZ(Engine::Transform* transform, float end, float duration);
Tweener MoveXY(Engine::Transform* transform, Engine::Vector2 end, float duration);
// The same for the local position (relative to the parent).
Tweener LocalMove(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tweener LocalMoveX(Engine::Transform* transform, float end, float duration);
Tweener LocalMoveY(Engine::Transform* transform, float end, float duration);
Tweener LocalMoveZ(Engine::Transform* transform, float end, float duration);
Tweener LocalMoveXY(Engine::Transform* transform, Engine::Vector2 end, float duration);

/// Local scale to `end`, or to (end, end, end).
Tweener Scale(Engine::Transform* transform, Engine::Vector3 end, float duration);
Tweener Scale(Engine::Transform* transform, float end, float duration);

/// Rotation about z in degrees, world or local, straight from the current angle to `end`
/// (no wrapping: from 0 to 180 turns half a turn counter-clockwise, to -180 clockwise).
Tweener Rotate(Engine::Transform* transform, float degrees, float duration);
Tweener LocalRotate(Engine::Transform* transform, float degrees, float duration);

/// A UI element's anchored position (both axes, or one) and its size delta, in canvas units.
/// The tween belongs to the element's object.
Tweener AnchorPos(Engine::UI::RectTransform* rect, Engine::Vector2 end, float duration);
Tweener AnchorPosX(Engine::UI::RectTransform* rect, float end, float duration);
Tweener AnchorPosY(Engine::UI::RectTransform* rect, float end, float duration);
Tweener SizeDelta(Engine::UI::RectTransform* rect, Engine::Vector2 end, float duration);

/// The alpha of a colour read and written through `getter` and `setter` (the other
/// channels are read anew each step, so a tint change meanwhile is kept). `target` is
/// usually the renderer or image component the pair reaches.
Tweener Fade(TargetKey target, std::function<Engine::Color()> getter, std::function<void(Engine::Color)> setter,
             float endAlpha, float duration);

/// Anything with GetColor()/SetColor(Color) (sprite renderers, UI images): its alpha.
template <class R>
    requires std::derived_from<R, Engine::Object> && requires(R& r, Engine::Color c) {
        { r.GetColor() } -> std::convertible_to<Engine::Color>;
        r.SetColor(c);
    }
Tweener Fade(R* renderer, float endAlpha, float duration);

/// Anything with GetAlpha()/SetAlpha(float) and no colour (canvas groups): that alpha. A
/// UI graphic has both and fades through its colour, above.
template <class G>
    requires std::derived_from<G, Engine::Object> && requires(G& g, float a) {
        { g.GetAlpha() } -> std::convertible_to<float>;
        g.SetAlpha(a);
    } && (!requires(G& g) { g.GetColor(); })
Tweener Fade(G* group, float endAlpha, float duration);

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Engine::Vector2> || std::same_as<T, Engine::Vector3> ||
                     std::same_as<T, Engine::Color>;

/// Any value read by `getter` and written by `setter` (anchored positions, sizes, a local
/// variable driven with OnUpdate...). `target` may be empty ({}) for a tween of no object.
template <TweenValue T>
Tweener To(TargetKey target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

/// Runs `callback` once after `delay` seconds, as a tween: it can be killed, given a
/// target (SetTarget, so it never runs after that object is destroyed) or put on real time.
Tweener DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

/// Ends every running tween of `target`; with `complete` each first jumps to its end and
/// runs OnComplete. Tweens made by those callbacks are not killed. Returns how many ended.
int Kill(const TargetKey& target, bool complete = false);
/// True while a tween of `target` runs or waits out its delay (not from inside its own
/// OnComplete: a completing tween no longer counts).
bool IsTweening(const TargetKey& target);

/// Expects room for `capacity` tweens at once (200 unless set): storage is reserved, and
/// going beyond it logs one warning while the list grows. For the current context.
void Initialize(int capacity);
/// Running tweens of the current context (for tests and leak checks).
int GetActiveTweenCount();

// ---- templates ----

namespace Detail {
/// Logs that `caller` got a null object; returns the empty handle.
Tweener RefuseNull(const char* caller);
Tweener MakeValueTween(TargetKey target, std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration);
Tweener MakeValueTween(TargetKey target, std::function<Engine::Vector2()> getter,
                       std::function<void(Engine::Vector2)> setter, Engine::Vector2 end, float duration);
Tweener MakeValueTween(TargetKey target, std::function<Engine::Vector3()> getter,
                       std::function<void(Engine::Vector3)> setter, Engine::Vector3 end, float duration);
Tweener MakeValueTween(TargetKey target, std::function<Engine::Color()> getter,
                       std::function<void(Engine::Color)> setter, Engine::Color end, float duration);
} // namespace Detail

template <TweenValue T>
Tweener To(TargetKey target, std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return Detail::MakeValueTween(std::move(target), std::move(getter), std::move(setter), end, duration);
}

template <class R>
    requires std::derived_from<R, Engine::Object> && requires(R& r, Engine::Color c) {
        { r.GetColor() } -> std::convertible_to<Engine::Color>;
        r.SetColor(c);
    }
Tweener Fade(R* renderer, float endAlpha, float duration) {
    if (renderer == nullptr) {
        return Detail::RefuseNull("Tween.Fade");
    }
    const Engine::Handle<R> handle(renderer);
    return Fade(
        TargetKey(static_cast<const Engine::Object*>(renderer)),
        [handle]() -> Engine::Color {
            R* r = handle.Get();
            return r != nullptr ? static_cast<Engine::Color>(r->GetColor()) : Engine::Color{};
        },
        [handle](Engine::Color c) {
            if (R* r = handle.Get()) {
                r->SetColor(c);
            }
        },
        endAlpha, duration);
}

template <class G>
    requires std::derived_from<G, Engine::Object> && requires(G& g, float a) {
        { g.GetAlpha() } -> std::convertible_to<float>;
        g.SetAlpha(a);
    } && (!requires(G& g) { g.GetColor(); })
Tweener Fade(G* group, float endAlpha, float duration) {
    if (group == nullptr) {
        return Detail::RefuseNull("Tween.Fade");
    }
    const Engine::Handle<G> handle(group);
    return To<float>(
        TargetKey(static_cast<const Engine::Object*>(group)),
        [handle]() -> float {
            G* g = handle.Get();
            return g != nullptr ? static_cast<float>(g->GetAlpha()) : 0.0f;
        },
        [handle](float a) {
            if (G* g = handle.Get()) {
                g->SetAlpha(a);
            }
        },
        endAlpha, duration);
}

} // namespace Tween
