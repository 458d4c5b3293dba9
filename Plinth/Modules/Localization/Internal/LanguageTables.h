#pragma once
// The fixed tables behind the controller's language and code conversions: language codes,
// the few wrong codes still accepted when reading, countries and native language names.
#include "Plinth/Modules/Localization/DeviceLanguage.h"

#include <span>
#include <string_view>

namespace RevizIvuvo::Localization::Internal {

struct LanguageCode {
    Core::DeviceLanguage Language;
    std::string_view Code;
};

/// A code that older dictionaries used by mistake; read as `Language` with `Warning`.
struct AcceptedWrongCode {
    std::string_view Code;
    Core::DeviceLanguage Language;
    std::string_view Warning;
};

struct CountryLanguage {
    std::string_view Country; ///< lower-case two-letter country code
    Core::DeviceLanguage Language;
};

struct NativeName {
    Core::DeviceLanguage Language;
    std::string_view Name;
};

/// Every language with a code, in language order (ChineseTraditional and Unknown have none).
std::span<const LanguageCode> GetLanguageCodes();
std::span<const AcceptedWrongCode> GetAcceptedWrongCodes();
std::span<const CountryLanguage> GetCountryLanguages();
std::span<const NativeName> GetNativeNames();

} // namespace RevizIvuvo::Localization::Internal
