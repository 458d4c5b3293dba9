/*
 * Forwards analytics calls to the Facebook manager's queue and to the static AppsFlyer client,
 * through one replaceable object. Get hands out the object held in Current, and Set swaps it for
 * another or puts a new default back. The default keeps no state of its own, so replacing it loses
 * nothing.
 */
#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "platform/sdk/appsflyer/AppsFlyer.h"

namespace Plinth::Modules::AnalyticsSystem {
namespace {

// The Facebook manager's queue and the AppsFlyer client.
class DefaultOutsideCalls final : public IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Facebook::FacebookManager& facebook, const std::string& name,
                             const FacebookParameters* parameters) override {
        // Null picks the overload without parameters; an empty list still goes through the one
        // with parameters.
        if (parameters == nullptr) {
            facebook.LogAppEvent(name);
            return;
        }
        Facebook::AppEventParameters converted;
        for (const auto& [id, value] : *parameters) {
            // The provider has already refused repeated names; the first value would stay anyway.
            converted.try_emplace(id, std::visit([](const auto& v) { return Facebook::AppEventValue(v); }, value));
        }
        facebook.LogAppEvent(name, converted);
    }
    void SendAppsFlyerEvent(const std::string& name, const TextMap& values) override {
        AppsFlyerSdk::AppsFlyer::sendEvent(name, values);
    }
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const TextMap* parameters) override {
        AppsFlyerSdk::AppsFlyer::recordCrossPromoteImpression(appId, campaign, parameters);
    }
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const TextMap* parameters) override {
        // The store call needs the manager's receiver, so without a manager the click is not
        // recorded either: the call ends with a warning.
        AppsFlyer::AppsFlyerManager* manager = AppsFlyer::AppsFlyerManager::Instance();
        if (manager == nullptr) {
            Debug::LogWarning("[Analytics] no AppsFlyer manager to open the store of " + appId);
            return;
        }
        AppsFlyerSdk::AppsFlyer::attributeAndOpenStore(appId, campaign, parameters, manager->GetReceiver());
    }
    void LogAdRevenue(const std::string& adNetwork, double revenue, const std::string& currency,
                      const TextMap& additionalParameters) override {
        AppsFlyerSdk::AppsFlyerAdRevenue::logAdRevenue(adNetwork, AppsFlyerSdk::MediationNetwork::GoogleAdMob, revenue,
                                                       currency, additionalParameters);
    }
};

// The holder is built on first use, so it exists however early another static object asks for it.
std::shared_ptr<IAnalyticsOutsideCalls>& Current() {
    static std::shared_ptr<IAnalyticsOutsideCalls> calls = std::make_shared<DefaultOutsideCalls>();
    return calls;
}

} // namespace

// Don't keep this reference across a Set, which may destroy the object behind it.
IAnalyticsOutsideCalls& AnalyticsOutsideCalls::Get() { return *Current(); }

void AnalyticsOutsideCalls::Set(std::shared_ptr<IAnalyticsOutsideCalls> calls) {
    Current() = calls ? std::move(calls) : std::make_shared<DefaultOutsideCalls>();
}

} // namespace Plinth::Modules::AnalyticsSystem
