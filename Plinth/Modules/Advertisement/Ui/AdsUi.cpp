/*
 * Builds two overlay objects from templates and from then on reaches them through handles, so each
 * call first resolves its handle and does nothing once the engine object is gone. The constructor
 * fills the handles, the show and hide calls pass on to the object or its activator, and the
 * destructor destroys what still resolves. An overlay that could not be built leaves its handle
 * empty.
 */
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/Ui/BlockerActivator.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

namespace Plinth::Modules::Advertisement {

AdsUi::AdsUi(PlinthConfig::ObjectTemplate loadingScreen, PlinthConfig::ObjectTemplate interactionBlocker) {
    if (loadingScreen) {
        if (Engine::GameObject* screen = loadingScreen(nullptr)) {
            screen->SetActive(false);
            Engine::DontDestroyOnLoad(screen);
            _loadingScreen = screen->GetHandle();
        }
    }
    Engine::GameObject* blocker = interactionBlocker ? interactionBlocker(nullptr) : nullptr;
    if (blocker != nullptr) {
        // Held apart from the activator's handle, so an object that turns out to have no
        // BlockerActivator is still destroyed with this AdsUi.
        _blockerObject = blocker->GetHandle();
    }
    Ui::BlockerActivator* activator = blocker != nullptr ? blocker->GetComponent<Ui::BlockerActivator>() : nullptr;
    // An empty template, a null object and a missing component all end here.
    if (activator == nullptr) {
        Debug::LogException(std::runtime_error("The InteractionBlocker needs to have a BlockerActivator component"));
        return;
    }
    _blockerActivator = Engine::Handle<Ui::BlockerActivator>(activator);
    HideBlocker();
    Engine::DontDestroyOnLoad(blocker);
}

AdsUi::~AdsUi() {
    if (Engine::GameObject* screen = _loadingScreen.Get()) {
        Engine::Destroy(screen);
    }
    if (Ui::BlockerActivator* activator = _blockerActivator.Get()) {
        activator->Hide(false); // drops the tap action of a show in flight
    }
    if (Engine::GameObject* blocker = _blockerObject.Get()) {
        Engine::Destroy(blocker);
    }
}

void AdsUi::ShowLoadingScreen() {
    if (Engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(true);
    }
}

void AdsUi::HideLoadingScreen() {
    if (Engine::GameObject* screen = _loadingScreen.Get()) {
        screen->SetActive(false);
    }
}

void AdsUi::ShowBlocker(std::function<void()> onTap) {
    // Without an activator `onTap` is discarded unrun, so a caller needs another way to learn of
    // the close.
    if (Ui::BlockerActivator* activator = _blockerActivator.Get()) {
        activator->Show(std::move(onTap));
    }
}

void AdsUi::HideBlocker() {
    if (Ui::BlockerActivator* activator = _blockerActivator.Get()) {
        activator->Hide(false);
    }
}

Engine::GameObject* AdsUi::GetLoadingScreen() const { return _loadingScreen.Get(); }

Ui::BlockerActivator* AdsUi::GetBlockerActivator() const { return _blockerActivator.Get(); }

} // namespace Plinth::Modules::Advertisement
