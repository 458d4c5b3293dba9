#pragma once
// Stand-ins of the iOS native alert functions the alerts bridge calls, answered by the
// desktop under --platform ios: the alert is drawn by the engine on its UI canvas as a
// modal dialog (Engine::UI::ModalDialogView). As iOS presents one alert at a time, a new
// alert while one is shown is refused (logged, false). A press closes the alert and calls
// the reply function given to natInitializeAlerts on the main thread, as the iOS side
// reports to the game's main thread. While shown, the back key (Escape) presses the
// negative button of a question or the button of a notice. Main thread.
#include <optional>
#include <string>

namespace Ios {

using AlertReply = void (*)();

/// The functions called on a press; null ones are not called. A later call replaces them.
void natInitializeAlerts(AlertReply onPositive, AlertReply onNegative);
/// A notice with one button; its press is a positive reply. False when it was not shown.
bool natShowAlert(const std::string& title, const std::string& message, const std::string& buttonText);
/// A question; its two buttons reply positive and negative. False when it was not shown.
bool natShowQuestion(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                     const std::string& negativeButtonText);

/// What is shown now, for tests and tools.
struct ShownAlert {
    std::string Title;
    std::string Message;
    std::string Positive;
    std::optional<std::string> Negative; ///< none for a notice
};
std::optional<ShownAlert> GetShownAlert();
/// What the player's press on the positive (or negative) button does. False when nothing is
/// shown or the alert has no such button.
bool PressAlertButton(bool positive);

} // namespace Ios
