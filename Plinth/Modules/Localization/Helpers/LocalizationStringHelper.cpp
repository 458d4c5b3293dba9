/*
 * Looks up texts and fills named replacements into them. The lookup form with a list fetches the
 * text from the controller and passes it to Apply, while the remaining functions forward to the
 * shared Plinth string helpers.
 */
#include "Plinth/Modules/Localization/Helpers/LocalizationStringHelper.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/UiUtility.h"

namespace RevizIvuvo::Localization::Helpers {

std::string LocalizationStringHelper::L(std::string_view tag) { return Core::LocalizationController::Get(tag); }

std::string LocalizationStringHelper::L(std::string_view tag, const std::optional<std::vector<Replacement>>& replace) {
    return Apply(Core::LocalizationController::Get(tag), replace);
}

std::string LocalizationStringHelper::Apply(std::string text, const std::optional<std::vector<Replacement>>& replace) {
    if (!replace) {
        return text;
    }
    // Each pair works on the result of the one before, so order matters: "x" with the pairs (x, y)
    // and (y, z) ends as "z".
    for (const auto& [key, value] : *replace) {
        // An empty key names nothing to find, so its pair is passed over and the later pairs still
        // apply.
        if (key.empty()) {
            continue;
        }
        text = Plinth::UiUtility::Replace(text, key, value, Plinth::StringComparison::OrdinalIgnoreCase);
    }
    return text;
}

std::optional<std::string> LocalizationStringHelper::ReplaceIgnoreCase(std::optional<std::string_view> original,
                                                                       std::optional<std::string_view> a,
                                                                       std::optional<std::string_view> b) {
    return Plinth::StringHelper::ReplaceIgnoreCase(original, a, b);
}

std::string LocalizationStringHelper::Replace(std::string_view source, std::string_view oldString,
                                              std::string_view newString, Plinth::StringComparison comparison) {
    return Plinth::UiUtility::Replace(source, oldString, newString, comparison);
}

} // namespace RevizIvuvo::Localization::Helpers
