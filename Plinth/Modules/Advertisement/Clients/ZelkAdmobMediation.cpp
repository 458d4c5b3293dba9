/*
 * Forwards each call to the platform client in `_client`, which has the same interface as this
 * class, so a test can hand in its own. Two calls do more than forward: the adapters' status is
 * remembered here, and the ad inspector's failure callback is wrapped to change threads.
 */
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobMediation.h"

#include "Plinth/ActionExtensions.h"
#include "Plinth/Modules/Advertisement/Android/ZelkAdmobMediation.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

ZelkAdmobMediation& ZelkAdmobMediation::Instance() {
    // The function-local static builds the bridge on the first call, and C++ guarantees that this
    // happens once.
    static ZelkAdmobMediation instance(std::make_shared<Platforms::Android::ZelkAdmobMediation>());
    return instance;
}

ZelkAdmobMediation::ZelkAdmobMediation(std::shared_ptr<Platforms::Common::IZelkAdmobClient> client)
    : _client(std::move(client)) {}

bool ZelkAdmobMediation::IsInitialized() { return _client->IsInitialized(); }
std::string ZelkAdmobMediation::GetAdmobSDKVersion() { return _client->GetAdmobSDKVersion(); }
std::string ZelkAdmobMediation::GetImplementationVersion() { return _client->GetImplementationVersion(); }
float ZelkAdmobMediation::GetDeviceDensity() { return _client->GetDeviceDensity(); }

std::string ZelkAdmobMediation::GetAdaptersStatus() {
    // An empty answer is not kept, so the next call asks the client again. After the first text
    // with content the client is no longer asked, and later changes of the status go unseen.
    if (_adaptersStatus.empty()) {
        _adaptersStatus = _client->GetAdaptersStatus();
    }
    return _adaptersStatus;
}

void ZelkAdmobMediation::Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) {
    // The callback goes on unwrapped, unlike the one of OpenAdInspector, so it must not touch
    // main-thread state directly.
    _client->Initialize(isInOptInCountry, isConsentGiven, std::move(onInitialized));
}

void ZelkAdmobMediation::InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                                             const std::string& interstitialSlot, bool isPhone,
                                             const std::string& contentURL, bool isTestMode) {
    _client->InitializeAmazonAPS(appId, bannerSlot, interstitialSlot, isPhone, contentURL, isTestMode);
}

void ZelkAdmobMediation::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    _client->UpdateConsentStatus(isInOptInCountry, isConsentGiven);
}

void ZelkAdmobMediation::EnableTestMode(bool enabled) { _client->EnableTestMode(enabled); }

void ZelkAdmobMediation::OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) {
    // The lambda owns the callback, so it stays valid however late the client reports the failure.
    _client->OpenAdInspector([callback = std::move(onAdInspectorFailedToOpen)](std::string error) {
        ActionExtensions::InvokeOnMainThread(callback, std::move(error));
    });
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
