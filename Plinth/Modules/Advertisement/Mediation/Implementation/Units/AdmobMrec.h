#pragma once
// The medium rectangle, 300 by 250 dp, placed by the game over a screen area. It has no
// refresh timer: it asks for a fresh ad when it is hidden with an ad older than a minute
// (or none), unless a request is pending. Its age is measured on the unscaled game clock,
// the clock of the unit's timers. Main thread.
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

class AdmobMrec final : public AAdmobBanner, public Api::AdUnits::IMrecUnit {
public:
    static constexpr float TryAgainTimeInSeconds = 10.0f;
    static constexpr float RefreshTimeInSeconds = 60.0f;
    static constexpr float MrecWidth = 300.0f;  ///< dp
    static constexpr float MrecHeight = 250.0f; ///< dp

    /// Times of 0 or less take the defaults above. `paidEventsSender` may be null.
    AdmobMrec(std::unique_ptr<Api::Clients::IAdmobMrecClient> client, Common::PaidEventsSender* paidEventsSender,
              float refreshTimeInSeconds, float tryAgainTimeInSeconds);

    AdvertisementType GetAdType() const override { return AdvertisementType::MediumRect; }
    std::int32_t GetImpressionCount() const override;
    const char* GetClassName() const override { return "AdmobMrec"; }
    bool SetVisibility(bool setToVisible) override;

    /// Screen pixels from the top-left. With the flag, (x, y) is the ad's centre: half the
    /// ad's pixel size is taken off (nothing before the first ad, whose size is unknown).
    void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) override;
    /// Places the rectangle within the screen by fractions (0 left/top .. 1 right/bottom);
    /// the client gets screen pixels, as from SetPosition.
    void SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) override;
    /// Shows the rectangle, then places it by fractions; true.
    bool ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage);

    float GetCurrentRefreshTime() const { return _currentRefreshTime; }

protected:
    void HandleOnAdOpening() override;
    void EmitShowImpression() override;

private:
    // `mrecClient` is `client` seen as an MREC client; the base keeps the one object.
    AdmobMrec(Api::Clients::IAdmobMrecClient* mrecClient, std::unique_ptr<Api::Clients::IAdmobMrecClient>&& client,
              Common::PaidEventsSender* paidEventsSender, float refreshTimeInSeconds, float tryAgainTimeInSeconds);
    Api::Clients::IAdmobMrecClient* MrecClient() const;

    Api::Clients::IAdmobMrecClient* _mrecClient = nullptr; ///< the base's client; null once destroyed
    float _currentRefreshTime = RefreshTimeInSeconds;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
