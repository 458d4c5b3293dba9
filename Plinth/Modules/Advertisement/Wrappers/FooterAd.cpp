#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"

#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Wrappers/Internal/Guarded.h"

namespace Plinth::Modules::Advertisement::Wrappers {

namespace {
constexpr const char* Format = "footer";
}

std::string FooterAd::GetAdUnitId() const { return _bannerUnit ? _bannerUnit->GetAdUnitId() : std::string(); }

Engine::Vector2 FooterAd::GetSizeInPixels() const {
    return _bannerUnit ? _bannerUnit->GetAdSizeInPixels() : Engine::Vector2{};
}

Engine::Vector2 FooterAd::GetSizeInDp() const { return _bannerUnit ? _bannerUnit->GetAdSizeInDp() : Engine::Vector2{}; }

bool FooterAd::IsAvailable() const { return _bannerUnit && _bannerUnit->IsLoaded(); }

void FooterAd::Initialize(std::shared_ptr<Mediation::Api::AdUnits::IBannerUnit> footerBannerAdUnit) {
    _bannerUnit = std::move(footerBannerAdUnit);
    ABannerAd::Initialize();
}

bool FooterAd::Show() {
    UnitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown()) {
        return false; // comes up by itself when the last ban is lifted
    }
    if (!_bannerUnit || !_bannerUnit->SetVisibility(true)) {
        return false;
    }
    Internal::RaiseGuarded(OnAdShown, "OnAdShown", Format);
    return true;
}

bool FooterAd::ShowOnTop() {
    if (_bannerUnit) {
        _bannerUnit->SetPositionToTop();
    }
    return Show();
}

bool FooterAd::ShowOnBottom() {
    if (_bannerUnit) {
        _bannerUnit->SetPositionToBottom();
    }
    return Show();
}

void FooterAd::Hide() {
    UnitWantsToBeShown = false;
    SoftHide();
}

void FooterAd::SoftHide() {
    if (_bannerUnit && _bannerUnit->SetVisibility(false)) {
        Internal::RaiseGuarded(OnAdHidden, "OnAdHidden", Format);
    }
}

} // namespace Plinth::Modules::Advertisement::Wrappers
