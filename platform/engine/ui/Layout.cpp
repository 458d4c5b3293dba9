/*
 * Reduces what an object's layout elements report to one number per question, and tells whether
 * layout should skip the object. The width and height getters hand a small reader to one shared
 * scan over the object's components, and the per-axis getters choose between them. Nothing is
 * cached, so the elements must have calculated their inputs before a caller asks.
 */
#include "platform/engine/ui/Layout.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace Engine::UI {

namespace {
// The winning opinion of the object's enabled elements, else `fallback`.
template <class Getter>
float Combine(const RectTransform* rect, float fallback, Getter&& get) {
    if (rect == nullptr) {
        return 0.0f;
    }
    // The lowest possible priority lets the first opinion replace the fallback instead of being
    // compared with it.
    int bestPriority = INT_MIN;
    float best = fallback;
    for (Component* c : rect->GetGameObject()->GetAllComponents()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) {
            continue;
        }
        const auto* element = dynamic_cast<const ILayoutElement*>(c);
        if (element == nullptr) {
            continue;
        }
        const float value = get(*element);
        // The negated test also turns a NaN away.
        if (!(value >= 0.0f)) {
            continue; // no opinion
        }
        const int priority = element->GetLayoutPriority();
        // Opinions of 80 and 120 at priority 0 give 120; one of 50 at priority 1 then replaces
        // that, and a later 200 at priority 0 is ignored.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetMinWidth(); });
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    // The two are combined separately and may come from different elements: a minimum of 100 and a
    // preferred width of 60 give 100.
    return std::max(GetMinWidth(rect), Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetPreferredWidth(); }));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); });
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetMinHeight(); });
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect), Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetPreferredHeight(); }));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return Combine(rect, 0.0f, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); });
}
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    // Any axis other than 0 is taken as y.
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

bool LayoutUtility::IsIgnoredByLayout(const RectTransform* rect) {
    if (rect == nullptr) {
        // Null counts as ignored, so a caller that filters by this drops it.
        return true;
    }
    for (Component* c : rect->GetGameObject()->GetAllComponents()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) {
            continue;
        }
        // One ignorer is enough; priorities play no part here.
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c); ignorer != nullptr && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace Engine::UI
