/*
 * Passes each dialog on to the static NativeAlerts, which holds the actions until a reply, so an
 * instance keeps no state of its own here.
 */
#include "Plinth/Modules/NativePopups/NativePopupsIos.h"

#include "Plinth/Modules/NativePlugins/iOS/NativeAlerts.h"

#include <utility>

namespace Plinth::Modules::NativePopups {

using NativePlugins::iOS::NativeAlerts;

// Done at construction so that the iOS side knows where to report before this object can show its
// first alert.
NativePopupsIos::NativePopupsIos() { NativeAlerts::Initialize(); }

void NativePopupsIos::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                             std::function<void()> onButtonClicked) {
    NativeAlerts::ShowAlert(title, message, buttonText, std::move(onButtonClicked));
}

void NativePopupsIos::Question(const std::string& title, const std::string& message,
                               const std::string& positiveButtonText, std::function<void()> onPositiveButtonClicked,
                               const std::string& negativeButtonText, std::function<void()> onNegativeButtonClicked) {
    // Each action follows the text of its own button; swapping the two would run the wrong one on
    // a reply.
    NativeAlerts::ShowQuestion(title, message, positiveButtonText, std::move(onPositiveButtonClicked),
                               negativeButtonText, std::move(onNegativeButtonClicked));
}

} // namespace Plinth::Modules::NativePopups
