/*
 * Converts languages between the enum, its member names and the engine's own enum. The enum value
 * doubles as the index into one name table, so the conversions rely on the table, DeviceLanguage
 * and Engine::SystemLanguage sharing one order.
 */
#include "Plinth/Modules/Localization/DeviceLanguage.h"

#include "platform/engine/Application.h"

#include <array>

namespace RevizIvuvo::Localization::Core {

namespace {

// Order must follow DeviceLanguage: English is value 10 and Names[10]. A list that is one name
// short still compiles and leaves an empty last entry.
constexpr std::array<std::string_view, DeviceLanguageCount> Names = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown",
};

// Anchors at values 42, 10 and 40; an engine member inserted before English shifts them and stops
// the build.
static_assert(static_cast<int>(Engine::SystemLanguage::Unknown) == static_cast<int>(DeviceLanguage::Unknown),
              "DeviceLanguage mirrors Engine::SystemLanguage value for value");
static_assert(static_cast<int>(Engine::SystemLanguage::English) == static_cast<int>(DeviceLanguage::English));
static_assert(static_cast<int>(Engine::SystemLanguage::ChineseSimplified) ==
              static_cast<int>(DeviceLanguage::ChineseSimplified));

} // namespace

std::string_view GetLanguageName(DeviceLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < Names.size() ? Names[index] : Names.back();
}

std::optional<DeviceLanguage> TryParseLanguageName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            return static_cast<DeviceLanguage>(i);
        }
    }
    return std::nullopt;
}

DeviceLanguage FromSystemLanguage(Engine::SystemLanguage language) {
    const auto value = static_cast<int>(language);
    // The range check comes before the cast, so an engine value of 43 or more becomes Unknown.
    return value >= 0 && value < DeviceLanguageCount ? static_cast<DeviceLanguage>(value) : DeviceLanguage::Unknown;
}

} // namespace RevizIvuvo::Localization::Core
