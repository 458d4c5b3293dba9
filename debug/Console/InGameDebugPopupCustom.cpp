/*
 * Decides through two flags when the popup may appear. firstShow turns the first Show into a Hide;
 * isActive, set by a press, makes ShowIfHidden do nothing until a later Show clears it.
 */
#include "debug/Console/InGameDebugPopupCustom.h"

#include "debug/Console/InGameDebugLogManager.h"
#include "debug/Console/Internal/ConsoleScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Plinth::Modules::InGameConsole {

void InGameDebugPopupCustom::SetCloseButton(Engine::UI::Button* button) {
    closeButton = Engine::Handle<Engine::UI::Button>(button);
}

void InGameDebugPopupCustom::Setup(InGameDebugLogManager* manager) {
    InGameDebugPopup::Setup(manager);
    myButton = Engine::Handle<Engine::UI::Button>(GetGameObject()->GetComponent<Engine::UI::Button>());
    if (auto* button = myButton.Get()) {
        _myButtonClick = button->OnClick.Subscribe([this] { PressedButton(); });
    }
    if (auto* button = closeButton.Get()) {
        _closeClick = button->OnClick.Subscribe([this] { Hide(); });
    }
}

void InGameDebugPopupCustom::Show() {
    if (firstShow) {
        firstShow = false;
        Hide();
        return;
    }
    isActive = false;
    InGameDebugPopup::Show();
}

void InGameDebugPopupCustom::ShowIfHidden() {
    if (isActive) {
        return;
    }
    // Goes straight to the base Show, so an error neither uses up firstShow nor is swallowed by
    // it. If the popup is already visible, this only puts it back at its edge.
    InGameDebugPopup::Show();
}

void InGameDebugPopupCustom::PressedButton() {
    Internal::ConsoleScope scope;
    if (IsDragging()) {
        return;
    }
    if (auto* manager = GetManager()) {
        manager->ShowLogWindow();
    }
    isActive = true;
}

} // namespace Plinth::Modules::InGameConsole
