#pragma once
// The Android bridge of the mediation library's static side: initialization, consent,
// Amazon ads, test mode, the ad inspector, versions, the adapters' status and the display
// density. It answers the library's IZelkMediationCallbacks, on the library's thread: the
// start sets IsInitialized and then calls the stored callback there, unmoved. Made once
// by the mediation client, with std::make_shared. Operations on the main thread.
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "platform/sdk/mediation/MediationCallbacks.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

class ZelkAdmobMediation final : public Common::IZelkAdmobClient,
                                 public ::Mediation::IZelkMediationCallbacks,
                                 public std::enable_shared_from_this<ZelkAdmobMediation> {
public:
    static constexpr const char* MediationClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobMediation";
    static constexpr const char* ConsentUtilClassName =
        "duz.idezizaziz.edivado.vavarozeduzedo.zuv.AdmobMediationConsentUtil";
    static constexpr const char* CallbackInterfaceName =
        "duz.idezizaziz.edivado.vavarozeduzedo.zuv.IZelkMediationCallbacks";

    bool IsInitialized() override { return _isInitialized.load(); }
    std::string GetAdmobSDKVersion() override;
    std::string GetImplementationVersion() override;
    /// Display density factor (1 at 160 dpi), asked on every read.
    float GetDeviceDensity() override;
    std::string GetAdaptersStatus() override;
    void Initialize(bool isInOptInCountry, bool isConsentGiven, std::function<void()> onInitialized) override;
    void InitializeAmazonAPS(const std::string& appId, const std::string& bannerSlot,
                             const std::string& interstitialSlot, bool isPhone, const std::string& contentURL,
                             bool isTestMode) override;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) override;
    void EnableTestMode(bool enabled) override;
    void OpenAdInspector(std::function<void(std::string)> onAdInspectorFailedToOpen) override;

    void OnMediationInitialized() override;
    void onAdInspectorFailedToOpen(const std::string& error) override;

private:
    std::atomic<bool> _isInitialized{false};
    std::mutex _mutex; ///< guards the two callbacks, stored on the main thread, run on the library's
    std::function<void()> _onInitialized;
    std::function<void(std::string)> _onAdInspectorFailedToOpen;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
