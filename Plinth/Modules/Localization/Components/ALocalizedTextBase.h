#pragma once
// A localized text: a key, a fall-back and "{0}"-style parameters. The current language's
// text for the key (English is not consulted), else the fall-back, formatted with the
// parameters, fills the element; with neither the element keeps the text it has.
#include "Plinth/Modules/Localization/Components/ALocalizedComponent.h"

#include <optional>
#include <string>
#include <vector>

namespace RevizIvuvo::Localization::Components {

class ALocalizedTextBase : public ALocalizedComponent {
public:
    const std::string& GetLocalizationKey() const { return _localizationKey; }
    const std::string& GetFallbackValue() const { return _fallbackValue; }
    const std::vector<std::string>& GetParameters() const { return _parameters; }

    void OnLocalizationUpdate() override;

    /// Store what is given (the rest keeps its value), then refresh.
    void SetLocalizationKey(std::string newKey);
    void SetLocalizationKey(std::string newKey, std::string fallbackValue);
    void SetLocalizationKey(std::string newKey, std::string fallbackValue, std::vector<std::string> parameters);

    /// Stores the parameters. With `alsoFetchLocalization` the text is looked up again;
    /// otherwise the text the element shows now is formatted with them (a text that does
    /// not take them is left as it is, with a log line).
    virtual void UpdateParameters(std::vector<std::string> parameters, bool alsoFetchLocalization) = 0;

    /// The text for the current language, the fall-back, or nothing (empty fall-back).
    std::optional<std::string> GetLocalizedValue() const;

protected:
    virtual void UpdateComponentText(const std::string& localizedText) = 0;
    /// The shared part of UpdateParameters; `shownText` is the element's text now.
    void ApplyParameters(std::vector<std::string> parameters, bool alsoFetchLocalization,
                         const std::optional<std::string>& shownText);

private:
    std::string _localizationKey;
    std::string _fallbackValue; ///< empty: none
    std::vector<std::string> _parameters;
};

} // namespace RevizIvuvo::Localization::Components
