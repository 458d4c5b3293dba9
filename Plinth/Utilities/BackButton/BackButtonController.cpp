#include "Plinth/Utilities/BackButton/BackButtonController.h"

#include <algorithm>
#include <exception>

#include "Plinth/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

namespace Plinth::Utilities::BackButton {

Engine::Event<> BackButtonController::OnBackButtonPressedEvent;

bool BackButtonController::IsGone(const Entry& entry) {
    if (entry.Listener == nullptr || !entry.Alive || !*entry.Alive) {
        return true;
    }
    // A listener that is an engine object counts as gone as soon as it is destroyed, not
    // only once the end-of-frame flush frees it.
    auto* object = dynamic_cast<const Engine::Object*>(entry.Listener);
    return object != nullptr && object->IsDestroyed();
}

void BackButtonController::Register(IBackButtonListener* target) {
    if (target == nullptr) {
        return;
    }
    Unregister(target);
    _listeners.push_back({target, target->GetAliveToken()});
}

void BackButtonController::Unregister(IBackButtonListener* target) {
    std::erase_if(_listeners, [target](const Entry& entry) { return entry.Listener == target; });
}

void BackButtonController::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Escape)) {
        DispatchBackButton();
    }
}

void BackButtonController::DispatchBackButton() {
    try {
        OnBackButtonPressedEvent.Raise();
    } catch (const std::exception& exception) {
        // A failing subscriber must not keep the press from the listeners.
        Debug::LogException(exception);
    }
    while (!_listeners.empty()) {
        Entry top = _listeners.back();
        if (IsGone(top)) {
            _listeners.pop_back();
            continue;
        }
        top.Listener->OnBackButtonPressed();
        return;
    }
}

} // namespace Plinth::Utilities::BackButton
