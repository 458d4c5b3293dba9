/*
 * Keeps the open state of the more games strip, plays its opening or closing animation and then
 * tells subscribers through OnOpen and OnClose. Each sibling is fetched on waking and looked up
 * again while its handle is empty. Questions about readiness are passed on to the initializer;
 * without one the strip still opens and closes but reports itself as not initialized.
 */
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"

#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"
#include "platform/engine/GameObject.h"

namespace Plinth::Modules::CrossPromo {

using MoreGames::UiMoreGamesIconsPanelAnimations;
using MoreGames::UiMoreGamesIconsPanelInitializer;

void UiMoreGamesIconsPanel::OnAwake() {
    _animations = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelAnimations>());
    _initializer = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelInitializer>());
}

// A scene may add the siblings after the panel woke; they are looked for again then.
UiMoreGamesIconsPanelAnimations* UiMoreGamesIconsPanel::Animations() {
    if (_animations.Get() == nullptr) {
        _animations = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelAnimations>());
    }
    return _animations.Get();
}

UiMoreGamesIconsPanelInitializer* UiMoreGamesIconsPanel::Initializer() const {
    // Lookup from a const query is possible because the handle is mutable.
    if (_initializer.Get() == nullptr) {
        _initializer = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelInitializer>());
    }
    return _initializer.Get();
}

// False both when the initializer is missing and when it has not finished.
bool UiMoreGamesIconsPanel::IsInitialized() const {
    const UiMoreGamesIconsPanelInitializer* initializer = Initializer();
    return initializer != nullptr && initializer->IsInitialized();
}

Engine::Subscription UiMoreGamesIconsPanel::SubscribeOnInitialize(std::function<void()> handler) {
    UiMoreGamesIconsPanelInitializer* initializer = Initializer();
    if (initializer == nullptr) {
        // The handler is dropped here, not kept for an initializer added later, so such a caller
        // has to subscribe again.
        return {};
    }
    return initializer->OnInitialize.Subscribe(std::move(handler));
}

void UiMoreGamesIconsPanel::Open(bool isIgnoreTimeScale) { OpenInternal(false, isIgnoreTimeScale); }

void UiMoreGamesIconsPanel::Close(bool isIgnoreTimeScale) { CloseInternal(false, isIgnoreTimeScale); }

void UiMoreGamesIconsPanel::OpenInternal(bool immediately, bool isIgnoreTimeScale) {
    if (_isOpen) {
        return;
    }
    // Set before the animation and the event, so a handler that calls Open again returns early and
    // one that calls Close is honoured.
    _isOpen = true;
    if (UiMoreGamesIconsPanelAnimations* animations = Animations()) {
        if (immediately) {
            animations->OpenImmediately();
        } else {
            animations->Open(isIgnoreTimeScale);
        }
    }
    OnOpen.Raise();
}

void UiMoreGamesIconsPanel::CloseInternal(bool immediately, bool isIgnoreTimeScale) {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    if (UiMoreGamesIconsPanelAnimations* animations = Animations()) {
        if (immediately) {
            animations->CloseImmediately();
        } else {
            animations->Close(isIgnoreTimeScale);
        }
    }
    OnClose.Raise();
}

} // namespace Plinth::Modules::CrossPromo
