/*
 * Turns each request into one EditorUiDialog::Alert with a button list and an action list of equal
 * length, so the index of a press finds its action.
 */
#include "Plinth/Modules/NativePopups/NativePopupsEditor.h"

#include "Plinth/Modules/NativePopups/EditorUiDialog.h"

#include <utility>

namespace Plinth::Modules::NativePopups {

void NativePopupsEditor::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                                std::function<void()> onButtonClicked) {
    EditorUiDialog::Alert(title, message, {buttonText}, {std::move(onButtonClicked)});
}

void NativePopupsEditor::Question(const std::string& title, const std::string& message,
                                  const std::string& positiveButtonText, std::function<void()> onPositiveButtonClicked,
                                  const std::string& negativeButtonText,
                                  std::function<void()> onNegativeButtonClicked) {
    // Both lists must keep the same order: positive is entry 0, negative entry 1. Being last, the
    // negative button is also the one the back key presses.
    EditorUiDialog::Alert(title, message, {positiveButtonText, negativeButtonText},
                          {std::move(onPositiveButtonClicked), std::move(onNegativeButtonClicked)});
}

} // namespace Plinth::Modules::NativePopups
