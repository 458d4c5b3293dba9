#include "Plinth/Modules/Advertisement/Wrappers/ABannerAd.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"

namespace Plinth::Modules::Advertisement::Wrappers {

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
            if (adType == GetAdType() && AdVisibilityBanManager::CanBeShown(adType) && UnitWantsToBeShown) {
                (void)Show();
            }
        });
}

void ABannerAd::Cleanup() {
    _banAdded.Reset();
    _banRemoved.Reset();
}

} // namespace Plinth::Modules::Advertisement::Wrappers
