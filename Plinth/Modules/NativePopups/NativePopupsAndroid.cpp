#include "Plinth/Modules/NativePopups/NativePopupsAndroid.h"

#include "Plinth/Modules/NativePlugins/Android/Alert/AlertDialog.h"
#include "Plinth/Modules/NativePlugins/Android/Alert/AlertResponseListener.h"
#include "Plinth/ThreadManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace Plinth::Modules::NativePopups {
namespace {

using NativePlugins::Android::Alert::AlertDialog;
using NativePlugins::Android::Alert::AlertResponseEvent;
using NativePlugins::Android::Alert::AlertResponseListener;

// A listener that keeps its own subscriptions: it lives as long as the Java side holds it,
// and so do the handlers that answer the dialog.
class DialogListener final : public AlertResponseListener {
public:
    void Answer(AlertResponseEvent& event, std::function<void()> action) {
        if (!action) {
            return; // the button only closes the dialog
        }
        _subscriptions.push_back(event.Subscribe([action = std::move(action)](const auto&) {
            // Reported on the Java side's thread; the action belongs on the main thread.
            ThreadManager::RunOnMainThread(action);
        }));
    }

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace

void NativePopupsAndroid::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                                 std::function<void()> onButtonClicked) {
    auto listener = std::make_shared<DialogListener>();
    listener->Answer(listener->OnPositiveResponse(), std::move(onButtonClicked));
    AlertDialog().SetTitle(title).SetMessage(message).SetPositiveText(buttonText).Show(listener);
}

void NativePopupsAndroid::Question(const std::string& title, const std::string& message,
                                   const std::string& positiveButtonText, std::function<void()> onPositiveButtonClicked,
                                   const std::string& negativeButtonText,
                                   std::function<void()> onNegativeButtonClicked) {
    auto listener = std::make_shared<DialogListener>();
    listener->Answer(listener->OnPositiveResponse(), std::move(onPositiveButtonClicked));
    listener->Answer(listener->OnNegativeResponse(), std::move(onNegativeButtonClicked));
    AlertDialog()
        .SetTitle(title)
        .SetMessage(message)
        .SetPositiveText(positiveButtonText)
        .SetNegativeText(negativeButtonText)
        .Show(listener);
}

} // namespace Plinth::Modules::NativePopups
