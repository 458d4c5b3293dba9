#pragma once
// The inert interstitial: the unit when interstitials are not allowed. It never loads and
// never shows; Show answers false without calling the close action. Its idle retry timer
// is only there for the timer overlay to read.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyInterstitial final : public Api::AdUnits::IInterstitialUnit, public Api::ILoadingStateContainer {
public:
    static constexpr const char* Name = "EmptyInterstitial";

    std::string GetAdUnitId() const override { return Name; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}
    std::string GetLatestAdResponseInfo() const override { return Name; }
    bool Show(std::function<void()>) override { return false; }

    Api::LoadingState GetLoadingState() const override { return Api::LoadingState::None; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _lastTimesMap; }

    /// Idle for good: duration 0, no callback, never started.
    const Common::AdTimer& GetTryAgainTimer() const { return _tryAgainTimer; }

private:
    Api::LoadingStateTimes _lastTimesMap = Api::MakeLoadingStateTimes();
    Common::AdTimer _tryAgainTimer{0.0f, nullptr, "TryAgainTimer"};
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty
