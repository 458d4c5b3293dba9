/*
 * Hands the main thread's calls to the mediation library's static functions and brings two of its
 * answers, start finished and inspector failed, back to stored callbacks. An operation stores its
 * callback under the mutex; the library's thread later copies it under the same mutex and runs the
 * copy after releasing it. Initialize registers this object as the library's listener through
 * shared_from_this, so a shared_ptr must already own it.
 */
#include "Plinth/Modules/Advertisement/Android/ZelkAdmobMediation.h"

#include "platform/engine/Screen.h"
#include "platform/sdk/mediation/ZelkAdmobMediation.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

std::string ZelkAdmobMediation::GetAdmobSDKVersion() { return ::Mediation::ZelkAdmobMediation::AdmobSDKVersion(); }

std::string ZelkAdmobMediation::GetImplementationVersion() {
    return ::Mediation::ZelkAdmobMediation::ImplementationVersion();
}

// A 320 dpi screen gives 2.0 and a 480 dpi screen 3.0.
float ZelkAdmobMediation::GetDeviceDensity() { return Engine::Screen::GetDpi() / 160.0f; }

std::string ZelkAdmobMediation::GetAdaptersStatus() { return ::Mediation::ZelkAdmobMediation::AdaptersStatus(); }

void ZelkAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) {
    // Cleared first, so a repeated start reads as not initialized until the library answers again.
    _isInitialized.store(false);
    {
        // The callback is stored before the library is called: the answer comes on another thread
        // and could otherwise find the previous callback or none.
        std::lock_guard lock(_mutex);
        _onInitialized = std::move(onInitialized);
    }
    ::Mediation::ZelkAdmobMediation::Initialize(isInOptInCountry, isConsentGiven, shared_from_this());
}

void ZelkAdmobMediation::InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                             const std::string& interstitialSlot, bool isPhone,
                                             const std::string& contentURL, bool isTestMode) {
    ::Mediation::ZelkAdmobMediation::InitializeAmazonAPS(appId, bannerSlot, interstitialSlot, isPhone, contentURL,
                                                         isTestMode);
}

void ZelkAdmobMediation::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    ::Mediation::AdmobMediationConsentUtil::updateConsent(isInOptInCountry, isConsentGiven);
}

void ZelkAdmobMediation::EnableTestMode(bool enabled) { ::Mediation::ZelkAdmobMediation::EnableTestMode(enabled); }

// The call carries no listener of its own; this class hands itself to the library only in
// Initialize.
void ZelkAdmobMediation::OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) {
    {
        std::lock_guard lock(_mutex);
        _onAdInspectorFailedToOpen = std::move(onAdInspectorFailedToOpen);
    }
    ::Mediation::ZelkAdmobMediation::openAdInspector();
}

void ZelkAdmobMediation::OnMediationInitialized() {
    // Set before the callback runs, so a callback that asks IsInitialized reads true.
    _isInitialized.store(true);
    std::function<void()> callback;
    {
        std::lock_guard lock(_mutex);
        // A copy leaves the stored callback in place, so another answer runs it again. Running the
        // copy unlocked lets it call Initialize or OpenAdInspector, which lock this same
        // non-recursive mutex.
        callback = _onInitialized;
    }
    if (callback) {
        callback();
    }
}

void ZelkAdmobMediation::onAdInspectorFailedToOpen(const std::string& error) {
    std::function<void(std::string)> callback;
    {
        std::lock_guard lock(_mutex);
        callback = _onAdInspectorFailedToOpen;
    }
    // Empty when no callback was given; calling an empty std::function would throw.
    if (callback) {
        callback(error);
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
