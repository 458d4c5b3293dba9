#pragma once
// The analytics manager: owns the analytics providers and reports their joint status
// (Error while one failed, Initializing or WaitingInitialization while one reports that,
// Ready once all are set up). Until providers are built it has none, so it is Ready. It
// takes no status from outside. Main thread.
#include "Plinth/ModuleStatus.h"

#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::AnalyticsSystem {

class AnalyticsManager final : public IModuleStatus {
public:
    ModuleStatus GetStatus() const override { return ModuleStatus::Ready; }
    /// Every provider has finished initializing.
    bool IsInitialized() const { return true; }
    /// Sets a user property on every provider (none yet).
    void SetUserProperty(const std::string& name, const std::string& value) {
        (void)name;
        (void)value;
    }
    /// An event's parameters, name and value, in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Sends an event in `group` with its parameters to every provider (none yet).
    void SendEvent(const std::string& name, const std::string& group, const Parameters& parameters = {}) {
        (void)name;
        (void)group;
        (void)parameters;
    }
    /// Whether the analytics configuration asks for single events to be sent twice, as a
    /// user property and as an event of their own; off until the configuration exists.
    bool SendsSingleEventsTwice() const { return false; }
};

} // namespace Plinth::Modules::AnalyticsSystem
