#pragma once
// The analytics manager: owns the analytics providers and reports their joint status
// (Error while one failed, Initializing or WaitingInitialization while one reports that,
// Ready once all are set up). Until providers are built it has none, so it is Ready. It
// takes no status from outside. Main thread.
#include "Plinth/ModuleStatus.h"

namespace Plinth::Modules::AnalyticsSystem {

class AnalyticsManager final : public IModuleStatus {
public:
    ModuleStatus GetStatus() const override { return ModuleStatus::Ready; }
    /// Every provider has finished initializing.
    bool IsInitialized() const { return true; }
};

} // namespace Plinth::Modules::AnalyticsSystem
