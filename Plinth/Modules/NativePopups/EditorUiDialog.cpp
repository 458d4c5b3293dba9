/*
 * Alert stores the texts and actions on the one shared dialog, activates its object and runs
 * Refresh, which gathers the content through the Draw methods into the _shown fields and hands
 * copies of them to the ModalDialogView. The view reports a press by index, and OnButtonPressed
 * looks up the action at that index. Because the texts stay stored, Update can repeat the pass
 * after a change of screen size without a new Alert.
 */
#include "Plinth/Modules/NativePopups/EditorUiDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/ModalDialogView.h"

#include <utility>

namespace Plinth::Modules::NativePopups {

EditorUiDialog* EditorUiDialog::Instance() {
    if (EditorUiDialog* dialog = _instance.Get()) {
        return dialog;
    }
    return Create();
}

EditorUiDialog* EditorUiDialog::Create() {
    Engine::UI::ModalDialogView* view =
        Engine::UI::ModalDialogView::Create({.Name = ObjectName, .BackgroundName = BackgroundName});
    if (view == nullptr) {
        return nullptr;
    }
    // The component sits on the view's own object, so activating or deactivating that object
    // covers the dialog and its view together.
    auto* dialog = view->GetGameObject()->AddComponent<EditorUiDialog>();
    dialog->_view = Engine::Handle<Engine::UI::ModalDialogView>(view);
    dialog->_windowRect = {0.0f, 0.0f, static_cast<float>(Engine::Screen::GetWidth()),
                           static_cast<float>(Engine::Screen::GetHeight())};
    _instance = Engine::Handle<EditorUiDialog>(dialog);
    return dialog;
}

void EditorUiDialog::Alert(const std::string& title, const std::string& message, std::vector<std::string> buttonList,
                           std::vector<std::function<void()>> actionList) {
    EditorUiDialog* dialog = Instance();
    // Without a dialog the request is dropped and none of its actions runs.
    if (dialog == nullptr) {
        return;
    }
    dialog->_title = title;
    dialog->_message = message;
    dialog->_buttonList = std::move(buttonList);
    dialog->_actionList = std::move(actionList);
    dialog->GetGameObject()->SetActive(true);
    dialog->Refresh();
}

bool EditorUiDialog::IsOpen() const {
    const Engine::UI::ModalDialogView* view = _view.Get();
    return view != nullptr && view->IsShown();
}

void EditorUiDialog::Close() {
    if (Engine::UI::ModalDialogView* view = _view.Get()) {
        view->Close(); // deactivates this object too
    } else {
        GetGameObject()->SetActive(false);
    }
}

void EditorUiDialog::Refresh() {
    AdjustFontBasedOnScreen();
    AdjustWindowBasedOnScreen();
    // The Draw methods skip empty parts, so without this reset a dialog with no title would still
    // show the title of the one before.
    _shownTitle.clear();
    _shownMessage.clear();
    _shownButtons.clear();
    OnGUIWindow();
    Engine::UI::ModalDialogView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    Engine::UI::ModalDialogContent content;
    content.Title = _shownTitle;
    content.Message = _shownMessage;
    content.Buttons = _shownButtons;
    // Index of the last entry: 1 for two buttons, 0 for one, and -1, which names no entry, for
    // none.
    content.BackButton = static_cast<int>(_shownButtons.size()) - 1;
    content.WidthFactor = _widthFactor;
    content.MaxWidth = _maxWidth;
    view->Show(std::move(content), [this](int index) { OnButtonPressed(index); });
}

void EditorUiDialog::OnGUIWindow() {
    // Each part with content overwrites _widthFactor and _maxWidth, so the last one drawn decides
    // the width; all three calls therefore pass the same pair. On a screen 1000 pixels wide 0.8
    // gives 800; at 2000 pixels the 1600 is capped at 900.
    DrawTitle(0.8f, 900.0f);
    DrawMessage(0.8f, 900.0f);
    DrawButtons(0.8f, 900.0f);
}

void EditorUiDialog::AdjustFontBasedOnScreen() {
    _fontSize = Engine::UI::ModalDialogView::FontSizeForScreenWidth(Engine::Screen::GetWidth());
}

void EditorUiDialog::AdjustWindowBasedOnScreen() {
    _windowRect.width = static_cast<float>(Engine::Screen::GetWidth());
    _windowRect.height = static_cast<float>(Engine::Screen::GetHeight());
}

void EditorUiDialog::DrawTitle(float widthFactor, float maxWidth) {
    if (!_title.empty()) {
        _shownTitle = _title;
        _widthFactor = widthFactor;
        _maxWidth = maxWidth;
    }
}

void EditorUiDialog::DrawMessage(float widthFactor, float maxWidth) {
    if (!_message.empty()) {
        _shownMessage = _message;
        _widthFactor = widthFactor;
        _maxWidth = maxWidth;
    }
}

void EditorUiDialog::DrawButtons(float widthFactor, float maxWidth) {
    if (_buttonList.empty()) {
        return;
    }
    _shownButtons = _buttonList;
    _widthFactor = widthFactor;
    _maxWidth = maxWidth;
}

void EditorUiDialog::Update() {
    // The window follows the screen, as a new GUI pass would.
    if (IsOpen() && (_windowRect.width != static_cast<float>(Engine::Screen::GetWidth()) ||
                     _windowRect.height != static_cast<float>(Engine::Screen::GetHeight()))) {
        // Refresh also stores the new size in _windowRect, which makes the test above false again
        // until the next change.
        Refresh();
    }
}

void EditorUiDialog::OnButtonPressed(int index) {
    // The view has closed already: an action that opens the next dialog keeps it open.
    const auto at = static_cast<std::size_t>(index);
    // A negative index turns into a huge unsigned value in the cast and fails the range check, as
    // does a button beyond a shorter action list.
    if (at < _actionList.size() && _actionList[at]) {
        const std::function<void()> action = _actionList[at]; // a copy: the action may replace the list
        action();
    }
}

Engine::UI::ModalDialogView* EditorUiDialog::GetView() const { return _view.Get(); }

} // namespace Plinth::Modules::NativePopups
