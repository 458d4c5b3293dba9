// Tweens of UI elements: anchored positions and size deltas, on the value tweens.
#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace Tween {

using Engine::Handle;
using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {
// Read and written through a handle, so a destroyed element is never touched.
template <class T, class Get, class Set>
Tweener RectTween(RectTransform* rect, T end, float duration, const char* caller, Get get, Set set) {
    // The null check comes first, before a handle or a target key is made from the pointer. caller
    // holds the public function's name, so the refusal is tied to the call that passed null.
    if (rect == nullptr) {
        return Detail::RefuseNull(caller);
    }
    const Handle<RectTransform> handle(rect);
    return To<T>(
        TargetKey(static_cast<const Engine::Object*>(rect)),
        [handle, get]() -> T {
            // The handle is resolved again on each read, since the element may be destroyed while
            // the tween lives. A dead element reads as T{}, that is 0 or a zero vector.
            const RectTransform* r = handle.Get();
            return r != nullptr ? get(*r) : T{};
        },
        [handle, set](T v) {
            if (RectTransform* r = handle.Get()) {
                set(*r, v);
            }
        },
        end, duration);
}
} // namespace

// Writes both components at each step, so it overwrites what an AnchorPosX or AnchorPosY tween on
// the same element has set.
Tweener AnchorPos(RectTransform* rect, Vector2 end, float duration) {
    return RectTween<Vector2>(
        rect, end, duration, "Tween.AnchorPos", [](const RectTransform& r) { return r.GetAnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tweener AnchorPosX(RectTransform* rect, float end, float duration) {
    // The setter takes y from the element at each write, not from the start of the tween. A tween
    // of y on the same element can therefore run at the same time.
    return RectTween<float>(
        rect, end, duration, "Tween.AnchorPosX", [](const RectTransform& r) { return r.GetAnchoredPosition().x; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.GetAnchoredPosition().y}); });
}

Tweener AnchorPosY(RectTransform* rect, float end, float duration) {
    return RectTween<float>(
        rect, end, duration, "Tween.AnchorPosY", [](const RectTransform& r) { return r.GetAnchoredPosition().y; },
        [](RectTransform& r, float v) { r.SetAnchoredPosition({r.GetAnchoredPosition().x, v}); });
}

Tweener SizeDelta(RectTransform* rect, Vector2 end, float duration) {
    return RectTween<Vector2>(
        rect, end, duration, "Tween.SizeDelta", [](const RectTransform& r) { return r.GetSizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

} // namespace Tween
