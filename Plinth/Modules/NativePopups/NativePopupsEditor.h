#pragma once
// Native dialogs where no native side exists (a development substitute; the factory never
// picks it): the engine-drawn EditorUiDialog, whose buttons run the actions on the main
// thread.
#include "Plinth/Modules/NativePopups/INativePopups.h"

namespace Plinth::Modules::NativePopups {

class NativePopupsEditor final : public INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override;
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override;
};

} // namespace Plinth::Modules::NativePopups
