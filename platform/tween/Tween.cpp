/*
 * Turns the public creation calls into records in the current context's world. Each transform
 * function supplies a getter and setter pair, which MakeTransformTween wraps in a handle lookup
 * and MakeValue packs into a value core; Make then finds or creates the world and adds the record.
 * Fade and DelayedCall go to Make directly with a core of their own or none. The query and kill
 * functions look the world up without creating it, so they answer zero or false when there is
 * none.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Internal/TweenWorld.h"

#include <cmath>
#include <string>

namespace Tween {

using Engine::Color;
using Engine::GameObject;
using Engine::Handle;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace Detail {

// The returned handle holds no record, so a caller can still chain SetEase or OnComplete on it;
// those calls find nothing to lock and do nothing.
Tweener RefuseNull(const char* caller) {
    Engine::WriteLog(Engine::LogType::Error, std::string(caller) + " refused: the object is null", "tween");
    return {};
}

namespace {

// NaN, infinities and negative values become 0 with a log line: -0.5 gives 0. A duration of
// exactly 0 passes without a log.
float CheckedDuration(float duration, const char* caller) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        Engine::WriteLog(Engine::LogType::Error,
                         std::string(caller) + ": " + std::to_string(duration) + " is not a duration; using 0", "tween");
        return 0.0f;
    }
    return duration;
}

// Without a world the core and the target are simply dropped and an inactive handle comes back;
// the duration is not even checked then. On success the handle keeps only a weak reference, so it
// is the world's list that keeps the record alive between frames.
Tweener Make(std::unique_ptr<ITweenCore> core, TargetKey target, float duration, const char* caller) {
    std::shared_ptr<TweenWorld> world = CurrentWorld(true, caller);
    if (!world) {
        return {};
    }
    return Tweener(world->Add(std::move(core), std::move(target), CheckedDuration(duration, caller)));
}

// Empty functions are refused here, at creation, because calling an empty std::function throws,
// and that would otherwise surface only once the tween is stepped.
template <class T>
Tweener MakeValue(TargetKey target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                  const char* caller) {
    if (!getter || !setter) {
        Engine::WriteLog(Engine::LogType::Error, std::string(caller) + " refused: the getter or the setter is empty",
                         "tween");
        return {};
    }
    return Make(std::make_unique<ValueCore<T>>(std::move(getter), std::move(setter), end), std::move(target), duration,
                caller);
}

// A tween of one transform. The pair resolves the object on every call, so it never
// writes through a stale pointer; the world ends the tween once the object is destroyed.
template <class T, class Get, class Set>
Tweener MakeTransformTween(Transform* transform, T end, float duration, const char* caller, Get get, Set set) {
    // Must come before the next step, which dereferences the transform to reach its GameObject.
    if (transform == nullptr) {
        return RefuseNull(caller);
    }
    // The closures capture this handle and not the transform pointer, so both can be called after
    // the object is gone.
    const Handle<GameObject> object = transform->GetGameObject().GetHandle();
    std::function<T()> getter = [object, get]() -> T {
        GameObject* o = object.Get();
        // The zero value only stands in for a missing object; the setter below writes nothing in
        // that case, so it never reaches a transform.
        return o != nullptr ? get(*o->GetTransform()) : T{};
    };
    std::function<void(T)> setter = [object, set](T value) {
        if (GameObject* o = object.Get()) {
            set(*o->GetTransform(), value);
        }
    };
    return MakeValue<T>(TargetKey(transform), std::move(getter), std::move(setter), end, duration, caller);
}

} // namespace

// The four overloads give the header's To template a concrete entry point per value type, since
// MakeValue is local to this file. Their log lines therefore name Tween.To, also when the call
// came through the Fade for objects with only an alpha.
Tweener MakeValueTween(TargetKey target, std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
    return MakeValue<float>(std::move(target), std::move(getter), std::move(setter), end, duration, "Tween.To");
}
Tweener MakeValueTween(TargetKey target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(target), std::move(getter), std::move(setter), end, duration, "Tween.To");
}
Tweener MakeValueTween(TargetKey target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(target), std::move(getter), std::move(setter), end, duration, "Tween.To");
}
Tweener MakeValueTween(TargetKey target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
    return MakeValue<Color>(std::move(target), std::move(getter), std::move(setter), end, duration, "Tween.To");
}

} // namespace Detail

using Detail::MakeTransformTween;

Tweener Move(Transform* transform, Vector3 end, float duration) {
    return MakeTransformTween<Vector3>(
        transform, end, duration, "Tween.Move", [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}
Tweener MoveX(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.MoveX", [](const Transform& t) { return t.GetPosition().x; },
        [](Transform& t, float v) {
            // The position is read again at every write and only x is replaced, so a MoveY on the
            // same transform, or a direct change to y or z, is kept. With the object at (1, 2, 3)
            // and a value of 5, it is set to (5, 2, 3). The other single-axis functions work the
            // same way.
            Vector3 p = t.GetPosition();
            p.x = v;
            t.SetPosition(p);
        });
}
Tweener MoveY(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.MoveY", [](const Transform& t) { return t.GetPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.GetPosition();
            p.y = v;
            t.SetPosition(p);
        });
}
Tweener MoveZ(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.MoveZ", [](const Transform& t) { return t.GetPosition().z; },
        [](Transform& t, float v) {
            Vector3 p = t.GetPosition();
            p.z = v;
            t.SetPosition(p);
        });
}
// Tweens x and y as one value and takes z from the transform at the time of each write, so a
// separate MoveZ can run beside it.
Tweener MoveXY(Transform* transform, Vector2 end, float duration) {
    return MakeTransformTween<Vector2>(
        transform, end, duration, "Tween.MoveXY", [](const Transform& t) { return t.GetPosition().XY(); },
        [](Transform& t, Vector2 v) { t.SetPosition(Vector3(v, t.GetPosition().z)); });
}

Tweener LocalMove(Transform* transform, Vector3 end, float duration) {
    return MakeTransformTween<Vector3>(
        transform, end, duration, "Tween.LocalMove", [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}
Tweener LocalMoveX(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.LocalMoveX", [](const Transform& t) { return t.GetLocalPosition().x; },
        [](Transform& t, float v) {
            // Reads and writes must both use the local position here; mixing in the world position
            // would shift the object whenever its parent is not at the origin.
            Vector3 p = t.GetLocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        });
}
Tweener LocalMoveY(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.LocalMoveY", [](const Transform& t) { return t.GetLocalPosition().y; },
        [](Transform& t, float v) {
            Vector3 p = t.GetLocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        });
}
Tweener LocalMoveZ(Transform* transform, float end, float duration) {
    return MakeTransformTween<float>(
        transform, end, duration, "Tween.LocalMoveZ", [](const Transform& t) { return t.GetLocalPosition().z; },
        [](Transform& t, float v) {
            Vector3 p = t.GetLocalPosition();
            p.z = v;
            t.SetLocalPosition(p);
        });
}
Tweener LocalMoveXY(Transform* transform, Vector2 end, float duration) {
    return MakeTransformTween<Vector2>(
        transform, end, duration, "Tween.LocalMoveXY", [](const Transform& t) { return t.GetLocalPosition().XY(); },
        [](Transform& t, Vector2 v) { t.SetLocalPosition(Vector3(v, t.GetLocalPosition().z)); });
}

Tweener Scale(Transform* transform, Vector3 end, float duration) {
    return MakeTransformTween<Vector3>(
        transform, end, duration, "Tween.Scale", [](const Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}
// Uniform form: 1.5 becomes (1.5, 1.5, 1.5). A null transform is refused by the overload it
// forwards to.
Tweener Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// The angle is tweened as a plain number: from a reading of 350 to an end of 10 it runs down
// through 340 degrees, not up through 20. To take the short way, pass 370.
Tweener Rotate(Transform* transform, float degrees, float duration) {
    return MakeTransformTween<float>(
        transform, degrees, duration, "Tween.Rotate", [](const Transform& t) { return t.GetRotation(); },
        [](Transform& t, float v) { t.SetRotation(v); });
}
Tweener LocalRotate(Transform* transform, float degrees, float duration) {
    return MakeTransformTween<float>(
        transform, degrees, duration, "Tween.LocalRotate", [](const Transform& t) { return t.GetLocalRotation(); },
        [](Transform& t, float v) { t.SetLocalRotation(v); });
}

Tweener Fade(TargetKey target, std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
             float duration) {
    // Repeats the check of MakeValue because the alpha core is handed straight to Make, which does
    // not look at the functions.
    if (!getter || !setter) {
        Engine::WriteLog(Engine::LogType::Error, "Tween.Fade refused: the getter or the setter is empty", "tween");
        return {};
    }
    return Detail::Make(std::make_unique<Detail::AlphaCore>(std::move(getter), std::move(setter), endAlpha),
                        std::move(target), duration, "Tween.Fade");
}

Tweener DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // With no core and a duration of 0 there is no value to change, so the delay alone sets when
    // the tween completes. The empty key means no Kill by target finds it until SetTarget gives it
    // one.
    Tweener tweener = Detail::Make(nullptr, TargetKey(), 0.0f, "Tween.DelayedCall");
    // If Make returned an inactive handle, these calls do nothing and the callback is discarded
    // without running. A negative or non-finite delay is logged by SetDelay and counts as 0.
    tweener.SetDelay(delay).SetIgnoreTimeScale(ignoreTimeScale).OnComplete(std::move(callback));
    return tweener;
}

int Kill(const TargetKey& target, bool complete) {
    // Passing false avoids creating a world just to find it empty.
    std::shared_ptr<Detail::TweenWorld> world = Detail::CurrentWorld(false, "Tween.Kill");
    return world ? world->Kill(target, complete) : 0;
}

bool IsTweening(const TargetKey& target) {
    std::shared_ptr<Detail::TweenWorld> world = Detail::CurrentWorld(false, "Tween.IsTweening");
    return world && world->IsTweening(target);
}

void Initialize(int capacity) {
    // Has to precede the cast to size_t below, where -1 would turn into an enormous capacity.
    if (capacity <= 0) {
        Engine::WriteLog(Engine::LogType::Error,
                         "Tween.Initialize: a capacity of " + std::to_string(capacity) + " is refused; give at least 1",
                         "tween");
        return;
    }
    // Creates the world if needed, so the capacity can be set before the first tween exists.
    if (std::shared_ptr<Detail::TweenWorld> world = Detail::CurrentWorld(true, "Tween.Initialize")) {
        world->Reserve(static_cast<std::size_t>(capacity));
    }
}

int GetActiveTweenCount() {
    std::shared_ptr<Detail::TweenWorld> world = Detail::CurrentWorld(false, "Tween.GetActiveTweenCount");
    return world ? static_cast<int>(world->GetLiveCount()) : 0;
}

} // namespace Tween
