/*
 * Creates the ad unit that matches a format's permission, or reports that the held one can stay.
 * The four creation methods share one pattern: clear the output, compare the held type with the
 * wanted one, then build either a real unit over clients from the makers or an inert one. Banner
 * units receive one finished client, while full-screen units receive a function that makes a
 * client for each request. Reloading works the other way round, finding the real type behind a
 * general unit pointer.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"

#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobBannerClients.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFooter.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobMrec.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

// Nothing is built here; each function creates its client only when called with an id. Rewarded
// clients come from two named creators, so the preloaded and the on-demand request can use
// different kinds.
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
    // The null check must come first, as it guards the dereference. The comparison is for the
    // exact type, so a base or derived class counts as different.
    return existingType == nullptr || *existingType != wanted;
}

} // namespace

// Only the type is compared, so a changed unitId alone keeps the held unit. The maker is called
// after that check, so no client is created when the unit stays.
bool AdsFactory::ShouldCreateFooter(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                    Common::PaidEventsSender* paidEventsSender,
                                    std::shared_ptr<Api::AdUnits::IBannerUnit>& newUnit,
                                    const AdClientMakers& makers) {
    // Cleared even when the answer is false, so a caller must not pass the variable that holds its
    // current unit: it would lose it.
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

// EmptyBanner also stands in for the MREC unit. Holding one while the format is allowed gives an
// AdmobMrec; holding one while it is not allowed returns false and changes nothing.
bool AdsFactory::ShouldCreateMrec(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                  Common::PaidEventsSender* paidEventsSender,
                                  std::shared_ptr<Api::AdUnits::IMrecUnit>& newUnit, const AdClientMakers& makers) {
    newUnit = nullptr;
    if (!NeedsNew(existingType, isAllowed ? typeid(AdmobMrec) : typeid(Empty::EmptyBanner))) {
        return false;
    }
    if (isAllowed) {
        // Zero times select the unit's defaults: 60 s for the refresh age and 10 s for the retry.
        newUnit = std::make_shared<AdmobMrec>(makers.Mrec(unitId), paidEventsSender, 0.0f, 0.0f);
    } else {
        newUnit = std::make_shared<Empty::EmptyBanner>();
    }
    return true;
}

bool AdsFactory::ShouldCreateInterstitial(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                          Common::PaidEventsSender* paidEventsSender,
                                          std::function<void()> onFullScreenAdsClosed,
                                          std::shared_ptr<Api::AdUnits::IInterstitialUnit>& newUnit,
                                          const AdClientMakers& makers) {
    newUnit = nullptr;
    if (!NeedsNew(existingType, isAllowed ? typeid(AdmobInterstitial) : typeid(Empty::EmptyInterstitial))) {
        return false;
    }
    // The function handed over keeps its own copies of the maker and the id. The unit calls it
    // long after this method returns, when a makers object made as the default argument no longer
    // exists.
    if (isAllowed) {
        // A new client for every request of the unit.
        newUnit = std::make_shared<AdmobInterstitial>([maker = makers.Interstitial, unitId] { return maker(unitId); },
                                                      paidEventsSender, nullptr, std::move(onFullScreenAdsClosed));
    } else {
        newUnit = std::make_shared<Empty::EmptyInterstitial>();
    }
    return true;
}

bool AdsFactory::ShouldCreateRewarded(const std::type_info* existingType, bool isAllowed, const std::string& unitId,
                                      Common::PaidEventsSender* paidEventsSender,
                                      std::function<void()> onFullScreenAdsClosed,
                                      std::shared_ptr<Api::AdUnits::IRewardedUnit>& newUnit,
                                      const AdClientMakers& makers) {
    newUnit = nullptr;
    if (!NeedsNew(existingType, isAllowed ? typeid(AdmobRewarded) : typeid(Empty::EmptyRewarded))) {
        return false;
    }
    if (isAllowed) {
        // Stays empty for an empty id, which makes the unit's ShowFastRewarded answer false
        // instead of starting a request.
        std::function<std::unique_ptr<Api::Clients::IAdmobRewardedClient>()> fastClients;
        if (!unitId.empty()) {
            // The on-demand fallback loads the same rewarded unit id.
            fastClients = [maker = makers.RewardedFast, unitId] { return maker(unitId); };
        }
        // The null show action means nothing extra runs on opening. The close action also reaches
        // the on-demand units, because the rewarded unit passes its defaults on to them.
        newUnit = std::make_shared<AdmobRewarded>([maker = makers.RewardedNormal, unitId] { return maker(unitId); },
                                                  std::move(fastClients), paidEventsSender, nullptr,
                                                  std::move(onFullScreenAdsClosed));
    } else {
        newUnit = std::make_shared<Empty::EmptyRewarded>();
    }
    return true;
}

// A null unit fails every cast and gives false. True means the load method was called, not that a
// request went out: a destroyed rewarded unit, for example, ignores it.
bool AdsFactory::ReloadUnit(Api::AdUnits::IAdMediationUnit* unit) {
    // Casting to the shared banner base covers AdmobMrec without naming it, whereas the
    // full-screen units have no such base here and are tried one by one.
    if (auto* banner = dynamic_cast<AAdmobBanner*>(unit); banner != nullptr) {
        banner->LoadAd();
        return true;
    }
    if (auto* interstitial = dynamic_cast<AdmobInterstitial*>(unit); interstitial != nullptr) {
        interstitial->Load();
        return true;
    }
    if (auto* rewarded = dynamic_cast<AdmobRewarded*>(unit); rewarded != nullptr) {
        rewarded->Load();
        return true;
    }
    return false;
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
