#pragma once
// The calls analytics makes into the Facebook manager's event queue and the AppsFlyer
// client. They go through this one narrow point so that the pipeline does not depend on how
// those modules hand them on, and so tests can record them. The default forwards to the
// Facebook manager and the AppsFlyer client. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::AnalyticsSystem {

/// A Facebook app-event value: a double, a 64-bit integer or a text.
using FacebookValue = std::variant<double, std::int64_t, std::string>;
/// The parameters of one app event, each name once, in the order they were given.
using FacebookParameters = std::vector<std::pair<std::string, FacebookValue>>;
using TextMap = std::map<std::string, std::string>;

class IAnalyticsOutsideCalls {
public:
    virtual ~IAnalyticsOutsideCalls() = default;
    /// Queues an app event in the Facebook manager; `parameters` null: none.
    virtual void LogFacebookAppEvent(Facebook::FacebookManager& facebook, const std::string& name,
                                     const FacebookParameters* parameters) = 0;
    /// AppsFlyer's in-app event.
    virtual void SendAppsFlyerEvent(const std::string& name, const TextMap& values) = 0;
    /// AppsFlyer's cross-promotion impression; `parameters` null: none.
    virtual void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                              const TextMap* parameters) = 0;
    /// AppsFlyer records the click and opens the store page of the app.
    virtual void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                       const TextMap* parameters) = 0;
    /// AppsFlyer's ad revenue, mediated by Google AdMob.
    virtual void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                              const TextMap& additionalParameters) = 0;
};

class AnalyticsOutsideCalls {
public:
    /// The calls in use; never null.
    static IAnalyticsOutsideCalls& Get();
    /// Replaces them (null: the default again).
    static void Set(std::shared_ptr<IAnalyticsOutsideCalls> calls);
};

} // namespace Plinth::Modules::AnalyticsSystem
