#pragma once
// The footer banner along the bottom (or top) of the screen. It loads a new ad after every
// 20 seconds on screen: the refresh timer runs only while the footer is visible, so a
// footer shown for 15 s, hidden and shown again reloads 5 s after it is back. Main thread.
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobFooter final : public AAdmobBanner {
public:
    static constexpr float TryAgainTimeInSeconds = 10.0f;
    static constexpr float RefreshTimeInSeconds = 20.0f;

    /// Times of 0 or less take the defaults above. `paidEventsSender` may be null.
    AdmobFooter(std::unique_ptr<Api::Clients::IAdmobFooterClient> client, Common::PaidEventsSender* paidEventsSender,
                float refreshTimeInSeconds, float tryAgainTimeInSeconds);

    AdvertisementType GetAdType() const override { return AdvertisementType::Banner; }
    std::int32_t GetImpressionCount() const override;
    const char* GetClassName() const override { return "AdmobFooter"; }
    bool SetVisibility(bool setToVisible) override;

protected:
    void HandleOnAdOpening() override;
    void HandleOnAdLoaded() override;
    void EmitShowImpression() override;

private:
    void PauseRefreshTimer();
    void ResumeRefreshTimer();
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
