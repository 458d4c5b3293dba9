#pragma once
// The short lookup forms on a key: _("close"), _("title", "Fallback"), and the formatting
// form with parameters of any type or a list of texts.
#include "Plinth/Modules/Localization/LocalizationController.h"

#include <string>
#include <string_view>
#include <vector>

namespace RevizIvuvo::Localization::Helpers {

inline std::string _(std::string_view key) { return Core::LocalizationController::Get(key); }
inline std::string _(std::string_view key, std::string_view fallbackValue) {
    return Core::LocalizationController::Get(key, fallbackValue);
}
inline std::string _(std::string_view key, std::string_view fallbackValue, const std::vector<std::string>& parameters) {
    return Core::LocalizationController::Get(key, fallbackValue, parameters);
}
template <class First, class... Rest>
    requires(!std::same_as<std::remove_cvref_t<First>, std::vector<std::string>>)
std::string _(std::string_view key, std::string_view fallbackValue, const First& first, const Rest&... rest) {
    return Core::LocalizationController::Get(key, fallbackValue, first, rest...);
}

} // namespace RevizIvuvo::Localization::Helpers
