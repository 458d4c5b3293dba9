#pragma once
// The dialog drawn by the engine where no native dialog exists (the editor substitute of
// the native popups, and the rating popup's fallback): one object "BraskLibGUIDialog"
// with a canvas over everything (sorting order 100) and a scaler, a dim background
// "BraskLibGUIDialogBackground" that takes every press, and the title, the message and the
// buttons (Engine::UI::ModalDialogView draws them: upper case, one row under three
// buttons, stacked from three, last entry first, font size from the screen width). Made
// on first use, active while a dialog is open; a new Alert while one is open replaces its
// texts and actions. A press closes the dialog and then runs the action of the same index
// when there is one; the back key presses the last entry. Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class ModalDialogView;
}

namespace Plinth::Modules::NativePopups {

class EditorUiDialog : public Engine::Component {
public:
    static constexpr const char* ObjectName = "BraskLibGUIDialog";
    static constexpr const char* BackgroundName = "BraskLibGUIDialogBackground";

    /// The dialog, made first when there is none (or it was destroyed). Null without an engine.
    static EditorUiDialog* Instance();
    /// Makes the dialog's object, inactive. Null without an engine.
    static EditorUiDialog* Create();
    /// Opens the dialog with these texts; does not wait. `actionList` runs parallel to
    /// `buttonList`; a missing or empty action only closes.
    static void Alert(const std::string& title, const std::string& message, std::vector<std::string> buttonList,
                      std::vector<std::function<void()>> actionList);

    const std::string& GetTitle() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    const std::string& GetMessage() const { return _message; }
    void SetMessage(std::string message) { _message = std::move(message); }
    const std::vector<std::string>& GetButtonList() const { return _buttonList; }
    void SetButtonList(std::vector<std::string> buttons) { _buttonList = std::move(buttons); }
    const std::vector<std::function<void()>>& GetActionList() const { return _actionList; }
    void SetActionList(std::vector<std::function<void()>> actions) { _actionList = std::move(actions); }

    /// The window: the whole screen, in pixels.
    Engine::Rect GetWindowRect() const { return _windowRect; }
    float GetWindowWidth() const { return _windowRect.width; }
    float GetWindowHeight() const { return _windowRect.height; }
    /// The font size the last pass set (screen width × 0.03, whole).
    int GetFontSize() const { return _fontSize; }
    bool IsOpen() const;
    Engine::UI::ModalDialogView* GetView() const;

    /// Deactivates the dialog; its texts and actions stay for the next Alert.
    void Close();

protected:
    /// One pass over the dialog: the font, the window, then the content. Run when a dialog
    /// opens and whenever the screen size changes while it is open.
    void Refresh();
    /// Puts the content into the window: title, message, then buttons.
    virtual void OnGUIWindow();
    virtual void AdjustFontBasedOnScreen();
    virtual void AdjustWindowBasedOnScreen();

    /// Parts of the content; the width is the screen width × `widthFactor`, at most `maxWidth`.
    void DrawTitle(float widthFactor, float maxWidth);
    void DrawMessage(float widthFactor, float maxWidth);
    /// Only when there are buttons; an action list may be shorter.
    void DrawButtons(float widthFactor, float maxWidth);

    void Update() override;

private:
    void OnButtonPressed(int index);

    static inline Engine::Handle<EditorUiDialog> _instance;

    std::string _title;
    std::string _message;
    std::vector<std::string> _buttonList;
    std::vector<std::function<void()>> _actionList;
    Engine::Rect _windowRect;
    int _fontSize = 0;
    Engine::Handle<Engine::UI::ModalDialogView> _view;
    // What the current pass puts into the window.
    std::string _shownTitle;
    std::string _shownMessage;
    std::vector<std::string> _shownButtons;
    float _widthFactor = 0.8f;
    float _maxWidth = 900.0f;
};

} // namespace Plinth::Modules::NativePopups
