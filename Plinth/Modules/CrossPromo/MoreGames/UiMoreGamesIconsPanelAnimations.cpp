/*
 * Drives opening and closing through scale tweens on the container and the icons, plus one
 * coroutine that moves the scroll row. Open clears the tweens of an earlier opening and sets the
 * scales to 0 before it starts new ones. The icons are read from the factory's list at each use,
 * so icons made again since the last opening are picked up. Close and the two immediate calls
 * touch the container and the raycast targets, not the icons.
 */
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelAnimations.h"

#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Tween.h"

namespace Plinth::Modules::CrossPromo::MoreGames {

void UiMoreGamesIconsPanelAnimations::Awake() {
    if (PanelFactory.Get() == nullptr) {
        PanelFactory = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelFactory>());
    }
}

// Looks the factory up again while the handle is empty, so one that Awake did not find is retried
// at each call. The result can still be null, and callers test it.
UiMoreGamesIconsPanelFactory* UiMoreGamesIconsPanelAnimations::Factory() {
    if (PanelFactory.Get() == nullptr) {
        PanelFactory = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelFactory>());
    }
    return PanelFactory.Get();
}

void UiMoreGamesIconsPanelAnimations::ToggleInteractionOnImages(bool b) {
    for (const auto& handle : toggleInteractionImages) {
        if (Engine::UI::Image* image = handle.Get()) {
            image->SetRaycastTarget(b);
        }
    }
}

void UiMoreGamesIconsPanelAnimations::KillTweens() {
    if (Engine::GameObject* container = content.Get()) {
        Tween::Kill(container);
    }
    if (UiMoreGamesIconsPanelFactory* factory = Factory()) {
        for (const auto& handle : factory->Buttons()) {
            if (UiMoreGamesAppIconButton* iconButton = handle.Get()) {
                Tween::Kill(iconButton->GetGameObject());
            }
        }
    }
}

void UiMoreGamesIconsPanelAnimations::Open(bool isIgnoreTimeScale) {
    // Tweens of an opening cut short would otherwise pop icons in on the old schedule.
    KillTweens();
    ToggleInteractionOnImages(true);
    Engine::GameObject* container = content.Get();
    if (container != nullptr) {
        container->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    // Only live buttons are gathered, so a destroyed one leaves no gap in the delays worked out
    // below.
    std::vector<UiMoreGamesAppIconButton*> icons;
    if (UiMoreGamesIconsPanelFactory* factory = Factory()) {
        for (const auto& handle : factory->Buttons()) {
            if (UiMoreGamesAppIconButton* iconButton = handle.Get()) {
                iconButton->GetGameObject()->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
                icons.push_back(iconButton);
            }
        }
    }
    if (container != nullptr) {
        Tween::Scale(container->GetTransform(), 1.0f, timeScaleOpen).SetEase(easeOpen).SetIgnoreTimeScale(isIgnoreTimeScale);
    }
    // The old hint must end first, or two routines would write the scroll position in turn.
    StopRoutine(_hint);
    if (shouldScrollBackAndforth) {
        _hint = StartRoutine(ScrollHint());
    }
    // From the last icon to the first, so they pop in as the row scrolls back to its start.
    const std::size_t count = icons.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With the default times and three icons, icon 2 starts at 0.4 s, icon 1 at 0.55 s and
        // icon 0 at 0.7 s. The unsigned subtraction cannot wrap, since i stays below count.
        const float delay = delayOpen + static_cast<float>(count - 1 - i) * delayBetweenIcons;
        Tween::Scale(icons[i]->GetGameObject()->GetTransform(), 1.0f, timeScaleOpen)
            .SetEase(easeOpen)
            .SetDelay(delay)
            .SetIgnoreTimeScale(isIgnoreTimeScale);
    }
}

void UiMoreGamesIconsPanelAnimations::Close(bool isIgnoreTimeScale) {
    ToggleInteractionOnImages(false);
    if (Engine::GameObject* container = content.Get()) {
        // An opening tween still running would fight the shrink over the same scale; the shrink
        // starts from whatever scale the container has reached.
        Tween::Kill(container);
        Tween::Scale(container->GetTransform(), 0.0f, timeScaleClose).SetEase(easeClose).SetIgnoreTimeScale(isIgnoreTimeScale);
    }
}

void UiMoreGamesIconsPanelAnimations::OpenImmediately() {
    ToggleInteractionOnImages(true);
    if (Engine::GameObject* container = content.Get()) {
        Tween::Kill(container);
        container->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void UiMoreGamesIconsPanelAnimations::CloseImmediately() {
    ToggleInteractionOnImages(false);
    if (Engine::GameObject* container = content.Get()) {
        Tween::Kill(container);
        container->GetTransform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

Engine::Routine UiMoreGamesIconsPanelAnimations::ScrollHint() {
    // Times count from the frame of the opening, as the tweens' do; a hair of slack keeps
    // sums of frame times that land on a boundary from taking one frame more.
    constexpr float Slack = 1e-4f;
    auto setValue = [this](float value) {
        _hintValue = value;
        if (Engine::UI::ScrollRect* scroll = hScroll.Get()) {
            scroll->SetHorizontalNormalizedPosition(value);
        }
    };
    setValue(1.0f);
    co_await Engine::EndOfFrame(); // the end of the opening's own frame
    float held = 0.0f;
    while (held + Slack < delayOpen) {
        co_await Engine::EndOfFrame();
        held += Engine::Time::GetUnscaledDeltaTime();
        // Written again on each frame of the hold, so the row is put back at its end if something
        // else moved it.
        setValue(1.0f);
    }
    std::size_t count = 0;
    if (UiMoreGamesIconsPanelFactory* factory = Factory()) {
        count = factory->Buttons().size();
    }
    // No icons give a total of 0: the loop below is then skipped and the division by total is not
    // reached.
    const float total = delayBetweenIcons * static_cast<float>(count);
    float elapsed = 0.0f;
    while (elapsed + Slack < total) {
        co_await Engine::EndOfFrame();
        // A finger on the screen may be scrolling the row itself: leave it alone meanwhile.
        if (Engine::Input::GetPointerCount() > 0) {
            // Touched frames add nothing to elapsed, so the hint later goes on from the value it
            // had reached, wherever the finger left the row.
            continue;
        }
        elapsed += Engine::Time::GetUnscaledDeltaTime();
        if (elapsed + Slack < total) {
            // Three icons at 0.15 s make a total of 0.45 s; after 0.15 s the position is 1 - 0.15
            // / 0.45, about 0.67.
            setValue(1.0f - elapsed / total);
        }
    }
}

} // namespace Plinth::Modules::CrossPromo::MoreGames
