#pragma once
// Native dialogs on Android: an alert dialog of the native plug-in (AlertDialog), with a
// new listener per dialog. The alert reports a press on its own UI thread; the caller's
// action is handed from there to the main thread (ThreadManager's queue), so it runs
// during the next frame's drain and may touch game state, views and engine objects.
// A question never has a neutral button. Opened on the main thread.
#include "Plinth/Modules/NativePopups/INativePopups.h"

namespace Plinth::Modules::NativePopups {

class NativePopupsAndroid final : public INativePopups {
public:
    void Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                std::function<void()> onButtonClicked) override;
    void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                  std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                  std::function<void()> onNegativeButtonClicked) override;
};

} // namespace Plinth::Modules::NativePopups
