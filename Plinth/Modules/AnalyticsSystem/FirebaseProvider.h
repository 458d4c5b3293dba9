#pragma once
// The provider over Firebase Analytics. Its status moves from WaitingInitialization through
// Initializing to Ready or Error within Initialize. It never switches data collection; the
// app states do.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsConfig.h"
#include "Plinth/Modules/AnalyticsSystem/IProvider.h"

#include <atomic>

namespace Plinth::Modules::AnalyticsSystem {

class FirebaseProvider final : public IProvider {
public:
    void Initialize(const std::string& userId, const AnalyticsConfig& config) override;
    void SetUserProperty(const std::string& id, const std::string& value) override;
    /// Throws std::invalid_argument ("Can't convert param <id>") for a parameter without a
    /// value: the whole event is refused.
    void SendEvent(const std::string& group, const std::string& eventName, const Parameters* parameters) override;
    std::int32_t EventsSentCount() const override { return eventsSentCount.load(); }
    ModuleStatus GetStatus() const override { return status.load(); }

private:
    AnalyticsConfig config;
    std::atomic<ModuleStatus> status{ModuleStatus::WaitingInitialization};
    std::atomic<std::int32_t> eventsSentCount{0};
};

} // namespace Plinth::Modules::AnalyticsSystem
