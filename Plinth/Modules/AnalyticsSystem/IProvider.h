#pragma once
// An analytics provider: one outside analytics service behind the manager.
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/AnalyticsSystem/Parameter.h"

#include <cstdint>
#include <string>

namespace Plinth::Modules::AnalyticsSystem {

class AnalyticsConfig;

class IProvider : public IModuleStatus {
public:
    virtual void Initialize(const std::string& userId, const AnalyticsConfig& config) = 0;
    virtual void SetUserProperty(const std::string& id, const std::string& value) = 0;
    /// `parameters` may be null (an event without a parameter array).
    virtual void SendEvent(const std::string& group, const std::string& eventName, const Parameters* parameters) = 0;
    /// Events handed to the provider's SDK so far.
    virtual std::int32_t EventsSentCount() const = 0;
};

} // namespace Plinth::Modules::AnalyticsSystem
