#pragma once
// The provider over the Facebook manager's queue of app events. Its status is the Facebook
// manager's, so the wait lasts until the Facebook client has answered. User properties
// reach Firebase only.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"

#include <atomic>

namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::AnalyticsSystem {

class FacebookProvider final : public IProvider {
public:
    /// `facebook` is the module instance; it outlives the manager's waits (see
    /// Manager::StopWaiting).
    explicit FacebookProvider(Facebook::FacebookManager* facebook) : facebook(facebook) {}

    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string& /*id*/, const std::string& /*value*/) override {}
    /// A parameter without a value is sent as "PARCE_FAIL" and a repeated name keeps its
    /// first value; both are reported to the crash-report service.
    void SendEvent(const std::string& group, const std::string& eventName, const Parameters* parameters) override;
    std::int32_t EventsSentCount() const override { return eventsSentCount.load(); }
    ModuleStatus GetStatus() const override;

private:
    Facebook::FacebookManager* facebook;
    AnalyticsConfig config;
    std::atomic<std::int32_t> eventsSentCount{0};
};

} // namespace Plinth::Modules::AnalyticsSystem
