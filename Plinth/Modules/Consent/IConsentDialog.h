#pragma once
// The two-button question shown before targeted-ads consent is withdrawn. The native
// popups implement it once they have their question dialog; until then ConsentUiUtility
// uses one that shows nothing and calls neither button, so the consent stays. Main thread.
#include <functional>
#include <string>

namespace Plinth::Modules::Consent {

class IConsentDialog {
public:
    virtual ~IConsentDialog() = default;
    /// Shows the question; at most one of the two actions runs, on the main thread.
    virtual void Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                          std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                          std::function<void()> onNegativeButtonClicked) = 0;
};

/// Shows nothing.
class NoConsentDialog final : public IConsentDialog {
public:
    void Question(const std::string&, const std::string&, const std::string&, std::function<void()>,
                  const std::string&, std::function<void()>) override {}
};

} // namespace Plinth::Modules::Consent
