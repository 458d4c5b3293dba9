#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"

#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobBannerClients.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

AdClientMakers AdClientMakers::Zelk() {
    AdClientMakers makers;
    makers.Footer = [](const std::string& id) { return std::make_unique<Clients::ZelkAdmobFooter>(id); };
    makers.Mrec = [](const std::string& id) { return std::make_unique<Clients::ZelkAdmobMrec>(id); };
    makers.Interstitial = [](const std::string& id) { return std::make_unique<Clients::ZelkAdmobInterstitial>(id); };
    makers.RewardedNormal = [](const std::string& id) { return Clients::ZelkAdmobRewarded::CreateNormal(id); };
    makers.RewardedFast = [](const std::string& id) { return Clients::ZelkAdmobRewarded::CreateFast(id); };
    return makers;
}

namespace {

/// True when the held kind differs from the one wanted.
bool NeedsNew(const std::type_info* existingType, const std::type_info& wanted) {
    return existingType == nullptr || *existingType != wanted;
}

} // namespace

bool AdsFactory::ShouldCreateFooter(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                    Common::PaidEventsSender* paidEventsSender,
                                    std::shared_ptr<Api::AdUnits::IBannerUnit>& newUnit,
                                    const AdClientMakers& makers) {
    newUnit = nullptr;
    if (!NeedsNew(existingType, isAllowed ? typeid(AdmobFooter) : typeid(Empty::EmptyBanner))) {
        return false;
    }
    if (isAllowed) {
        newUnit = std::make_shared<AdmobFooter>(makers.Footer(unitId), paidEventsSender, 0.0f, 0.0f);
    } else {
        newUnit = std::make_shared<Empty::EmptyBanner>();
    }
    return true;
}

bool AdsFactory::ShouldCreateMrec(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                  Common::PaidEventsSender* paidEventsSender,
                                  std::shared_ptr<Api::AdUnits::IMrecUnit>& newUnit, const AdClientMakers& makers) {
    newUnit = nullptr;
    if (!NeedsNew(existingType, isAllowed ? typeid(AdmobMrec) : typeid(Empty::EmptyBanner))) {
        return false;
    }
    if (isAllowed) {
        newUnit = std::make_shared<AdmobMrec>(makers.Mrec(unitId), paidEventsSender, 0.0f, 0.0f);
    } else {
        newUnit = std::make_shared<Empty::EmptyBanner>();
    }
    return true;
}

// The real full-screen units come with their own files; until then an allowed format gets
// the inert unit too, so nothing loads or shows.
bool AdsFactory::ShouldCreateInterstitial(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                          Common::PaidEventsSender* paidEventsSender,
                                          std::function<void()> onFullScreenAdsClosed,
                                          std::shared_ptr<Api::AdUnits::IInterstitialUnit>& newUnit,
                                          const AdClientMakers& makers) {
    (void)isAllowed;
    (void)unitId;
    (void)paidEventsSender;
    (void)onFullScreenAdsClosed;
    (void)makers;
    newUnit = nullptr;
    if (!NeedsNew(existingType, typeid(Empty::EmptyInterstitial))) {
        return false;
    }
    newUnit = std::make_shared<Empty::EmptyInterstitial>();
    return true;
}

bool AdsFactory::ShouldCreateRewarded(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                      Common::PaidEventsSender* paidEventsSender,
                                      std::function<void()> onFullScreenAdsClosed,
                                      std::shared_ptr<Api::AdUnits::IRewardedUnit>& newUnit,
                                      const AdClientMakers& makers) {
    (void)isAllowed;
    (void)unitId;
    (void)paidEventsSender;
    (void)onFullScreenAdsClosed;
    (void)makers;
    newUnit = nullptr;
    if (!NeedsNew(existingType, typeid(Empty::EmptyRewarded))) {
        return false;
    }
    newUnit = std::make_shared<Empty::EmptyRewarded>();
    return true;
}

bool AdsFactory::ReloadUnit(Api::AdUnits::IAdMediationUnit* unit) {
    if (auto* banner = dynamic_cast<AAdmobBanner*>(unit); banner != nullptr) {
        banner->LoadAd();
        return true;
    }
    return false;
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
