#include "Plinth/Modules/AnalyticsSystem/OutsideCalls.h"

#include "Plinth/Debug.h"

namespace Plinth::Modules::AnalyticsSystem {
namespace {

// Neither the Facebook manager nor the AppsFlyer manager has these calls yet: each is
// written to the log (on debug devices) and goes no further.
class DefaultOutsideCalls final : public IAnalyticsOutsideCalls {
public:
    void LogFacebookAppEvent(Facebook::FacebookManager& /*facebook*/, const std::string& name,
                             const FacebookParameters* /*parameters*/) override {
        Debug::Log("[Analytics] Facebook app events are not available; dropped " + name);
    }
    void SendAppsFlyerEvent(const std::string& name, const TextMap& /*values*/) override {
        Debug::Log("[Analytics] AppsFlyer events are not available; dropped " + name);
    }
    void RecordCrossPromoteImpression(const std::string& /*appId*/, const std::string& campaign,
                                      const TextMap* /*parameters*/) override {
        Debug::Log("[Analytics] AppsFlyer cross-promotion impressions are not available; dropped " + campaign);
    }
    void AttributeAndOpenStore(const std::string& /*appId*/, const std::string& campaign,
                               const TextMap* /*parameters*/) override {
        Debug::Log("[Analytics] AppsFlyer store attribution is not available; dropped " + campaign);
    }
    void LogAdRevenue(const std::string& adNetwork, double /*revenue*/, const std::string& /*currency*/,
                      const TextMap& /*additionalParameters*/) override {
        Debug::Log("[Analytics] AppsFlyer ad revenue is not available; dropped " + adNetwork);
    }
};

std::shared_ptr<IAnalyticsOutsideCalls>& Current() {
    static std::shared_ptr<IAnalyticsOutsideCalls> calls = std::make_shared<DefaultOutsideCalls>();
    return calls;
}

} // namespace

IAnalyticsOutsideCalls& AnalyticsOutsideCalls::Get() { return *Current(); }

void AnalyticsOutsideCalls::Set(std::shared_ptr<IAnalyticsOutsideCalls> calls) {
    Current() = calls ? std::move(calls) : std::make_shared<DefaultOutsideCalls>();
}

} // namespace Plinth::Modules::AnalyticsSystem
