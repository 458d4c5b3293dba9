/*
 * Builds, parses and prints versions held as four integers, where -1 marks an absent build or
 * revision and absent parts stand only at the end.
 */
#include "Plinth/Modules/InstallationInfo/AppVersion.h"

#include <charconv>

namespace Plinth::Modules::InstallationInfo {

AppVersion::AppVersion(int major, int minor, int build, int revision) {
    // A revision without a build is dropped: (1, 2, -1, 5) becomes 1.2. A negative major or minor
    // becomes 0.
    _parts = {major < 0 ? 0 : major, minor < 0 ? 0 : minor, build < 0 ? -1 : build,
              build < 0 || revision < 0 ? -1 : revision};
}

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    std::array<int, 4> parts{0, 0, -1, -1};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        // Refuses a fifth component and empty ones, as in "1..2", "1.2." or an empty text.
        if (count == parts.size() || part.empty()) {
            return std::nullopt;
        }
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be consumed, so "4a" fails, as do a number too large for int and a
        // negative one.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts[count++] = value;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (count < 2) {
        return std::nullopt;
    }
    // Components not given keep their -1: "1.4" is stored as 1, 4, -1, -1.
    AppVersion version;
    version._parts = parts;
    return version;
}

std::string AppVersion::ToString() const {
    std::string text = std::to_string(_parts[0]) + "." + std::to_string(_parts[1]);
    for (std::size_t i = 2; i < _parts.size() && _parts[i] >= 0; ++i) {
        text += "." + std::to_string(_parts[i]);
    }
    return text;
}

} // namespace Plinth::Modules::InstallationInfo
