/*
 * Decides when a banner-like ad counts as shown and tells its listeners about each change.
 * Requests, hides and ban changes end in Refresh, which works out the state from scratch and
 * raises an event only when it differs from the last one. With IsAvailable false, that state stays
 * hidden and no event fires.
 */
#include "Plinth/Modules/Advertisement/BannerAd.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "platform/engine/Log.h"

#include <exception>
#include <string>

namespace Plinth::Modules::Advertisement {
namespace {

// A std::exception from a handler is logged and stops here, so it does not reach the code that
// changed a ban or called Hide.
void RaiseGuarded(const Engine::Event<>& event, const char* what) {
    try {
        event.Raise();
    } catch (const std::exception& e) {
        Engine::WriteLog(Engine::LogType::Error, std::string("Error invoking `") + what + "` of mrec ad: " + e.what(),
                         "ads");
    }
}

} // namespace

BannerAdBase::BannerAdBase(BraskAdType adType) : _adType(adType) {
    // The handlers capture this, which is one reason the class cannot be copied.
    _banAdded = AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe([this](BraskAdType type, AdVisibilityBanHandle) {
        if (type == _adType) {
            Refresh();
        }
    });
    // A removed ban does not show the ad by itself: Refresh asks IsBanned again, as another ban on
    // the format may still hold.
    _banRemoved =
        AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe([this](BraskAdType type, AdVisibilityBanHandle) {
            if (type == _adType) {
                Refresh();
            }
        });
}

bool BannerAdBase::ShowWanted() {
    _wanted = true;
    Refresh();
    return _visible;
}

void BannerAdBase::Hide() {
    _wanted = false;
    Refresh();
}

void BannerAdBase::Refresh() {
    const bool shouldShow = _wanted && !AdVisibilityBanManager::IsBanned(_adType) && IsAvailable();
    if (shouldShow == _visible) {
        return;
    }
    // Updated before the event, so a handler that calls Hide or reads IsVisible works with the new
    // state.
    _visible = shouldShow;
    RaiseGuarded(_visible ? OnAdShown : OnAdHidden, _visible ? "OnAdShown" : "OnAdHidden");
}

bool MrecAd::Show(const Engine::UI::RectTransform* placeholder, bool isCanvasOverlay) {
    (void)placeholder;
    (void)isCanvasOverlay;
    // No unit, so no loaded ad: the placeholder's position is not needed yet.
    return false;
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft) {
    (void)x;
    (void)y;
    (void)shouldTransposePivotToTopLeft;
    return false;
}

} // namespace Plinth::Modules::Advertisement
