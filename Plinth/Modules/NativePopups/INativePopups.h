#pragma once
// The service of native dialogs, registered at start-up in ServiceLocator<INativePopups>
// and reached through the NativePopups facade: a notice with one button and a question
// with two. Every callback may be empty: the button then only closes the dialog. Opened on
// the main thread; a callback runs on the main thread, at most one per dialog, and never
// on a platform without dialogs.
#include <functional>
#include <string>

namespace Plinth::Modules::NativePopups {

class INativePopups {
public:
    virtual ~INativePopups() = default;

    virtual void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                        std::function<void()> onButtonClicked) = 0;
    virtual void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                          std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                          std::function<void()> onNegativeButtonClicked) = 0;
};

} // namespace Plinth::Modules::NativePopups
