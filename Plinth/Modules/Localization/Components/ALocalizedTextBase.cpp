/*
 * Turns a key, a fall-back and parameters into the text of a UI element. The setters store their
 * values and call OnLocalizationUpdate, which asks GetLocalizedValue and hands a found text to the
 * derived class through UpdateComponentText. ApplyParameters can instead format the text already
 * on screen, without a lookup.
 */
#include "Plinth/Modules/Localization/Components/ALocalizedTextBase.h"

#include "Plinth/Modules/Localization/Internal/Format.h"
#include "Plinth/Modules/Localization/Internal/LocalizationLog.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"

#include <utility>

namespace RevizIvuvo::Localization::Components {

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const {
    const auto dictionary = Core::LocalizationController::GetCurrentLanguageDictionary();
    // The key is checked apart from Get so that "no text at all" can be told to the caller, which
    // then leaves the element alone. A null dictionary counts as an unknown key.
    const bool known = dictionary && dictionary->TryGetValue(_localizationKey).has_value();
    if (!known && _fallbackValue.empty()) {
        return std::nullopt;
    }
    return Core::LocalizationController::Get(_localizationKey, _fallbackValue, _parameters);
}

void ALocalizedTextBase::OnLocalizationUpdate() {
    if (auto value = GetLocalizedValue()) {
        UpdateComponentText(*value);
    }
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey) {
    _localizationKey = std::move(newKey);
    OnLocalizationUpdate();
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::string fallbackValue) {
    _localizationKey = std::move(newKey);
    _fallbackValue = std::move(fallbackValue);
    // One refresh after both values are stored, so the new key is never shown with the old
    // fall-back.
    OnLocalizationUpdate();
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::string fallbackValue,
                                            std::vector<std::string> parameters) {
    _localizationKey = std::move(newKey);
    _fallbackValue = std::move(fallbackValue);
    _parameters = std::move(parameters);
    OnLocalizationUpdate();
}

void ALocalizedTextBase::ApplyParameters(std::vector<std::string> parameters, bool alsoFetchLocalization,
                                         const std::optional<std::string>& shownText) {
    // Stored before the refresh because GetLocalizedValue formats with the member.
    _parameters = std::move(parameters);
    if (alsoFetchLocalization) {
        OnLocalizationUpdate();
        return;
    }
    if (!shownText) {
        Internal::LogWarning("UpdateParameters: no text element on " + GetName() + " to format");
        return;
    }
    // The shown text may already be formatted or may not take these parameters; a failed
    // format keeps what is on screen rather than showing half-filled braces.
    std::string error;
    // "Level {0}" with "5" becomes "Level 5", which has no place left for a later value; changing
    // it again takes alsoFetchLocalization.
    if (auto formatted = Internal::TryFormat(*shownText, _parameters, &error)) {
        UpdateComponentText(*formatted);
    } else {
        Internal::LogWarning("UpdateParameters: the text of " + GetName() + " does not take the parameters (" +
                             error + "); it is left as it is");
    }
}

} // namespace RevizIvuvo::Localization::Components
