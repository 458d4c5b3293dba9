#pragma once
// The framework's version text, from the text resource "plinth-version". The start-up
// writes it to the crash-report log; the debug menu shows it. Main thread.
#include <optional>
#include <string>

namespace Plinth::AppDeclinations {

class Version {
public:
    static constexpr const char* ResourcesPathVersion = "plinth-version";

    /// Whether the resource has been loaded.
    static bool IsValid();
    /// Loads the resource when it is not loaded yet; a missing one is tried again next time.
    static void LoadFile();
    /// The version text; empty, with the log line "Can't Read Plinth Version File", while
    /// the resource is missing.
    static std::string Get();

private:
    friend struct BuildInfoTestAccess;
    static inline std::optional<std::string> cacheVersionFile;
};

} // namespace Plinth::AppDeclinations
