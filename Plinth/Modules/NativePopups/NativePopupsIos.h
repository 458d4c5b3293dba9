#pragma once
// Native dialogs on iOS: the plug-in's alerts (NativeAlerts), whose replies arrive on the
// main thread; the caller's action runs there directly. iOS shows one alert at a time: a
// dialog asked for while one is open is not shown (logged).
#include "Plinth/Modules/NativePopups/INativePopups.h"

namespace Plinth::Modules::NativePopups {

class NativePopupsIos final : public INativePopups {
public:
    /// Hands the reply entry points to the iOS side (NativeAlerts::Initialize).
    NativePopupsIos();

    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override;
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override;
};

} // namespace Plinth::Modules::NativePopups
