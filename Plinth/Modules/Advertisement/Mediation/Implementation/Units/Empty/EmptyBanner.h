#pragma once
// The inert footer or medium rectangle: the unit of a banner format that is not allowed.
// It never loads, never shows and calls nothing, so a wrapper always has a unit to hold.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty {

class EmptyBanner final : public Api::AdUnits::IMrecUnit, public Api::ILoadingStateContainer {
public:
    static constexpr const char* Name = "EmptyBanner";

    std::string GetAdUnitId() const override { return Name; }
    bool IsLoaded() const override { return false; }
    void DestroyAdUnit() override {}

    Engine::Vector2 GetAdSizeInPixels() const override { return {}; }
    Engine::Vector2 GetAdSizeInDp() const override { return {}; }

    bool IsCurrentlyVisible() const override { return false; }
    std::string GetLatestAdResponseInfo() const override { return Name; }
    void SetPositionToTop() override {}
    void SetPositionToBottom() override {}
    bool SetVisibility(bool) override { return false; }

    void SetPosition(int, int, bool) override {}
    void SetPositionBasedOnPercentage(float, float) override {}

    Api::LoadingState GetLoadingState() const override { return Api::LoadingState::None; }
    const Api::LoadingStateTimes& GetLastTimesMap() const override { return _lastTimesMap; }

    void PauseTimers() {}
    void ResumeTimers() {}

private:
    Api::LoadingStateTimes _lastTimesMap = Api::MakeLoadingStateTimes();
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Empty
