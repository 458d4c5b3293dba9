#pragma once
// The builder of one Android alert of the native plug-in (the Java class
// zav.oruvudodiv.ezirive.nativeplugins.NativeAlert). A text that is not set is passed as
// null, and the Java side shows a button only for a text that is given. Main thread.
#include <memory>
#include <optional>
#include <string>

namespace Android {
class NativeAlert;
}

namespace Plinth::Modules::NativePlugins::Android::Alert {

class IAlertResponseListener;

class AlertDialog {
public:
    AlertDialog& SetTitle(const std::string& title);
    AlertDialog& SetMessage(const std::string& message);
    AlertDialog& SetPositiveText(const std::string& text);
    AlertDialog& SetNegativeText(const std::string& text);
    AlertDialog& SetNeutralText(const std::string& text);

    /// Shows the alert; `listener` hears its answer (on the Java side's thread) when it is
    /// a Java proxy (AlertResponseListener); any other listener is logged and hears nothing.
    void Show(std::shared_ptr<IAlertResponseListener> listener) const;
    /// Closes the alert on top without an answer.
    static void Close();

private:
    /// The Java object, made on first use and kept for the life of the process.
    static ::Android::NativeAlert& NativeJavaObject();

    std::optional<std::string> _title;
    std::optional<std::string> _message;
    std::optional<std::string> _positiveText;
    std::optional<std::string> _negativeText;
    std::optional<std::string> _neutralText;
};

} // namespace Plinth::Modules::NativePlugins::Android::Alert
