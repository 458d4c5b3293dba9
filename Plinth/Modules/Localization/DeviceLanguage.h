#pragma once
// The languages the device reports and the dictionaries store; the values match the
// engine's SystemLanguage one for one (0 to 42).
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {
enum class SystemLanguage : std::uint8_t;
}

namespace RevizIvuvo::Localization::Core {

enum class DeviceLanguage : std::uint8_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};

inline constexpr int DeviceLanguageCount = static_cast<int>(DeviceLanguage::Unknown) + 1;

/// The member name ("English", "SerboCroatian"); "Unknown" for a value out of range.
std::string_view GetLanguageName(DeviceLanguage language);

/// The language whose member name is exactly `name`; nullopt for any other text.
std::optional<DeviceLanguage> TryParseLanguageName(std::string_view name);

/// The engine's system language as a device language (same member, same value).
DeviceLanguage FromSystemLanguage(Engine::SystemLanguage language);

} // namespace RevizIvuvo::Localization::Core
