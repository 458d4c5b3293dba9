/*
 * Shows at most one modal dialog at a time and turns its button presses into calls of two
 * registered reply functions. Both public show functions go through Show, which builds the dialog
 * and remembers it in the handle that Shown returns. That handle is the only record of the current
 * alert: GetShownAlert and PressAlertButton read it too. Button 0 is the positive one everywhere
 * here, and button 1, if present, the negative one.
 */
#include "platform/sdk/ios/NativeAlertFunctions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/ModalDialogView.h"

#include <utility>

namespace Ios {
namespace {

AlertReply g_onPositive = nullptr;
AlertReply g_onNegative = nullptr;

// The alert shown now: a handle goes stale when it closes and when its engine context ends.
Engine::Handle<Engine::UI::ModalDialogView>& Shown() {
    static Engine::Handle<Engine::UI::ModalDialogView> shown;
    return shown;
}

bool Show(std::string title, std::string message, std::string positive, std::optional<std::string> negative) {
    if (Shown().IsValid()) {
        Engine::WriteLog(Engine::LogType::Warning,
                         "natShowAlert: an alert is already presented; this one is not shown", "ios");
        return false;
    }
    Engine::UI::ModalDialogView* view =
        Engine::UI::ModalDialogView::Create({.Name = "IosAlert", .BackgroundName = "IosAlertBackground"});
    // Returning before the handle is set leaves no alert recorded, and no reply will follow.
    if (view == nullptr) {
        return false;
    }
    Engine::UI::ModalDialogContent content;
    content.Title = std::move(title);
    content.Message = std::move(message);
    content.Buttons.push_back(std::move(positive));
    // Order matters: the negative button must come second, since the press handler and
    // GetShownAlert go by index. A question gives two buttons, so BackButton becomes 2 - 1 = 1; a
    // notice gives one, so it becomes 0.
    if (negative) {
        content.Buttons.push_back(std::move(*negative));
    }
    // A question's back press is its negative button, a notice's its only one.
    content.BackButton = static_cast<int>(content.Buttons.size()) - 1;
    Shown() = Engine::Handle<Engine::UI::ModalDialogView>(view);
    view->Show(std::move(content), [view](int entry) {
        Engine::Destroy(view->GetGameObject());
        // The reply is looked up at the press, not when the alert was shown, so functions
        // registered in between are the ones called.
        const AlertReply reply = entry == 0 ? g_onPositive : g_onNegative;
        if (reply != nullptr) {
            reply();
        }
    });
    return true;
}

} // namespace

void natInitializeAlerts(AlertReply onPositive, AlertReply onNegative) {
    g_onPositive = onPositive;
    g_onNegative = onNegative;
}

bool natShowAlert(const std::string& title, const std::string& message, const std::string& buttonText) {
    return Show(title, message, buttonText, std::nullopt);
}

bool natShowQuestion(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                     const std::string& negativeButtonText) {
    return Show(title, message, positiveButtonText, negativeButtonText);
}

std::optional<ShownAlert> GetShownAlert() {
    const Engine::UI::ModalDialogView* view = Shown().Get();
    if (view == nullptr) {
        return std::nullopt;
    }
    const auto& content = view->GetContent();
    ShownAlert alert{content.Title, content.Message, content.Buttons.at(0), std::nullopt};
    if (content.Buttons.size() > 1) {
        alert.Negative = content.Buttons[1];
    }
    return alert;
}

bool PressAlertButton(bool positive) {
    Engine::UI::ModalDialogView* view = Shown().Get();
    // A notice has no entry 1, so a negative press has no button to match there.
    return view != nullptr && view->Press(positive ? 0 : 1);
}

} // namespace Ios
