/*
 * Puts up one alert as a component beside its dialog view and carries the player's press back to
 * the listener. Open fills the view's buttons and _entries in step, so an index from the view
 * names an AlertButton and Press can turn one back into an index. Press only drives the view; the
 * answer comes through the callback given to Show, which calls Report, and Report posts it to the
 * UI thread. Report, Dismiss and OnDestroy each empty _listener, so the first of them settles
 * whether an answer goes out.
 */
#include "platform/sdk/android/Internal/AlertWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ModalDialogView.h"
#include "platform/sdk/android/Internal/UiThread.h"

#include <algorithm>
#include <utility>

namespace Android::Internal {

AlertWindow* AlertWindow::Open(AlertContent content, std::shared_ptr<IAlertResponseListener> listener) {
    Engine::UI::ModalDialogView* view =
        Engine::UI::ModalDialogView::Create({.Name = "NativeAlert", .BackgroundName = "NativeAlertBackground"});
    if (view == nullptr) {
        return nullptr;
    }
    auto* window = view->GetGameObject()->AddComponent<AlertWindow>();
    window->_content = std::move(content);
    window->_listener = std::move(listener);
    window->_view = Engine::Handle<Engine::UI::ModalDialogView>(view);

    Engine::UI::ModalDialogContent shown;
    shown.Title = window->_content.Title.value_or("");
    shown.Message = window->_content.Message.value_or("");
    const std::pair<const std::optional<std::string>*, AlertButton> buttons[] = {
        {&window->_content.Positive, AlertButton::Positive},
        {&window->_content.Negative, AlertButton::Negative},
        {&window->_content.Neutral, AlertButton::Neutral}};
    // Only given texts take an index: with Positive and Neutral alone, Neutral is entry 1. An
    // empty string counts as given and still makes a button.
    for (const auto& [text, button] : buttons) {
        if (text->has_value()) {
            shown.Buttons.push_back(**text);
            window->_entries.push_back(button);
        }
    }
    // Back cancels: the negative button, else the only one; with two others it is only taken.
    const auto& entries = window->_entries;
    if (auto negative = std::find(entries.begin(), entries.end(), AlertButton::Negative); negative != entries.end()) {
        // With all three texts Negative is entry 1, so BackButton becomes 1.
        shown.BackButton = static_cast<int>(negative - entries.begin());
    } else if (entries.size() == 1) {
        shown.BackButton = 0;
    }
    view->Show(std::move(shown), [window](int entry) { window->Report(entry); });
    return window;
}

bool AlertWindow::Press(AlertButton button) {
    auto entry = std::find(_entries.begin(), _entries.end(), button);
    Engine::UI::ModalDialogView* view = _view.Get();
    return entry != _entries.end() && view != nullptr && view->Press(static_cast<int>(entry - _entries.begin()));
}

void AlertWindow::Report(int entry) {
    // Emptying _listener first means a second call finds null and posts nothing.
    if (std::shared_ptr<IAlertResponseListener> listener = std::exchange(_listener, nullptr)) {
        const AlertButton button = _entries[static_cast<std::size_t>(entry)];
        // The job owns the listener and a copy of the button instead of capturing this, because
        // the object is handed to Destroy below while the job may still be queued.
        UiThread::Post([listener = std::move(listener), button] {
            switch (button) {
            case AlertButton::Positive:
                listener->onPositiveResponse();
                break;
            case AlertButton::Negative:
                listener->onNegativeResponse();
                break;
            case AlertButton::Neutral:
                listener->onNeutralResponse();
                break;
            }
        });
    }
    Engine::Destroy(GetGameObject());
}

void AlertWindow::Dismiss() {
    // Dropped before Close, so a Report during closing would find no listener.
    _listener.reset();
    if (Engine::UI::ModalDialogView* view = _view.Get()) {
        view->Close();
    }
    Engine::Destroy(GetGameObject());
}

void AlertWindow::OnDestroy() { _listener.reset(); }

Engine::UI::ModalDialogView* AlertWindow::GetView() const { return _view.Get(); }

} // namespace Android::Internal
