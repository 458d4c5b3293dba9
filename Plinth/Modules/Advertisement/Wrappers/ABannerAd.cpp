/*
 * Keeps the owner's wish apart from the bans and derives visibility from the two. A subclass's
 * Show leads to ShowUnit, which records the wish and then asks the registry and the unit; Hide
 * clears the wish, while a ban goes through SoftHide and leaves it set. The subscriptions made in
 * Initialize take these same paths when bans change. The static helpers accept a null unit, so
 * subclasses need no checks of their own.
 */
#include "Plinth/Modules/Advertisement/Wrappers/ABannerAd.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Wrappers/Internal/Guarded.h"

namespace Plinth::Modules::Advertisement::Wrappers {

// The ban handlers capture this wrapper, so they must not outlive it.
ABannerAd::~ABannerAd() { Cleanup(); }

bool ABannerAd::IsAdUnitAllowedToBeShown() const { return AdVisibilityBanManager::CanBeShown(GetAdType()); }

void ABannerAd::ShowAdUnitIfItWantsToBeShown() {
    if (UnitWantsToBeShown) {
        (void)Show();
    }
}

void ABannerAd::Initialize() {
    _banAdded = AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe([this](BraskAdType adType, AdVisibilityBanHandle) {
        if (adType == GetAdType()) {
            SoftHide();
        }
    });
    _banRemoved =
        AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe([this](BraskAdType adType, AdVisibilityBanHandle) {
            // One lifted ban is not enough: with two bans on the format, CanBeShown stays false
            // after the first is removed, and the ad returns with the second.
            if (adType == GetAdType() && AdVisibilityBanManager::CanBeShown(adType) && UnitWantsToBeShown) {
                (void)Show();
            }
        });
}

void ABannerAd::Hide() {
    // Cleared before hiding, so an OnAdHidden handler that lifts a ban does not bring the ad
    // straight back.
    UnitWantsToBeShown = false;
    SoftHide();
}

bool ABannerAd::ShowUnit(Mediation::Api::AdUnits::IBannerUnit* unit, const Engine::Event<>& onShown,
                         const char* format) {
    // Set ahead of every test, so a request refused by a ban or a missing unit is remembered and
    // can be met later.
    UnitWantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown()) {
        return false; // comes up by itself when the last ban is lifted
    }
    if (unit == nullptr || !unit->SetVisibility(true)) {
        return false;
    }
    Internal::RaiseGuarded(onShown, "OnAdShown", format);
    return true;
}

void ABannerAd::SoftHideUnit(Mediation::Api::AdUnits::IBannerUnit* unit, const Engine::Event<>& onHidden,
                             const char* format) {
    if (unit != nullptr && unit->SetVisibility(false)) {
        Internal::RaiseGuarded(onHidden, "OnAdHidden", format);
    }
}

bool ABannerAd::ShowUnitOnEdge(Mediation::Api::AdUnits::IBannerUnit* unit, bool onTop) {
    // The edge is set before Show, so the ad comes up in its new place. Without a unit the edge is
    // not remembered, though Show still records the wish.
    if (unit != nullptr) {
        if (onTop) {
            unit->SetPositionToTop();
        } else {
            unit->SetPositionToBottom();
        }
    }
    return Show();
}

std::string ABannerAd::GetUnitAdUnitId(const Mediation::Api::AdUnits::IBannerUnit* unit) {
    return unit != nullptr ? unit->GetAdUnitId() : std::string();
}

Engine::Vector2 ABannerAd::GetUnitSizeInPixels(const Mediation::Api::AdUnits::IBannerUnit* unit) {
    return unit != nullptr ? unit->GetAdSizeInPixels() : Engine::Vector2{};
}

Engine::Vector2 ABannerAd::GetUnitSizeInDp(const Mediation::Api::AdUnits::IBannerUnit* unit) {
    return unit != nullptr ? unit->GetAdSizeInDp() : Engine::Vector2{};
}

bool ABannerAd::IsUnitLoaded(const Mediation::Api::AdUnits::IBannerUnit* unit) {
    return unit != nullptr && unit->IsLoaded();
}

// The wish stays as it was, so after the next Initialize ShowAdUnitIfItWantsToBeShown can restore
// a wanted ad.
void ABannerAd::Cleanup() {
    _banAdded.Reset();
    _banRemoved.Reset();
}

} // namespace Plinth::Modules::Advertisement::Wrappers
