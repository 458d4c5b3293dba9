#pragma once
// Where the Remote Config stand-in takes its template from: a JSON file path, or an
// http:// or https:// URL. The app sets it at start from its "--remote-config FILE|URL"
// flag or the BP_REMOTE_CONFIG environment variable; empty means no source, and fetches
// then deliver an empty template (the defaults stay). Read when a fetch starts. Thread-safe.
#include <optional>
#include <string>

namespace Firebase {

class RemoteConfigSource {
public:
    static constexpr const char* EnvironmentVariable = "BP_REMOTE_CONFIG";

    static void Set(std::string source);
    static std::string Get();
    /// The environment variable's value, or nullopt when it is unset or empty.
    static std::optional<std::string> FromEnvironment();
    /// True for a source that names an http:// or https:// URL (case ignored).
    static bool IsUrl(const std::string& source);
};

} // namespace Firebase
