#pragma once
// The user's locale as the desktop reports it (SDL reads the system's settings), and the
// region the native stand-ins report as the device's country. A setting (the app's
// --country flag) overrides the region, the way a phone's chosen region wins over its
// language. Thread-safe; no engine context needed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One preferred locale: a language code ("de") and, when the system names one, a region
/// ("AT", as the system wrote it; may be empty).
struct PreferredLocale {
    std::string Language;
    std::string Country;
};

class SystemLocale {
public:
    /// Most preferred first; empty when the system names none.
    static std::vector<PreferredLocale> GetPreferredLocales();

    /// The region of the first locale whose region is two ASCII letters, upper-cased;
    /// empty when none has one ("C", "en", "es_419").
    static std::string RegionOf(const std::vector<PreferredLocale>& locales);

    /// The override when one is set, else RegionOf(GetPreferredLocales()).
    static std::string GetRegion();

    /// Sets the region override: two ASCII letters in any case, stored upper-cased. An
    /// empty text clears it. Anything else is refused with a log line (false) and changes nothing.
    static bool SetRegionOverride(std::string_view region);
    static std::optional<std::string> GetRegionOverride();

    /// `text` upper-cased when it is two ASCII letters; nullopt otherwise.
    static std::optional<std::string> NormalizeRegion(std::string_view text);
};

} // namespace Engine
