#pragma once
// A version of the app: two to four numeric components (major, minor, build, revision).
// Components compare one by one, and an absent one counts lower than 0, so 1.2 < 1.2.0.
// Prints only the components it has ("1.4.2"). Any thread.
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Plinth::Modules::InstallationInfo {

class AppVersion {
public:
    /// 0.0
    AppVersion() = default;
    /// A negative `build` or `revision` is absent (a revision needs a build).
    AppVersion(int major, int minor, int build = -1, int revision = -1);

    /// "1.4" to "1.4.2.7": two to four non-negative decimal integers. Nothing otherwise.
    static std::optional<AppVersion> Parse(std::string_view text);

    int GetMajor() const { return _parts[0]; }
    int GetMinor() const { return _parts[1]; }
    int GetBuild() const { return _parts[2]; }       ///< -1 when absent
    int GetRevision() const { return _parts[3]; }    ///< -1 when absent
    std::string ToString() const;

    auto operator<=>(const AppVersion& other) const = default;
    bool operator==(const AppVersion& other) const = default;

private:
    std::array<int, 4> _parts{0, 0, -1, -1};
};

} // namespace Plinth::Modules::InstallationInfo
