#pragma once
// Stand-in of Firebase Analytics: the collection switch and user properties. Each call
// appends one JSON line to "analytics_firebase.jsonl" in the data folder (none without a
// data folder) and the values are kept in memory for tests and the debug menu. While
// collection is off, user properties are kept but not written. Thread-safe.
#include <map>
#include <string>
#include <string_view>

namespace Firebase::Analytics {

class FirebaseAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();

    static void SetUserProperty(std::string_view name, std::string_view value);
    /// The user properties set in this run (name to value).
    static std::map<std::string, std::string> GetUserProperties();

    /// Forgets the values in memory (the file is kept); collection goes back on.
    static void ResetForTesting();
};

} // namespace Firebase::Analytics
