#pragma once
// The inert rewarded unit: the unit when rewarded videos are not allowed. It never loads
// and never shows; Show answers false and calls none of the callbacks. Its idle retry
// timer is only there for the timer overlay to read.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyRewarded final : public Api::AdUnits::IRewardedUnit, public Api::ILoadingStateContainer {
public:
    static constexpr const char* Name = "EmptyRewarded";

    std::string GetAdUnitId() const override { return Name; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    std::string GetMediationAdapterClassName() const override { return Name; }
    bool Show(const Api::AdUnits::RewardedAdCallbacks&) override { return false; }

    Api::LoadingState GetLoadingState() const override { return Api::LoadingState::None; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _lastTimesMap; }

    /// Idle for good: duration 0, no callback, never started.
    const Common::AdTimer& GetTryAgainTimer() const { return _tryAgainTimer; }

private:
    Api::LoadingStateTimes _lastTimesMap = Api::MakeLoadingStateTimes();
    Common::AdTimer _tryAgainTimer{0.0f, nullptr, "TryAgainTimer"};
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty
