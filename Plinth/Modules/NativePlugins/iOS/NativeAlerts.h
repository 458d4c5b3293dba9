#pragma once
// The iOS alerts of the native plug-in: a notice and a question shown by the iOS side,
// whose replies come back through PositiveResponseImpl and NegativeResponseImpl on the
// main thread. iOS shows one alert at a time, so one alert's actions wait for a reply: a
// reply runs its button's action once and drops the other's. An alert the iOS side did not
// show keeps no actions (nothing would ever answer them). Main thread.
#include "platform/engine/Event.h"

#include <functional>
#include <string>

namespace Plinth::Modules::NativePlugins::iOS {

class NativeAlerts {
public:
    /// Raised on every reply, after the alert's own action.
    static Engine::Event<> OnPositiveResponseCallback;
    static Engine::Event<> OnNegativeResponseCallback;

    /// Hands the reply entry points to the iOS side.
    static void Initialize();
    static void ShowAlert(const std::string& title, const std::string& text, const std::string& buttonText,
                          std::function<void()> onAlertClosed);
    static void ShowQuestion(const std::string& title, const std::string& text, const std::string& positiveButtonText,
                             std::function<void()> onPositiveReply, const std::string& negativeButtonText,
                             std::function<void()> onNegativeReply);

    /// Called by the iOS side when a button is pressed.
    static void PositiveResponseImpl();
    static void NegativeResponseImpl();

private:
    static void Reply(bool positive);

    static inline std::function<void()> _onPositive; ///< the shown alert's actions; empty when none
    static inline std::function<void()> _onNegative;
};

} // namespace Plinth::Modules::NativePlugins::iOS
