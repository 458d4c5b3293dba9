/*
 * Runs the scale tweens that open and close the mini store, in timed and immediate forms. Scales
 * are set or tweened through two helpers that first kill the transform's running tween, so the
 * latest call wins. The icon buttons are fetched from the factory anew on each call, which means a
 * rebuilt list is picked up without any registration. Open and OpenImmediately leave the icons
 * held back by the expand method at scale zero until OpenButtonsFromXandAbove releases them.
 */
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelAnimations.h"

#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {

constexpr Engine::Vector3 Zero{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 One{1.0f, 1.0f, 1.0f};

/// A scale tween that starts afresh: any earlier tween of the same transform ends first, so
/// a quick close after an open is not overtaken by the opening's pop.
void ScaleTo(Engine::Transform* transform, Engine::Vector3 end, float duration, Tween::Ease ease, float delay,
             bool ignoreTimeScale) {
    Tween::Kill(Tween::TargetKey(transform));
    Tween::Scale(transform, end, duration).SetEase(ease).SetDelay(delay).SetIgnoreTimeScale(ignoreTimeScale);
}

// The kill must come before the assignment: a tween still running, or waiting out its delay, would
// otherwise write its own value over this scale later.
void SetScale(Engine::Transform* transform, Engine::Vector3 scale) {
    Tween::Kill(Tween::TargetKey(transform));
    transform->SetLocalScale(scale);
}

} // namespace

void UiMiniStoreIconsPanelAnimations::Awake() { (void)GetFactory(); }

// Resolved on demand, so it works before Awake and again after the referenced factory has gone. A
// reference set in the scene takes precedence over the sibling. The result is null when the object
// carries no factory, which is why callers check it.
UiMiniStoreIconsPanelFactory* UiMiniStoreIconsPanelAnimations::GetFactory() {
    if (PanelFactory.Get() == nullptr) {
        PanelFactory = Engine::Handle<UiMiniStoreIconsPanelFactory>(
            GetGameObject()->GetComponent<UiMiniStoreIconsPanelFactory>());
    }
    return PanelFactory.Get();
}

template <class F>
void UiMiniStoreIconsPanelAnimations::ForEachContainer(F&& f) {
    for (const Engine::Handle<Engine::GameObject>* handle : {&container, &content, &contentLandscape, &contentPortrait}) {
        if (Engine::GameObject* object = handle->Get()) {
            f(object->GetTransform());
        }
    }
}

void UiMiniStoreIconsPanelAnimations::Open(bool isIgnoreTimeScale) {
    std::vector<UiMiniStoreAppIconButton*> buttons;
    if (UiMiniStoreIconsPanelFactory* factory = GetFactory()) {
        buttons = factory->Buttons();
    }
    // Containers and icons all drop to zero before any opening tween is scheduled. An icon waiting
    // out its delay would otherwise sit at its old scale inside the growing container.
    ForEachContainer([](Engine::Transform* t) { SetScale(t, Zero); });
    for (UiMiniStoreAppIconButton* button : buttons) {
        SetScale(button->GetTransform(), Zero);
    }
    ForEachContainer([&](Engine::Transform* t) { ScaleTo(t, One, timeScaleOpen, easeOpen, 0.0f, isIgnoreTimeScale); });
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index is 0-based and FirstExpandedIcon 1-based: with 10 the loop ends at i = 9, so
        // the first nine icons pop in and the tenth onward stay at zero.
        if (useExpandMethod && static_cast<int>(i) >= FirstExpandedIcon - 1) {
            break; // these wait for the expand
        }
        // With the default timings the first icon starts at 0.4 s, and the third at 0.4 + 2 * 0.15
        // = 0.7 s, reaching full size at 1.1 s.
        ScaleTo(buttons[i]->GetTransform(), One, timeScaleOpen, easeOpen,
                delayOpen + static_cast<float>(i) * delayBetweenIcons, isIgnoreTimeScale);
    }
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::Close(bool isIgnoreTimeScale) {
    // Icons still waiting to pop in stay small: the closing shrinks what is there.
    if (UiMiniStoreIconsPanelFactory* factory = GetFactory()) {
        for (UiMiniStoreAppIconButton* button : factory->Buttons()) {
            // Without this, delayed pops would go on firing inside the shrinking containers. Each
            // icon keeps the scale it has reached; the next opening sets it anew.
            Tween::Kill(Tween::TargetKey(button->GetTransform()));
        }
    }
    ForEachContainer([&](Engine::Transform* t) { ScaleTo(t, Zero, timeScaleClose, easeClose, 0.0f, isIgnoreTimeScale); });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::OpenImmediately() {
    ForEachContainer([](Engine::Transform* t) { SetScale(t, One); });
    if (UiMiniStoreIconsPanelFactory* factory = GetFactory()) {
        const auto buttons = factory->Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Same test as in Open, but held icons are set to zero explicitly, since they may
            // still be at full size from an earlier expand.
            const bool held = useExpandMethod && static_cast<int>(i) >= FirstExpandedIcon - 1;
            SetScale(buttons[i]->GetTransform(), held ? Zero : One);
        }
    }
    SetBackground(true);
}

// The icons' own scales are left as they are, because both opening paths set them again.
void UiMiniStoreIconsPanelAnimations::CloseImmediately() {
    ForEachContainer([](Engine::Transform* t) { SetScale(t, Zero); });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::SetBackground(bool isActive) {
    if (Engine::GameObject* object = background.Get()) {
        object->SetActive(isActive);
    }
}

void UiMiniStoreIconsPanelAnimations::OpenButtonsFromXandAbove(int x) {
    UiMiniStoreIconsPanelFactory* factory = GetFactory();
    if (factory == nullptr) {
        return;
    }
    const auto buttons = factory->Buttons();
    // Turns the 1-based x into an index and clamps it, so zero or a negative x means the first
    // icon. An x beyond the last button leaves the loop with nothing to do.
    const std::size_t first = static_cast<std::size_t>(std::max(x, 1) - 1);
    for (std::size_t i = first; i < buttons.size(); ++i) {
        SetScale(buttons[i]->GetTransform(), Zero);
        // Delays count from the first revealed icon and leave out delayOpen: for x = 10 and twelve
        // buttons, indexes 9, 10 and 11 start after 0, 0.15 and 0.3 s.
        ScaleTo(buttons[i]->GetTransform(), One, timeScaleOpen, easeOpen,
                static_cast<float>(i - first) * delayBetweenIcons, true);
    }
}

void UiMiniStoreIconsPanelAnimations::CloseButtonsFromXandAbove(int x) {
    UiMiniStoreIconsPanelFactory* factory = GetFactory();
    if (factory == nullptr) {
        return;
    }
    const auto buttons = factory->Buttons();
    for (std::size_t i = static_cast<std::size_t>(std::max(x, 1) - 1); i < buttons.size(); ++i) {
        // SetScale also cancels pops still waiting from OpenButtonsFromXandAbove, so an icon
        // hidden right after an expand does not come back.
        SetScale(buttons[i]->GetTransform(), Zero);
    }
}

} // namespace Plinth::Modules::CrossPromo::MiniStore
