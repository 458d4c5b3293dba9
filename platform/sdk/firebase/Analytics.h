#pragma once
// Stand-in of Firebase Analytics: the collection switch, events, user properties, the user
// id and the session time-out. Each call appends one JSON line to
// "analytics_firebase.jsonl" in the data folder (none without a data folder) and the last
// events and properties are kept in memory for tests and the debug menu. While collection
// is off nothing is written or kept as sent; user properties are still remembered.
// Thread-safe.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Firebase::Analytics {

/// One event parameter as the SDK takes it: a name with a double, an integer or a text.
struct Parameter {
    std::string Name;
    std::variant<double, std::int64_t, std::string> Value;

    Parameter(std::string name, double value) : Name(std::move(name)), Value(value) {}
    Parameter(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}
    Parameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
};

/// One line as it was written: "event", "user_property", "user_id", "session_timeout" or
/// "collection".
struct LoggedEntry {
    std::string Type;
    std::string Name;  ///< event or property name
    std::string Value; ///< property value, user id, seconds of the time-out
    std::vector<Parameter> Parameters;
};

class FirebaseAnalytics {
public:
    /// The SDK's name of the sign-up method user property.
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";
    /// Entries kept in memory; older ones are forgotten (the file keeps everything).
    static constexpr std::size_t KeptEntries = 300;
    static constexpr const char* FileName = "analytics_firebase.jsonl";

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view userId);
    static void SetSessionTimeoutDuration(std::chrono::milliseconds duration);

    /// The user properties set in this run (name to value).
    static std::map<std::string, std::string> GetUserProperties();
    /// The last entries written, oldest first.
    static std::vector<LoggedEntry> GetRecentEntries();
    /// The names of the last events written, oldest first.
    static std::vector<std::string> GetRecentEventNames();

    /// Forgets the values in memory (the file is kept); collection goes back on.
    static void ResetForTesting();
};

} // namespace Firebase::Analytics
