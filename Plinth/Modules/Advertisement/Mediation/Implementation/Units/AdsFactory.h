#pragma once
// Decides per format whether the mediation needs a new unit: a real one when the format is
// allowed, the inert one when it is not. A unit is made only when the kind the permission
// calls for differs from the dynamic type of the unit held (none counts as different), so
// a unit of the right kind stays in place. Main thread.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

/// How the factory makes the ad clients of the real units, one per call for the given ad
/// unit id. Zelk() gives the clients over the mediation library; tests give fakes.
struct AdClientMakers {
    std::function<std::unique_ptr<Api::Clients::IAdmobFooterClient>(const std::string&)> Footer;
    std::function<std::unique_ptr<Api::Clients::IAdmobMrecClient>(const std::string&)> Mrec;
    std::function<std::unique_ptr<Api::Clients::IAdmobInterstitialClient>(const std::string&)> Interstitial;
    std::function<std::unique_ptr<Api::Clients::IAdmobRewardedClient>(const std::string&)> RewardedNormal;
    std::function<std::unique_ptr<Api::Clients::IAdmobRewardedClient>(const std::string&)> RewardedFast;

    static AdClientMakers Zelk();
};

class AdsFactory {
public:
    /// The dynamic type of `unit`; null for none.
    template <class T>
    static const std::type_info* TypeOf(const std::shared_ptr<T>& unit) {
        return unit != nullptr ? &typeid(*unit) : nullptr;
    }

    /// An AdmobFooter over a new footer client for `unitId` (the unit's default times), or
    /// an EmptyBanner. False and `newUnit` null when the held kind is already right.
    /// `paidEventsSender` may be null and must outlive the unit.
    static bool ShouldCreateFooter(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                   Common::PaidEventsSender* paidEventsSender,
                                   std::shared_ptr<Api::AdUnits::IBannerUnit>& newUnit,
                                   const AdClientMakers& makers = AdClientMakers::Zelk());
    /// An AdmobMrec over a new MREC client, or an EmptyBanner.
    static bool ShouldCreateMrec(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                 Common::PaidEventsSender* paidEventsSender,
                                 std::shared_ptr<Api::AdUnits::IMrecUnit>& newUnit,
                                 const AdClientMakers& makers = AdClientMakers::Zelk());
    /// The interstitial unit, or an EmptyInterstitial.
    static bool ShouldCreateInterstitial(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                         Common::PaidEventsSender* paidEventsSender,
                                         std::function<void()> onFullScreenAdsClosed,
                                         std::shared_ptr<Api::AdUnits::IInterstitialUnit>& newUnit,
                                         const AdClientMakers& makers = AdClientMakers::Zelk());
    /// The rewarded unit (with the on-demand fallback only for a non-empty `unitId`), or an
    /// EmptyRewarded.
    static bool ShouldCreateRewarded(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                     Common::PaidEventsSender* paidEventsSender,
                                     std::function<void()> onFullScreenAdsClosed,
                                     std::shared_ptr<Api::AdUnits::IRewardedUnit>& newUnit,
                                     const AdClientMakers& makers = AdClientMakers::Zelk());

    /// Asks a real unit for a new ad (the test-mode reload); false for a unit without a
    /// load operation (the inert units), which is skipped.
    static bool ReloadUnit(Api::AdUnits::IAdMediationUnit* unit);
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
