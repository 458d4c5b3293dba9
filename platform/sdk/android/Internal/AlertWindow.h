#pragma once
// One open alert of the NativeAlert stand-in, beside its dialog view on an engine object
// of its own: its texts, its buttons in the view's entry order (positive, negative,
// neutral, those given), and its listener. The object is destroyed when the alert closes;
// destroyed from outside (its context ends) the alert reports nothing. Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/sdk/android/NativeAlert.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class ModalDialogView;
}

namespace Android::Internal {

class AlertWindow final : public Engine::Component {
public:
    /// Makes the alert's object with its view and shows it. Null without an engine context.
    static AlertWindow* Open(AlertContent content, std::shared_ptr<IAlertResponseListener> listener);

    const AlertContent& GetContent() const { return _content; }
    /// Closes the alert and reports `button` on the UI thread. False when the alert has no
    /// such button or has already closed.
    bool Press(AlertButton button);
    /// Closes the alert without a report.
    void Dismiss();
    Engine::UI::ModalDialogView* GetView() const;

protected:
    void OnDestroy() override;

private:
    void Report(int entry);

    AlertContent _content;
    std::vector<AlertButton> _entries; ///< the view's button entries
    std::shared_ptr<IAlertResponseListener> _listener; ///< may be null; dropped when the alert closes
    Engine::Handle<Engine::UI::ModalDialogView> _view;
};

} // namespace Android::Internal
