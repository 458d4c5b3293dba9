/*
 * Picks the region to report: the override if one is set, otherwise the first preferred locale
 * with a usable country. Both sources pass through NormalizeRegion, so a region that comes out is
 * two upper-case ASCII letters or empty.
 */
#include "platform/engine/SystemLocale.h"

#include "platform/engine/Log.h"

#include <mutex>

namespace Engine {
namespace {

std::mutex g_mutex;
std::optional<std::string> g_override;

// Compares ranges by hand because std::isalpha depends on the C locale and is undefined for
// negative char values.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::optional<std::string> SystemLocale::NormalizeRegion(std::string_view text) {
    if (text.size() != 2 || !IsAsciiLetter(text[0]) || !IsAsciiLetter(text[1])) {
        return std::nullopt;
    }
    std::string region(text);
    for (char& c : region) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return region;
}

std::string SystemLocale::RegionOf(const std::vector<PreferredLocale>& locales) {
    for (const PreferredLocale& locale : locales) {
        if (auto region = NormalizeRegion(locale.Country)) {
            return *region;
        }
    }
    return {};
}

std::string SystemLocale::GetRegion() {
    if (auto region = GetRegionOverride()) {
        return *region;
    }
    return RegionOf(GetPreferredLocales());
}

bool SystemLocale::SetRegionOverride(std::string_view region) {
    if (region.empty()) {
        std::lock_guard lock(g_mutex);
        g_override.reset();
        return true;
    }
    // Checked before the lock is taken, so the mutex is not held while the warning is logged.
    auto normalized = NormalizeRegion(region);
    if (!normalized) {
        WriteLog(LogType::Warning,
                 "SystemLocale: a region override must be two letters such as US or DE; the system's region stays",
                 "engine");
        return false;
    }
    std::lock_guard lock(g_mutex);
    g_override = std::move(normalized);
    return true;
}

// Returns a copy made under the lock; a reference could change under the caller when another
// thread sets the override.
std::optional<std::string> SystemLocale::GetRegionOverride() {
    std::lock_guard lock(g_mutex);
    return g_override;
}

} // namespace Engine
