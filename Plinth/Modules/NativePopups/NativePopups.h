#pragma once
// The static facade of native dialogs: forwards to the implementation registered in
// ServiceLocator<INativePopups> (the start-up registers the factory's pick). Without one
// (a dialog before start-up registered it) the call is logged and dropped. Main thread.
#include "Plinth/Modules/NativePopups/INativePopups.h"
#include "Plinth/ServiceLocator.h"

#include <functional>
#include <string>

namespace Plinth::Modules::NativePopups {

class NativePopups : public ServiceLocator<INativePopups> {
public:
    /// An action that does nothing: the button of Notify(message).
    static const std::function<void()> emptyCall;

    static void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                       std::function<void()> onButtonClicked);
    /// A notice with an empty title and the button "OK", which only closes it.
    static void Notify(const std::string& message);
    static void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                         std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                         std::function<void()> onNegativeButtonClicked);
};

} // namespace Plinth::Modules::NativePopups
