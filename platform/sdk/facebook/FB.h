#pragma once
// Stand-in of the Facebook client: initialization, app activation, the advertiser-tracking
// switches and app events. Nothing leaves the machine: every call that reports something
// (initialization, activation, a switch, an app event, a purchase) appends one JSON line to
// "analytics_facebook.jsonl" in the data folder, and the last lines are kept in memory for
// tests and the debug menu. The client's state is kept per data folder, as per
// installation. The desktop client has no server to reach: initialization ends within the
// call, which runs the completion callback on the caller's thread before it returns.
// Thread-safe.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace FacebookSdk {

/// One app-event parameter value.
using ParameterValue = std::variant<std::string, std::int64_t, double>;
using Parameters = std::map<std::string, ParameterValue>;

/// Raised by a call the client cannot take (app events before Init was called).
class FacebookException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The settings initialization takes; the app id and client token are the client's own.
struct InitDef {
    bool Cookie = true;
    bool Status = true;
    bool Xfbml = false;
    bool FrictionlessRequests = true;
    bool Logging = false;
    std::string JavascriptSdkLocale = "en_US";
};

class FB {
public:
    static constexpr const char* FileName = "analytics_facebook.jsonl";

    /// True once initialization has ended well.
    static bool IsInitialized();
    /// Initializes; `onInitComplete` (may be empty) runs once when it has ended, after
    /// IsInitialized tells the outcome. A call after success only calls back.
    static void Init(const InitDef& def, std::function<void()> onInitComplete);
    static void ActivateApp();
    /// Throws FacebookException when Init was never called. `parameters` null: none.
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters* parameters);
    static void LogPurchase(double amount, const std::string& currency, const Parameters* parameters);

    class Mobile {
    public:
        static void SetAutoLogAppEventsEnabled(bool enabled);
        static void SetAdvertiserTrackingEnabled(bool enabled);
        static void SetAdvertiserIDCollectionEnabled(bool enabled);
        static bool IsAutoLogAppEventsEnabled();
        static bool IsAdvertiserTrackingEnabled();
        static bool IsAdvertiserIDCollectionEnabled();
    };

    /// The last reported lines of this data folder, oldest first (JSON texts).
    static std::vector<std::string> GetRecentLines();
    /// Whether later initializations in this data folder end well (tests).
    static void SetInitSucceedsForTesting(bool succeeds);
};

} // namespace FacebookSdk
