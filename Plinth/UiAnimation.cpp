/*
 * Slides panels by tweening a plain number from 0 to the panel's size and mapping it to an
 * anchored position. The public methods measure the panel and supply the mapping; Slide owns the
 * tween, its easing and the completion call. Two further functions compute resting positions just
 * outside a container.
 */
#include "Plinth/UiAnimation.h"

#include "platform/engine/Handle.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace Plinth {
namespace {

/// Drives `apply(value)` from 0 to `target`; `apply` runs once at once for the first step.
void Slide(Engine::UI::RectTransform* panel, float target, bool appear, std::function<void(float)> apply,
           std::function<void()> onComplete) {
    Tween::Kill(panel);
    // Puts the panel at its starting position now, so it is not seen at its old place until the
    // tween's first update.
    apply(0.0f);
    // Shared by the getter and setter lambdas, which outlive this call.
    auto value = std::make_shared<float>(0.0f);
    const Engine::Handle<Engine::UI::RectTransform> handle(panel);
    Tween::To<float>(
        panel, [value] { return *value; },
        [value, handle, apply](float v) {
            *value = v;
            // The panel may be destroyed during the slide. The mappings passed in use their handle
            // without a null test and depend on this check.
            if (handle.Get() != nullptr) {
                apply(v);
            }
        },
        target, UiAnimation::Duration)
        .SetEase(appear ? Tween::Ease::OutCubic : Tween::Ease::OutQuart)
        .SetIgnoreTimeScale(true)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

} // namespace

void UiAnimation::AnimateVerticalPanel(Engine::UI::RectTransform* panel, bool appear,
                                       std::function<void()> onComplete) {
    // A null panel ends the call without running onComplete.
    if (panel == nullptr) {
        return;
    }
    const float target = panel->GetRect().height;
    const Engine::Handle<Engine::UI::RectTransform> handle(panel);
    Slide(
        panel, target, appear,
        [handle, target, appear](float value) {
            Engine::UI::RectTransform* p = handle.Get();
            const Engine::Vector2 at = p->GetAnchoredPosition();
            // For a height of 200, appearing goes from 0 - 200 = -200 up to 0, and hiding from 0
            // down to -200. The x is read afresh at each step and kept.
            p->SetAnchoredPosition({at.x, appear ? value - target : -value});
        },
        std::move(onComplete));
}

void UiAnimation::AnimateHorizontalPanel(Engine::UI::RectTransform* panel, bool appear,
                                         std::function<void()> onComplete) {
    // The side flips with the direction because hiding moves away from the given side: side 1
    // while hiding ends at minus the width, which is the left.
    AnimateHorizontalPanel(panel, appear, appear ? -1 : 1, std::move(onComplete));
}

void UiAnimation::AnimateHorizontalPanel(Engine::UI::RectTransform* panel, bool appear, int side,
                                         std::function<void()> onComplete) {
    if (panel == nullptr) {
        return;
    }
    const float target = panel->GetRect().width;
    // Only the sign of side matters; side 0 holds x at 0 while the tween still runs its time.
    const float sign = side > 0 ? 1.0f : (side < 0 ? -1.0f : 0.0f);
    const Engine::Handle<Engine::UI::RectTransform> handle(panel);
    Slide(
        panel, target, appear,
        [handle, target, appear, sign](float value) {
            Engine::UI::RectTransform* p = handle.Get();
            const Engine::Vector2 at = p->GetAnchoredPosition();
            // With a width of 300 and side -1, appearing goes from -300 to 0, while hiding goes
            // from 0 to +300.
            p->SetAnchoredPosition({((appear ? target : 0.0f) - value) * sign, at.y});
        },
        std::move(onComplete));
}

float UiAnimation::GetPanelHiddenBottomPositionY(const Engine::UI::RectTransform* container,
                                                 const Engine::UI::RectTransform* panel) {
    const float pivot = panel->GetPivot().y;
    // Fits a panel anchored at the same height fraction as its pivot. Container 1000, panel 200
    // and pivot 0.5 give -(500 + 100) = -600, which puts the panel's top on the container's bottom
    // edge. Both pointers must be non-null.
    return -(container->GetRect().height * pivot + panel->GetRect().height * (1.0f - pivot));
}

float UiAnimation::GetPanelHiddenTopPositionY(const Engine::UI::RectTransform* container,
                                              const Engine::UI::RectTransform* panel) {
    const float pivot = panel->GetPivot().y;
    // The mirror case: the same sizes give 500 + 100 = 600, with the panel's bottom on the
    // container's top edge.
    return container->GetRect().height * (1.0f - pivot) + panel->GetRect().height * pivot;
}

} // namespace Plinth
