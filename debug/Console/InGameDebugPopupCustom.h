#pragma once
// The popup as testers use it: hidden when the console starts, shown by the first error
// (ShowIfHidden), a press opens the log window, and its close button hides it. Once the
// tester opened the window from it, errors leave it hidden until the console shows it
// again (when the window closes). Main thread only.
#include "debug/Console/InGameDebugPopup.h"
#include "platform/engine/Event.h"

namespace Engine::UI {
class Button;
}

namespace Plinth::Modules::InGameConsole {

class InGameDebugPopupCustom final : public InGameDebugPopup {
public:
    /// The template's close button (set before activation; may be null).
    void SetCloseButton(Engine::UI::Button* button);

    /// The console's set-up, then the popup's own button opens the window and the close
    /// button hides the popup.
    void Setup(InGameDebugLogManager* manager) override;
    /// The first call hides the popup (it starts hidden); later calls clear IsActive and show it.
    void Show() override;
    /// Shows the popup unless the window was opened from it since it was last shown.
    void ShowIfHidden();
    /// The popup's press: opens the log window, unless the popup is being dragged.
    void PressedButton();

    bool IsFirstShow() const { return firstShow; }
    /// The log window was opened from the popup and the popup was not shown since.
    bool IsActive() const { return isActive; }

private:
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Button> myButton;
    bool firstShow = true;
    bool isActive = false;
    Engine::Subscription _myButtonClick;
    Engine::Subscription _closeClick;
};

} // namespace Plinth::Modules::InGameConsole
