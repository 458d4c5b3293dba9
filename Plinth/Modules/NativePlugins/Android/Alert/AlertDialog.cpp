/*
 * Collects the texts of an alert through chained setters, then hands them with the listener to a
 * single shared Java object that shows and closes alerts. Show leaves the builder unchanged, so it
 * can be shown again.
 */
#include "Plinth/Modules/NativePlugins/Android/Alert/AlertDialog.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/NativePlugins/Android/Alert/AlertResponseListener.h"
#include "platform/sdk/android/NativeAlert.h"

namespace Plinth::Modules::NativePlugins::Android::Alert {

// A set text counts as given even when it is empty; only a setter that was not called leaves it
// unset. Calling a setter again replaces the text.
AlertDialog& AlertDialog::SetTitle(const std::string& title) {
    _title = title;
    return *this;
}

AlertDialog& AlertDialog::SetMessage(const std::string& message) {
    _message = message;
    return *this;
}

AlertDialog& AlertDialog::SetPositiveText(const std::string& text) {
    _positiveText = text;
    return *this;
}

AlertDialog& AlertDialog::SetNegativeText(const std::string& text) {
    _negativeText = text;
    return *this;
}

AlertDialog& AlertDialog::SetNeutralText(const std::string& text) {
    _neutralText = text;
    return *this;
}

::Android::NativeAlert& AlertDialog::NativeJavaObject() {
    static ::Android::NativeAlert nativeJavaObject;
    return nativeJavaObject;
}

void AlertDialog::Show(std::shared_ptr<IAlertResponseListener> listener) const {
    // A cast across to the second base of AlertResponseListener. The result shares ownership with
    // `listener`, and is null for a null listener, which is allowed and not logged.
    std::shared_ptr<::Android::IAlertResponseListener> proxy =
        std::dynamic_pointer_cast<::Android::IAlertResponseListener>(listener);
    if (listener && !proxy) {
        Debug::LogError("AlertDialog.Show: the listener is no Java proxy (use AlertResponseListener); the alert's "
                        "answer will not be heard");
    }
    // The alert is shown even when the cast failed, only without a listener.
    NativeJavaObject().showAlert(std::move(proxy), _title, _message, _positiveText, _negativeText, _neutralText);
}

void AlertDialog::Close() {
    NativeJavaObject().closeAlert();
}

} // namespace Plinth::Modules::NativePlugins::Android::Alert
