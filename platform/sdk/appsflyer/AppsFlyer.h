#pragma once
// Stand-in of the AppsFlyer attribution client and its ad-revenue part. Nothing leaves the
// machine: every event, attribution call and ad-revenue report appends one JSON line to
// "analytics_appsflyer.jsonl" in the data folder, and the last lines are kept in memory
// for tests and the debug menu. The client's state is kept per data folder.
//
// Conversion data: once per run, after startSDK, the client hands its receiver the JSON
// text of the install attribution: the object in "appsflyer_conversion_data.json" in the
// data folder when there is one (a tester's paid install), else an organic install. Its
// "is_first_launch" is true only on the installation's first launch, which the client
// marks in "appsflyer_install.json". A file that cannot be read is reported through
// onConversionDataFail.
//
// A tracking-permission wait asked before the launch is reported holds the report until
// the iOS tracking status is answered or the time-out has passed on the monotonic clock.
//
// The receiver is called on the client's own thread; it moves to the main thread itself.
// The method names are the client's own. Thread-safe.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AppsFlyerSdk {

/// The object the client reports to, by these callback names.
class IAppsFlyerReceiver {
public:
    virtual ~IAppsFlyerReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

using Values = std::map<std::string, std::string>;

class AppsFlyer {
public:
    static constexpr const char* FileName = "analytics_appsflyer.jsonl";
    static constexpr const char* ConversionDataFileName = "appsflyer_conversion_data.json";
    static constexpr const char* InstallFileName = "appsflyer_install.json";
    /// The conversion-data file is refused above this size.
    static constexpr std::size_t MaxConversionDataBytes = 64 * 1024;

    /// `appId`: the Apple app id, none on Android. The receiver is held weakly.
    static void initSDK(const std::string& devKey, const std::optional<std::string>& appId,
                        std::weak_ptr<IAppsFlyerReceiver> receiver);
    /// Starts the session; the launch (with the conversion data) is reported once per run.
    static void startSDK();
    static void setIsDebug(bool enabled);
    static bool isDebug();
    static void anonymizeUser(bool anonymize);
    /// Holds the launch report until the tracking status is answered, at most `timeoutSeconds`.
    static void waitForATTUserAuthorizationWithTimeoutInterval(int timeoutSeconds);
    static void sendEvent(const std::string& eventName, const Values& eventValues);
    static void recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                             const Values* parameters);
    /// Records the click and hands `receiver` the store link of `appId` (onOpenStoreLinkGenerated).
    static void attributeAndOpenStore(const std::string& appId, const std::string& campaign, const Values* parameters,
                                      std::weak_ptr<IAppsFlyerReceiver> receiver);

    /// The last reported lines of this data folder, oldest first (JSON texts).
    static std::vector<std::string> GetRecentLines();
    /// Blocks until the client's thread is idle or `timeout` passed; true when idle.
    static bool WaitIdle(std::chrono::milliseconds timeout);
    /// The monotonic clock of the tracking wait (tests); empty: the steady clock.
    static void SetClockForTesting(std::function<std::chrono::steady_clock::time_point()> clock);
    /// Checks the tracking wait now (after a test moved its clock).
    static void CheckWaitForTesting();
    /// Forgets this run in the current data folder, so the next calls act as a new run of the
    /// app would (the folder's files stay).
    static void StartNewRunForTesting();
};

/// The mediation that earned an ad revenue.
enum class MediationNetwork : unsigned char { GoogleAdMob, Custom };

class AppsFlyerAdRevenue {
public:
    static void start();
    static void setIsDebug(bool enabled);
    static bool isDebug();
    static void logAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                             double eventRevenue, const std::string& revenueCurrency, const Values& additionalParameters);
};

} // namespace AppsFlyerSdk
