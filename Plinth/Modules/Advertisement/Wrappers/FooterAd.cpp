/*
 * Ties one banner unit to the shared steps of ABannerAd: the methods pass the current unit, and
 * where needed this wrapper's events and format name, to the base helpers that do the work.
 */
#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"

#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"

namespace Plinth::Modules::Advertisement::Wrappers {

namespace {
constexpr const char* Format = "footer";
}

std::string FooterAd::GetAdUnitId() const { return GetUnitAdUnitId(_bannerUnit.get()); }

Engine::Vector2 FooterAd::GetSizeInPixels() const { return GetUnitSizeInPixels(_bannerUnit.get()); }

Engine::Vector2 FooterAd::GetSizeInDp() const { return GetUnitSizeInDp(_bannerUnit.get()); }

bool FooterAd::IsAvailable() const { return IsUnitLoaded(_bannerUnit.get()); }

void FooterAd::Initialize(std::shared_ptr<Mediation::Api::AdUnits::IBannerUnit> footerBannerAdUnit) {
    // Stored before subscribing, so the ban handlers find the new unit. Binding shows nothing by
    // itself, even when a wish was recorded earlier.
    _bannerUnit = std::move(footerBannerAdUnit);
    ABannerAd::Initialize();
}

bool FooterAd::Show() { return ShowUnit(_bannerUnit.get(), OnAdShown, Format); }

bool FooterAd::ShowOnTop() { return ShowUnitOnEdge(_bannerUnit.get(), true); }

bool FooterAd::ShowOnBottom() { return ShowUnitOnEdge(_bannerUnit.get(), false); }

void FooterAd::SoftHide() { SoftHideUnit(_bannerUnit.get(), OnAdHidden, Format); }

} // namespace Plinth::Modules::Advertisement::Wrappers
