/*
 * Shows one native alert at a time and routes its reply back to the actions given with it. The
 * Show methods store the actions once the native side has accepted the alert; a reply enters
 * through one of two plain functions and ends in Reply, which runs the matching action and then
 * raises the public event.
 */
#include "Plinth/Modules/NativePlugins/iOS/NativeAlerts.h"

#include "Plinth/Debug.h"
#include "platform/sdk/ios/NativeAlertFunctions.h"

#include <utility>

namespace Plinth::Modules::NativePlugins::iOS {

Engine::Event<> NativeAlerts::OnPositiveResponseCallback;
Engine::Event<> NativeAlerts::OnNegativeResponseCallback;

// Replies come in through these two functions, so this has to run before the first alert is shown.
void NativeAlerts::Initialize() { Ios::natInitializeAlerts(&PositiveResponseImpl, &NegativeResponseImpl); }

void NativeAlerts::ShowAlert(const std::string& title, const std::string& text, const std::string& buttonText,
                             std::function<void()> onAlertClosed) {
    // On a refusal the stored actions stay untouched, because they belong to the alert that is
    // still open. The refused alert's action is dropped and not called.
    if (!Ios::natShowAlert(title, text, buttonText)) {
        Debug::LogWarning("NativeAlerts.ShowAlert: the alert was not shown (another one is open)");
        return;
    }
    _onPositive = std::move(onAlertClosed);
    // An alert has one button, whose reply counts as positive; emptying the other action keeps one
    // from an earlier question from lingering.
    _onNegative = nullptr;
}

void NativeAlerts::ShowQuestion(const std::string& title, const std::string& text,
                                const std::string& positiveButtonText, std::function<void()> onPositiveReply,
                                const std::string& negativeButtonText, std::function<void()> onNegativeReply) {
    if (!Ios::natShowQuestion(title, text, positiveButtonText, negativeButtonText)) {
        Debug::LogWarning("NativeAlerts.ShowQuestion: the question was not shown (another alert is open)");
        return;
    }
    _onPositive = std::move(onPositiveReply);
    _onNegative = std::move(onNegativeReply);
}

void NativeAlerts::PositiveResponseImpl() { Reply(true); }

void NativeAlerts::NegativeResponseImpl() { Reply(false); }

void NativeAlerts::Reply(bool positive) {
    // Both taken first: the action may show the next alert, which brings its own.
    std::function<void()> onPositive = std::exchange(_onPositive, nullptr);
    // If the positive action calls ShowQuestion, the new actions land in the emptied members and
    // survive, since Reply does not touch those again. The action not chosen is destroyed unheard
    // on return.
    std::function<void()> onNegative = std::exchange(_onNegative, nullptr);
    const std::function<void()>& action = positive ? onPositive : onNegative;
    // An empty std::function throws when called, so a caller may pass none; the public event is
    // raised either way.
    if (action) {
        action();
    }
    (positive ? OnPositiveResponseCallback : OnNegativeResponseCallback).Raise();
}

} // namespace Plinth::Modules::NativePlugins::iOS
